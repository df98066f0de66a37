// SPDX-License-Identifier: MIT
// Days of the proleptic Gregorian calendar counted from 1 January 1970,
// the day the Unix epoch begins, and the dates they name: the one day
// count, leap-year rule, month length and floor division of the program,
// on which the core's Julian dates and the zones' clocks both stand.
#ifndef DAYARC_TIME_DAYS_H
#define DAYARC_TIME_DAYS_H

#include <cstdint>

// CivilDate: a date of the proleptic Gregorian calendar.
//   year     astronomical years: 0 is 1 BC, -1 is 2 BC.
//   month    1 to 12.
//   day      1 to the month's length.
struct CivilDate {
	int64_t year;
	int32_t month, day;
};

// The widest year the conversions take either way: a billion years.  Every
// day count of such a year, and every count of its seconds, fits in 64
// bits with room for the offsets added to it.
inline constexpr int64_t civil_year_limit = 1000000000;

// days_from_civil: the day count of a date.
//   Given:    date, with year within +-civil_year_limit, month 1 to 12 and
//             day 1 to 31; a day beyond the month's length is carried into
//             the months after (February 30 is March 1 or 2), as the count
//             of the days before it is simply added.
//   Returned: days from 1970-01-01 (day 0) to the date, negative before;
//             2000-03-01 is day 11017.
//   Notes:    the year is counted from March, so that the leap day ends it
//             and the months' lengths from March on repeat every five
//             months (153 days); 400 Gregorian years are 146097 days.
//   References: Hinnant, H., "chrono-Compatible Low-Level Date
//             Algorithms" (days_from_civil, civil_from_days), 2013.
int64_t days_from_civil(CivilDate date);

// civil_from_days: the date of a day count, the inverse of days_from_civil.
//   Given:    days from 1970-01-01, whose date lies within
//             +-civil_year_limit years.
//   Returned: the date, month 1 to 12, day 1 to 31.
CivilDate civil_from_days(int64_t days);

// is_leap_year: whether a Gregorian year has 366 days.
bool is_leap_year(int64_t year);

// month_length: days of a month (1 to 12) of a year: 28 to 31.
int32_t month_length(int64_t year, int32_t month);

// weekday_of_days: the day of the week of a day count, 0 for Sunday to 6
// for Saturday, as POSIX numbers them; 1 January 1970 was a Thursday (4).
int32_t weekday_of_days(int64_t days);

// floor_div, floor_mod: the quotient rounded down and the remainder of the
// same sign as d, so that a moment before the epoch falls on the day that
// holds it.  Given d > 0.
int64_t floor_div(int64_t n, int64_t d);
int64_t floor_mod(int64_t n, int64_t d);

#endif
