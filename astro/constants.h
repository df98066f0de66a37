// SPDX-License-Identifier: MIT
// The units of the clock and the calendar and the years the program
// serves, each named once.  Each keeps the type of the arithmetic it
// enters: the hours of a day are a double, as every expression that
// takes them is; the whole units are int, as the counts of minutes are.
#ifndef DAYARC_ASTRO_CONSTANTS_H
#define DAYARC_ASTRO_CONSTANTS_H

// The years of the dates a report serves: 1 January 1584 is the first
// whose January 0 the calendar formulas take (lst_to_clock needs it), and
// after 31 December 3000 the fixed orbit and the sidereal time drift more
// than 5 minutes from the sky.
inline constexpr int first_year = 1584, last_year = 3000;

inline constexpr int minutes_per_hour = 60;
inline constexpr int minutes_per_day = 1440;
inline constexpr double hours_per_day = 24.0;
inline constexpr double days_per_century = 36525;	/* Julian centuries */

#endif
