// SPDX-License-Identifier: MIT
// One whole run of dayarc.
#ifndef DAYARC_FRONT_DAYARC_H
#define DAYARC_FRONT_DAYARC_H

#include <ctime>

int dayarc(int argc, char **argv, time_t now);

#endif
