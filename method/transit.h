// SPDX-License-Identifier: MIT
// Solar noon: the sun's passage over the observer's meridian.
#ifndef DAYARC_METHOD_TRANSIT_H
#define DAYARC_METHOD_TRANSIT_H

#include "astro/observer.h"
#include "method/track.h"

// Transit: the sun's upper passage of the meridian.
//   clock        the local clock time, hours, 0 up to 24, on the day that
//                day_offset names.
//   day_offset   0 on the date; 1 or -1 where the date's noon falls in
//                the hour after or before it (a zone far from its
//                meridian), the date itself having none.
//   alt          the geometric altitude of the sun's centre then, degrees.
//   az           its azimuth then, degrees: 180 where the sun passes south
//                of the zenith, 0 north of it.
struct Transit {
	double clock;
	int day_offset;
	double alt;
	double az;
};

// solar_transit: the sun's upper passage of the meridian on the local date.
//   Given:    track, the sun's track over the date (sun_track).
//   Returned: the first passage from 0:00 to 24:00 of the local clock,
//             to better than a second, or, where the date has none, the
//             nearest in the hour before or after it.
//   Notes:    the passage is the root of the sun's hour angle, the local
//             sidereal time less its right ascension, on the track
//             (transit_near).  The
//             passage comes once a solar day, so a date has one, or none
//             where the zone lies far from the meridian and the passage
//             falls a few minutes across a midnight.
//   References: Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 15 (eq. 15.2, the transit as the moment of hour
//             angle 0).
Transit solar_transit(const SunTrack &track);

#endif
