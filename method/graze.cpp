// SPDX-License-Identifier: MIT
// The near misses of a date's path of the sun.
#include "method/graze.h"

#include <cmath>

#include "astro/constants.h"
#include "astro/degrees.h"
#include "method/transit.h"

// The lower passage lies half a solar day from the upper one.
static const double half_day = 12.0;
// The track serves from an hour before the date to an hour after it.
static const double track_from = -1.0, track_to = 25.0;

// Within this latitude, a date whose highest and lowest altitudes, as the
// range of its declination bounds them, lie farther than clear_degrees
// from the altitude grazes nothing, and is not searched.  The highest is
// 90 - |lat - decl|, at hour angle 0, where the passage's Newton steps put
// it within a millisecond; the lowest is |lat + decl| - 90, at hour angle
// 12 hours, from which the moments 12 hours from the passage lie within
// 0.004 hours of hour angle (the sidereal day's gain of 0.0329 hours in
// 12 against the sun's 0.030 to 0.037), and the altitude moves no faster
// than the hour angle, in degrees.  The margin holds those and the
// rounding a hundred times over.
static const double clear_latitude = 60.0;
static const double clear_degrees = near_miss_degrees + 0.5;
static const double right_angle = 90.0;

// clear_of: whether the altitude lies outside every highest and lowest
// altitude the declinations least..most give, by clear_degrees.
static bool clear_of(double lat, double least, double most, double altitude)
{
	// |lat - decl| and |lat + decl| over least..most: their ends, and 0
	// where the declination passes lat or -lat.
	double up_far = most_of(std::fabs(lat - least), std::fabs(lat - most));
	double up_near = lat >= least && lat <= most ? 0.0 :
	    least_of(std::fabs(lat - least), std::fabs(lat - most));
	double down_far = most_of(std::fabs(lat + least), std::fabs(lat + most));
	double down_near = -lat >= least && -lat <= most ? 0.0 :
	    least_of(std::fabs(lat + least), std::fabs(lat + most));
	bool clear_up = altitude < right_angle - up_far - clear_degrees ||
	    altitude > right_angle - up_near + clear_degrees;
	bool clear_down = altitude < down_near - right_angle - clear_degrees ||
	    altitude > down_far - right_angle + clear_degrees;
	return clear_up && clear_down;
}

// path_extremes: the date's highest and lowest altitudes.
static PathExtremes path_extremes(const SunTrack &track)
{
	Transit t = solar_transit(track);
	PathExtremes path = {true, t.alt, {0.0, 0.0}, 0};
	double noon = t.clock + hours_per_day * t.day_offset;
	for (int k = -1; k <= 1; k += 2) {
		double clock = noon + k * half_day;
		if (clock < track_from || clock > track_to)
			continue;
		path.lower[path.lowers++] = careful_sun(track, clock).alt;
	}
	return path;
}

Graze graze_of(const SunTrack &track, double altitude, PathExtremes &path)
{
	double lat = track.observer.lat;
	if (std::fabs(lat) <= clear_latitude) {
		double least, most;
		declination_range(track, track_from, track_to, least, most);
		if (clear_of(lat, least, most, altitude))
			return Graze{false, true, 0.0};
	}
	if (!path.placed)
		path = path_extremes(track);
	Graze g = {std::fabs(path.upper - altitude) < near_miss_degrees, true, path.upper};
	if (g.near)
		return g;
	for (int i = 0; i < path.lowers; i++)
		if (std::fabs(path.lower[i] - altitude) < near_miss_degrees)
			return Graze{true, false, path.lower[i]};
	return g;
}
