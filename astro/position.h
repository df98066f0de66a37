// SPDX-License-Identifier: MIT
// The sun's present position in the sky.
#ifndef DAYARC_ASTRO_POSITION_H
#define DAYARC_ASTRO_POSITION_H

// present_position: the sun's altitude and azimuth at the run's clock time.
//   Given:    jd, the Julian date of 0h UT of the date; ra1, ra2, the
//             sun's right ascensions on the date and the day after, hours;
//             decl_mean, the mean of their declinations, degrees.
//   Returned: alt, the geometric altitude of the sun's centre, -90..90
//             degrees; az, the azimuth, 0 up to 360 degrees from north
//             through east.
//   Settings: hour, minute, second, tz and tz_minute; lat, lon and
//             verbose through the routines called.
//   Called:   frac_hours, gst and horizon_coords, each with its trace
//             lines.
//   Notes:    the place is the mean of the two days' places, not one
//             interpolated to the clock time; only the sidereal time
//             follows the clock.  The mean right ascension is taken
//             across 24 hours where it passes 24 between the days.
void present_position(double jd, double ra1, double ra2, double decl_mean,
    double &alt, double &az);

#endif
