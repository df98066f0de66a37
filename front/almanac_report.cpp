// SPDX-License-Identifier: MIT
// The almanac's lines.  Each event of the almanac belongs to its date by
// the rules of sunrise and sunset, so that one in the hour next to the
// date is told as the report tells a sunset after midnight.
#include "front/almanac_report.h"

#include <cstdio>

#include "method/almanac.h"
#include "astro/degrees.h"
#include "method/transit.h"
#include "front/own_clock.h"
#include "front/report.h"
#include "run/stop.h"

static const char *const labels[twilight_kinds] = {"Civil twilight:",
    "Nautical twilight:", "Astronomical twilight:"};
static const char *const names[twilight_kinds] = {"civil twilight",
    "nautical twilight", "astronomical twilight"};
#include "astro/constants.h"

bool almanac_asked(const Settings &s)
{
	return s.twilights != 0 || s.noon || s.length;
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
	split_minutes(c.clock, hour, minute);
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
static void print_clock(const Shown &e)
{
	std::printf("%2d:%02d%s", e.hour, e.minute, e.label);
}

// warn_if_other_day: warn_other_day for an event of the almanac, its clock
// time as printed: "6/16/2027: civil twilight ends at 0:01 on 6/17/2027,
// after midnight".
static void warn_if_other_day(const SunDay &day, const char *what, const Shown &e)
{
	warn_other_day(stderr, day, what, e.hour, e.minute, e.day);
}

// print_twilight: one twilight's line; whether it gives a time.
static bool print_twilight(const SystemZone *named, const SunDay &day, Twilight kind)
{
	Crossings c = twilight_events(day.track, kind);
	Shown rise = shown(named, day, c.rise), set = shown(named, day, c.set);
	c.rise.found = rise.found;
	c.set.found = set.found;
	int altitude = (int)twilight_altitude(kind);
	char what[64];
	std::snprintf(what, sizeof what, "%s begins", names[kind]);
	if (rise.found)
		warn_if_other_day(day, what, rise);
	std::snprintf(what, sizeof what, "%s ends", names[kind]);
	if (set.found)
		warn_if_other_day(day, what, set);

	std::printf("%-18s ", labels[kind]);
	bool night_between = rise.found && set.found && rise.day == 0 && set.day == 0 &&
	    set.at < rise.at;
	if (night_between) {
		// The dusk ends the twilight of the night before, and the one
		// that begins at dawn goes on past midnight.
		std::printf("ends ");
		print_clock(set);
		std::printf(", begins again ");
		print_clock(rise);
		std::printf(": the sun stays above %d degrees past midnight\n", altitude);
	} else if (rise.found && set.found) {
		print_clock(rise);
		std::printf(" to ");
		print_clock(set);
		std::printf("\n");
	} else if (rise.found) {
		print_clock(rise);
		std::printf(" to no end: the sun stays above %d degrees past midnight\n",
		    altitude);
	} else if (set.found) {
		std::printf("no start to ");
		print_clock(set);
		std::printf(": the sun stays above %d degrees from before midnight\n",
		    altitude);
	} else {
		std::printf("none: the sun stays %s %d degrees all %s\n",
		    c.up_at_midnight ? "above" : "below", altitude,
		    c.up_at_midnight ? "night" : "day");
		return false;
	}
	return true;
}

bool print_almanac(const Settings &s, const SystemZone *named, const SunDay &day,
    const PrintedEvent &rise, const PrintedEvent &set)
{
	bool answered = false;
	for (int k = 0; k < twilight_kinds; k++)
		if (s.twilights & (1u << k))
			answered |= print_twilight(named, day, (Twilight)k);
	if (s.noon) {
		Transit t = solar_transit(day.track);
		Shown noon = shown(named, day, Crossing{true, t.clock, 0, t.day_offset}, true);
		warn_if_other_day(day, "solar noon is", noon);
		std::printf("%-18s ", "Solar noon:");
		print_clock(noon);
		print_angle(stdout, "   Altitude: %3d %02d'\n", t.alt);
		answered = true;
	}
	if (s.length) {
		int minutes = day_length_minutes(day, rise, set);
		std::printf("%-18s %2d:%02d\n", "Day length:", minutes / minutes_per_hour,
		    minutes % minutes_per_hour);
		answered = true;
	}
	return answered;
}
