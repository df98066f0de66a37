// SPDX-License-Identifier: MIT
// CSV (RFC 4180): a header row and a row a date, CRLF at each end.  The
// columns are the keys of the JSON days, the zone's label and offset
// flattened and the notes joined by "; ".  An event that does not occur
// is an empty field.
#include <cstdio>
#include <cstring>

#include "front/formats/row.h"

#include "astro/constants.h"
static const char line_end[] = "\r\n";

static RangeHead head;

// put_field: a field, quoted where it holds a comma, a quote or a line
// end, with its quotes doubled.
static void put_field(const char *text, bool first = false)
{
	if (!first)
		std::putchar(',');
	if (std::strpbrk(text, ",\"\r\n") == nullptr) {
		std::fputs(text, stdout);
		return;
	}
	std::putchar('"');
	for (const char *p = text; *p != '\0'; p++) {
		if (*p == '"')
			std::putchar('"');
		std::putchar(*p);
	}
	std::putchar('"');
}

static void put_time(const DayRow &row, const RowEvent &e)
{
	char text[40] = "";
	if (e.found)
		iso_date_time(row, e, text);
	put_field(text);
}

static void put_angle(const RowEvent &e)
{
	char text[32] = "";
	if (e.found)
		std::snprintf(text, sizeof text, "%.10g", printed_degrees(e));
	put_field(text);
}

static void begin(const RangeHead &h)
{
	head = h;
	std::fputs("date,zone_label,zone_offset,sunrise,sunset,sunrise_azimuth,sunset_azimuth",
	    stdout);
	if (head.noon)
		std::fputs(",solar_noon,noon_altitude", stdout);
	if (head.length)
		std::fputs(",day_length", stdout);
	for (int k = 0; k < twilight_kinds; k++)
		if (asked(head, k))
			std::printf(",%s_dawn,%s_dusk", twilight_names[k], twilight_names[k]);
	// A place that --place took is named in a last column.
	std::printf(",notes%s%s", head.place != nullptr ? ",place" : "", line_end);
}

static void day(const DayRow &row)
{
	char text[40];
	iso_date(row.jd, 0, text);
	put_field(text, true);
	// A zone in hours has a blank label: the field is empty.
	// A date that the zone's clock skips has neither.
	put_field(blank_label(row.zone) || row.zone.skipped ? "" : row.zone.label);
	iso_offset(row.zone.minutes_west, text);
	put_field(row.zone.skipped ? "" : text);
	put_time(row, row.rise);
	put_time(row, row.set);
	put_angle(row.rise);
	put_angle(row.set);
	if (head.noon) {
		put_time(row, row.noon);
		put_angle(row.noon);
	}
	if (head.length) {
		std::snprintf(text, sizeof text, "%d", row.length * seconds_per_minute);
		put_field(row.zone.skipped ? "" : text);
	}
	for (int k = 0; k < twilight_kinds; k++) {
		if (!asked(head, k))
			continue;
		put_time(row, row.dawn[k]);
		put_time(row, row.dusk[k]);
	}
	Note notes[most_notes];
	int n = row_notes(head, row, notes);
	// Each note and the "; " before it, which the text holds whole.
	char joined[most_notes * (sizeof(Note) + 2)] = "";
	size_t used = 0;
	for (int i = 0; i < n; i++) {
		int w = std::snprintf(joined + used, sizeof joined - used, "%s%s", i > 0 ? "; " : "",
		    notes[i]);
		if (w < 0 || (size_t)w >= sizeof joined - used)
			break;
		used += (size_t)w;
	}
	put_field(joined);
	if (head.place != nullptr) {
		const TakenPlace &p = *head.place;
		std::snprintf(joined, sizeof joined, "%s%s%s, %s", p.name, p.region[0] != '\0' ? ", " : "",
		    p.region, p.country);
		put_field(joined);
	}
	std::fputs(line_end, stdout);
}

static void end()
{
}

const FormatWriter csv_writer = {begin, day, end};
