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

// The count's cycle: 400 Gregorian years are 146097 days.
inline constexpr int64_t days_per_era = 146097;
inline constexpr int64_t years_per_era = 400;
// Day 0 of the count from 0000-03-01 is 1970-01-01 at this count.
inline constexpr int64_t epoch_from_march_zero = 719468;

// floor_div, floor_mod: the quotient rounded down and the remainder of the
// same sign as d, so that a moment before the epoch falls on the day that
// holds it.  Given d > 0.
inline int64_t floor_div(int64_t n, int64_t d)
{
	// One division either way, and no overflow for any n: below zero,
	// -1 - (-(n + 1) / d) is the quotient rounded down.
	return n >= 0 ? n / d : -1 - (-(n + 1)) / d;
}

inline int64_t floor_mod(int64_t n, int64_t d)
{
	int64_t r = n % d;
	return r < 0 ? r + d : r;
}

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
inline int64_t days_from_civil(CivilDate date)
{
	// The year from March: January and February belong to the year before.
	int64_t y = date.month <= 2 ? date.year - 1 : date.year;
	int64_t era = floor_div(y, years_per_era);
	int64_t year_of_era = y - era * years_per_era;			/* 0..399 */
	int64_t month_from_march = date.month > 2 ? date.month - 3 : date.month + 9;
	int64_t day_of_year = (153 * month_from_march + 2) / 5 + date.day - 1;
	int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
	return era * days_per_era + day_of_era - epoch_from_march_zero;
}

// civil_from_days: the date of a day count, the inverse of days_from_civil.
//   Given:    days from 1970-01-01, whose date lies within
//             +-civil_year_limit years.
//   Returned: the date, month 1 to 12, day 1 to 31.
inline CivilDate civil_from_days(int64_t days)
{
	int64_t z = days + epoch_from_march_zero;
	int64_t era = floor_div(z, days_per_era);
	int64_t day_of_era = z - era * days_per_era;			/* 0..146096 */
	int64_t year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 -
	    day_of_era / 146096) / 365;					/* 0..399 */
	int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
	int64_t month_from_march = (5 * day_of_year + 2) / 153;		/* 0..11 */
	int32_t day = (int32_t)(day_of_year - (153 * month_from_march + 2) / 5 + 1);
	int32_t month = (int32_t)(month_from_march < 10 ? month_from_march + 3 : month_from_march - 9);
	int64_t year = year_of_era + era * years_per_era + (month <= 2 ? 1 : 0);
	return CivilDate{year, month, day};
}

// is_leap_year: whether a Gregorian year has 366 days.
bool is_leap_year(int64_t year);

// month_length: days of a month (1 to 12) of a year: 28 to 31.
int32_t month_length(int64_t year, int32_t month);

// weekday_of_days: the day of the week of a day count, 0 for Sunday to 6
// for Saturday, as POSIX numbers them; 1 January 1970 was a Thursday (4).
int32_t weekday_of_days(int64_t days);

#endif
