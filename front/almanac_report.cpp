// SPDX-License-Identifier: MIT
// The almanac's lines.  Each event of the almanac belongs to its date by
// the rules of sunrise and sunset, so that one in the hour next to the
// date is told as the report tells a sunset after midnight.
#include "front/almanac_report.h"

#include <cstdio>

#include "astro/calendar.h"
#include "astro/degrees.h"
#include "front/own_clock.h"
#include "front/report.h"
#include "run/stop.h"
#include "astro/constants.h"
#include "front/formats/words.h"

bool almanac_asked(const Request &s)
{
	return kinds_asked(s);
}

// Shown: an event of the almanac as printed, on the clock of its moment.
struct Shown {
	bool found;
	int at, day;		/* minutes from 0:00 of the date, and its day */
	int hour, minute;
	char label[24];		/* " (CET)" where its offset is not the date's */
};

// shown: a careful event on the clock of its moment (own_time); not found
// where it falls on the clock of the date before, unless kept (solar noon).
static Shown shown(const SystemZone *named, const SunDay &day, const Crossing &c,
    bool kept = false)
{
	Shown e = {};
	if (!c.found)
		return e;
	int hour, minute;
	event_clock(c, hour, minute);
	OwnTime own = own_time(named, day.jd, day.observer.zone_minutes,
	    event_minute(hour, minute, c.day_offset), c.day_offset);
	if (!own.belongs && !kept)
		return e;
	e.found = true;
	e.at = own.at;
	e.day = own.day;
	e.hour = own.hour;
	e.minute = own.minute;
	if (own.label[0] != '\0')
		std::snprintf(e.label, sizeof e.label, " %s", own.label);
	return e;
}

// print_clock: a clock time as the report prints it, and its label.
static void print_clock(FILE *out, const Shown &e)
{
	std::fprintf(out, "%2d:%02d%s", e.hour, e.minute, e.label);
}

// warn_if_other_day: warn_other_day for an event of the almanac, its clock
// time as printed: "6/16/2027: civil twilight ends at 0:01 on 6/17/2027,
// after midnight".
static void warn_if_other_day(FILE *err, const SunDay &day, const char *what,
    const Shown &e)
{
	warn_other_day(err, day, what, e.hour, e.minute, e.day);
}

void warn_others(FILE *err, const SystemZone *named, const SunDay &day,
    const char *const told[2], const OtherEvent *others, int count, bool sun)
{
	for (int i = 0; i < count; i++) {
		const OtherEvent &o = others[i];
		Shown e = shown(named, day, o.at);
		if (!e.found)
			continue;
		char what[80];
		also_told(told[o.end ? 1 : 0], what);
		int32_t month, dd, year;
		calendar_date(day.jd + e.day, month, dd, year);
		char text[200];
		std::snprintf(text, sizeof text, "%d/%d/%d: %s at %d:%02d%s on %d/%d/%d%s",
		    day.date.month, day.date.day, day.date.year, what, e.hour, e.minute, e.label,
		    (int)month, (int)dd, (int)year, !sun || !o.long_ ? "" : o.end ?
		    ", ending the midnight sun" : ", ending the polar night");
		warn(err, text);
	}
}

// warn_kind_others: warn_others for a kind's answer.
static void warn_kind_others(FILE *err, const SystemZone *named, const SunDay &day,
    const EventKind &kind, const KindAnswer &answer)
{
	const char *told[2] = {kind.event[0].told, kind.event[1].told};
	warn_others(err, named, day, told, answer.others, answer.other_count, false);
}

// print_crossings: the line of the crossings of one altitude, from the
// rising to the setting (a twilight's dawn to its dusk); whether it gives
// a time.
static bool print_crossings(FILE *out, FILE *err, const SystemZone *named, const SunDay &day,
    const EventKind &kind, const KindAnswer &answer)
{
	Crossings c = answer.at[0];
	Shown rise = shown(named, day, c.rise), set = shown(named, day, c.set);
	c.rise.found = rise.found;
	c.set.found = set.found;
	double altitude = kind.altitude[0];
	if (rise.found)
		warn_if_other_day(err, day, kind.event[0].told, rise);
	if (set.found)
		warn_if_other_day(err, day, kind.event[1].told, set);

	std::fprintf(out, "%-18s ", kind.label);
	bool night_between = rise.found && set.found && rise.day == 0 && set.day == 0 &&
	    set.at < rise.at;
	if (night_between) {
		// The dusk ends the twilight of the night before, and the one
		// that begins at dawn goes on past midnight.
		std::fprintf(out, "ends ");
		print_clock(out, set);
		std::fprintf(out, ", begins again ");
		print_clock(out, rise);
		std::fprintf(out, ": the sun stays above %g degrees past midnight\n", altitude);
	} else if (rise.found && set.found) {
		print_clock(out, rise);
		std::fprintf(out, " to ");
		print_clock(out, set);
		std::fprintf(out, "\n");
	} else if (rise.found) {
		print_clock(out, rise);
		std::fprintf(out, " to no end: the sun stays above %g degrees past midnight\n",
		    altitude);
	} else if (set.found) {
		std::fprintf(out, "no start to ");
		print_clock(out, set);
		std::fprintf(out, ": the sun stays above %g degrees from before midnight\n",
		    altitude);
	} else if (c.day_before_set.found) {
		// The date's one crossing ends the interval that began the date
		// before, whose it is.
		Shown end = shown(named, day, c.day_before_set);
		std::fprintf(out, "none: the %s at ", kind.event[1].name);
		print_clock(out, end);
		std::fprintf(out, " is the date before's\n");
		return false;
	} else {
		std::fprintf(out, "none: the sun stays %s %g degrees all %s\n",
		    c.up_at_midnight ? "above" : "below", altitude,
		    c.up_at_midnight ? "night" : "day");
		return false;
	}
	return true;
}

