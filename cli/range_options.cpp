// SPDX-License-Identifier: MIT
// The options of many dates and of the formats.  Each takes its value
// after '=' or as the next word, as the long options of GNU programs do.
#include "cli/range_options.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "astro/calendar.h"
#include "cli/carry.h"
#include "cli/date_time.h"
#include "cli/zone.h"
#include "cli/usage.h"
#include "method/almanac.h"
#include "run/request.h"
#include "run/whole_number.h"


// While the command line is read, days is -1 where --to gave the last
// date (last_month, last_day, last_year of the settings).
static const int32_t days_to_settle = -1;

const char *take_days(Request &s, const char *value, Reason &)
{
	// More days than 16 bits hold, in digits only: no sign, no blank.
	size_t digits = std::strspn(value, "0123456789");
	long long n;
	if (value[digits] != '\0' || read_whole(value, value + digits, 1, most_days, n) != nullptr)
		return "a whole number of days from 1 to 36600";
	if (s.when.days == days_to_settle)
		return "--days and --to cannot both end the range";
	s.when.days = (int32_t)n;
	return nullptr;
}

const char *take_to(Request &s, const char *value, Reason &why)
{
	int16_t month, day, year;
	const char *fault = read_date_word(value, why, month, day, year);
	if (fault == nullptr)
		fault = range_date_fault(month, day, year, why);
	if (fault != nullptr)
		return fault;
	if (s.when.days > 0)
		return "--days and --to cannot both end the range";
	s.reading.last_month = month;
	s.reading.last_day = day;
	s.reading.last_year = year;
	s.when.days = days_to_settle;
	return nullptr;
}

// The formats and their names as --format takes them, in the order of
// Format, which names them.
static const Format formats[] = {format_text, format_table, format_csv, format_json,
    format_ics, format_svg};
const char *const format_names[format_count] = {"text", "table", "csv", "json", "ics", "svg"};

const char *take_format(Request &s, const char *value, Reason &)
{
	for (size_t i = 0; i < sizeof formats / sizeof formats[0]; i++)
		if (std::strcmp(value, format_names[i]) == 0) {
			s.written.format = formats[i];
			s.written.format_given = true;
			return nullptr;
		}
	return "the formats are text, table, csv, json, ics and svg";
}

// Years written with fewer digits than this are most likely cut short.
static const int first_full_year = 1000;

bool settle_range(Request &s, Stop &stop)
{
	if (s.when.days != days_to_settle)
		return true;
	Date last_date = {s.reading.last_month, s.reading.last_day, s.reading.last_year};
	double first = calendar_jd(Date{s.when.month, s.when.day, s.when.year});
	double last = calendar_jd(last_date);
	char text[160];
	std::snprintf(text, sizeof text, "%d/%d/%d", last_date.month, last_date.day,
	    last_date.year);
	char reason[200];
	// A year cut short, as -d tells it.
	if (last_date.year < first_full_year) {
		std::snprintf(reason, sizeof reason, "%d is the year %d: the year is written in full "
		    "(1987, not 87)", last_date.year, last_date.year);
		return refuse_option(stop, "--to", text, reason);
	}
	if (last < first)
		return refuse_option(stop, "--to", text, "the last date comes before the first (-d)");
	// Far outside 1584 to 3000 the count is only judged as a range.
	double days = last - first + 1;
	if (days > most_days) {
		std::snprintf(reason, sizeof reason, "a range is of at most %ld dates, as --days "
		    "takes, and this one is of %.0f", most_days, days);
		return refuse_option(stop, "--to", text, reason);
	}
	s.when.days = (int32_t)days;
	return true;
}

// refuse_format: "dayarc: --format=NAME: REASON" on the error stream,
// then the usage line.
static bool refuse_format(Stop &stop, const char *name, const char *reason)
{
	char word[32];
	std::snprintf(word, sizeof word, "--format=%s", name);
	return refuse_option(stop, nullptr, word, reason);
}

// settle_chart: the dates and events of a chart.  A chart without
// --days or --to is of the calendar year of the date, which is how people
// look at one; it draws the twilights and solar noon whatever was asked,
// and marks the longest and shortest days by their lengths.
static bool settle_chart(Request &s, Stop &stop)
{
	if (s.when.days == 0) {
		double first = calendar_jd(Date{1, 1, s.when.year});
		double next = calendar_jd(Date{1, 1, (int16_t)(s.when.year + 1)});
		s.when.month = 1;
		s.when.day = 1;
		s.when.days = (int32_t)(next - first);
	}
	char reason[160];
	if (s.when.days < 2 || s.when.days > most_chart_days) {
		std::snprintf(reason, sizeof reason, "a chart is of 2 to %ld dates (ten years), and "
		    "this one is of %ld; without --days or --to it is of the year of -d",
		    most_chart_days, (long)s.when.days);
		return refuse_format(stop, "svg", reason);
	}
	s.asked.almanac.twilights = (1u << twilight_kinds) - 1;
	s.asked.almanac.noon = true;
	s.asked.almanac.length = true;
	return true;
}

bool settle_format(Request &s, Stop &stop)
{
	// One date's text is its report, whichever option named the date.
	if (s.written.format_given && s.when.days == 1 && s.written.format == format_text)
		s.when.days = 0;
	// A date that the zone's clock skips has a row that says so in a
	// range, and no report of its own.
	if (s.when.days == 0 && s.written.format == format_text && s.reading.date_skipped) {
		char text[160];
		std::snprintf(text, sizeof text, "%d/%d/%d", s.when.month, s.when.day,
		    s.when.year);
		Reason why;
		return refuse_option(stop, "-d", text, skipped_date_reason(s.where.zone_name, why));
	}
	if (!s.written.format_given)
		return true;
	// The moon is told in the text report of one date, by --now, in the
	// table's columns, the columns and keys of CSV and JSON and in the
	// calendar's events; the chart does not draw it.
	if (s.written.format == format_svg && s.asked.moon && s.asked.sky.ask == sky_none)
		return refuse_option(stop, nullptr, "--moon", "the moon of many dates is written "
		    "by --format=table, csv, json and ics, not in the chart (svg)");
	if (s.written.format == format_svg && !settle_chart(s, stop))
		return false;
	if (s.when.days > 0 && s.written.format == format_text)
		return refuse_format(stop, "text", "the report is of one date; many dates take "
		    "--format=table, csv, json, ics or svg");
	// The trace is lines of text for the eye, written among the report's:
	// in a document for machines it would be garbage.
	if (s.written.verbose != 0 && s.written.format == format_svg)
		return refuse_format(stop, "svg", "a chart takes no trace (-v), whose lines would "
		    "break it; trace the text or --format=table");
	if (s.written.verbose != 0 && s.written.format != format_text &&
	    s.written.format != format_table)
		return refuse_format(stop, format_names[s.written.format], "a document for programs takes no "
		    "trace (-v); trace the text or --format=table");
	return true;
}
