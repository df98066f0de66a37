// SPDX-License-Identifier: MIT
// JSON (RFC 8259): one document, the place, the zone and a day a line,
// the days written as they come.  Latitudes and longitudes north and east
// positive, as ISO 6709 writes them; offsets east positive, as ISO 8601.
#include <cstdio>
#include <cstring>

#include "front/formats/row.h"
#include "run/escape.h"

#include "astro/constants.h"

// The database's zone names are ASCII; a zone file of the user's, and a
// place's names, may hold any bytes.
void put_json_string(FILE *out, const char *text)
{
	std::fputc('"', out);
	for (const unsigned char *p = (const unsigned char *)text; *p != '\0'; p++) {
		int length = utf8_length(p);
		if (*p == '"' || *p == '\\') {
			std::fprintf(out, "\\%c", *p);
		} else if (*p < 0x20 || *p == 0x7f || length == 0) {
			std::fprintf(out, "\\u%04x", *p);
		} else {
			std::fwrite(p, 1, (size_t)length, out);
			p += length - 1;
		}
	}
	std::fputc('"', out);
}

void put_json_place(FILE *out, double latitude, double longitude, const TakenPlace *place)
{
	std::fprintf(out, "{\"latitude\": %.10g, \"longitude\": %.10g", latitude, longitude);
	// The gazetteer's names of a place that --place took; a region it
	// lacks is null.
	if (place != nullptr) {
		std::fputs(", \"name\": ", out);
		put_json_string(out, place->name);
		std::fputs(", \"region\": ", out);
		if (place->region[0] == '\0')
			std::fputs("null", out);
		else
			put_json_string(out, place->region);
		std::fputs(", \"country\": ", out);
		put_json_string(out, place->country);
	}
	std::fputc('}', out);
}

// put_zone: the members of a zone: its label, or null for the blank one
// of a zone in hours, and its offset.
static void put_zone(FILE *out, const DateZone &zone)
{
	std::fputs("\"label\": ", out);
	if (blank_label(zone))
		std::fputs("null", out);
	else
		put_json_string(out, zone.label);
	char offset[16];
	iso_offset(zone.minutes_west, offset);
	std::fputs(", \"offset\": ", out);
	put_json_string(out, offset);
}

static void put_time(FILE *out, const char *key, const DayRow &row, const RowEvent &e)
{
	std::fprintf(out, ", \"%s\": ", key);
	if (!e.found) {
		std::fputs("null", out);
		return;
	}
	char text[40];
	iso_date_time(row, e, text);
	put_json_string(out, text);
}

// put_angle: the printed degrees and minutes as degrees.
static void put_angle(FILE *out, const char *key, const RowEvent &e)
{
	std::fprintf(out, ", \"%s\": ", key);
	if (!e.found)
		std::fputs("null", out);
	else
		std::fprintf(out, "%.10g", printed_degrees(e));
}

static void begin(Document &doc)
{
	FILE *out = doc.out;
	const RangeHead &head = doc.head;
	doc.first_day = true;
	std::fputs("{\"place\": ", out);
	put_json_place(out, head.latitude, head.longitude, head.place);
	std::fputs(",\n", out);
	std::fputs(" \"zone\": {\"name\": ", out);
	if (head.zone_name != nullptr) {
		put_json_string(out, head.zone_name);
		std::fputs(", \"label\": null, \"offset\": null},\n", out);
	} else {
		std::fputs("null, ", out);
		put_zone(out, head.zone);
		std::fputs("},\n", out);
	}
	std::fputs(" \"days\": [", out);
}

static void day(Document &doc, const DayRow &row)
{
	FILE *out = doc.out;
	const RangeHead &head = doc.head;
	char date[16];
	iso_date(row.jd, 0, date);
	std::fprintf(out, "%s\n  {\"date\": \"%s\", \"zone\": {", doc.first_day ? "" : ",", date);
	doc.first_day = false;
	// A date that the zone's clock skips has no offset or label.
	if (row.zone.skipped)
		std::fputs("\"label\": null, \"offset\": null", out);
	else
		put_zone(out, row.zone);
	std::fputs("}", out);
	const EventKind &sun = sun_entry();
	const RowEvent *sun_events[2] = {&row.rise, &row.set};
	for (int e = 0; e < 2; e++)
		put_time(out, sun.event[e].key, row, *sun_events[e]);
	for (int e = 0; e < 2; e++) {
		char key[azimuth_key_size];
		azimuth_key(sun.event[e], key);
		put_angle(out, key, *sun_events[e]);
	}
	for (int i = 0; i < head.kinds.count; i++) {
		const EventKind &kind = head.kinds.kind[i];
		const KindRow &r = row.kinds[i];
		if (kind.sought == Sought::length) {
			if (row.zone.skipped)
				std::fprintf(out, ", \"%s\": null", kind.event[0].key);
			else
				std::fprintf(out, ", \"%s\": %d", kind.event[0].key, r.length * seconds_per_minute);
			continue;
		}
		for (int e = 0; e < kind.events; e++)
			put_time(out, kind.event[e].key, row, r.event[e]);
		if (kind.angle_key[0] != '\0')
			put_angle(out, kind.angle_key, r.event[0]);
	}
	// The date's other events, each by its key and its moment.
	std::fputs(", \"others\": [", out);
	for (int i = 0; i < row.other_count; i++) {
		char when[40];
		iso_date_time(row, row.others[i].e, when);
		std::fprintf(out, "%s{\"event\": \"%s\", \"at\": \"%s\"}", i > 0 ? ", " : "",
		    row.others[i].names->key, when);
	}
	std::fputs("]", out);
	Note notes[most_notes];
	int n = row_notes(head, row, notes);
	std::fputs(", \"notes\": [", out);
	for (int i = 0; i < n; i++) {
		if (i > 0)
			std::fputs(", ", out);
		put_json_string(out, notes[i]);
	}
	std::fputs("]}", out);
}

static void end(Document &doc)
{
	std::fputs(doc.first_day ? "]}\n" : "\n ]}\n", doc.out);
}

const FormatWriter json_writer = {begin, day, end};
