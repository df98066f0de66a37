// SPDX-License-Identifier: MIT
// The values every part of the method is given: the date, the clock time,
// the observer, and a body's place on the sky as the observer sees it.
#ifndef DAYARC_ASTRO_OBSERVER_H
#define DAYARC_ASTRO_OBSERVER_H

#include <cstdint>

#include "astro/equatorial.h"

// Date: a date of the Gregorian calendar, 16-bit fields.
//   month    1..12; other values are taken as the calendar formulas take
//            them (13 is January of the next year).
//   day      day of the month; 0 is the last day of the month before.
//   year     in full: 1987, not 87.
struct Date {
	int16_t month, day, year;
};

// ClockTime: a reading of the local clock, 16-bit fields.
//   hour, minute, second; no field is range-tested.
struct ClockTime {
	int16_t hour, minute, second;
};

// Observer: where the observer stands and whose clock they read.
//   lat            latitude, degrees, north positive.
//   lon            longitude, degrees, WEST positive.
//   zone_minutes   the zone, minutes WEST of Greenwich: universal time =
//                  local clock time + the zone.
struct Observer {
	double lat;
	double lon;
	int zone_minutes;
};

// zone_hours: the observer's zone, hours WEST of Greenwich.
//   Notes:    60 h / 60 is h exactly, so a zone of whole hours gives the
//             same double as its hours alone.
inline double zone_hours(const Observer &observer)
{
	return (double)observer.zone_minutes / 60.0;
}

// Horizontal: a body's place as the observer sees it.
//   alt      geometric altitude of the centre, degrees, -90..90.
//   az       azimuth, degrees, 0 up to 360, from north through east.
struct Horizontal {
	double alt;
	double az;
};

#endif
