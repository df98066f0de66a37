// SPDX-License-Identifier: MIT
// The options of many dates and of the formats: --days, --to, --format.
#ifndef DAYARC_CLI_RANGE_OPTIONS_H
#define DAYARC_CLI_RANGE_OPTIONS_H

#include "run/request.h"
#include "run/stop.h"

// The most dates one run takes with --days: a hundred years of 366 days.
inline constexpr long most_days = 36600;

// The most dates of a chart (--format=svg): ten years, as many as its
// width shows apart.
inline constexpr long most_chart_days = 3653;

// The names of the formats, in the order of Format.
inline constexpr int format_count = 6;
extern const char *const format_names[format_count];

// take_days, take_to, take_format: the values of --days, --to and
// --format, as the table of long options hands them over.
//   Given:    value, the option's value as written.
//   Returned: null, with the settings it names: days (--days, 1 to 36600),
//             format and format_given (--format: text, table, csv, json
//             ics or
//             svg), or the last date of the range (--to, as -d reads a
//             date, and one of the calendar: range_date_fault), which
//             settle_range turns into days; else the reason
//             why the value is none of the option's, or why --days and
//             --to may not both be given.
const char *take_days(Request &s, const char *value, Reason &why);
const char *take_to(Request &s, const char *value, Reason &why);
const char *take_format(Request &s, const char *value, Reason &why);

// settle_range: the days of --to, once the first date is known.
//   Returned: days, the dates from the first through the date of --to,
//             counted as the calendar formulas count them.
//   Request:  when (month, day, year: the first date, carried; days).
//   Returned: false, with stop's fault (refuse_option), where the date of
//   --to comes before the first date; a range outside 1584 to 3000 is the run's to refuse.
//   Called:   calendar_jd, refuse_option.
bool settle_range(Request &s, Stop &stop);

// settle_format: the format against the other options, before anything
// is written.
//   Returned: days 0 for the text of a range of one date, its report;
//             for a chart (svg), the first date and days of the year of
//             the date where no range was given, and the twilights, noon
//             and the length asked for, which it draws.
//   Returned: false, with stop's fault (refuse_option), where the text is
//   asked of many dates,
//   where -v would trace into csv, json, ics or svg, where a chart is of
//   one date or of more than most_chart_days, or where the report of
//   one date is asked of a date that the named zone's clock skips
//   (date_skipped).
//   Called:   refuse_option.
bool settle_format(Request &s, Stop &stop);

#endif
