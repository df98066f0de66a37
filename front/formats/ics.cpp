// SPDX-License-Identifier: MIT
// iCalendar (RFC 5545): an event for each sunrise and sunset and each
// event of the almanac asked for that the catalogue gives a summary
// (all but solar noon and the day's length).  A named zone's events carry its
// TZID, described by a VTIMEZONE of the offsets the range passes through,
// but for one in an hour the clock showed twice, which is written in
// universal time; a zone in hours has no name, and its events are written
// in universal time.  UIDs are made of the date, the event and the place, so that a
// calendar that reads the file again replaces its events; the stamp comes
// from SOURCE_DATE_EPOCH where it is set, so that one run gives the same
// bytes each time.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "astro/constants.h"
#include "cli/clock.h"
#include "cli/zone.h"
#include "front/formats/row.h"
#include "front/formats/text.h"
#include "run/escape.h"

// Lines end in CRLF, and are folded after 75 octets.
static const char line_end[] = "\r\n";
static const size_t line_octets = 75;


// put_line: one content line, folded as RFC 5545 folds: where the line
// is longer than 75 octets, a line end and a blank before each run of
// octets after the first 75 (74 after the blank), each cut between two
// characters, so that a fold never splits a UTF-8 sequence.  A sequence
// takes at most 4 octets, so each run holds at least one and the line
// always moves on; bytes that are no UTF-8 (which no line holds) are cut
// as one octet each.
static void put_line(Text &out, const char *text, size_t left)
{
	size_t room = line_octets;
	const unsigned char *p = (const unsigned char *)text;
	while (left > room) {
		size_t n = 0;
		for (;;) {
			int length = utf8_length(p + n);
			size_t step = length > 0 ? (size_t)length : 1;
			if (n + step > room)
				break;
			n += step;
		}
		text_bytes(out, (const char *)p, n);
		text_bytes(out, line_end, 2);
		text_char(out, ' ');
		p += n;
		left -= n;
		room = line_octets - 1;	/* the blank is an octet of the line */
	}
	text_bytes(out, (const char *)p, left);
	text_bytes(out, line_end, 2);
}

static void put_line(Text &out, const char *text)
{
	put_line(out, text, std::strlen(text));
}

// Line: a content line as it is put together in its room, cut where it
// would not fit, as snprintf cuts it.
struct Line {
	char *at;
	size_t size;
	size_t n;
};

static void line_bytes(Line &l, const char *bytes, size_t n)
{
	size_t room = l.size - 1 - l.n;
	if (n > room)
		n = room;
	std::memcpy(l.at + l.n, bytes, n);
	l.n += n;
	l.at[l.n] = '\0';
}

static void line_add(Line &l, const char *s)
{
	line_bytes(l, s, std::strlen(s));
}

// line_digits: a whole number as "%0*d" writes it.
static void line_digits(Line &l, long value, int width)
{
	char digits[22];
	line_bytes(l, digits, digits_text(value, width, digits));
}

// The moment a time_t names, in universal time, as a DATE-TIME (broken
// down by universal_time, not gmtime_r, which reads TZ); a moment whose
// year does not fit an int, as broken-down time takes it, is the epoch.
static void utc_text(time_t t, char out[48], const char *suffix)
{
	struct tm u;
	if (!universal_time((long long)t, u)) {
		std::snprintf(out, 48, "19700101T000000%s", suffix);
		return;
	}
	std::snprintf(out, 48, "%04d%02d%02dT%02d%02d%02d%s", u.tm_year + 1900, u.tm_mon + 1,
	    u.tm_mday, u.tm_hour, u.tm_min, u.tm_sec, suffix);
}

// put_text: a TEXT value as RFC 5545 escapes it: a backslash, a ';' and
// a ',' after a backslash (a name holds no line end: -z refuses it).
static size_t put_text(char *out, size_t size, const char *text)
{
	size_t n = 0;
	for (const char *p = text; *p != '\0' && n + 2 < size; p++) {
		if (*p == '\\' || *p == ';' || *p == ',')
			out[n++] = '\\';
		out[n++] = *p;
	}
	out[n] = '\0';
	return n;
}

// tzid_parameter: the zone's name as the value of a TZID parameter:
// quoted where it holds a ',', ';' or ':', which end a bare value (the
// name holds no double quote: calendar_name_fault refuses it).
static void tzid_parameter(Line &out, const char *name)
{
	const char *quote = std::strpbrk(name, ",;:") != nullptr ? "\"" : "";
	line_add(out, "TZID=");
	line_add(out, quote);
	line_add(out, name);
	line_add(out, quote);
}

