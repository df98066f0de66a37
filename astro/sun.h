// SPDX-License-Identifier: MIT
// The sun's position: ecliptic longitude from a fixed Keplerian orbit, and
// right ascension and declination from the ecliptic longitude.
#ifndef DAYARC_ASTRO_SUN_H
#define DAYARC_ASTRO_SUN_H

// Julian date of 1980 January 0.0 UT, the epoch of the orbit: the day
// counts that solar_longitude takes start here.
inline constexpr double orbit_epoch = 2444238.5;

// solar_longitude: the sun's geometric ecliptic longitude.
//   Given:    days since 1980 January 0.0 UT (Julian date 2444238.5),
//             fractional, negative before it.
//   Returned: the longitude in degrees, 0..360.
//   Settings: verbose (one trace line).
//   Notes:    the orbit's elements belong to the epoch and hold for every
//             date: tropical year 365.2422 days, longitude at the epoch
//             278.83354 and of perigee 282.596403 degrees, eccentricity
//             0.016718.  Kepler's equation is solved by Newton's method to
//             a residual of 1e-7 radians (one or two steps).  The factor
//             of the true anomaly, 1.0168601, is sqrt((1 + e) / (1 - e))
//             to 8 digits, kept as written.  No nutation, aberration or
//             perturbation.
double solar_longitude(double days);

// solar_longitude_quiet: solar_longitude without its trace line.
//   Given, Returned: as solar_longitude.
//   Settings: none.
double solar_longitude_quiet(double days);

// ecliptic_to_equatorial: equatorial coordinates of a point on the
// ecliptic (ecliptic latitude 0, as for the sun).
//   Given:    lon, the ecliptic longitude in degrees (not settings.lon).
//   Returned: ra, right ascension in hours, 0 up to 24; decl, declination
//             in degrees, north positive, within +-23.441884.
//   Settings: verbose (one trace line).
//   Notes:    one obliquity, 23.441884 degrees, for every date.
void ecliptic_to_equatorial(double lon, double &ra, double &decl);

// ecliptic_to_equatorial_quiet: ecliptic_to_equatorial without its trace
// line.
//   Given, Returned: as ecliptic_to_equatorial.
//   Settings: none.
void ecliptic_to_equatorial_quiet(double lon, double &ra, double &decl);

#endif
