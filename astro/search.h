// SPDX-License-Identifier: MIT
// The sun at moments of universal time: its place on the observer's sky,
// its passage of the meridian, and the moments its centre crosses an
// altitude, searched so that no crossing is missed.  Nothing here knows a
// zone or a local date: a moment is a Julian date of UT.
#ifndef DAYARC_ASTRO_SEARCH_H
#define DAYARC_ASTRO_SEARCH_H

#include "astro/observer.h"

// Site: where the observer stands, nothing about their clock.
//   lat   latitude, degrees, north positive, -90..90.
//   lon   longitude, degrees, WEST positive (as Observer's).
struct Site {
	double lat;
	double lon;
};

// Moment: a moment found, or none.
//   found   false where there is none; then jd is 0.
//   jd      the moment, a Julian date of universal time (UT1 as delta_t
//           reckons it), days: 0h UT ends in .5.  A double holds it to
//           about 40 microseconds from 1584 to 3000.
struct Moment {
	bool found;
	double jd;
};

// Direction: which way the sun's centre crosses an altitude.
//   rising    from at or below it to above it.
//   setting   from above it to at or below it.
enum class Direction { rising, setting };

// sun_place: the sun's place on the observer's sky at a moment.
//   Given:    site; jd, a moment, Julian date UT, any finite value (the
//             solar theory holds from 1584 to 3000: apparent_sun).
//   Returned: the geometric altitude of the sun's centre, degrees,
//             -90..90 (no refraction, parallax or semi-diameter), and its
//             azimuth, degrees, 0 up to 360 from north through east
//             (horizon_coords; 0 at the zenith or nadir).
//   Notes:    the sun is apparent_sun's at the moment itself (dT from
//             delta_t), the sidereal time gst's: the mean sidereal time,
//             not the apparent one, which differs from it by the equation
//             of the equinoxes, at most 1.2 s of time.  The same sky as
//             the careful answer's track (careful_sun), placed at the
//             moment instead of interpolated.
//   References:
//             Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998: ch. 12 (sidereal time, eq. 12.4, in the IAU 1982 form
//             of gst), ch. 13 (eqs. 13.5 and 13.6, the hour angle to
//             azimuth and altitude) and ch. 25 (the sun's place).
Horizontal sun_place(const Site &site, double jd);

// search_altitude: the first crossing of an altitude by the sun's centre
// in a direction, after a moment and before another.
//   Given:    site; direction; start and limit, Julian dates UT, start
//             below limit, both finite (else none is found), the cost
//             growing with the span between them; altitude, the geometric
//             altitude of the centre, degrees, -90..90 (-0.835608 for
//             sunrise and sunset, -6 for civil twilight).
//   Returned: the moment, to within 0.05 s (it lies in a bracket of
//             0.1 s whose ends the sun stands on either side of the
//             altitude), or none where the sun makes no such crossing
//             from start to limit.
//   Notes:    the span is sampled an hour apart and each hour is split in
//             halves until either its ends lie far enough on one side of
//             the altitude that the bound on the altitude's curvature
//             (search.cpp) leaves no room for a crossing between them, or
//             it is 0.1 s wide.  So a crossing is missed only where the
//             sun goes past the altitude and back within 0.1 s, by under
//             1e-9 degrees: a touch, not a crossing.  The cost grows
//             with the span, about 24 placings of the sun a day and some
//             40 more for each crossing passed or found; a span of a
//             year costs some 9,000.
//   References:
//             Meeus, J., Astronomical Algorithms, 2nd ed., ch. 13 (eq.
//             13.6, the altitude) and ch. 15 (rising, transit and
//             setting: the altitude of the centre, h0 = -0.8333 degrees
//             with the mean refraction and semi-diameter).
//             The bound on a function's departure from its chord,
//             |f(t) - chord(t)| <= M (t - a)(b - t) / 2 for |f''| <= M,
//             is the error of linear interpolation (e.g. Burden and
//             Faires, Numerical Analysis, Theorem 3.3).
Moment search_altitude(const Site &site, Direction direction, double start,
    double limit, double altitude);

// altitude_curvature: the bound on the size of the second derivative of
// the sine of the sun's altitude, as a function of time, that the search
// of an altitude judges its intervals by (search.cpp).
//   Given:    cos_lat, the cosine of the site's latitude.
//   Returned: M, per hour squared: a function of hours whose second
//             derivative is at most M in size departs from its chord over
//             s hours by at most M s^2 / 8, so that where its values at
//             both ends have one sign and exceed that in size, it keeps
//             that sign between them.
double altitude_curvature(double cos_lat);

// chord_room: how far a function may stand from its chord over an
// interval, the bound by which the searches of the sun and the moon tell
// an interval that holds no crossing.
//   Given:    curvature, M, a bound on |f''|, per hour squared; s, the
//             interval's width, hours; slack, what steps of f may add.
//   Returned: M s^2 / 8 + slack: where f at both ends has one sign and
//             exceeds it in size, f keeps that sign over the interval.
//   References:
//             the error of linear interpolation, |f(t) - chord(t)| <=
//             M (t - a)(b - t) / 2 (e.g. Burden and Faires, Numerical
//             Analysis, Theorem 3.3).
inline double chord_room(double curvature, double s, double slack)
{
	return curvature * s * s / 8 + slack;
}

// next_transit: the sun's next upper passage of the meridian.
//   Given:    site; start, a Julian date UT, finite.
//   Returned: the first moment, at or after start, at which the sun's
//             hour angle is 0: within a millisecond, from 0 to about
//             24 h 0.5 min after start.
//   Notes:    the hour angle runs on by 24 hours a solar day, within the
//             equation of time's change of under 30 s a day, so that the
//             passage lies about -H after start (H the hour angle at
//             start, hours, -12 up to 12, west positive, taken as H - 24
//             where it is positive); Newton's steps with the rate taken
//             as one hour an hour shrink the error by 3.5e-4 each.  At a
//             pole the meridian is every one: the passage is where the
//             hour angle of the longitude given is 0.
//   References:
//             Meeus, J., Astronomical Algorithms, 2nd ed., ch. 15 (eq.
//             15.2, the transit as the moment of hour angle 0).
Moment next_transit(const Site &site, double start);

#endif
