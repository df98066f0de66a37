// SPDX-License-Identifier: MIT
// The sun at moments of universal time; described in search.h.
//
// Why the search of an altitude misses no crossing.  Let
//     f(t) = sin h(t) - sin h0
//          = sin(lat) sin(decl) + cos(lat) cos(decl) cos(H) - sin h0,
// t in hours, H the hour angle and decl the declination, both functions
// of t, h0 the altitude sought.  f has the sign of h - h0.  Its second
// derivative is
//     f'' = - cos(lat) cos(decl) cos(H) H'^2 - cos(lat) cos(decl) sin(H) H''
//           + 2 cos(lat) sin(decl) sin(H) H' decl'
//           - sin(h) decl'^2 + (sin(lat) cos(decl) - cos(lat) sin(decl) cos(H)) decl''
// and every factor of sines and cosines is at most 1 in size (the last
// is the product of two vectors of length at most 1), but the 2 of the
// third term.  The rates, in radians and hours:
//   H'      the earth turns 15.0411 degrees an hour of UT against the
//           stars and the sun's right ascension grows by 0.9 to 1.1
//           degrees a day, never less: H' is within 14.99..15.01
//           degrees an hour, below 15.05 = 0.26267 rad/h, H'^2 < 0.0690;
//   H''     the right ascension's rate changes by under 0.2 degrees a day
//           in a quarter of a year: under 1e-6 rad/h^2;
//   decl'   under 0.41 degrees a day, 2.98e-4 rad/h, so that
//           2 H' decl' < 1.57e-4 and decl'^2 < 1e-7;
//   decl''  under 0.41 degrees a day times 2 pi / 365.25 a day: under
//           3e-7 rad/h^2.  The theory's short terms (the Moon's 0.0018
//           degrees in 29.5 days, nutation) add under 1e-6.
// So |f''| <= M = 0.0690 cos(lat) + 0.0005 per hour squared, the
// constant three times what the small terms sum to.  On an interval
// [a, b] of s hours, f departs from its chord by at most
// M (t - a)(b - t) / 2 <= M s^2 / 8; where f(a) and f(b) have one sign
// and both exceed M s^2 / 8 in size, f keeps that sign on the whole
// interval: no crossing there.  Else the interval is halved and each half
// judged again, down to 0.1 s.  Every crossing is thus found but those of
// a touch that goes past the altitude and back within 0.1 s, by at most
// M s^2 / 8 = 8e-12 in the sine.  delta_t's pieces meet within 0.3 s of
// dynamical time, which moves the sun by under 4e-6 degrees: a step of
// f under 1e-7, added to the bound so that it cannot hide a crossing.
#include "astro/search.h"

#include <cmath>

#include "astro/apparent_sun.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/degrees.h"
#include "astro/delta_t.h"
#include "astro/horizon.h"

// The sampling step, hours, and the narrowest bracket, hours (0.1 s).
static const double sample_step = 1.0;
static const double narrowest = 0.1 / seconds_per_hour;
// The bound on |f''|, per hour squared: curvature_lat cos(lat) +
// curvature_rest (see above), and the step of f that delta_t's joins may
// make.
static const double curvature_lat = 0.0690;
static const double curvature_rest = 0.0005;
static const double joins = 1e-7;
// Newton's steps of next_transit: each shrinks the error by 3.5e-4, from
// under 0.1 h after the first guess.
static const int transit_steps = 4;

// Sky: the sun's place and the sidereal time at a moment.
struct Sky {
	Equatorial sun;
	double gst;	/* hours, 0..24 */
};

// sky_at: the sun (apparent_sun) and gst at a Julian date UT, one instant
// of it for both.
static Sky sky_at(double jd)
{
	Instant i = instant_at(jd);
	return Sky{apparent_sun(i), gst(i, nullptr)};
}

// hour_angle_of: the sun's local hour angle, hours, -12 up to 12, west
// positive.
static double hour_angle_of(const Site &site, const Sky &sky)
{
	double h = std::fmod(sky.gst - site.lon / degrees_per_hour - sky.sun.ra, hours_per_day);
	if (h >= hours_per_day / 2)
		h -= hours_per_day;
	if (h < -hours_per_day / 2)
		h += hours_per_day;
	return h;
}

Horizontal sun_place(const Site &site, double jd)
{
	Sky sky = sky_at(jd);
	return horizon_coords(Observer{site.lat, site.lon, 0}, sky.sun, sky.gst, nullptr);
}

// Scan: what every placing of a search needs.
struct Scan {
	Site site;
	double sin_lat, cos_lat;
	double sin_sought;	/* sin h0 */
	double curvature;	/* M, per hour squared */
	bool rising;
	double base;		/* the Julian date that hours count from */
};

// height: f at t hours after the base.
static double height(const Scan &scan, double t)
{
	Sky sky = sky_at(scan.base + t / hours_per_day);
	double h = (sky.gst - scan.site.lon / degrees_per_hour - sky.sun.ra) * degrees_per_hour;
	double sin_decl, cos_decl;
	sincosd(sky.sun.decl, sin_decl, cos_decl);
	return (scan.sin_lat * sin_decl + scan.cos_lat * cos_decl * cosd(h)) - scan.sin_sought;
}

// Value: f at a moment t, hours, as an interval lo..hi known to hold the
// value that height gives there; exact where height was called (lo = hi
// = the value, NaN included).
struct Value {
	double t, lo, hi;
	bool exact;
};

// What the bound leaves out of an estimate: the rounding of the chord
// and of height's own arithmetic, far below it.
static const double estimate_slack = 1e-9;

static Value exact_value(double t, double f)
{
	return Value{t, f, f, true};
}

