// SPDX-License-Identifier: MIT
// The sun's present position in the sky.
#ifndef DAYARC_METHOD_POSITION_H
#define DAYARC_METHOD_POSITION_H

#include "method/events.h"
#include "astro/observer.h"
#include "astro/trace.h"

// frac_hours: a clock time in decimal hours.
//   Given:    clock, no field range-tested; trace, or null.
//   Returned: (hour + minute / 60) + second / 3600, hours.
//   Trace:    "For time %d:%d:%d frac hours are: %f \n".
double frac_hours(ClockTime clock, const Trace *trace);

// present_position: the sun's altitude and azimuth at a clock time of the
// date.
//   Given:    jd, the Julian date of 0h UT of the date; sun, its places on
//             the date and the day after (sun_places); clock, the local
//             clock time; observer; trace, or null.
//   Returned: the geometric altitude of the sun's centre, -90..90
//             degrees, and its azimuth, 0 up to 360 degrees from north
//             through east.
//   Trace:    those of frac_hours, gst and horizon_coords.
//   Notes:    the place is the mean of the two days' places, not one
//             interpolated to the clock time; only the sidereal time
//             follows the clock.  The mean right ascension is taken
//             across 24 hours where it passes 24 between the days.
//   References: Duffett-Smith, P., Practical Astronomy with your
//             Calculator, 3rd ed., Cambridge 1988, section 46; Meeus,
//             Astronomical Algorithms, 2nd ed., 1998, ch. 13 (eqs. 13.5 and
//             13.6).
Horizontal present_position(double jd, const SunPlaces &sun, ClockTime clock,
    const Observer &observer, const Trace *trace);

#endif
