// SPDX-License-Identifier: MIT
// Dates and clock times outside their calendar ranges: the arithmetic
// carries them, and a warning says what was used.
#include "front/carry.h"

#include <cstdint>
#include <cstdio>

#include "astro/calendar.h"
#include "front/args.h"
#include "run/settings.h"
#include "run/stop.h"

// Each carry function returns silently when its three settings are in range. Otherwise carry_date
// turns the date into a day number and back and stores the result, while carry_time only works out
// what its warning says and leaves the settings as given. A date carried past the 16-bit year ends
// the run through usage.
static const int months_per_year = 12;
static const int32_t seconds_per_minute = 60, seconds_per_hour = 3600;
static const int32_t seconds_per_day = 86400;

static bool is_leap(int32_t year)
{
	return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

static int month_length(int32_t month, int32_t year)
{
	static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
	// The month must already be 1 to 12, since it indexes the table; carry_date tests it first in
	// the same condition.
	return month == 2 && is_leap(year) ? 29 : lengths[month - 1];
}

void carry_date()
{
	int16_t month = settings.month, day = settings.day, year = settings.year;
	if (month >= 1 && month <= months_per_year && day >= 1 &&
	    day <= month_length(month, year))
		return;

	// These are 32 bits wide because a carry can leave the 16-bit range: 12/32/32767 becomes
	// 1/1/32768, which is refused below.
	int32_t m, d, y;
	calendar_date(calendar_jd(month, day, year), m, d, y);
	char text[96];
	if (y > INT16_MAX) {
		std::snprintf(text, sizeof text, "-d %d/%d/%d: the date is carried to %d/%d/%d, "
		    "past the year 32767", month, day, year, (int)m, (int)d, (int)y);
		say_why(text);
		usage();
	}
	std::snprintf(text, sizeof text, "-d %d/%d/%d is taken as %d/%d/%d", month, day,
	    year, (int)m, (int)d, (int)y);
	warn(text);
	if (y < INT16_MIN)
		return;
	settings.month = (int16_t)m;
	settings.day = (int16_t)d;
	settings.year = (int16_t)y;
}

void carry_time()
{
	int16_t hour = settings.hour, minute = settings.minute, second = settings.second;
	if (hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 &&
	    second <= 59)
		return;

	// At most 32767 hours and as many minutes and seconds: 32 bits hold it.
	int32_t total = hour * seconds_per_hour + minute * seconds_per_minute + second;
	int32_t days = total / seconds_per_day;
	int32_t rest = total % seconds_per_day;
	// Division truncates toward zero, so a negative total needs one day borrowed: -1:00:00 gives
	// days 0 and rest -3600, which become -1 and 82800, or 23:00:00 of the day before.
	if (rest < 0) {
		rest += seconds_per_day;
		days--;
	}
	// Stays empty when the carry remains within the date, as 0:90:00 does, taken as 1:30:00.
	char moment[64] = "";
	if (days == 1)
		std::snprintf(moment, sizeof moment, " of the day after the date");
	else if (days == -1)
		std::snprintf(moment, sizeof moment, " of the day before the date");
	else if (days != 0)
		std::snprintf(moment, sizeof moment, ", %d days %s the date",
		    (int)(days > 0 ? days : -days), days > 0 ? "after" : "before");
	char text[160];
	std::snprintf(text, sizeof text, "-t %d:%02d:%02d is taken as %d:%02d:%02d%s", hour,
	    minute, second, (int)(rest / seconds_per_hour),
	    (int)(rest % seconds_per_hour / seconds_per_minute),
	    (int)(rest % seconds_per_minute), moment);
	warn(text);
}
