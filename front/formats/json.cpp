// SPDX-License-Identifier: MIT
// JSON (RFC 8259): one document, the place, the zone and a day a line,
// the days written as they come.  Latitudes and longitudes north and east
// positive, as ISO 6709 writes them; offsets east positive, as ISO 8601.
#include <cstdio>
#include <cstring>

#include "front/formats/row.h"
#include "run/escape.h"

#include "astro/constants.h"

static RangeHead head;
static bool first_day;

// put_string: a JSON string.  Well-formed UTF-8 is written as its
// characters; the quote and the backslash after a backslash; the C0
// controls, DEL and each byte that is no part of well-formed UTF-8 as
// \u00XX, the character of the byte's value, so that the document stays
// valid whatever bytes a zone's name holds (the database's names are
// ASCII).
static void put_string(const char *text)
{
	std::putchar('"');
	for (const unsigned char *p = (const unsigned char *)text; *p != '\0'; p++) {
		int length = utf8_length(p);
		if (*p == '"' || *p == '\\') {
			std::printf("\\%c", *p);
		} else if (*p < 0x20 || *p == 0x7f || length == 0) {
			std::printf("\\u%04x", *p);
		} else {
			std::fwrite(p, 1, (size_t)length, stdout);
			p += length - 1;
		}
	}
	std::putchar('"');
}

// put_zone: the members of a zone: its label, or null for the blank one
// of a zone in hours, and its offset.
static void put_zone(const DateZone &zone)
{
	std::fputs("\"label\": ", stdout);
	if (blank_label(zone))
		std::fputs("null", stdout);
	else
		put_string(zone.label);
	char offset[16];
	iso_offset(zone.minutes_west, offset);
	std::fputs(", \"offset\": ", stdout);
	put_string(offset);
}

static void put_time(const char *key, const DayRow &row, const RowEvent &e)
{
	std::printf(", \"%s\": ", key);
	if (!e.found) {
		std::fputs("null", stdout);
		return;
	}
	char text[40];
	iso_date_time(row, e, text);
	put_string(text);
}

// put_angle: the printed degrees and minutes as degrees.
static void put_angle(const char *key, const RowEvent &e)
{
	std::printf(", \"%s\": ", key);
	if (!e.found)
		std::fputs("null", stdout);
	else
		std::printf("%.10g", printed_degrees(e));
}

static void begin(const RangeHead &h)
{
	head = h;
	first_day = true;
	std::printf("{\"place\": {\"latitude\": %.10g, \"longitude\": %.10g", head.latitude,
	    head.longitude);
	// The gazetteer's names of a place that --place took; a region it
	// lacks is null.
	if (head.place != nullptr) {
		std::fputs(", \"name\": ", stdout);
		put_string(head.place->name);
		std::fputs(", \"region\": ", stdout);
		if (head.place->region[0] == '\0')
			std::fputs("null", stdout);
		else
			put_string(head.place->region);
		std::fputs(", \"country\": ", stdout);
		put_string(head.place->country);
	}
	std::fputs("},\n", stdout);
	std::fputs(" \"zone\": {\"name\": ", stdout);
	if (head.zone_name != nullptr) {
		put_string(head.zone_name);
		std::fputs(", \"label\": null, \"offset\": null},\n", stdout);
	} else {
		std::fputs("null, ", stdout);
		put_zone(head.zone);
		std::fputs("},\n", stdout);
	}
	std::fputs(" \"days\": [", stdout);
}

static void day(const DayRow &row)
{
	char date[16];
	iso_date(row.jd, 0, date);
	std::printf("%s\n  {\"date\": \"%s\", \"zone\": {", first_day ? "" : ",", date);
	first_day = false;
	// A date that the zone's clock skips has no offset or label.
	if (row.zone.skipped)
		std::fputs("\"label\": null, \"offset\": null", stdout);
	else
		put_zone(row.zone);
	std::fputs("}", stdout);
	put_time("sunrise", row, row.rise);
	put_time("sunset", row, row.set);
	put_angle("sunrise_azimuth", row.rise);
	put_angle("sunset_azimuth", row.set);
	if (head.noon) {
		put_time("solar_noon", row, row.noon);
		put_angle("noon_altitude", row.noon);
	}
	if (head.length && row.zone.skipped)
		std::fputs(", \"day_length\": null", stdout);
	else if (head.length)
		std::printf(", \"day_length\": %d", row.length * seconds_per_minute);
	for (int k = 0; k < twilight_kinds; k++) {
		if (!asked(head, k))
			continue;
		char key[40];
		std::snprintf(key, sizeof key, "%s_dawn", twilight_names[k]);
		put_time(key, row, row.dawn[k]);
		std::snprintf(key, sizeof key, "%s_dusk", twilight_names[k]);
		put_time(key, row, row.dusk[k]);
	}
	Note notes[most_notes];
	int n = row_notes(head, row, notes);
	std::fputs(", \"notes\": [", stdout);
	for (int i = 0; i < n; i++) {
		if (i > 0)
			std::fputs(", ", stdout);
		put_string(notes[i]);
	}
	std::fputs("]}", stdout);
}

static void end()
{
	std::fputs(first_day ? "]}\n" : "\n ]}\n", stdout);
}

const FormatWriter json_writer = {begin, day, end};
