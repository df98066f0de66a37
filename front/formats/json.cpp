// SPDX-License-Identifier: MIT
// JSON (RFC 8259): one document, the place, the zone and a day a line,
// the days written as they come.  Latitudes and longitudes north and east
// positive, as ISO 6709 writes them; offsets east positive, as ISO 8601.
#include <cstdio>
#include <cstring>

#include "front/formats/row.h"
#include "front/formats/text.h"
#include "run/escape.h"

#include "astro/constants.h"

// The database's zone names are ASCII; a zone file of the user's, and a
// place's names, may hold any bytes.

static void add_string(Text &t, const char *text)
{
	static const char hex[] = "0123456789abcdef";
	text_char(t, '"');
	for (const unsigned char *p = (const unsigned char *)text; *p != '\0'; p++) {
		// Printable ASCII but the two escaped is itself: most bytes, a
		// run of which is copied at once.
		const unsigned char *run = p;
		while (*run >= 0x20 && *run < 0x7f && *run != '"' && *run != '\\')
			run++;
		if (run != p) {
			text_bytes(t, (const char *)p, (size_t)(run - p));
			p = run - 1;
			continue;
		}
		text_room(t);
		int length = utf8_length(p);
		if (*p == '"' || *p == '\\') {
			t.room[t.n++] = '\\';
			t.room[t.n++] = (char)*p;
		} else if (*p < 0x20 || *p == 0x7f || length == 0) {
			t.room[t.n++] = '\\';
			t.room[t.n++] = 'u';
			t.room[t.n++] = '0';
			t.room[t.n++] = '0';
			t.room[t.n++] = hex[*p >> 4];
			t.room[t.n++] = hex[*p & 0xf];
		} else {
			for (int i = 0; i < length; i++)
				t.room[t.n++] = (char)p[i];
			p += length - 1;
		}
	}
	text_char(t, '"');
}

void put_json_string(FILE *out, const char *text)
{
	Text t;
	text_open(t, out);
	add_string(t, text);
	text_flush(t);
}

// add_key: the comma and the key of a member, ", \"key\": ", and of the
// azimuth of an event, ", \"sunrise_azimuth\": ", as azimuth_key writes it.
static void add_key(Text &t, const char *key, const char *suffix = "")
{
	text_bytes(t, ", \"", 3);
	text_add(t, key);
	text_add(t, suffix);
	text_bytes(t, "\": ", 3);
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
static void put_zone(Text &t, const DateZone &zone)
{
	text_add(t, "\"label\": ");
	if (blank_label(zone))
		text_add(t, "null");
	else
		add_string(t, zone.label);
	char offset[16];
	iso_offset(zone.minutes_west, offset);
	text_add(t, ", \"offset\": ");
	add_string(t, offset);
}

static void put_time(Text &t, const char *key, const DayRow &row, const RowEvent &e)
{
	add_key(t, key);
	if (!e.found) {
		text_add(t, "null");
		return;
	}
	// The date-time is of digits and signs alone, which need no escape.
	char text[40];
	iso_date_time(row, e, text);
	text_char(t, '"');
	text_add(t, text);
	text_char(t, '"');
}

// put_angle: the printed degrees and minutes as degrees.
static void put_angle(Text &t, const char *key, const RowEvent &e, const char *suffix = "")
{
	add_key(t, key, suffix);
	if (!e.found) {
		text_add(t, "null");
	} else {
		char text[24];
		degrees_text(e, text);
		text_add(t, text);
	}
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
		Text t;
		text_open(t, out);
		put_zone(t, head.zone);
		text_flush(t);
		std::fputs("},\n", out);
	}
	std::fputs(" \"days\": [", out);
}

static void day(Document &doc, const DayRow &row)
{
	Text t;
	text_open(t, doc.out);
	const RangeHead &head = doc.head;
	char date[16];
	iso_date(row.jd, 0, date);
	text_add(t, doc.first_day ? "\n  {\"date\": \"" : ",\n  {\"date\": \"");
	text_add(t, date);
	text_add(t, "\", \"zone\": {");
	doc.first_day = false;
	// A date that the zone's clock skips has no offset or label.
	if (row.zone.skipped)
		text_add(t, "\"label\": null, \"offset\": null");
	else
		put_zone(t, row.zone);
	text_add(t, "}");
	const EventKind &sun = sun_entry();
	const RowEvent *sun_events[2] = {&row.rise, &row.set};
	for (int e = 0; e < 2; e++)
		put_time(t, sun.event[e].key, row, *sun_events[e]);
	for (int e = 0; e < 2; e++)
		put_angle(t, sun.event[e].key, *sun_events[e], azimuth_suffix);
	for (int i = 0; i < head.kinds.count; i++) {
		const EventKind &kind = head.kinds.kind[i];
		const KindRow &r = row.kinds[i];
		if (kind.sought == Sought::length) {
			add_key(t, kind.event[0].key);
			if (row.zone.skipped)
				text_add(t, "null");
			else
				text_whole(t, (long)r.length * seconds_per_minute);
			continue;
		}
		for (int e = 0; e < kind.events; e++)
			put_time(t, kind.event[e].key, row, r.event[e]);
		if (kind.angle_key[0] != '\0')
			put_angle(t, kind.angle_key, r.event[0]);
	}
	if (head.moon) {
		const EventKind &moon = moon_entry();
		const RowEvent *moon_events[2] = {&row.moon.rise, &row.moon.set};
		for (int e = 0; e < 2; e++)
			put_time(t, moon.event[e].key, row, *moon_events[e]);
		for (int e = 0; e < 2; e++)
			put_angle(t, moon.event[e].key, *moon_events[e], azimuth_suffix);
		// A date that the zone's clock skips has no phase of its own.
		add_key(t, "moon_phase");
		if (row.moon.words == nullptr)
			text_add(t, "null");
		else
			add_string(t, row.moon.words);
		put_time(t, "moon_phase_at", row, row.moon.at);
		add_key(t, "moon_illuminated");
		char fraction[16];
		moon_fraction(row.moon, fraction);
		text_add(t, row.moon.words == nullptr ? "null" : fraction);
	}
	// The date's other events, each by its key and its moment.
	text_add(t, ", \"others\": [");
	for (int i = 0; i < row.other_count; i++) {
		char when[40];
		iso_date_time(row, row.others[i].e, when);
		text_add(t, i > 0 ? ", {\"event\": \"" : "{\"event\": \"");
		text_add(t, row.others[i].names->key);
		text_add(t, "\", \"at\": \"");
		text_add(t, when);
		text_add(t, "\"}");
	}
	text_add(t, "]");
	Note notes[most_notes];
	int n = row_notes(head, row, notes);
	text_add(t, ", \"notes\": [");
	for (int i = 0; i < n; i++) {
		if (i > 0)
			text_add(t, ", ");
		add_string(t, notes[i]);
	}
	text_add(t, "]}");
	text_flush(t);
}

static void end(Document &doc)
{
	std::fputs(doc.first_day ? "]}\n" : "\n ]}\n", doc.out);
}

const FormatWriter json_writer = {begin, day, end};
