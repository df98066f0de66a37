// SPDX-License-Identifier: MIT
// The careful answer: the moments at which the sun's centre crosses the
// horizon lowered by 0.835608 degrees on the local date, with the sun
// placed by the program's own orbit at each moment.
#ifndef DAYARC_ASTRO_CROSSINGS_H
#define DAYARC_ASTRO_CROSSINGS_H

// Crossings: the sun's first rising and first setting on the local date.
//   rises, sets    not 0 where the date has a rising (a setting).
//   rise, set      local clock times, hours, 0 up to 24; 0 where there
//                  is none.
//   az_rise, az_set azimuths at those moments, degrees 0 up to 360 from
//                  north through east; 0 where there is none.
//   up_at_midnight where the date lacks a rising or a setting: not 0
//                  where the sun's centre is above the lowered horizon
//                  at 0:00 of the date.
struct Crossings {
	int rises, sets;
	double rise, set;
	double az_rise, az_set;
	int up_at_midnight;
};

// sun_crossings: the first rising and the first setting of the sun's
// centre at the horizon lowered by 0.835608 degrees, on the local date.
//   Given:    jd, the Julian date of 0h UT of the date (ending in .5);
//             guessed, not 0 where lst_rise and lst_set hold a start:
//             local sidereal times (hours) near which the rising and the
//             setting are expected (the method's answer), counted on
//             from lst_midnight, the local sidereal time of 0:00 of the
//             date (hours).
//   Returned: c, the crossings of the date from 0:00 to 24:00 of the
//             local clock in the run's zone, each to better than a
//             second, and the azimuths at them.
//   Settings: lat, lon, tz and tz_minute.  No trace line: the routines below are called
//             through their quiet cores.
//   Called:   solar_longitude_quiet, ecliptic_to_equatorial_quiet,
//             gst_quiet, horizon_coords_quiet, range24.
//   Notes:    the sun's place at each moment is solar_longitude of that
//             moment's day count from 1980 January 0.0 UT, then
//             ecliptic_to_equatorial; the sidereal time is gst of that
//             moment.  Within 60 degrees of the equator, each event is
//             sought first in a few minutes around its start; the whole
//             date is searched, in steps of a quarter of an hour, where
//             there is no start, the start finds no crossing, the
//             crossing found lies outside the date or in its last hour
//             (where an earlier one may also fall on the date), and
//             beyond 60 degrees, where an event may move by hours from
//             one day to the next.  The search looks at every turn of
//             the altitude too, so that a path that touches the horizon
//             between two steps is not missed.
void sun_crossings(double jd, int guessed, double lst_midnight,
    double lst_rise, double lst_set, Crossings &c);

// stop_uncrossed: ends the run where the date lacks a rising or a setting.
//   Given:    c, the crossings of the date, rises or sets 0.
//   Ends the run with "The object is circumpolar", after one line on the
//   error stream that says why: the sun stays below the horizon all day
//   (polar night), above it (midnight sun), or only rises or only sets on
//   the date.
//   Settings: month, day, year (named in the line).
//   Called:   say_why, stop_circumpolar.
[[noreturn]] void stop_uncrossed(const Crossings &c);

#endif
