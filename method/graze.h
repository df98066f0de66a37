// SPDX-License-Identifier: MIT
// A near miss: a date on which the sun's highest or lowest altitude lies
// so near an event's altitude that a thousandth of a degree of the sun's
// place moves the event by minutes, or makes it vanish.
#ifndef DAYARC_METHOD_GRAZE_H
#define DAYARC_METHOD_GRAZE_H

#include <cmath>

#include "method/track.h"

// The margin of a near miss, degrees: the careful answer's sun lies
// within about 0.005 degrees of the ephemeris's from 1584 to 3000.
inline constexpr double near_miss_degrees = 0.01;

// Graze: whether a date's path of the sun grazes an altitude.
//   near      the sun's highest or lowest altitude of the date lies within
//             near_miss_degrees of the altitude.
//   highest   which: the passage of the meridian (else the lower one).
//   extreme   that altitude, degrees, geometric, of the sun's centre,
//             where near.
struct Graze {
	bool near;
	bool highest;
	double extreme;
};

// PathExtremes: the sun's highest and lowest altitudes of a date, which
// every altitude's graze is read from, placed once, on the first
// altitude that needs them.
//   placed    whether they are placed yet: a date's starts as {} (false).
//   upper     the altitude at solar_transit's passage, degrees.
//   lower     the altitudes 12 hours before and after it, in that order,
//             where that moment lies on the date or the hour next to it;
//             lowers says how many.
struct PathExtremes {
	bool placed;
	double upper;
	double lower[2];
	int lowers;
};

// graze_of: whether the date's path grazes an altitude.
//   Given:    track, the date's; altitude, degrees (-0.835608 for
//             sunrise and sunset, -6 for civil twilight); path, the
//             date's extremes, {} before the first altitude of the date.
//   Returned: the graze: near where the highest altitude, or else either
//             lowest, lies within near_miss_degrees of the altitude.
//             Within 60 degrees of the equator, where the declinations
//             of the date keep both farther than half a degree beyond
//             near_miss_degrees from the altitude, no graze, and the
//             extremes are not placed for it; else path is placed where
//             it is not yet, and read.
//   References: Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 13 (eq. 13.6) and ch. 15 (the transit).
Graze graze_of(const SunTrack &track, double altitude, PathExtremes &path);

#endif
