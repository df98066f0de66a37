// SPDX-License-Identifier: MIT
// Rising and setting of a body at a fixed place on the sky.
#ifndef DAYARC_ASTRO_RISESET_H
#define DAYARC_ASTRO_RISESET_H

// horizon_hour_angle: where a body's centre crosses the geometric horizon.
//   Given:    decl, declination in degrees, north positive.
//   Returned: the hour angle of the crossing, 0..180 degrees, from the
//             arccosine of -tand(lat) x tand(decl); that cosine is clamped
//             into -1..1, which it may leave by a last place where the
//             body only just rises.
//   Settings: lat.
double horizon_hour_angle(double decl);

// stop_circumpolar: ends the run where the sun does not both rise and set.
//   Ends the run with "The object is circumpolar".
//   Called:   stop_run.
[[noreturn]] void stop_circumpolar();

// rise_set: crossings of the geometric horizon by a body's centre.
//   Given:    ra, right ascension in hours (0 up to 24); decl, declination
//             in degrees, north positive.
//   Returned: lstr and lsts, local sidereal times of rising (above 0, up
//             to 24) and setting (0 to 24), hours; ar and as, azimuths of
//             rising (0..180) and setting (180..360), degrees from north
//             through east.
//             The return value is true; it is false, with no trace line
//             and no result written, when the body never rises or never
//             sets at that latitude (the azimuth ratio sind(decl) /
//             cosd(lat) beyond -1..1, or not a number).
//   Settings: lat; verbose (three trace lines).
//   Called:   horizon_hour_angle.
//   Notes:    the hour angle is that of horizon_hour_angle.  Each wrap is
//             one strict test, so exactly 24 stays 24.
bool rise_set(double ra, double decl, double &lstr, double &lsts, double &ar,
    double &as);

#endif
