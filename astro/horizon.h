// SPDX-License-Identifier: MIT
// Horizon coordinates of a body from its equatorial coordinates.
#ifndef DAYARC_ASTRO_HORIZON_H
#define DAYARC_ASTRO_HORIZON_H

#include "astro/observer.h"
#include "astro/trace.h"

// horizon_coords: altitude and azimuth of a body.
//   Given:    observer, for the latitude (north positive) and the
//             longitude (west positive); body, right ascension in hours
//             and declination in degrees; gmt, the Greenwich sidereal time
//             of the moment in hours; trace, or null.
//   Returned: the geometric altitude of the centre, -90..90 degrees (no
//             refraction, parallax or semi-diameter), and the azimuth, 0
//             up to 360 degrees from north through east.
//   Trace:    "Given R. A. = %f, DECL. = %f, gmt = %f \n" before, and
//             "alt = %f, az = %f \n" after.
//   Notes:    this routine carries its own pi, 3.14159265 (nine digits,
//             about 3.6e-9 below the true value), for every conversion,
//             where the degree arithmetic has 3.141592654.  A degree
//             converted with one and back with the other moves by about
//             1e-9 of itself, which changes the last of the trace's six
//             decimals and, on rare moments, a printed minute.  The hour
//             angle is not reduced: it enters only through its sine and
//             cosine.  At the zenith or nadir, where the azimuth has no
//             meaning, the azimuth is 0.  The core's sun_place turns its
//             place into the sky through this routine too, so that its pi
//             is named here, below both.
//   References: Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 13 (eqs. 13.5 and 13.6, the hour angle to azimuth
//             and altitude).
Horizontal horizon_coords(const Observer &observer, Equatorial body,
    double gmt, const Trace *trace);

#endif
