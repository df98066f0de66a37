// SPDX-License-Identifier: MIT
// The range of dates: one row at a time, computed as a single run of its
// date computes it and handed to the format's writer at once, so that the
// cost grows with the dates and the memory does not.
#include "front/range.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "astro/calendar.h"
#include "method/day.h"
#include "astro/degrees.h"
#include "method/minutes.h"
#include "cli/usage.h"
#include "cli/zone.h"
#include "cli/zone_on_date.h"
#include "front/formats/words.h"
#include "front/early_end.h"
#include "front/own_clock.h"
#include "front/precise.h"
#include "front/formats/row.h"
#include "front/moon_report.h"
#include "front/report.h"
#include "run/stop.h"

// writer_of: the writer of each format but the text.
static const FormatWriter &writer_of(Format format)
{
	switch (format) {
	case format_csv:
		return csv_writer;
	case format_json:
		return json_writer;
	case format_ics:
		return ics_writer;
	case format_svg:
		return svg_writer;
	case format_text:
	case format_table:
		break;
	}
	return table_writer;
}

// placed: a printed clock time of the event's own day (event_minute).
static RowEvent placed(int hour, int minute, int day_offset)
{
	RowEvent e = {};
	e.found = true;
	e.hour = hour;
	e.minute = minute;
	e.day = day_offset;
	e.at = event_minute(hour, minute, day_offset);
	return e;
}

// careful_event: an event as the careful answer gives it, printed.
static RowEvent careful_event(const Crossing &c)
{
	if (!c.found)
		return RowEvent();
	int h, m;
	event_clock(c, h, m);
	return placed(h, m, c.day_offset);
}

static void set_angle(RowEvent &e, double degrees)
{
	split_minutes(degrees, e.whole, e.part);
}

// sun_row: sunrise and sunset as the text prints them; where the date
// lacks one, the other as the careful answer gives it; rise and set the
// printed events that the day's length takes (day_length_minutes).
static void sun_row(const RangeHead &head, const SunDay &day, DayRow &row,
    const Trace *trace, PrintedEvent &rise, PrintedEvent &set)
{
	const Crossings &c = day.careful;
	rise = PrintedEvent{0, 0, 0};
	set = PrintedEvent{0, 0, 0};
	if (c.rise.found && c.set.found) {
		rise = chosen_event(day, sunrise, head.azimuths, trace);
		set = chosen_event(day, sunset, head.azimuths, trace);
		row.rise = placed(rise.hour, rise.minute, c.rise.day_offset);
		row.set = placed(set.hour, set.minute, c.set.day_offset);
		set_angle(row.rise, rise.az);
		set_angle(row.set, set.az);
	} else {
		row.sun_missing = uncrossed(c);
		row.rise = careful_event(c.rise);
		row.set = careful_event(c.set);
		set_angle(row.rise, c.rise.az);
		set_angle(row.set, c.set.az);
	}
}

// take_own_clock: an event written on the clock of its own moment.
static void take_own_clock(RowEvent &e, const OwnTime &own)
{
	e.at = own.at;
	e.day = own.day;
	e.hour = own.hour;
	e.minute = own.minute;
	e.minutes_west = own.minutes_west;
	std::snprintf(e.label, sizeof e.label, "%s", own.label);
}

// OwnClock: what own_clock did with an event.
enum OwnClock { on_date, on_date_before };

// own_clock: an event written on the clock the zone keeps at its moment
// (own_time); on_date_before where the date does not have it (the event is
// then written all the same, for solar noon, which the date keeps).
static OwnClock own_clock(const SystemZone *named, const ZoneWalk *quiet, const DayRow &row,
    RowEvent &e)
{
	e.minutes_west = row.zone.minutes_west;
	e.label[0] = '\0';
	e.repeated = false;
	if (!e.found)
		return on_date;
	if (quiet != nullptr && quiet_moment(*quiet, row.jd, row.zone.minutes_west, e.at))
		return on_date;
	OwnTime own = own_time(named, row.jd, row.zone.minutes_west, e.at, e.day);
	OwnClock where = own.belongs ? on_date : on_date_before;
	if (own.label[0] != '\0')
		take_own_clock(e, own);
	e.repeated = own.repeated;
	return where;
}

