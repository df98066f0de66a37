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
// every altitude's graze is read from.
//   upper     the altitude at solar_transit's passage, degrees.
//   lower     the altitudes 12 hours before and after it, in that order,
//             where that moment lies on the date or the hour next to it;
//             lowers says how many.
struct PathExtremes {
	double upper;
	double lower[2];
	int lowers;
};

// path_extremes: the date's highest and lowest altitudes.
//   Given:    track, the date's.
//   Returned: the extremes, geometric altitudes of the sun's centre.
//   References: Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 13 (eq. 13.6) and ch. 15 (the transit).
PathExtremes path_extremes(const SunTrack &track);

// graze_at: whether a date's path, by its extremes, grazes an altitude.
//   Given:    path, the date's (path_extremes); altitude, degrees
//             (-0.835608 for sunrise and sunset, -6 for civil twilight).
//   Returned: the graze: near where the highest altitude, or else either
//             lowest, lies within near_miss_degrees of the altitude.
inline Graze graze_at(const PathExtremes &path, double altitude)
{
	Graze g = {std::fabs(path.upper - altitude) < near_miss_degrees, true, path.upper};
	if (g.near)
		return g;
	for (int i = 0; i < path.lowers; i++)
		if (std::fabs(path.lower[i] - altitude) < near_miss_degrees)
			return Graze{true, false, path.lower[i]};
	return g;
}

// clear_of_grazes: whether a date's path surely grazes no altitude, by
// the range of its declinations alone, without placing its passages.
//   Given:    track, the date's; altitude, degrees.
//   Returned: true where, within 60 degrees of the equator, the
//             declinations of the date keep both its highest and its
//             lowest altitude farther than half a degree beyond
//             near_miss_degrees from the altitude; false otherwise,
//             where the extremes must be placed (path_extremes).
bool clear_of_grazes(const SunTrack &track, double altitude);

// graze_of: whether the date's path grazes an altitude: clear_of_grazes,
// else graze_at the date's path_extremes.
Graze graze_of(const SunTrack &track, double altitude);

#endif
