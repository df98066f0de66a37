// SPDX-License-Identifier: MIT
// CSV (RFC 4180): a header row and a row a date, CRLF at each end.  The
// columns are the keys of the JSON days, the zone's label and offset
// flattened and the notes joined by "; ".  An event that does not occur
// is an empty field.
#include <cstdio>
#include <cstring>

#include "front/formats/row.h"
#include "front/formats/text.h"

#include "astro/constants.h"
static const char line_end[] = "\r\n";

// csv_field: a field, after a comma unless first; quoted, with its
// quotes doubled, where it holds a comma, a quote or a line end.
static void csv_field(Text &t, const char *text, size_t n, bool first)
{
	if (!first)
		text_char(t, ',');
	if (std::strpbrk(text, ",\"\r\n") == nullptr) {
		text_bytes(t, text, n);
		return;
	}
	text_char(t, '"');
	for (const char *p = text; *p != '\0'; p++) {
		if (*p == '"')
			text_char(t, '"');
		text_char(t, *p);
	}
	text_char(t, '"');
}

void put_csv_field(FILE *out, const char *text, bool first)
{
	Text t;
	text_open(t, out);
	csv_field(t, text, std::strlen(text), first);
	text_flush(t);
}

static void put_field(Text &out, const char *text, bool first = false)
{
	csv_field(out, text, std::strlen(text), first);
}

void place_words(const TakenPlace &p, char *out, size_t size)
{
	std::snprintf(out, size, "%s%s%s, %s", p.name, p.region[0] != '\0' ? ", " : "", p.region,
	    p.country);
}

static void put_time(Text &out, const DayRow &row, const RowEvent &e)
{
	char text[40] = "";
	if (e.found)
		iso_date_time(row, e, text);
	put_field(out, text);
}

static void put_angle(Text &out, const RowEvent &e)
{
	char text[32] = "";
	if (e.found)
		degrees_text(e, text);
	put_field(out, text);
}

// put_body_heads: the columns of a body's rising and setting, then of
// their azimuths: "sunrise,sunset,sunrise_azimuth,sunset_azimuth".
static void put_body_heads(FILE *out, const EventKind &body)
{
	for (const EventNames &e : body.event)
		std::fprintf(out, ",%s", e.key);
	for (const EventNames &e : body.event) {
		char key[azimuth_key_size];
		azimuth_key(e, key);
		std::fprintf(out, ",%s", key);
	}
}

static void begin(Document &doc)
{
	FILE *out = doc.out;
	const RangeHead &head = doc.head;
	std::fputs("date,zone_label,zone_offset", out);
	put_body_heads(out, sun_entry());
	for (int i = 0; i < head.kinds.count; i++) {
		const EventKind &kind = head.kinds.kind[i];
		for (int e = 0; e < kind.events; e++)
			std::fprintf(out, ",%s", kind.event[e].key);
		if (kind.angle_key[0] != '\0')
			std::fprintf(out, ",%s", kind.angle_key);
	}
	if (head.moon) {
		put_body_heads(out, moon_entry());
		std::fputs(",moon_phase,moon_phase_at,moon_illuminated", out);
	}
	// A place that --place took is named in a last column.
	std::fprintf(out, ",notes%s%s", head.place != nullptr ? ",place" : "", line_end);
}

static void day(Document &doc, const DayRow &row)
{
	Text out;
	text_open(out, doc.out);
	const RangeHead &head = doc.head;
	char text[40];
	iso_date(row.jd, 0, text);
	put_field(out, text, true);
	// A zone in hours has a blank label: the field is empty.
	// A date that the zone's clock skips has neither.
	put_field(out, blank_label(row.zone) || row.zone.skipped ? "" : row.zone.label);
	iso_offset(row.zone.minutes_west, text);
	put_field(out, row.zone.skipped ? "" : text);
	put_time(out, row, row.rise);
	put_time(out, row, row.set);
	put_angle(out, row.rise);
	put_angle(out, row.set);
	for (int i = 0; i < head.kinds.count; i++) {
		const EventKind &kind = head.kinds.kind[i];
		const KindRow &r = row.kinds[i];
		if (kind.sought == Sought::length) {
			digits_text((long)r.length * seconds_per_minute, 0, text);
			put_field(out, row.zone.skipped ? "" : text);
			continue;
		}
		for (int e = 0; e < kind.events; e++)
			put_time(out, row, r.event[e]);
		if (kind.angle_key[0] != '\0')
			put_angle(out, r.event[0]);
	}
	if (head.moon) {
		put_time(out, row, row.moon.rise);
		put_time(out, row, row.moon.set);
		put_angle(out, row.moon.rise);
		put_angle(out, row.moon.set);
		put_field(out, row.moon.words == nullptr ? "" : row.moon.words);
		put_time(out, row, row.moon.at);
		moon_fraction(row.moon, text);
		put_field(out, row.moon.words == nullptr ? "" : text);
	}
	Note notes[most_notes];
	int n = row_notes(head, row, notes);
	// Each note and the "; " before it, which the room holds whole.
	char joined[most_notes * (sizeof(Note) + 2)];
	size_t used = 0;
	joined[0] = '\0';
	for (int i = 0; i < n; i++) {
		size_t length = std::strlen(notes[i]);
		size_t before = i > 0 ? 2 : 0;
		if (used + before + length >= sizeof joined)
			break;
		std::memcpy(joined + used, "; ", before);
		std::memcpy(joined + used + before, notes[i], length + 1);
		used += before + length;
	}
	csv_field(out, joined, used, false);
	if (head.place != nullptr) {
		place_words(*head.place, joined, sizeof joined);
		put_field(out, joined);
	}
	text_add(out, line_end);
	text_flush(out);
}

static void end(Document &)
{
}

const FormatWriter csv_writer = {begin, day, end};
