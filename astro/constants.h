// SPDX-License-Identifier: MIT
// The units of time, of the calendar and of angle, the epoch J2000.0 and
// the years the program serves, each named once.  The hours of a day are
// a double, as every expression that takes them is; the clock's whole
// units are int (time/clock.h, beneath the core), and where one meets a
// double (seconds of a day dividing a count of seconds) it is converted
// exactly, so that the division is the same one.  The civil clock's
// 64-bit seconds, which civil/ (no part of the method) needs, are its own
// (civil/gregorian.h).
#ifndef DAYARC_ASTRO_CONSTANTS_H
#define DAYARC_ASTRO_CONSTANTS_H

#include "time/clock.h"

// The years of the dates a report serves: 1 January 1584 is the first
// whose January 0 the calendar formulas take (lst_to_clock needs it), and
// after 31 December 3000 the fixed orbit and the sidereal time drift more
// than 5 minutes from the sky.
inline constexpr int first_year = 1584, last_year = 3000;

inline constexpr int months_per_year = 12;
inline constexpr double hours_per_day = 24.0;
inline constexpr double days_per_century = 36525;	/* Julian centuries */

// The epoch J2000.0, 2000 January 1.5, as a Julian date: of TT in the
// solar theory, of UT in the sidereal time.
inline constexpr double j2000 = 2451545.0;

// The Unix epoch, 1970 January 1 0h UT, as a Julian date: where the
// zone database's seconds meet the core's days.
inline constexpr double unix_epoch_jd = 2440587.5;

// The degrees of a whole turn and of a half turn, and the minutes and
// seconds of arc in a degree.
inline constexpr double degrees_per_turn = 360.0;
inline constexpr double degrees_per_half_turn = 180.0;
inline constexpr double minutes_per_degree = 60.0;
inline constexpr double seconds_per_degree = 3600.0;

#endif
