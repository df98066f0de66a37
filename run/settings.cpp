// SPDX-License-Identifier: MIT
// The run settings.
#include "run/settings.h"

const char zone_est[] = "(EST)";
const char zone_edt[] = "(EDT)";
const char zone_blank[] = "   ";

Settings settings;
