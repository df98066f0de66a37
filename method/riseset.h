// SPDX-License-Identifier: MIT
// Rising and setting of a body at a fixed place on the sky.
#ifndef DAYARC_METHOD_RISESET_H
#define DAYARC_METHOD_RISESET_H

#include "astro/observer.h"
#include "astro/trace.h"

// horizon_hour_angle: where a body's centre crosses the geometric horizon.
//   Given:    lat, the observer's latitude, and decl, the body's
//             declination, degrees, north positive.
//   Returned: the hour angle of the crossing, 0..180 degrees, from the
//             arccosine of -tand(lat) x tand(decl); that cosine is clamped
//             into -1..1, which it may leave by a last place where the
//             body only just rises.
//   References: Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 15 (eq. 15.1, with h0 = 0).
double horizon_hour_angle(double lat, double decl);

// RiseSet: the crossings of the geometric horizon by a body's centre.
//   found      false where the body never rises or never sets at the
//              latitude; the other fields are then 0.
//   lst_rise   local sidereal time of rising, hours, above 0 up to 24.
//   lst_set    local sidereal time of setting, hours, 0 to 24.
//   az_rise    azimuth of rising, degrees, 0..180 from north through east.
//   az_set     azimuth of setting, degrees, 180..360.
struct RiseSet {
	bool found;
	double lst_rise, lst_set;
	double az_rise, az_set;
};

// rise_set: crossings of the geometric horizon by a body's centre.
//   Given:    lat, the observer's latitude, degrees, north positive;
//             body, its right ascension (hours, 0 up to 24) and
//             declination (degrees); trace, or null.
//   Returned: the crossings; not found, with no trace line, where the
//             azimuth ratio sind(decl) / cosd(lat) lies beyond -1..1 or
//             is not a number (a body that never sets and one that never
//             rises alike).
//   Trace:    "For ra, decl. of %f, %f: \n", "lstr = %f, lsts = %f, \n"
//             and "ar =   %f, as =   %f \n".
//   Notes:    the hour angle is that of horizon_hour_angle.  Each wrap is
//             one strict test, so exactly 24 stays 24.
//   References: Duffett-Smith, P., Practical Astronomy with your
//             Calculator, 3rd ed., Cambridge 1988, section 33.
RiseSet rise_set(double lat, Equatorial body, const Trace *trace);

#endif