// print_band: the line of an interval between two altitudes (golden
// hour's morning or evening); whether it gives a time.
static bool print_band(FILE *out, FILE *err, const SystemZone *named, const SunDay &day,
    const EventKind &kind, const KindAnswer &answer)
{
	Shown start = shown(named, day, answer.event[0]), end = shown(named, day, answer.event[1]);
	Crossings at[2] = {answer.at[0], answer.at[1]};
	const Shown *found[2] = {&start, &end};
	for (int i = 0; i < 2; i++) {
		Crossing &c = kind.direction == Direction::rising ? at[i].rise : at[i].set;
		c.found = found[i]->found;
		if (c.found)
			warn_if_other_day(err, day, kind.event[i].told, *found[i]);
	}
	double low = kind.altitude[0] < kind.altitude[1] ? kind.altitude[0] : kind.altitude[1];
	double high = kind.altitude[0] + kind.altitude[1] - low;
	char why[80];
	std::fprintf(out, "%-18s ", kind.label);
	if (start.found && end.found) {
		if (start.day == 0 && end.day == 0 && end.at < start.at) {
			// The end closes the interval that began the night before.
			std::fprintf(out, "ends ");
			print_clock(out, end);
			std::fprintf(out, ", begins again ");
			print_clock(out, start);
			std::fprintf(out, ": the sun stays between %g and %g degrees past midnight\n", low,
			    high);
		} else {
			print_clock(out, start);
			std::fprintf(out, " to ");
			print_clock(out, end);
			std::fprintf(out, "\n");
		}
	} else if (start.found) {
		print_clock(out, start);
		stays_words(stays_of(at[1]), kind.altitude[1], why);
		std::fprintf(out, " to no end: %s\n", why);
	} else if (end.found) {
		std::fprintf(out, "no start to ");
		print_clock(out, end);
		stays_words(stays_of(at[0]), kind.altitude[0], why);
		std::fprintf(out, ": %s\n", why);
	} else {
		int l = kind.altitude[0] == low ? 0 : 1;
		const Crossings &under = at[l], &over = at[1 - l];
		bool between = !under.rise.found && !under.set.found && under.up_at_midnight &&
		    !over.rise.found && !over.set.found && !over.up_at_midnight;
		if (between) {
			std::fprintf(out, "all day: the sun stays between %g and %g degrees\n", low, high);
		} else {
			stays_words(stays_of(at[0]), kind.altitude[0], why);
			std::fprintf(out, "none: %s\n", why);
		}
		return false;
	}
	return true;
}

// print_kind: the line of one kind of the catalogue; whether it gives an
// answer.
static bool print_kind(FILE *out, FILE *err, const SystemZone *named, const SunDay &day,
    const EventKind &kind, const PrintedEvent &rise, const PrintedEvent &set)
{
	KindAnswer answer = answer_kind(kind, day, rise, set);
	switch (kind.sought) {
	case Sought::crossings:
		warn_kind_others(err, named, day, kind, answer);
		return print_crossings(out, err, named, day, kind, answer);
	case Sought::band:
		warn_kind_others(err, named, day, kind, answer);
		return print_band(out, err, named, day, kind, answer);
	case Sought::transit: {
		Shown noon = shown(named, day, answer.event[0], true);
		warn_if_other_day(err, day, kind.event[0].told, noon);
		std::fprintf(out, "%-18s ", kind.label);
		print_clock(out, noon);
		print_angle(out, "   Altitude: %3d %02d'\n", answer.angle);
		return true;
	}
	case Sought::length:
		std::fprintf(out, "%-18s %2d:%02d\n", kind.label, answer.minutes / minutes_per_hour,
		    answer.minutes % minutes_per_hour);
		return true;
	case Sought::moon:
	case Sought::phase:
		break;	/* never among the almanac's kinds */
	}
	return false;
}

bool print_almanac(FILE *out, FILE *err, const Request &s, const SystemZone *named,
    const SunDay &day, const PrintedEvent &rise, const PrintedEvent &set)
{
	AskedKinds asked = asked_kinds(s);
	bool answered = false;
	// The lines in the catalogue's order of lines, whatever the order of
	// the options.
	for (int line = 0; line <= last_line; line++)
		for (int i = 0; i < asked.count; i++)
			if (asked.kind[i].line == line)
				answered |= print_kind(out, err, named, day, asked.kind[i], rise, set);
	return answered;
}
