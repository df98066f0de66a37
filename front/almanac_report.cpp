// SPDX-License-Identifier: MIT
// The almanac's lines.  Each event of the almanac belongs to its date by
// the rules of sunrise and sunset, so that one in the hour next to the
// date is told as the report tells a sunset after midnight.
#include "front/almanac_report.h"

#include <cstdio>

#include "astro/almanac.h"
#include "astro/degrees.h"
#include "astro/transit.h"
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

// print_clock: a clock time as the report prints it.
static void print_clock(double clock)
{
	int hour, minute;
	split_minutes(clock, hour, minute);
	std::printf("%2d:%02d", hour, minute);
}

// warn_if_other_day: warn_other_day for an event of the almanac, its clock
// time as printed: "6/16/2027: civil twilight ends at 0:01 on 6/17/2027,
// after midnight".
static void warn_if_other_day(const SunDay &day, const char *what, double clock,
    int day_offset)
{
	int hour, minute;
	split_minutes(clock, hour, minute);
	warn_other_day(day, what, hour, minute, day_offset);
}

// print_twilight: one twilight's line; whether it gives a time.
static bool print_twilight(const SunDay &day, Twilight kind)
{
	Crossings c = twilight_events(day.track, kind);
	int altitude = (int)twilight_altitude(kind);
	char what[64];
	std::snprintf(what, sizeof what, "%s begins", names[kind]);
	if (c.rise.found)
		warn_if_other_day(day, what, c.rise.clock, c.rise.day_offset);
	std::snprintf(what, sizeof what, "%s ends", names[kind]);
	if (c.set.found)
		warn_if_other_day(day, what, c.set.clock, c.set.day_offset);

	std::printf("%-18s ", labels[kind]);
	bool night_between = c.rise.found && c.set.found && c.rise.day_offset == 0 &&
	    c.set.day_offset == 0 && c.set.clock < c.rise.clock;
	if (night_between) {
		// The dusk ends the twilight of the night before, and the one
		// that begins at dawn goes on past midnight.
		std::printf("ends ");
		print_clock(c.set.clock);
		std::printf(", begins again ");
		print_clock(c.rise.clock);
		std::printf(": the sun stays above %d degrees past midnight\n", altitude);
	} else if (c.rise.found && c.set.found) {
		print_clock(c.rise.clock);
		std::printf(" to ");
		print_clock(c.set.clock);
		std::printf("\n");
	} else if (c.rise.found) {
		print_clock(c.rise.clock);
		std::printf(" to no end: the sun stays above %d degrees past midnight\n",
		    altitude);
	} else if (c.set.found) {
		std::printf("no start to ");
		print_clock(c.set.clock);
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

bool print_almanac(const Settings &s, const SunDay &day, const PrintedEvent &rise,
    const PrintedEvent &set)
{
	bool answered = false;
	for (int k = 0; k < twilight_kinds; k++)
		if (s.twilights & (1u << k))
			answered |= print_twilight(day, (Twilight)k);
	if (s.noon) {
		Transit t = solar_transit(day.track);
		warn_if_other_day(day, "solar noon is", t.clock, t.day_offset);
		std::printf("%-18s ", "Solar noon:");
		print_clock(t.clock);
		print_angle("   Altitude: %3d %02d'\n", t.alt);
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
