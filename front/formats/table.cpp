// SPDX-License-Identifier: MIT
// The table: one line a date under a header, for the eye.  Times are the
// text report's "%2d:%02d", angles its degrees and minutes; each column
// is as wide as its header, the values set to the right.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "front/formats/row.h"

// The widest value, an angle: "-89 59'".
static const int value_width = 7;
static const int date_width = 10;
static const int zone_width = 7;
static const char missing[] = "--";
// The moon's phase, "waxing crescent", "first quarter at 12:17", set to
// the right of a column as wide as its widest, and its fraction.
static const char phase_head[] = "moon phase";
static const int phase_width = 22;
static const char fraction_head[] = "illuminated";

// Line: a line of the table as it is made, written at once: a year of
// rows spends most of its writing in the formatted output's calls.
struct Line {
	char text[1024];
	size_t used;
};

// add_n: the n bytes of text after the line, as far as it holds.
static void add_n(Line &line, const char *text, size_t n)
{
	if (n > sizeof line.text - 1 - line.used)
		n = sizeof line.text - 1 - line.used;
	std::memcpy(line.text + line.used, text, n);
	line.used += n;
	line.text[line.used] = '\0';
}

// add: text after the line, as far as it holds.
static void add(Line &line, const char *text)
{
	add_n(line, text, std::strlen(text));
}

// add_blanks: n blanks after the line, as far as it holds.
static void add_blanks(Line &line, int n)
{
	size_t room = sizeof line.text - 1 - line.used;
	size_t blanks = n < 0 ? 0 : (size_t)n > room ? room : (size_t)n;
	for (size_t i = 0; i < blanks; i++)
		line.text[line.used + i] = ' ';
	line.used += blanks;
	line.text[line.used] = '\0';
}

// cell: a value set to the right of a column at least as wide as its header.
static void cell(Line &row_line, const char *header, const char *value)
{
	int width = (int)std::strlen(header);
	if (width < value_width)
		width = value_width;
	size_t n = std::strlen(value);
	add(row_line, "  ");
	add_blanks(row_line, width - (int)n);
	add_n(row_line, value, n);
}

// wide_cell: a value set to the right of a column width wide, at least.
static void wide_cell(Line &row_line, int width, const char *value)
{
	size_t n = std::strlen(value);
	add(row_line, "  ");
	add_blanks(row_line, width - (int)n);
	add_n(row_line, value, n);
}

// clock_text: hours and minutes as "%2d:%02d" writes those of a day.
static void clock_text(int hour, int minute, char text[32])
{
	if (hour < 0 || hour > 99 || minute < 0 || minute > 99) {
		std::snprintf(text, 32, "%2d:%02d", hour, minute);
		return;
	}
	text[0] = hour < 10 ? ' ' : (char)('0' + hour / 10);
	text[1] = (char)('0' + hour % 10);
	text[2] = ':';
	text[3] = (char)('0' + minute / 10);
	text[4] = (char)('0' + minute % 10);
	text[5] = '\0';
}

static inline void time_text(const RowEvent &e, char text[32])
{
	if (!e.found) {
		std::snprintf(text, 32, "%s", missing);
		return;
	}
	clock_text(e.hour, e.minute, text);
	// An event on another offset than the row's carries its own label.
	if (e.label[0] != '\0')
		std::snprintf(text + std::strlen(text), 32 - std::strlen(text), " %s", e.label);
}

static void angle_text(const RowEvent &e, char out[32])
{
	if (!e.found) {
		std::snprintf(out, 32, "%s", missing);
		return;
	}
	bool negative = e.whole < 0 || e.part < 0;
	int whole = std::abs(e.whole), part = std::abs(e.part);
	if (whole > 999 || part > 99) {
		std::snprintf(out, 32, "%s%d %02d'", negative ? "-" : "", whole, part);
		return;
	}
	// "%d %02d'" by hand, as clock_text writes a time.
	char *p = out;
	if (negative)
		*p++ = '-';
	if (whole >= 100)
		*p++ = (char)('0' + whole / 100);
	if (whole >= 10)
		*p++ = (char)('0' + whole / 10 % 10);
	*p++ = (char)('0' + whole % 10);
	*p++ = ' ';
	*p++ = (char)('0' + part / 10);
	*p++ = (char)('0' + part % 10);
	*p++ = '\'';
	*p = '\0';
}

static void event_cells(Line &row_line, const char *header, const RowEvent &e)
{
	char text[32];
	time_text(e, text);
	cell(row_line, header, text);
}

static void angle_cell(Line &row_line, const char *header, const RowEvent &e)
{
	char text[32];
	angle_text(e, text);
	cell(row_line, header, text);
}

