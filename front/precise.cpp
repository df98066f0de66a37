// SPDX-License-Identifier: MIT
// --precise: the report's events by the search of moments.
#include "front/precise.h"

#include <cmath>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "method/events.h"
#include "method/position.h"
#include "astro/search.h"

// The span about the careful moment searched, days (2 minutes), and the
// step past a crossing found before the next is sought, days (0.1 s, the
// search's bracket).
static const double window = 2.0 / 1440.0;
static const double past = 0.1 / 86400.0;

// moment_of: the Julian date UT of a clock time of the date's clock.
static double moment_of(const SunDay &day, double clock)
{
	return day.jd + (clock + zone_hours(day.observer)) / hours_per_day;
}

// searched: an event of the careful answer placed by the search.
static void searched(const SunDay &day, Crossing &c, Direction direction)
{
	if (!c.found)
		return;
	Site site = {day.observer.lat, day.observer.lon};
	double careful = moment_of(day, c.clock + hours_per_day * c.day_offset);
	Moment nearest = {false, 0};
	Moment m = search_altitude(site, direction, careful - window, careful + window,
	    -horizon_shift);
	while (m.found) {
		if (!nearest.found || std::fabs(m.jd - careful) < std::fabs(nearest.jd - careful))
			nearest = m;
		m = search_altitude(site, direction, m.jd + past, careful + window, -horizon_shift);
	}
	if (!nearest.found)
		return;
	c.clock += (nearest.jd - careful) * hours_per_day;
	if (c.clock < 0) {
		c.clock += hours_per_day;
		c.day_offset--;
	} else if (c.clock >= hours_per_day) {
		c.clock -= hours_per_day;
		c.day_offset++;
	}
	c.az = sun_place(site, nearest.jd).az;
}

void search_events(SunDay &day)
{
	searched(day, day.careful.rise, Direction::rising);
	searched(day, day.careful.set, Direction::setting);
	day.searched = true;
}

Horizontal searched_position(const SunDay &day, ClockTime clock)
{
	Site site = {day.observer.lat, day.observer.lon};
	return sun_place(site, moment_of(day, frac_hours(clock, nullptr)));
}
