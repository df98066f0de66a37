// SPDX-License-Identifier: MIT
// The civil clock's units over the one day count of time/days.h: the
// calendar of the zone database's moments, whose seconds are whole.
#ifndef DAYARC_CIVIL_GREGORIAN_H
#define DAYARC_CIVIL_GREGORIAN_H

#include <cstdint>

#include "time/days.h"

inline constexpr int64_t seconds_per_civil_day = 86400;
inline constexpr int32_t seconds_per_civil_hour = 3600, seconds_per_civil_minute = 60;

#endif
