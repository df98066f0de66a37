// SPDX-License-Identifier: MIT
// The civil clock's units over the one day count of time/days.h: the
// calendar of the zone database's moments, whose seconds are whole.
#ifndef DAYARC_CIVIL_GREGORIAN_H
#define DAYARC_CIVIL_GREGORIAN_H

#include <cstdint>

#include "time/clock.h"
#include "time/days.h"

// The clock's units as the zone files' 64-bit seconds take them.
inline constexpr int64_t seconds_per_civil_day = seconds_per_day;
inline constexpr int32_t seconds_per_civil_hour = seconds_per_hour;
inline constexpr int32_t seconds_per_civil_minute = seconds_per_minute;

#endif
