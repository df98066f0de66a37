// SPDX-License-Identifier: MIT
// Horizon coordinates of a body from its equatorial coordinates.
#ifndef DAYARC_ASTRO_HORIZON_H
#define DAYARC_ASTRO_HORIZON_H

// horizon_coords: altitude and azimuth of a body.
//   Given:    ra, right ascension in hours; decl, declination in degrees;
//             gmt, the Greenwich sidereal time of the moment in hours.
//   Returned: alt, geometric altitude of the centre, -90..90 degrees (no
//             refraction, parallax or semi-diameter); az, azimuth 0 up to
//             360 degrees from north through east.  alt is written first.
//   Settings: lat (north positive), lon (west positive); verbose (two
//             trace lines).
//   Notes:    this routine carries its own pi, 3.14159265, for every
//             conversion, not the 3.141592654 of the degree arithmetic;
//             both are kept as they are, since the printed minutes depend
//             on them.  The hour angle is not reduced: it enters only
//             through its sine and cosine.  At the zenith or nadir, where
//             the azimuth has no meaning, az is 0.
void horizon_coords(double ra, double decl, double gmt, double &alt,
    double &az);

// horizon_coords_quiet: horizon_coords without its trace lines.
//   Given, Returned: as horizon_coords.
//   Settings: lat, lon.
void horizon_coords_quiet(double ra, double decl, double gmt, double &alt,
    double &az);

#endif