// own_clocks: own_clock for each event of the row; an event that the date
// does not have is dropped, and the date's reason for lacking it is that
// of its crossings without it (sun's, and at's for each kind of the
// head, a row of the crossings of its altitudes); quiet, the walk of a
// quiet date (quiet_date), or null.
static void own_clocks(const RangeHead &head, const ZoneWalk *quiet, DayRow &row,
    Crossings sun, Crossings at[][2])
{
	const SystemZone *named = head.named;
	if (own_clock(named, quiet, row, row.rise) == on_date_before) {
		row.rise = RowEvent();
		sun.rise.found = false;
		row.sun_missing = uncrossed(sun);
	}
	if (own_clock(named, quiet, row, row.set) == on_date_before) {
		row.set = RowEvent();
		sun.set.found = false;
		row.sun_missing = uncrossed(sun);
	}
	// An other event on the clock of the date before is that date's.
	int kept = 0;
	for (int i = 0; i < row.other_count; i++)
		if (own_clock(named, quiet, row, row.others[i].e) == on_date)
			row.others[kept++] = row.others[i];
	row.other_count = kept;
	for (int i = 0; i < head.kinds.count; i++) {
		const EventKind &kind = head.kinds.kind[i];
		KindRow &r = row.kinds[i];
		for (int e = 0; e < kind.events; e++) {
			// Noon is the date's own, told as on the date before where
			// its clock puts it there.
			if (own_clock(named, quiet, row, r.event[e]) != on_date_before ||
			    kind.sought == Sought::transit)
				continue;
			r.event[e] = RowEvent();
			if (kind.sought == Sought::crossings) {
				(e == 0 ? at[i][0].rise : at[i][0].set).found = false;
				r.missing = uncrossed(at[i][0]);
			} else {
				bool rising = kind.direction == Direction::rising;
				(rising ? at[i][e].rise : at[i][e].set).found = false;
			}
		}
		if (kind.sought == Sought::band)
			for (int e = 0; e < 2; e++)
				r.stays[e] = stays_of(at[i][e]);
	}
}

// add_other: an event of the date beside the first of its kind, printed.
static void add_other(DayRow &row, const EventNames &names, const OtherEvent &o, bool sun)
{
	if (row.other_count == most_other_rows)
		return;
	OtherRow &r = row.others[row.other_count++];
	r.names = &names;
	r.e = careful_event(o.at);
	r.sun = sun;
	r.long_ = o.long_;
	if (sun)
		set_angle(r.e, o.at.az);
}

// moon_event: a moon's event of the date as the row writes it.
static RowEvent moon_event(const OwnTime &own)
{
	RowEvent e = RowEvent();
	e.found = true;
	take_own_clock(e, own);
	e.repeated = own.repeated;
	return e;
}

// moon_row: the moon on the row's date; its risings and settings beyond
// the first of each are added to the row's others, in time order of each
// kind.
static void moon_row(const RangeHead &head, const SunDay &day, DayRow &row)
{
	MoonDate m;
	moon_date(head.named, day, *head.moon_track, m);
	const EventKind &moon = moon_entry();
	const MoonEvent *events[2] = {m.rise, m.set};
	int counts[2] = {m.rises, m.sets};
	RowEvent *first[2] = {&row.moon.rise, &row.moon.set};
	for (int k = 0; k < 2; k++)
		for (int i = 0; i < counts[k]; i++) {
			RowEvent e = moon_event(events[k][i].own);
			set_angle(e, events[k][i].azimuth);
			if (i == 0) {
				*first[k] = e;
			} else if (row.other_count < most_other_rows) {
				OtherRow &r = row.others[row.other_count++];
				r.names = &moon.event[k];
				r.e = e;
				r.sun = false;
				r.long_ = false;
			}
		}
	row.moon.quarter = m.quarter;
	if (m.quarter >= 0)
		row.moon.at = moon_event(m.quarter_own);
	row.moon.words = m.words;
	row.moon.percent = m.percent;
}

// kind_row: the events of a kind on the row's date, as printed, and in
// at the crossings of its altitudes (answer_kind); its other events are
// added to the row's.
static KindRow kind_row(const EventKind &kind, const SunDay &day, const PrintedEvent &rise,
    const PrintedEvent &set, Crossings at[2], DayRow &row)
{
	KindAnswer a = answer_kind(kind, day, rise, set);
	for (int i = 0; i < a.other_count; i++)
		add_other(row, kind.event[a.others[i].end ? 1 : 0], a.others[i], false);
	KindRow r = {};
	for (int e = 0; e < kind.events; e++)
		r.event[e] = careful_event(a.event[e]);
	at[0] = a.at[0];
	at[1] = a.at[1];
	switch (kind.sought) {
	case Sought::crossings:
		if (!a.at[0].rise.found || !a.at[0].set.found)
			r.missing = uncrossed(a.at[0]);
		break;
	case Sought::transit:
		set_angle(r.event[0], a.angle);
		break;
	case Sought::length:
		r.length = a.minutes;
		break;
	case Sought::band:
	case Sought::moon:
	case Sought::phase:
		break;
	}
	return r;
}

