// SPDX-License-Identifier: MIT
// The proleptic Gregorian calendar as day counts; each routine is
// described in days.h.
#include "time/days.h"

static const int64_t days_per_era = 146097;	/* 400 years */
static const int64_t years_per_era = 400;
// Day 0 of the count from 0000-03-01 is 1970-01-01 at this count.
static const int64_t epoch_from_march_zero = 719468;
static const int32_t thursday = 4;
static const int32_t days_per_week = 7;

int64_t floor_div(int64_t n, int64_t d)
{
	int64_t q = n / d;
	return n % d < 0 ? q - 1 : q;
}

int64_t floor_mod(int64_t n, int64_t d)
{
	int64_t r = n % d;
	return r < 0 ? r + d : r;
}

bool is_leap_year(int64_t year)
{
	return floor_mod(year, 4) == 0 && (floor_mod(year, 100) != 0 || floor_mod(year, 400) == 0);
}

int32_t month_length(int64_t year, int32_t month)
{
	static const int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
	if (month == 2 && is_leap_year(year))
		return 29;
	return lengths[month - 1];
}

int64_t days_from_civil(CivilDate date)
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

CivilDate civil_from_days(int64_t days)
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

int32_t weekday_of_days(int64_t days)
{
	return (int32_t)floor_mod(days + thursday, days_per_week);
}
