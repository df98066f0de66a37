// SPDX-License-Identifier: MIT
// The almanac of a date.
#include "method/almanac.h"

#include "astro/constants.h"
#include "astro/degrees.h"
#include "method/minutes.h"

double twilight_altitude(Twilight kind)
{
	return twilight_altitudes[kind];
}

Crossings twilight_events(const SunTrack &track, Twilight kind)
{
	return altitude_crossings(track, twilight_altitude(kind));
}

// minute_of: a printed event's minute, counted from 0:00 of the date.
static int minute_of(const PrintedEvent &e, int day_offset)
{
	return day_offset * minutes_per_day + e.hour * minutes_per_hour + e.minute;
}

// careful_minute: a careful clock time as it prints, in minutes.
static int careful_minute(double clock)
{
	int hour, minute;
	split_minutes(clock, hour, minute);
	return hour * minutes_per_hour + minute;
}

int day_length_minutes(const SunDay &day, const PrintedEvent &rise,
    const PrintedEvent &set)
{
	const Crossings &c = day.careful;
	if (c.day_before_set.found)	/* up from 0:00 until the date before's sunset */
		return careful_minute(c.day_before_set.clock);
	if (!c.rise.found && !c.set.found)
		return c.up_at_midnight ? minutes_per_day : 0;
	if (!c.set.found)	/* rises and stays up */
		return minutes_per_day - careful_minute(c.rise.clock);
	if (!c.rise.found)	/* up from 0:00 until it sets */
		return careful_minute(c.set.clock);
	// Each printed minute is one of its event's own day (chosen_event); a
	// daylight may last beyond 24 hours, to the end of the next date.
	int length = minute_of(set, c.set.day_offset) - minute_of(rise, c.rise.day_offset);
	return length < 0 ? 0 : length;
}
