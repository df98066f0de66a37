// SPDX-License-Identifier: MIT
// One date's row as every format writes it, and the calls of a writer.
// Every value is the one the text report prints for the date: the same
// minute of the clock, the same degrees and minutes.
#ifndef DAYARC_FRONT_FORMATS_ROW_H
#define DAYARC_FRONT_FORMATS_ROW_H

#include <cstdint>
#include <cstdio>
#include <ctime>

#include "method/almanac.h"
#include "method/crossings.h"
#include "astro/moon.h"
#include "astro/observer.h"
#include "cli/almanac_options.h"
#include "cli/zone_on_date.h"
#include "front/formats/words.h"
#include "run/request.h"

// RowEvent: one event of the row.
//   found          false where the date has no such event.
//   hour, minute   its clock time as the report prints it, 0:00 up to
//                  24:00.
//   day            the day of its moment: -1 the day before the date, 0
//                  the date, 1 the day after (an event that belongs to
//                  the date); 24:00 is of the day it ends.
//   at             that time in minutes from 0:00 of the date: below 0 or
//                  from 1440 on for an event on the day before or after,
//                  and 1440 for 24:00 of the date, which the formats of
//                  ISO 8601 write as 00:00 of the next.
//   whole, part    an angle printed with it (the azimuth of a rising or a
//                  setting, the altitude at noon): whole degrees and
//                  minutes, both with the angle's sign.
//   minutes_west   the offset of the zone's clock at the event's moment,
//                  in which hour, minute, day and at are written: the
//                  row's own (that of the date's noon) but for a named
//                  zone's event in the hours around a change of its clock.
//   label          where minutes_west is not the row's, the zone's label
//                  at the event, "(CET)"; else empty.
//   repeated       the clock showed the event's minute twice (a change
//                  back), so that only its offset tells which it is.
struct RowEvent {
	bool found;
	int hour, minute;
	int day;
	int at;
	int whole, part;
	int minutes_west;
	char label[16];
	bool repeated;
};

// KindRow: the events of one kind of the catalogue on the row's date.
//   event     its events, in the order of the kind's (EventKind): a
//             transit's with the altitude then as its angle.
//   missing   crossings: where one of them is not found, why.
//   stays     band: where an event is not found, why (stays_of the
//             crossings of its altitude, less the events that the date
//             does not have).
//   length    length: the day's length, minutes.
struct KindRow {
	RowEvent event[2];
	Uncrossed missing;
	Stays stays[2];
	int length;
};

// OtherRow: an event the date owns beside the first of its kind, as a
// date at the end of a midnight sun owns a sunset before its sunrise and
// another after it.
//   names   the event's words in the catalogue.
//   e       the event, printed as every other.
//   long_   a sunset that ends a midnight sun, a sunrise that ends a
//           polar night.
struct OtherRow {
	const EventNames *names;
	RowEvent e;
	bool sun;
	bool long_;
};

// The most other events of a row: those of the sun and of every kind,
// and the moon's risings and settings beyond the first of each.
inline constexpr int most_moon_others = 14;
inline constexpr int most_other_rows = most_others * (1 + most_kinds) + most_moon_others;

// MoonRow: the moon on the row's date, with --moon, as the text report's
// moon lines tell it.
//   rise, set   the date's first moonrise and first moonset with their
//               azimuths, on the clock of their moments; the others of
//               the date are among the row's others.
//   quarter     the principal phase whose moment falls on the date, 0
//               new moon up to 3 last quarter, or -1; at, its moment.
//   words       the phase's name, "waxing gibbous", "full moon".
//   percent     the illuminated fraction at the date's noon, per cent.
struct MoonRow {
	RowEvent rise, set;
	int quarter;
	RowEvent at;
	const char *words;
	int percent;
};

// DayRow: everything the formats write for a date.
//   date, jd          the date and the Julian date of its 0h UT.
//   zone              the zone's offset and label on the date, or that
//                     its clock skips the date: then no event is found,
//                     and the formats write no offset, label or length.
//   rise, set         sunrise and sunset with their azimuths.
//   sun_missing       where rise or set is not found, why.
//   kinds             the events of each kind asked for, in the order of
//                     the head's kinds.
//   others            the date's other events: the sun's, then each
//                     kind's, each in time order.
//   near              the date's near misses (near_misses), whose events
//                     may be minutes off or not happen.
//   moon              with --moon (RangeHead::moon), the moon on the date;
//                     words null for a date that the zone's clock skips.
struct DayRow {
	Date date;
	double jd;
	DateZone zone;
	RowEvent rise, set;
	Uncrossed sun_missing;
	KindRow kinds[most_kinds];
	OtherRow others[most_other_rows];
	int other_count;
	NearMiss near[most_near_misses];
	int near_count;
	MoonRow moon;
};

// RangeHead: what is the same for every row.
//   latitude, longitude   degrees, north and EAST positive.
//   zone_name             the named zone, or null for one in hours.
//   zone                  the zone of the first date.
//   with_azimuth          -p: the table shows the azimuths.
//   azimuths              whether the rows carry the azimuths: with -p,
//                         and in every format but the table.
//   kinds                 the almanac's kinds asked for, in the order of
//                         their columns (asked_kinds).
//   first, days           the first date and how many.
//   now                   the present moment, for a calendar's stamp.
//   place                 the place that --place took, whose names the
//                         formats write; null without --place.
//   moon                  --moon: the rows carry the moon (DayRow::moon).
//   moon_track            with it, the moon's place as each row leaves it
//                         for the next (MoonTrack).
struct RangeHead {
	double latitude, longitude;
	const char *zone_name;
	const SystemZone *named;	/* the named zone, null for hours */
	DateZone zone;
	bool with_azimuth;
	bool azimuths;
	AskedKinds kinds;
	Date first;
	int32_t days;
	time_t now;
	const TakenPlace *place;
	bool moon;
	MoonTrack *moon_track;
};

