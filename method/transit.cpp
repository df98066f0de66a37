// SPDX-License-Identifier: MIT
// Solar noon: the passage that falls on the date, from local mean noon.
#include "method/transit.h"

#include <cmath>

#include "astro/constants.h"

Transit solar_transit(const SunTrack &track)
{
	// Local mean noon, brought within the date's day; the passage may
	// then fall just before 0:00 or after 24:00, where the day's other
	// passage, a solar day later or earlier, may lie on the date.
	double guess = std::fmod(mean_noon_clock(track.observer), hours_per_day);
	if (guess < 0)
		guess += hours_per_day;
	double clock = transit_near(track, guess);
	if (clock < 0) {
		double other = transit_near(track, guess + hours_per_day);
		if (other < hours_per_day)
			clock = other;
	} else if (clock >= hours_per_day) {
		double other = transit_near(track, guess - hours_per_day);
		if (other >= 0)
			clock = other;
	}
	Horizontal seen = careful_sun(track, clock);
	DayClock d = day_of_clock(clock);
	Transit t = {d.clock, d.day_offset, seen.alt, seen.az};
	return t;
}
