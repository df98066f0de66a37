// SPDX-License-Identifier: MIT
// The run's early ends where the method has no report.  Each prints the
// text's own line on standard output, after one line on the error stream
// that says why.
#include "front/early_end.h"

#include <cstdio>

#include "run/stop.h"

// The last year the method serves.
static const int last_year = 3000;
// Years written with fewer digits than this are most likely cut short.
static const int first_full_year = 1000;

void refuse_date(Date date, DateRange range)
{
	char why[160];
	if (range == date_too_late) {
		std::snprintf(why, sizeof why, "%d/%d/%d: after %d the orbit drifts more "
		    "than 5 minutes from the sky", date.month, date.day, date.year, last_year);
		say_why(why);
		stop_run("Can't handle dates after 3000\n");
	}
	if (date.year < first_full_year)
		std::snprintf(why, sizeof why, "%d is the year %d: the year is written in full "
		    "(1987, not 87); the first date with a report is 1/1/1584", date.year,
		    date.year);
	else
		std::snprintf(why, sizeof why, "the first date with a report is 1/1/1584");
	say_why(why);
	stop_run("Can't handle dates before 1583\n");
}

// say_why_uncrossed: the line on the error stream that tells why the date
// lacks a rising or a setting.
static void say_why_uncrossed(const Crossings &c, Date date)
{
	const char *why = "";
	switch (uncrossed(c)) {
	case rises_only:
		why = "the sun rises but does not set on this date";
		break;
	case sets_only:
		why = "the sun sets but does not rise on this date";
		break;
	case midnight_sun:
		why = "the sun stays above the horizon all day (midnight sun)";
		break;
	case polar_night:
		why = "the sun stays below the horizon all day (polar night)";
		break;
	}
	char line[128];
	std::snprintf(line, sizeof line, "%d/%d/%d: %s", date.month, date.day, date.year,
	    why);
	say_why(line);
}

static const char circumpolar[] = "The object is circumpolar\n";

void stop_uncrossed(const Crossings &c, Date date)
{
	say_why_uncrossed(c, date);
	stop_run(circumpolar);
}

void say_uncrossed(const Crossings &c, Date date)
{
	say_why_uncrossed(c, date);
	std::fputs(circumpolar, stdout);
}