// put_offset_line: an offset, seconds east, as a UTC-OFFSET of whole
// minutes: rounded to the nearest, half a minute away from zero, as the
// events' times and the other formats' offsets take a local mean time's.
static void put_offset_line(Text &out, const char *name, long east)
{
	int minutes = whole_minutes_east(east);
	int magnitude = minutes < 0 ? -minutes : minutes;
	char line[64];
	std::snprintf(line, sizeof line, "%s:%c%02d%02d", name, minutes < 0 ? '-' : '+',
	    magnitude / minutes_per_hour, magnitude % minutes_per_hour);
	put_line(out, line);
}

// put_observance: one state of the named zone, from the moment it begins,
// written in the local time of the state before it.
static void put_observance(const ZoneShift &shift, void *context)
{
	Text &out = *static_cast<Text *>(context);
	const char *kind = shift.daylight ? "DAYLIGHT" : "STANDARD";
	char line[96];
	std::snprintf(line, sizeof line, "BEGIN:%s", kind);
	put_line(out, line);
	char local[48];
	utc_text(shift.at + shift.from, local, "");
	std::snprintf(line, sizeof line, "DTSTART:%s", local);
	put_line(out, line);
	put_offset_line(out, "TZOFFSETFROM", shift.from);
	put_offset_line(out, "TZOFFSETTO", shift.to);
	// A state's name that is no abbreviation (a zone file may hold any
	// bytes there) is written as the labels write it, in numbers.
	if (is_abbreviation(shift.name)) {
		std::snprintf(line, sizeof line, "TZNAME:%s", shift.name);
		put_line(out, line);
	} else {
		put_offset_line(out, "TZNAME", shift.to);
	}
	std::snprintf(line, sizeof line, "END:%s", kind);
	put_line(out, line);
}

// Observances: whether the range's states hold standard time, and the
// first of them.
struct Observances {
	bool standard;
	bool seen;
	ZoneShift first;
	char name[tzif_name_size];
};

static void note_observance(const ZoneShift &shift, void *context)
{
	Observances &o = *static_cast<Observances *>(context);
	o.standard = o.standard || !shift.daylight;
	if (!o.seen) {
		o.seen = true;
		o.first = shift;
		std::snprintf(o.name, sizeof o.name, "%s", shift.name);
		o.first.name = o.name;
	}
}

// put_standard_before: where the zone keeps only daylight-saving time over
// the range, a STANDARD observance before it, the zone's last change into
// standard time: RFC 5545 asks only for one observance of either kind, but
// a reader works out a daylight state's saving against a standard one
// (python's icalendar cannot build the zone without it).  A zone whose
// file never keeps standard time has its first state so, a day before,
// named by its offset in numbers: a reader tells the observances apart by
// their names.
static void put_standard_before(const SystemZone &named, CivilDate first, int32_t days,
    Text &out)
{
	Observances o{false, false, {}, {}};
	zone_shifts(named, first, days, note_observance, &o);
	if (!o.seen || o.standard)
		return;
	ZoneShift before;
	char name[tzif_name_size];
	if (!standard_before(named, (int64_t)o.first.at, before, name))
		before = ZoneShift{o.first.at - (time_t)seconds_per_civil_day, o.first.to,
		    o.first.to, false, ""};
	else if (std::strcmp(before.name, o.name) == 0)
		before.name = "";
	put_observance(before, &out);
}

static void begin(Document &doc)
{
	Text out;
	text_open(out, doc.out);
	const RangeHead &head = doc.head;
	long long moment;
	if (stamp_moment(head.now, moment) != nullptr)
		moment = (long long)head.now;	/* refused before: fill_from_clock */
	utc_text(moment, doc.stamp, "Z");
	std::snprintf(doc.place, sizeof doc.place, "%+.10g%+.10g", head.latitude, head.longitude);
	put_line(out, "BEGIN:VCALENDAR");
	put_line(out, "VERSION:2.0");
	put_line(out, "PRODID:-//dayarc//sunrise and sunset//EN");
	put_line(out, "CALSCALE:GREGORIAN");
	if (head.zone_name == nullptr) {
		text_flush(out);
		return;
	}
	put_line(out, "BEGIN:VTIMEZONE");
	char line[8400];
	std::memcpy(line, "TZID:", 5);
	put_text(line + 5, sizeof line - 5, head.zone_name);
	put_line(out, line);
	CivilDate first{head.first.year, head.first.month, head.first.day};
	put_standard_before(*head.named, first, head.days, out);
	zone_shifts(*head.named, first, head.days, put_observance, &out);
	put_line(out, "END:VTIMEZONE");
	text_flush(out);
}

