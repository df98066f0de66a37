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
#include "run/settings.h"
#include "run/stop.h"
#include "run/whole_number.h"


// The date of --to, as written; while the command line is read, days
// is -1 where --to gave it, so that no run sees another's.
static Date last_date;
static const int32_t days_to_settle = -1;

const char *take_days(const char *value)
{
	// More days than 16 bits hold, in digits only: no sign, no blank.
	size_t digits = std::strspn(value, "0123456789");
	long long n;
	if (value[digits] != '\0' || read_whole(value, value + digits, 1, most_days, n) != nullptr)
		return "a whole number of days from 1 to 36600";
	if (settings.days == days_to_settle)
		return "--days and --to cannot both end the range";
	settings.days = (int32_t)n;
	return nullptr;
}

const char *take_to(const char *value)
{
	int16_t month, day, year;
	const char *fault = read_date_word(value, month, day, year);
	if (fault == nullptr)
		fault = range_date_fault(month, day, year);
	if (fault != nullptr)
		return fault;
	if (settings.days > 0)
		return "--days and --to cannot both end the range";
	last_date = Date{month, day, year};
	settings.days = days_to_settle;
	return nullptr;
}

// The formats and their names as --format takes them, in the order of
// Format, which names them.
static const Format formats[] = {format_text, format_table, format_csv, format_json,
    format_ics};
static const char *const format_names[] = {"text", "table", "csv", "json", "ics"};

const char *take_format(const char *value)
{
	for (size_t i = 0; i < sizeof formats / sizeof formats[0]; i++)
		if (std::strcmp(value, format_names[i]) == 0) {
			settings.format = formats[i];
			settings.format_given = true;
			return nullptr;
		}
	return "the formats are text, table, csv, json and ics";
}

// Years written with fewer digits than this are most likely cut short.
static const int first_full_year = 1000;

void settle_range()
{
	if (settings.days != days_to_settle)
		return;
	double first = calendar_jd(Date{settings.month, settings.day, settings.year});
	double last = calendar_jd(last_date);
	char text[160];
	std::snprintf(text, sizeof text, "%d/%d/%d", last_date.month, last_date.day,
	    last_date.year);
	char reason[200];
	// A year cut short, as -d tells it.
	if (last_date.year < first_full_year) {
		std::snprintf(reason, sizeof reason, "%d is the year %d: the year is written in full "
		    "(1987, not 87)", last_date.year, last_date.year);
		refuse_option("--to", text, reason);
	}
	if (last < first)
		refuse_option("--to", text, "the last date comes before the first (-d)");
	// Far outside 1584 to 3000 the count is only judged as a range.
	double days = last - first + 1;
	if (days > most_days) {
		std::snprintf(reason, sizeof reason, "a range is of at most %ld dates, as --days "
		    "takes, and this one is of %.0f", most_days, days);
		refuse_option("--to", text, reason);
	}
	settings.days = (int32_t)days;
}

// refuse_format: "dayarc: --format=NAME: REASON" on the error stream,
// then the usage line.
[[noreturn]] static void refuse_format(const char *name, const char *reason)
{
	char word[32];
	std::snprintf(word, sizeof word, "--format=%s", name);
	refuse_option(nullptr, word, reason);
}

void settle_format()
{
	// One date's text is its report, whichever option named the date.
	if (settings.format_given && settings.days == 1 && settings.format == format_text)
		settings.days = 0;
	// A date that the zone's clock skips has a row that says so in a
	// range, and no report of its own.
	if (settings.days == 0 && settings.format == format_text && settings.date_skipped) {
		char text[160];
		std::snprintf(text, sizeof text, "%d/%d/%d", settings.month, settings.day,
		    settings.year);
		refuse_option("-d", text, skipped_date_reason(settings.zone_name));
	}
	if (!settings.format_given)
		return;
	if (settings.days > 0 && settings.format == format_text)
		refuse_format("text", "the report is of one date; many dates take "
		    "--format=table, csv, json or ics");
	// The trace is lines of text for the eye, written among the report's:
	// in a document for machines it would be garbage.
	if (settings.verbose != 0 && settings.format != format_text &&
	    settings.format != format_table)
		refuse_format(format_names[settings.format], "a document for programs takes no trace "
		    "(-v); trace the text or --format=table");
}