struct Chart;

// Document: one range's document as it is written: the stream it goes
// to, the head of the range, and what a format keeps from its head to its
// rows.
//   first_day      JSON: no day written yet.
//   stamp, place   iCalendar: every event's DTSTAMP, and the place that
//                  ends every UID.
//   chart          SVG: what it keeps of the rows until it draws them.
//   beside         the row handed to day is of the date before or after
//                  the range, which only a chart is given: it reads its
//                  crossings for its first and last columns.
//   fault          where begin could not start the document, why (and
//                  nothing is written); else null.
struct Document {
	FILE *out;
	RangeHead head;
	bool first_day;
	char stamp[48];
	char place[64];
	Chart *chart;
	bool beside;
	const char *fault;
};

// put_json_string: a JSON string (RFC 8259).  Well-formed UTF-8 is
// written as its characters; the quote and the backslash after a
// backslash; the C0 controls, DEL and each byte that is no part of
// well-formed UTF-8 as \u00XX, the character of the byte's value, so that
// the document stays valid whatever bytes a name holds.
//   Given:    out, the stream; text, NUL-ended.
void put_json_string(FILE *out, const char *text);

// put_json_place: the place as a JSON object: its latitude and longitude,
// degrees, north and EAST positive, and, where --place took it, the
// gazetteer's name, region (null where it has none) and country.
//   Given:    out; latitude, longitude; place, or null.
void put_json_place(FILE *out, double latitude, double longitude, const TakenPlace *place);

// put_csv_field: a CSV field (RFC 4180), after a comma unless first,
// quoted where it holds a comma, a quote or a line end, with its quotes
// doubled.
void put_csv_field(FILE *out, const char *text, bool first);

// place_words: a place that --place took in one field, "Portland, Oregon,
// United States", the region left out where it has none.
//   Given:    p; out, room of size bytes, cut where it is shorter.
void place_words(const TakenPlace &p, char *out, size_t size);

// FormatWriter: a format, as three calls: begin before the first row,
// day for each row as it is computed, end after the last, each on the
// document that begin starts.
struct FormatWriter {
	void (*begin)(Document &doc);
	void (*day)(Document &doc, const DayRow &row);
	void (*end)(Document &doc);
};

extern const FormatWriter table_writer, csv_writer, json_writer, ics_writer, svg_writer;

// CivilTime: a moment as the calendar and the clock write it.
struct CivilTime {
	int32_t year, month, day;
	int hour, minute;
};

// civil_time: the date and clock time that lie minutes after 0:00 of the
// date whose 0h is jd (minutes below 0 or past a day move the date).
CivilTime civil_time(double jd, long minutes);

// iso_date: "YYYY-MM-DD" of the date whose 0h is jd, days_after later.
void iso_date(double jd, int days_after, char out[16]);

// iso_offset: a zone's offset as ISO 8601 writes it, east positive,
// "+01:00", "-05:30", "+00:00".
void iso_offset(int minutes_west, char out[16]);

// iso_date_time: an event of the row as a local date-time with the
// offset of its own moment, "2027-06-21T04:43:00+01:00".
void iso_date_time(const DayRow &row, const RowEvent &e, char out[40]);

// blank_label: whether a zone's label is the blank one of a zone in hours,
// which writes no label.
bool blank_label(const DateZone &zone);

// printed_degrees: an event's angle as printed, degrees + minutes / 60.
double printed_degrees(const RowEvent &e);

// degrees_text: printed_degrees(e) as "%.10g" writes it, "88.73333333",
// "-0.5", "270", by hand from the whole minutes, which give every digit
// exactly: a sixtieth's decimals end or repeat 3 or 6, so that none lies
// near a half of the last digit, where the double and the minutes could
// round apart.  Angles beyond a million degrees go through snprintf.
void degrees_text(const RowEvent &e, char out[24]);

// Note: one sentence of a row's notes, in words.
typedef char Note[256];
// The sun's three, four of each kind, the moon's one and one of each other
// event and near miss.
inline constexpr int most_notes = 3 + 4 * most_kinds + 1 + most_other_rows + most_near_misses;

// moon_fraction: the moon's illuminated fraction at the date's noon as
// the formats write it, the text's per cent as a fraction: "0.68", "0.05",
// "1.00".
void moon_fraction(const MoonRow &moon, char out[16]);

// row_notes: why events of the row are missing, and which fall on the
// day next to the date; for a date that the zone's clock skips, only
// that: "no such date in the zone, whose clocks skipped it: no sunrise or
// sunset", then a note for each other kind of the range, by the
// catalogue's names of its events, "no civil dawn or civil dusk", "no
// solar noon".
//   Returned: how many notes, each a sentence without its full stop:
//             "polar night: the sun stays below the horizon all day",
//             "sunset after midnight, on 2027-06-17", and one for each
//             other event, "another sunset at 0:17, ending the midnight
//             sun", "another civil dusk at 23:58 on 2027-07-28", and one
//             for each near miss (near_miss_words), ...
int row_notes(const RangeHead &head, const DayRow &row, Note notes[most_notes]);

#endif