// put_location: a place that --place took, by its name (LOCATION) and
// where the run computed it (GEO: degrees north and east, to the six
// decimals RFC 5545 asks of it).
static void put_location(Text &out, const RangeHead &head)
{
	const TakenPlace &p = *head.place;
	char name[400], line[1300];
	if (p.region[0] != '\0')
		std::snprintf(name, sizeof name, "%s, %s, %s", p.name, p.region, p.country);
	else
		std::snprintf(name, sizeof name, "%s, %s", p.name, p.country);
	std::memcpy(line, "LOCATION:", 9);
	put_text(line + 9, sizeof line - 9, name);
	put_line(out, line);
	std::snprintf(line, sizeof line, "GEO:%.6f;%.6f", head.latitude, head.longitude);
	put_line(out, line);
}

// put_event: one event, its start the printed minute on the clock of its
// own moment, named by its words in the catalogue; none for an event not
// found, or one the calendar has no event of (no summary).  date is the
// row's, "YYYYMMDD".
static void put_event(Text &out, const Document &doc, const DayRow &row, const char *date,
    const RowEvent &e, const EventNames &words, int other = 0)
{
	if (!e.found || words.summary[0] == '\0')
		return;
	const RangeHead &head = doc.head;
	char room[4300];
	Line line = {room, sizeof room, 0};
	put_line(out, "BEGIN:VEVENT");
	line_add(line, "UID:");
	line_add(line, date);
	line_add(line, "-");
	// The UID's key joins its words with '-', as iCalendar's names do.
	for (const char *p = words.key; *p != '\0'; p++)
		line_bytes(line, *p == '_' ? "-" : p, 1);
	// The date's other events of a kind are told apart by their count.
	if (other > 0) {
		line_add(line, "-");
		line_digits(line, other + 1, 0);
	}
	line_add(line, doc.place);
	line_add(line, "@dayarc");
	put_line(out, line.at, line.n);
	line.n = 0;
	line_add(line, "DTSTAMP:");
	line_add(line, doc.stamp);
	put_line(out, line.at, line.n);
	// A minute the named zone's clock showed twice names its moment only
	// in universal time: a calendar reads such a local time as the first.
	bool named = head.zone_name != nullptr && !e.repeated;
	CivilTime t = civil_time(row.jd, e.at + (named ? 0 : e.minutes_west));
	char when_room[24];
	Line when = {when_room, sizeof when_room, 0};
	line_digits(when, t.year, 4);
	line_digits(when, t.month, 2);
	line_digits(when, t.day, 2);
	line_add(when, "T");
	line_digits(when, t.hour, 2);
	line_digits(when, t.minute, 2);
	line_add(when, named ? "00" : "00Z");
	line.n = 0;
	if (named) {
		char tzid_room[4200];
		Line tzid = {tzid_room, sizeof tzid_room, 0};
		tzid_parameter(tzid, head.zone_name);
		line_add(line, "DTSTART;");
		line_bytes(line, tzid.at, tzid.n);
		line_add(line, ":");
	} else {
		line_add(line, "DTSTART:");
	}
	line_bytes(line, when.at, when.n);
	put_line(out, line.at, line.n);
	line.n = 0;
	line_add(line, "SUMMARY:");
	line_add(line, words.summary);
	put_line(out, line.at, line.n);
	if (head.place != nullptr)
		put_location(out, head);
	put_line(out, "TRANSP:TRANSPARENT");
	put_line(out, "END:VEVENT");
}

static void day(Document &doc, const DayRow &row)
{
	Text out;
	text_open(out, doc.out);
	const RangeHead &head = doc.head;
	char room[24];
	Line date = {room, sizeof room, 0};
	CivilTime d = civil_time(row.jd, 0);
	line_digits(date, d.year, 4);
	line_digits(date, d.month, 2);
	line_digits(date, d.day, 2);
	const EventKind &sun = sun_entry();
	put_event(out, doc, row, date.at, row.rise, sun.event[0]);
	put_event(out, doc, row, date.at, row.set, sun.event[1]);
	for (int i = 0; i < head.kinds.count; i++) {
		const EventKind &kind = head.kinds.kind[i];
		for (int e = 0; e < kind.events; e++)
			put_event(out, doc, row, date.at, row.kinds[i].event[e], kind.event[e]);
	}
	if (head.moon) {
		const EventKind &moon = moon_entry();
		put_event(out, doc, row, date.at, row.moon.rise, moon.event[0]);
		put_event(out, doc, row, date.at, row.moon.set, moon.event[1]);
		if (row.moon.quarter >= 0)
			put_event(out, doc, row, date.at, row.moon.at,
			    phase_entry(row.moon.quarter).event[0]);
	}
	for (int i = 0; i < row.other_count; i++) {
		int other = 1;
		for (int j = 0; j < i; j++)
			other += row.others[j].names == row.others[i].names;
		put_event(out, doc, row, date.at, row.others[i].e, *row.others[i].names, other);
	}
	text_flush(out);
}

static void end(Document &doc)
{
	Text out;
	text_open(out, doc.out);
	put_line(out, "END:VCALENDAR");
	text_flush(out);
}

const FormatWriter ics_writer = {begin, day, end};
