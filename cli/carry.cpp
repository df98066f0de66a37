// SPDX-License-Identifier: MIT
// Dates and clock times outside their calendar ranges: the arithmetic
// carries them, and a warning says what was used.
#include "cli/carry.h"

#include <cstdint>
#include <cstdio>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "civil/gregorian.h"
#include "cli/usage.h"
#include "run/request.h"
#include "run/stop.h"

// The last day that a month can have.
static const int longest_month = 31;

static const char *const month_names[] = {"January", "February", "March", "April",
    "May", "June", "July", "August", "September", "October", "November", "December"};

const char *month_name(int32_t month)
{
	return month_names[month - 1];
}

// day_first: whether month/day/year reads as a date written day first,
// as much of the world writes it: the month a day of the month the day
// names (21/6/2027 is 21 June).
static bool day_first(int16_t month, int16_t day, int16_t year)
{
	return month > months_per_year && month <= longest_month && day >= 1 &&
	    day <= months_per_year && month <= month_length(year, day);
}

const char *range_date_fault(int16_t month, int16_t day, int16_t year, Reason &why)
{
	if (month >= 1 && month <= months_per_year && day >= 1 &&
	    day <= month_length(year, month))
		return nullptr;
	int n;
	if (month < 1 || month > months_per_year)
		n = std::snprintf(why.text, sizeof why.text, "there is no month %d", month);
	else
		n = std::snprintf(why.text, sizeof why.text, "%s %d has %d days", month_name(month),
		    year, month_length(year, month));
	if (day_first(month, day, year)) {
		std::snprintf(why.text + n, sizeof why.text - (size_t)n, "; dates are month/day/year: "
		    "for %d %s write %d/%d/%d", month, month_names[day - 1], day, month, year);
		return why.text;
	}
	int32_t m, d, y;
	calendar_date(calendar_jd(Date{month, day, year}), m, d, y);
	std::snprintf(why.text + n, sizeof why.text - (size_t)n, ": a range's dates are not "
	    "carried (to %d/%d/%d)", (int)m, (int)d, (int)y);
	return why.text;
}

bool carry_date(Request &s, FILE *err, Stop &stop)
{
	int16_t month = s.when.month, day = s.when.day, year = s.when.year;
	if (month >= 1 && month <= months_per_year && day >= 1 &&
	    day <= month_length(year, month))
		return true;
	// Each row of a range is its date: one carried to another would be a
	// row of a date not asked for.
	if (s.when.days != 0) {
		Reason why;
		char text[320];
		std::snprintf(text, sizeof text, "-d %d/%d/%d: %s", month, day, year,
		    range_date_fault(month, day, year, why));
		return usage(stop, text);
	}

	int32_t m, d, y;
	calendar_date(calendar_jd(Date{month, day, year}), m, d, y);
	char text[160];
	if (y > INT16_MAX) {
		std::snprintf(text, sizeof text, "-d %d/%d/%d: the date is carried to %d/%d/%d, "
		    "past the year 32767", month, day, year, (int)m, (int)d, (int)y);
		return usage(stop, text);
	}
	// A date carried before the year's 16 bits keeps its fields, and the
	// refusal of its Julian date, the same, is all that is said.
	if (y < INT16_MIN)
		return true;
	int n = std::snprintf(text, sizeof text, "-d %d/%d/%d is taken as %d/%d/%d", month,
	    day, year, (int)m, (int)d, (int)y);
	if (day_first(month, day, year))
		std::snprintf(text + n, sizeof text - (size_t)n, "; dates are month/day/year: "
		    "for %d %s write -d %d/%d/%d", month, month_names[day - 1], day, month, year);
	warn(err, text);
	s.when.month = (int16_t)m;
	s.when.day = (int16_t)d;
	s.when.year = (int16_t)y;
	return true;
}

void warn_carried_clock(const Request &s, FILE *err)
{
	int16_t hour = s.when.hour, minute = s.when.minute, second = s.when.second;
	if (hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 &&
	    second <= 59)
		return;
	int32_t total = hour * seconds_per_hour + minute * seconds_per_minute + second;
	if (total == seconds_per_day && minute == 0 && second == 0)
		return;	/* 24:00:00, the end of the date, as written */

	char text[96];
	if (total == seconds_per_day)
		std::snprintf(text, sizeof text, "-t %d:%02d:%02d is taken as 24:00:00, the end "
		    "of the date", hour, minute, second);
	else
		std::snprintf(text, sizeof text, "-t %d:%02d:%02d is taken as %d:%02d:%02d", hour,
		    minute, second, (int)(total / seconds_per_hour),
		    (int)(total % seconds_per_hour / seconds_per_minute),
		    (int)(total % seconds_per_minute));
	warn(err, text);
}