// moon_heads: --moon's heads, after the almanac's: moonrise and moonset,
// each with its azimuth where the sun's have theirs, the phase and the
// illuminated fraction.
static void moon_heads(Line &row_line, const RangeHead &head)
{
	const EventKind &moon = moon_entry();
	for (const EventNames &e : moon.event) {
		cell(row_line, e.head, e.head);
		if (head.with_azimuth)
			cell(row_line, moon.angle_head, moon.angle_head);
	}
	wide_cell(row_line, phase_width, phase_head);
	cell(row_line, fraction_head, fraction_head);
}

// moon_cells: the row's moon as the heads name it; on the date of a
// principal phase, its name and minute, "full moon at 12:17".  A date
// that the zone's clock skips has none of it.
static void moon_cells(Line &row_line, const RangeHead &head, const DayRow &row)
{
	const EventKind &moon = moon_entry();
	const RowEvent *events[2] = {&row.moon.rise, &row.moon.set};
	for (int e = 0; e < 2; e++) {
		event_cells(row_line, moon.event[e].head, *events[e]);
		if (head.with_azimuth)
			angle_cell(row_line, moon.angle_head, *events[e]);
	}
	char phase[64] = "--", fraction[16] = "--";
	if (row.moon.words != nullptr) {
		std::snprintf(phase, sizeof phase, "%s", row.moon.words);
		if (row.moon.quarter >= 0) {
			const RowEvent &at = row.moon.at;
			std::snprintf(phase, sizeof phase, "%s at %d:%02d%s%s", row.moon.words, at.hour,
			    at.minute, at.label[0] != '\0' ? " " : "", at.label);
		}
		moon_fraction(row.moon, fraction);
	}
	wide_cell(row_line, phase_width, phase);
	cell(row_line, fraction_head, fraction);
}

static void begin(Document &doc)
{
	const RangeHead &head = doc.head;
	Line row_line;
	row_line.used = 0;
	add(row_line, "date");
	add_blanks(row_line, date_width - 4);
	const EventKind &sun = sun_entry();
	for (const EventNames &e : sun.event) {
		cell(row_line, e.head, e.head);
		if (head.with_azimuth)
			cell(row_line, sun.angle_head, sun.angle_head);
	}
	for (int i = 0; i < head.kinds.count; i++) {
		const EventKind &kind = head.kinds.kind[i];
		for (int e = 0; e < kind.events; e++)
			cell(row_line, kind.event[e].head, kind.event[e].head);
		if (kind.angle_head[0] != '\0')
			cell(row_line, kind.angle_head, kind.angle_head);
	}
	if (head.moon)
		moon_heads(row_line, head);
	add(row_line, "  zone");
	add_blanks(row_line, zone_width - 4);
	add(row_line, "  notes\n");
	std::fputs(row_line.text, doc.out);
}

static void day(Document &doc, const DayRow &row)
{
	const RangeHead &head = doc.head;
	char date[16];
	iso_date(row.jd, 0, date);
	Line row_line;
	row_line.used = 0;
	size_t date_length = std::strlen(date);
	add_n(row_line, date, date_length);
	add_blanks(row_line, date_width - (int)date_length);
	const EventKind &sun = sun_entry();
	const RowEvent *sun_events[2] = {&row.rise, &row.set};
	for (int e = 0; e < 2; e++) {
		event_cells(row_line, sun.event[e].head, *sun_events[e]);
		if (head.with_azimuth)
			angle_cell(row_line, sun.angle_head, *sun_events[e]);
	}
	for (int i = 0; i < head.kinds.count; i++) {
		const EventKind &kind = head.kinds.kind[i];
		const KindRow &r = row.kinds[i];
		if (kind.sought == Sought::length) {
			char text[32];
			clock_text(r.length / 60, r.length % 60, text);
			cell(row_line, kind.event[0].head, row.zone.skipped ? "--" : text);
			continue;
		}
		for (int e = 0; e < kind.events; e++)
			event_cells(row_line, kind.event[e].head, r.event[e]);
		if (kind.angle_head[0] != '\0')
			angle_cell(row_line, kind.angle_head, r.event[0]);
	}
	if (head.moon)
		moon_cells(row_line, head, row);
	// A zone in hours has a blank label: its offset stands for it.
	char offset[16];
	const char *zone = row.zone.label;
	if (blank_label(row.zone)) {
		iso_offset(row.zone.minutes_west, offset);
		zone = offset;
	}
	if (row.zone.skipped)
		zone = "--";
	Note notes[most_notes];
	int n = row_notes(head, row, notes);
	add(row_line, "  ");
	add(row_line, zone);
	if (n == 0) {
		add(row_line, "\n");
		std::fputs(row_line.text, doc.out);
		return;
	}
	add_blanks(row_line, zone_width - (int)std::strlen(zone));
	add(row_line, " ");
	std::fputs(row_line.text, doc.out);
	for (int i = 0; i < n; i++)
		std::fprintf(doc.out, " %s%s", notes[i], i + 1 < n ? ";" : "\n");
}

static void end(Document &)
{
}

const FormatWriter table_writer = {begin, day, end};