// clear_row: the row made empty for its date, in the parts that its
// writers read: the kinds of the head, and no other event or near miss,
// whose rooms beyond their counts no one reads.  A whole row is some
// eleven kilobytes, most of them those rooms, which clearing for every
// date of a year would cost more than its sun.
static void clear_row(const RangeHead &head, DayRow &row)
{
	row.date = Date();
	row.jd = 0.0;
	row.zone = DateZone();
	row.rise = RowEvent();
	row.set = RowEvent();
	row.sun_missing = Uncrossed();
	for (int i = 0; i < head.kinds.count; i++)
		row.kinds[i] = KindRow();
	row.other_count = 0;
	row.near_count = 0;
	row.moon = MoonRow();
}

// RowWork: what every row of a range is computed with.
struct RowWork {
	const Request *settings;
	const RangeHead *head;
	Observer observer;	/* the place; each date gives its zone */
	const Trace *trace;
	bool precise;		/* --precise: the events by search_events */
	ZoneWalk *walk;		/* the named zone's states, date after date */
	LedgerLists *lists;	/* the ledgers' lists, kept from date to date */
};

// compute_row: the row of a date, whose sun takes up the track of the
// date before where previous is given, and is left in day; a date that
// the zone's clock skips has a row of no events, and no sun (day is
// left as it was).  With the trace, a line gives the date's zone first:
// "Zone for 3/28/2027 is -60 minutes west, label (BST) ", or
// "Zone for 12/30/2011: its clocks skip the date ".
// A date whose named zone has no offset of 16-bit hours has no row: the
// run ends with its reason (stop).
static bool compute_row(const RowWork &work, Date date, const SunDay *previous, SunDay &day,
    DayRow &row, Stop &stop)
{
	const RangeHead &head = *work.head;
	clear_row(head, row);
	row.date = date;
	// A date far from the zone's changes takes the state of the span it
	// lies in for its zone, its midnights and its events.
	double jd = calendar_jd(date);
	bool quiet = quiet_date(*work.walk, jd);
	if (quiet) {
		row.zone = work.walk->quiet.zone;
		row.zone.skipped = false;
	} else {
		const char *fault = zone_on_date(*work.settings, head.named, date, row.zone);
		if (fault != nullptr)
			return refuse_option(stop, "-z", head.zone_name, fault);
	}
	if (row.zone.skipped) {
		trace_line(work.trace, "Zone for %d/%d/%d: its clocks skip the date \n", date.month,
		    date.day, date.year);
		row.jd = jd;
		return true;
	}
	trace_line(work.trace, "Zone for %d/%d/%d is %d minutes west, label %s \n", date.month,
	    date.day, date.year, row.zone.minutes_west, row.zone.label);
	Observer observer = work.observer;
	observer.zone_minutes = row.zone.minutes_west;
	// The date before's row read three of the four midnights already.
	int midnights[4];
	if (quiet) {
		for (int &m : midnights)
			m = row.zone.minutes_west;
	} else if (previous != nullptr && previous->jd + 1.0 == jd) {
		for (int i = 0; i < 3; i++)
			midnights[i] = previous->midnights[i + 1];
		midnights[3] = midnight_offset(head.named, jd + 2.0, row.zone.minutes_west);
	} else {
		midnight_offsets(head.named, jd, row.zone.minutes_west, midnights);
	}
	day = sun_day(date, observer, work.trace, previous, head.azimuths, midnights,
	    work.lists);
	if (work.precise)
		search_events(day, previous);
	row.jd = day.jd;
	PrintedEvent rise, set;
	sun_row(head, day, row, work.trace, rise, set);
	const EventKind &sun = sun_entry();
	for (int i = 0; i < day.other_count; i++)
		add_other(row, sun.event[day.others[i].end ? 1 : 0], day.others[i], true);
	Crossings at[most_kinds][2];
	for (int i = 0; i < head.kinds.count; i++)
		row.kinds[i] = kind_row(head.kinds.kind[i], day, rise, set, at[i], row);
	own_clocks(head, quiet ? work.walk : nullptr, row, day.careful, at);
	row.near_count = near_misses(day.track, &head.kinds, row.near);
	if (head.moon)
		moon_row(head, day, row);
	return true;
}