// settle: the value height gives, in place of an estimate.
static void settle(const Scan &scan, Value &v)
{
	if (!v.exact)
		v = exact_value(v.t, height(scan, v.t));
}

// is_up: whether height's value exceeds 0, from the interval where it
// tells.
static bool is_up(const Scan &scan, Value &v)
{
	if (v.lo > 0)
		return true;
	if (v.hi <= 0)
		return false;
	settle(scan, v);
	return v.lo > 0;
}

// is_beyond: whether the size of height's value exceeds bound.
static bool is_beyond(const Scan &scan, Value &v, double bound)
{
	if (v.lo > bound || v.hi < -bound)
		return true;
	if (v.lo >= -bound && v.hi <= bound)
		return false;
	settle(scan, v);
	return std::fabs(v.lo) > bound;
}

// first_within: the first crossing in the scan's direction within a..b,
// hours (a.t, b.t); -1 where there is none (a is never below 0).
//   Notes:    the value at a midpoint is first estimated from the chord,
//             within the bound on the curvature; height is called only
//             where a sign or a size that a step turns on is not told by
//             the estimate.  Each step turns the way it would with every
//             value from height, so that the answer is the same to the
//             bit, at a third of the placings.
static double first_within(const Scan &scan, Value &a, Value &b)
{
	double s = b.t - a.t;
	double bound = chord_room(scan.curvature, s, joins);
	bool up_a = is_up(scan, a), up_b = is_up(scan, b);
	if (up_a == up_b && is_beyond(scan, a, bound) && is_beyond(scan, b, bound))
		return -1;	/* f keeps its sign within */
	if (s <= narrowest) {
		if (up_a != up_b && up_b == scan.rising)
			return (a.t + b.t) / 2;
		return -1;
	}
	double reach = bound + estimate_slack;
	Value m{(a.t + b.t) / 2, (a.lo + b.lo) / 2 - reach, (a.hi + b.hi) / 2 + reach, false};
	double t = first_within(scan, a, m);
	return t >= 0 ? t : first_within(scan, m, b);
}

// The samples judged together, a power of two: where f keeps its sign
// over a block by the bound above, none of its hours holds a crossing,
// and only one placing is spent on it.  A block is halved on the hours
// down to a single hour, which first_within then judges as it would in
// a walk of every hour, on the same moments: the answer is the same to
// the bit, only the placings of hours shown clear are saved.
static const double block_samples = 8;

// sample_at: the moment of sample i, hours from the base: i * sample_step,
// or the span's end for the last of n.
static double sample_at(double i, double n, double span)
{
	return i < n ? i * sample_step : span;
}

// first_in_block: the first crossing within the samples i..j (vi and vj
// their values, exact or estimated) of n over the span; -1 where there is
// none.  A sample inside is estimated from the chord as first_within
// estimates a midpoint, and placed only where a step turns on it.
static double first_in_block(const Scan &scan, double i, Value &vi, double j, Value &vj,
    double n, double span)
{
	if (j - i <= 1)
		return first_within(scan, vi, vj);
	double a = vi.t, b = vj.t;
	double s = b - a;
	double bound = chord_room(scan.curvature, s, joins);
	if (is_up(scan, vi) == is_up(scan, vj) && is_beyond(scan, vi, bound) &&
	    is_beyond(scan, vj, bound))
		return -1;	/* f keeps its sign over the block */
	double m = std::floor((i + j) / 2);
	double tm = sample_at(m, n, span);
	// f departs from its chord by at most M (t - a)(b - t) / 2.
	double u = (tm - a) / s;
	double reach = scan.curvature * (tm - a) * (b - tm) / 2 + joins + estimate_slack;
	Value vm{tm, (1 - u) * vi.lo + u * vj.lo - reach, (1 - u) * vi.hi + u * vj.hi + reach,
	    false};
	double t = first_in_block(scan, i, vi, m, vm, n, span);
	return t >= 0 ? t : first_in_block(scan, m, vm, j, vj, n, span);
}

double altitude_curvature(double cos_lat)
{
	return curvature_lat * std::fabs(cos_lat) + curvature_rest;
}

Moment search_altitude(const Site &site, Direction direction, double start,
    double limit, double altitude)
{
	Scan scan;
	scan.site = site;
	scan.sin_lat = sind(site.lat);
	scan.cos_lat = cosd(site.lat);
	scan.sin_sought = sind(altitude);
	scan.curvature = altitude_curvature(scan.cos_lat);
	scan.rising = direction == Direction::rising;
	scan.base = start;
	double span = (limit - start) * hours_per_day;
	if (!(span > 0) || !std::isfinite(span))
		return Moment{false, 0};
	// The samples lie on the whole hours from the start, the last at the
	// span's end; blocks of them are judged first as a whole.
	double samples = std::ceil(span / sample_step);
	double a = 0;
	Value va = exact_value(0, height(scan, 0));
	while (a < samples) {
		double last = a + block_samples < samples ? a + block_samples : samples;
		double tb = sample_at(last, samples, span);
		Value vb = exact_value(tb, height(scan, tb));
		double t = first_in_block(scan, a, va, last, vb, samples, span);
		if (t >= 0)
			return Moment{true, start + t / hours_per_day};
		a = last;
		va = vb;
	}
	return Moment{false, 0};
}

Moment next_transit(const Site &site, double start)
{
	double h = hour_angle_of(site, sky_at(start));
	double jd = start + (h > 0 ? hours_per_day - h : -h) / hours_per_day;
	for (int i = 0; i < transit_steps; i++)
		jd -= hour_angle_of(site, sky_at(jd)) / hours_per_day;
	return Moment{true, jd < start ? start : jd};
}
