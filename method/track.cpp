// SPDX-License-Identifier: MIT
// The careful answer's sun over one local date.
#include "method/track.h"

#include <cmath>

#include "astro/apparent_sun.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/degrees.h"
#include "astro/delta_t.h"
#include "astro/horizon.h"

// The clock times of the three placings, hours of the date, and the hours
// between them.
static const double first_node = 0.0;
static const double node_step = 12.0;
static const double node_days = 0.5;
// Local mean noon is 12:00 plus the longitude (west) less the zone.
static const double mean_noon = 12.0;

// gst_instant: a clock time on the date as gst and apparent_sun take an
// instant, a noon and the days since it, so that the fraction keeps its
// digits.
static void gst_instant(const SunTrack &track, double clock, double &noon, double &f)
{
	double x = (clock + zone_hours(track.observer)) / hours_per_day + 0.5;	/* days after jd - 0.5 */
	double whole = std::floor(x);
	noon = (track.jd - 0.5) + whole;
	f = x - whole;
}

SunTrack sun_track(double jd, const Observer &observer, const SunTrack *previous)
{
	SunTrack track = {};
	track.jd = jd;
	track.observer = observer;
	double zone_days = zone_hours(observer) / hours_per_day;
	bool follows = previous != nullptr && previous->jd + 1.0 == jd &&
	    previous->observer.zone_minutes == observer.zone_minutes;
	for (int i = 0; i < 3; i++)
		track.node[i] = i == 0 && follows ? previous->node[2] :
		    apparent_sun(instant_ut(jd + i * node_days, zone_days));
	sincosd(observer.lat, track.sin_lat, track.cos_lat);
	track.start = 0.0;
	track.end = hours_per_day;
	return track;
}

void bound_track(SunTrack &track, int start_west, int end_west)
{
	int zone = track.observer.zone_minutes;
	track.start = (double)(start_west - zone) / minutes_per_hour;
	track.end = hours_per_day + (double)(end_west - zone) / minutes_per_hour;
}

// on_track: the parabola through three values at the nodes, at s nodes'
// steps from the first.
static double on_track(const double v[3], double s)
{
	return v[0] + s * (v[1] - v[0]) + s * (s - 1) / 2 * ((v[2] - v[1]) - (v[1] - v[0]));
}

CarefulSky careful_sky(const SunTrack &track, double clock)
{
	double s = (clock - first_node) / node_step;
	double ra[3] = {track.node[0].ra, track.node[1].ra, track.node[2].ra};
	// The right ascension runs on across 24 hours.
	for (int i = 1; i < 3; i++)
		if (ra[i] < ra[i - 1] - hours_per_day / 2)
			ra[i] += hours_per_day;
	double decl[3] = {track.node[0].decl, track.node[1].decl, track.node[2].decl};
	double noon, f;
	gst_instant(track, clock, noon, f);
	CarefulSky sky;
	sky.sun.ra = range24(on_track(ra, s));
	sky.sun.decl = on_track(decl, s);
	sky.gst = gst(noon, f, nullptr);
	return sky;
}

void declination_range(const SunTrack &track, double from, double to, double &least,
    double &most)
{
	double decl[3] = {track.node[0].decl, track.node[1].decl, track.node[2].decl};
	double a = on_track(decl, (from - first_node) / node_step);
	double b = on_track(decl, (to - first_node) / node_step);
	least = a < b ? a : b;
	most = a < b ? b : a;
	// The parabola's turn, where its slope d1 + (s - 1/2) d2 is 0.
	double d1 = decl[1] - decl[0], d2 = (decl[2] - decl[1]) - (decl[1] - decl[0]);
	if (d2 == 0)
		return;
	double turn = 0.5 - d1 / d2;
	if (turn * node_step + first_node > from && turn * node_step + first_node < to) {
		double v = on_track(decl, turn);
		least = v < least ? v : least;
		most = v > most ? v : most;
	}
}

Horizontal careful_sun(const SunTrack &track, double clock)
{
	CarefulSky sky = careful_sky(track, clock);
	return horizon_coords(track.observer, sky.sun, sky.gst, nullptr);
}

double hour_angle(const SunTrack &track, double clock)
{
	CarefulSky sky = careful_sky(track, clock);
	return round_the_clock(sky.gst - track.observer.lon / degrees_per_hour - sky.sun.ra);
}

double sine_of_altitude(const SunTrack &track, double clock)
{
	CarefulSky sky = careful_sky(track, clock);
	double h = (sky.gst - track.observer.lon / degrees_per_hour - sky.sun.ra) *
	    degrees_per_hour;
	double sin_decl, cos_decl;
	sincosd(sky.sun.decl, sin_decl, cos_decl);
	return track.sin_lat * sin_decl + track.cos_lat * cos_decl * cosd(h);
}

DayClock day_of_clock(double clock)
{
	if (clock < 0)
		return DayClock{clock + hours_per_day, -1};
	if (clock >= hours_per_day)
		return DayClock{clock - hours_per_day, 1};
	return DayClock{clock, 0};
}

double mean_noon_clock(const Observer &observer)
{
	return mean_noon + observer.lon / degrees_per_hour - zone_hours(observer);
}

double transit_near(const SunTrack &track, double clock)
{
	// The sun's hour angle grows by an hour an hour, within the equation
	// of time's change of under a second an hour.
	for (int i = 0; i < transit_steps; i++)
		clock -= hour_angle(track, clock);
	return clock;
}