// date_of: the date whose 0h UT is jd; every date of the range has a year
// of 16 bits.
static Date date_of(double jd)
{
	int32_t month, day, year;
	calendar_date(jd, month, day, year);
	return Date{(int16_t)month, (int16_t)day, (int16_t)year};
}

// write_beside: the row of a date beside the range, handed to the writer
// as such (doc.beside), where the date is one the method takes and its
// zone has an offset; else nothing.
//   Given:    work; writer, doc; jd, the date's 0h UT; previous, the sun
//             of the date before it, or null.
static void write_beside(const RowWork &work, const FormatWriter &writer, Document &doc,
    double jd, const SunDay *previous)
{
	Date date = date_of(jd);
	Date january_0 = {1, 0, date.year};
	if (date_range(date) != date_in_range || date_range(january_0) != date_in_range)
		return;
	SunDay day;
	DayRow row;
	Stop ignored;
	if (!compute_row(work, date, previous, day, row, ignored))
		return;
	doc.beside = true;
	writer.day(doc, row);
	doc.beside = false;
}

bool run_range(const Request &s, const Trace *trace, time_t now, FILE *out, Stop &stop)
{
	Date first = {s.when.month, s.when.day, s.when.year};
	DateRange range = date_range(first);
	if (range != date_in_range)
		return refuse_date(first, range, stop);
	// The clock times read the sidereal time of January 0 of the year.
	Date january_0 = {1, 0, s.when.year};
	if (date_range(january_0) != date_in_range)
		return refuse_date(january_0, date_too_early, stop);
	int32_t days = s.when.days > 0 ? s.when.days : 1;
	double jd = calendar_jd(first);
	Date last = date_of(jd + (days - 1));
	if (date_range(last) != date_in_range)
		return refuse_date(last, date_too_late, stop);

	SystemZone system;
	if (s.where.zone_given == zone_by_name)
		enter_zone(s.where.zone_name, system);
	Document doc = {};
	doc.out = out;
	RangeHead &head = doc.head;
	head.latitude = s.where.lat;
	head.longitude = 0.0 - s.where.lon;
	head.zone_name = s.where.zone_given == zone_by_name ? s.where.zone_name : nullptr;
	head.named = s.where.zone_given == zone_by_name ? &system : nullptr;
	head.with_azimuth = s.asked.position != 0;
	// The table shows the azimuths only with -p; the other formats always
	// carry them.
	head.azimuths = head.with_azimuth || (s.written.format_given && s.written.format != format_table);
	head.kinds = asked_kinds(s);
	head.first = first;
	head.days = days;
	head.now = now;
	head.place = s.where.place.taken ? &s.where.place : nullptr;
	head.moon = s.asked.moon;
	MoonTrack moon_track;
	moon_track.count = 0;	/* no node known */
	head.moon_track = &moon_track;
	if (zone_on_date(s, head.named, first, head.zone) != nullptr)
		head.zone = DateZone{zone_minutes(s), "", false, false};
	const FormatWriter &writer = writer_of(s.written.format_given ? s.written.format : format_table);
	writer.begin(doc);
	if (doc.fault != nullptr) {
		if (s.where.zone_given == zone_by_name)
			leave_zone(system);
		return stop_with(stop, doc.fault, nullptr);
	}
	ZoneWalk walk = {head.named, false, QuietZone()};
	// The ledgers of dates that follow share two of their three tracks.
	LedgerLists lists;
	RowWork work = {&s, &head, Observer{s.where.lat, s.where.lon, 0}, trace, s.written.precise, &walk, &lists};
	// Each date's sun takes up the track of the date before, where that
	// date has one.
	SunDay days_of[2];
	const SunDay *previous = nullptr;
	// A chart's first and last columns show the crossings of the dates
	// beside the range too (a dusk past midnight of the date before),
	// which their rows hold: the writer reads them and draws no column.
	bool beside = s.written.format_given && s.written.format == format_svg;
	if (beside)
		write_beside(work, writer, doc, jd - 1, nullptr);
	for (int32_t d = 0; d < days; d++) {
		DayRow row;
		if (!compute_row(work, date_of(jd + d), previous, days_of[d % 2], row, stop)) {
			if (s.where.zone_given == zone_by_name)
				leave_zone(system);
			return false;
		}
		previous = row.zone.skipped ? nullptr : &days_of[d % 2];
		writer.day(doc, row);
	}
	if (beside)
		write_beside(work, writer, doc, jd + days, previous);
	writer.end(doc);
	if (s.where.zone_given == zone_by_name)
		leave_zone(system);
	return true;
}
