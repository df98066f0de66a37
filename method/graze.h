// SPDX-License-Identifier: MIT
// A near miss: a date on which the sun's highest or lowest altitude lies
// so near an event's altitude that a thousandth of a degree of the sun's
// place moves the event by minutes, or makes it vanish.
#ifndef DAYARC_METHOD_GRAZE_H
#define DAYARC_METHOD_GRAZE_H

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

// graze_of: whether the date's path grazes an altitude.
//   Given:    track, the date's; altitude, degrees (-0.835608 for
//             sunrise and sunset, -6 for civil twilight).
//   Returned: the graze; the highest altitude is that of solar_transit's
//             passage, the lowest the sun's at 12 hours before or after
//             it, on the date or the hour next to it.  Within 60 degrees
//             of the equator, a date whose declinations keep both far
//             from the altitude is not searched: it is no near miss.
//   References: Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 13 (eq. 13.6) and ch. 15 (the transit).
Graze graze_of(const SunTrack &track, double altitude);

#endif
