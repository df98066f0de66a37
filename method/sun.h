// SPDX-License-Identifier: MIT
// The method's sun: ecliptic longitude from a fixed Keplerian orbit, and
// right ascension and declination from the ecliptic longitude.
#ifndef DAYARC_METHOD_SUN_H
#define DAYARC_METHOD_SUN_H

#include "astro/observer.h"
#include "astro/trace.h"

// Julian date of 1980 January 0.0 UT, the epoch of the orbit: the day
// counts that solar_longitude takes start here.
inline constexpr double orbit_epoch = 2444238.5;

// solar_longitude: the sun's geometric ecliptic longitude.
//   Given:    days since 1980 January 0.0 UT (Julian date 2444238.5),
//             fractional, negative before it; trace, or null.
//   Returned: the longitude in degrees, 0..360.
//   Trace:    "Solar Longitude for %f days is %f \n".
//   Notes:    the orbit's elements belong to the epoch and hold for every
//             date: tropical year 365.2422 days, longitude at the epoch
//             278.83354 and of perigee 282.596403 degrees, eccentricity
//             0.016718.  Kepler's equation is solved by Newton's method to
//             a residual of 1e-7 radians (one or two steps).  The factor
//             of the true anomaly, 1.0168601, is sqrt((1 + e) / (1 - e))
//             to 8 digits; its last digit moves the longitude by up to
//             1e-6 degrees, which the trace shows.  No nutation,
//             aberration or perturbation.
//   References: Duffett-Smith, P., Practical Astronomy with your
//             Calculator, 3rd ed., Cambridge 1988, sections 46 and 47.
double solar_longitude(double days, const Trace *trace);

// ecliptic_to_equatorial: equatorial coordinates of a point on the
// ecliptic (ecliptic latitude 0, as for the sun).
//   Given:    lon, the ecliptic longitude in degrees (not the observer's
//             longitude); trace, or null.
//   Returned: ra, right ascension in hours, 0 up to 24; decl, declination
//             in degrees, north positive, within +-23.441884.
//   Trace:    "Right ascension, declination for lon %f is %f, %f \n".
//   Notes:    one obliquity, 23.441884 degrees (that of 1980), for every
//             date.
//   References: Duffett-Smith, section 27.
Equatorial ecliptic_to_equatorial(double lon, const Trace *trace);

#endif
