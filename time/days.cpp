// SPDX-License-Identifier: MIT
// The proleptic Gregorian calendar as day counts; each routine is
// described in days.h.
#include "time/days.h"

static const int32_t thursday = 4;
static const int32_t days_per_week = 7;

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

int32_t weekday_of_days(int64_t days)
{
	return (int32_t)floor_mod(days + thursday, days_per_week);
}
