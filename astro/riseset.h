// SPDX-License-Identifier: MIT
// Rising and setting of a body at a fixed place on the sky.
#ifndef DAYARC_ASTRO_RISESET_H
#define DAYARC_ASTRO_RISESET_H

// rise_set: crossings of the geometric horizon by a body's centre.
//   Given:    ra, right ascension in hours (0 up to 24); decl, declination
//             in degrees, north positive.
//   Returned: lstr and lsts, local sidereal times of rising (above 0, up
//             to 24) and setting (0 to 24), hours; ar and as, azimuths of
//             rising (0..180) and setting (180..360), degrees from north
//             through east.
//   Settings: lat; verbose (three trace lines).
//   Ends the run with "The object is circumpolar" when the body never
//   rises or never sets at that latitude (the azimuth ratio
//   sind(decl) / cosd(lat) beyond -1..1, or not a number), before any
//   trace line and before any result is written.
//   Notes:    each wrap is one strict test, so exactly 24 stays 24.  Where
//             the ratio lies within rounding of -1 or 1 the hour-angle
//             cosine may leave -1..1 by a last place; it is clamped.
void rise_set(double ra, double decl, double &lstr, double &lsts, double &ar,
    double &as);

#endif
