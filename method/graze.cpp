// SPDX-License-Identifier: MIT
// The near misses of a date's path of the sun.
#include "method/graze.h"

#include <cmath>

#include "method/transit.h"

// The lower passage lies half a solar day from the upper one.
static const double half_day = 12.0;
// The track serves from an hour before the date to an hour after it.
static const double track_from = -1.0, track_to = 25.0;

PathExtremes path_extremes(const SunTrack &track)
{
	Transit t = solar_transit(track);
	PathExtremes path = {t.alt, {0.0, 0.0}, 0};
	double noon = t.clock + 24.0 * t.day_offset;
	for (int k = -1; k <= 1; k += 2) {
		double clock = noon + k * half_day;
		if (clock < track_from || clock > track_to)
			continue;
		path.lower[path.lowers++] = careful_sun(track, clock).alt;
	}
	return path;
}
