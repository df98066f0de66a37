// SPDX-License-Identifier: MIT
// The run's early ends where the method has no report.  Each prints the
// text's own line on standard output, after one line on the error stream
// that says why.
#include "front/early_end.h"

#include <cstdint>
#include <cstdio>

#include "astro/degrees.h"
#include "method/minutes.h"

#include "run/stop.h"

// The last year the method serves.
#include "astro/constants.h"
// Years written with fewer digits than this are most likely cut short.
static const int first_full_year = 1000;

bool refuse_date(Date date, DateRange range, Stop &stop)
{
	char why[160];
	if (range == date_too_late) {
		std::snprintf(why, sizeof why, "%d/%d/%d: after %d the orbit drifts more "
		    "than 5 minutes from the sky", date.month, date.day, date.year, last_year);
		return stop_with(stop, why, "Can't handle dates after 3000\n");
	}
	if (date.year < first_full_year)
		std::snprintf(why, sizeof why, "%d is the year %d: the year is written in full "
		    "(1987, not 87); the first date with a report is 1/1/1584", date.year,
		    date.year);
	else
		std::snprintf(why, sizeof why, "the first date with a report is 1/1/1584");
	return stop_with(stop, why, "Can't handle dates before 1583\n");
}

// clock_words: a careful clock time as the report prints it, "0:59".
static void clock_words(double clock, char out[16])
{
	int hour, minute;
	split_minutes(clock, hour, minute);
	std::snprintf(out, 16, "%d:%02d", hour, minute);
}

// why_uncrossed: the line of the error stream that tells why the date
// lacks a rising or a setting, with the time of the one event it has.
static void why_uncrossed(const Crossings &c, Date date, char line[200])
{
	char why[160] = "", at[16];
	switch (uncrossed(c)) {
	case rises_only:
		clock_words(c.rise.clock, at);
		std::snprintf(why, sizeof why, "the sun rises at %s and does not set after it "
		    "on this date or the next", at);
		break;
	case sets_only:
		clock_words(c.set.clock, at);
		std::snprintf(why, sizeof why, "the sun sets at %s and does not rise before it "
		    "on this date or the one before", at);
		break;
	case sets_for_day_before: {
		clock_words(c.day_before_set.clock, at);
		int32_t month, day, year;
		calendar_date(calendar_jd(date) - 1.0, month, day, year);
		std::snprintf(why, sizeof why, "the sun sets at %s but does not rise on this "
		    "date: that setting is the sunset of %d/%d/%d", at, (int)month, (int)day,
		    (int)year);
		break;
	}
	case midnight_sun:
		std::snprintf(why, sizeof why, "%s",
		    "the sun stays above the horizon all day (midnight sun)");
		break;
	case polar_night:
		std::snprintf(why, sizeof why, "%s",
		    "the sun stays below the horizon all day (polar night)");
		break;
	}
	std::snprintf(line, 200, "%d/%d/%d: %s", date.month, date.day, date.year, why);
}

static const char circumpolar[] = "The object is circumpolar\n";

bool stop_uncrossed(const Crossings &c, Date date, Stop &stop)
{
	char line[200];
	why_uncrossed(c, date, line);
	return stop_with(stop, line, circumpolar);
}

void say_uncrossed(const Crossings &c, Date date, FILE *out, FILE *err)
{
	char line[200];
	why_uncrossed(c, date, line);
	say_why(err, line);
	std::fputs(circumpolar, out);
}
