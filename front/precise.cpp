// SPDX-License-Identifier: MIT
// --precise: the report's events by the search of moments.
#include "front/precise.h"

#include <cmath>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/degrees.h"
#include "method/events.h"
#include "method/position.h"
#include "astro/search.h"

// The half-width of the bracket about a crossing of the track searched
// first, hours (0.5 s): the track's crossing lies within 0.1 s of its own
// root (a bracket of 0.2 s), and its sun within 1e-5 degrees of the one
// searched, which moves the root by under 0.4 s wherever the altitude
// changes by more than 1.5 arcminutes an hour (everywhere but where the
// sun only just reaches the horizon).  Where the bracket holds no
// crossing, the span about it searched, hours (2 minutes), and the step
// past a crossing found before the next is sought, days (0.1 s, the
// search's bracket).
static const double bracket_hours = 0.5 / 3600.0;
static const double window_hours = 2.0 / 60.0;
static const double past = 0.1 / 86400.0;

// moment_of: the Julian date UT of a clock time of the date's clock.
static double moment_of(const SunDay &day, double clock)
{
	return day.jd + (clock + zone_hours(day.observer)) / hours_per_day;
}

// nearest_crossing: the crossing of the lowered horizon in a direction
// nearest a moment, within a span about it; none where there is none.
static Moment nearest_crossing(const Site &site, Direction direction, double near,
    double span)
{
	Moment nearest = {false, 0};
	Moment m = search_altitude(site, direction, near - span, near + span, -horizon_shift);
	while (m.found) {
		if (!nearest.found || std::fabs(m.jd - near) < std::fabs(nearest.jd - near))
			nearest = m;
		m = search_altitude(site, direction, m.jd + past, near + span, -horizon_shift);
	}
	return nearest;
}

// The bounds on the height f = sin h - sin h0 of the sun's centre above
// the lowered horizon, on the track of a date: its rate, per hour, is at
// most rate_lat cos(lat) + rate_rest (the hour angle grows by under 15.05
// degrees an hour, 0.26267 rad/h, and the declination by under 3e-4
// rad/h, each times a factor of sines and cosines of at most 1; the rest
// is twice the declination's, for the track's parabola), and its
// curvature, per hour squared, at most
// curvature_lat cos(lat) + curvature_rest (astro/search.cpp).  So that no
// crossing lies within |f| / rate of a moment, and a step of the scan
// goes as far as that, never less than least_step hours; a span narrower
// than graze_span hours where the bounds cannot tell whether the path
// crosses is a graze, which the ledger judges.
static const double rate_lat = 0.2627, rate_rest = 0.0006;
static const double curvature_lat = 0.0690, curvature_rest = 0.0005;
static const double least_step = 0.25;
static const double graze_span = 1.0 / 60.0;
// The span beyond a bracket of the track that the sun's own crossing may
// lie in, hours (1 s: the track is within 1e-5 degrees of the sun).
static const double beyond_track = 1.0 / 3600.0;

// DateScan: the crossings that the track of a date brackets from 0:00 to
// 24:00 of its clock, in time order, at most two kept.
//   from, to   each bracket, clock times of the date, hours: the path
//              crosses once within it; at_from and at_to the heights at
//              its ends.
//   rising     whether each is a rising.
//   count      how many the date holds (also beyond two).
//   up         whether the sun's centre is above the lowered horizon at
//              0:00 and at 24:00.
//   unsure     whether a span stayed that the bounds could not judge.
struct DateScan {
	double from[2], to[2];
	double at_from[2], at_to[2];
	bool rising[2];
	int count;
	bool up[2];
	bool unsure;
};

struct Scan {
	const SunTrack *track;
	double sin_sought, rate, curvature;
};

static Scan scan_of(const SunTrack &track)
{
	double cos_lat = std::fabs(track.cos_lat);
	return Scan{&track, sind(-horizon_shift), rate_lat * cos_lat + rate_rest,
	    curvature_lat * cos_lat + curvature_rest};
}

static double height(const Scan &scan, double clock)
{
	return sine_of_altitude(*scan.track, clock) - scan.sin_sought;
}

// judge: the crossings within a..b, whose heights are fa and fb, noted in
// out; halved where the bounds cannot tell.
static void judge(const Scan &scan, double a, double fa, double b, double fb, DateScan &out)
{
	double w = b - a;
	if ((fa > 0) != (fb > 0)) {
		// f' departs from the chord's slope by at most M w: where the
		// slope is steeper, f is monotone and crosses once.
		if (std::fabs(fb - fa) / w > scan.curvature * w) {
			if (out.count < 2) {
				out.from[out.count] = a;
				out.to[out.count] = b;
				out.at_from[out.count] = fa;
				out.at_to[out.count] = fb;
				out.rising[out.count] = fb > 0;
			}
			out.count++;
			return;
		}
	} else {
		double bound = scan.curvature * w * w / 8;
		if (std::fabs(fa) > bound && std::fabs(fb) > bound)
			return;	/* f keeps its sign within */
	}
	if (w < graze_span) {
		out.unsure = true;
		return;
	}
	double m = (a + b) / 2;
	double fm = height(scan, m);
	judge(scan, a, fa, m, fm, out);
	judge(scan, m, fm, b, fb, out);
}

// scan_date: the crossings of the lowered horizon on a track from 0:00 to
// 24:00, each step as long as the height's rate allows.
static DateScan scan_date(const SunTrack &track)
{
	Scan scan = scan_of(track);
	DateScan out = {};
	double t = 0, f = height(scan, t);
	out.up[0] = f > 0;
	while (t < hours_per_day) {
		double reach = std::fabs(f) / scan.rate;
		double next = t + (reach > least_step ? reach : least_step);
		if (next > hours_per_day)
			next = hours_per_day;
		double fn = height(scan, next);
		// Within the reach of the rate no crossing lies.
		if (next - t > reach || (f > 0) != (fn > 0))
			judge(scan, t, f, next, fn, out);
		t = next;
		f = fn;
	}
	out.up[1] = f > 0;
	return out;
}

// placed: an event at a moment, a clock time of the date (below 0 or
// past 24 for the days beside it), with the sun's azimuth then.
static void placed(Crossing &c, double clock, double az)
{
	c.found = true;
	c.clock = clock;
	c.day_offset = 0;
	if (c.clock < 0) {
		c.clock += hours_per_day;
		c.day_offset--;
	} else if (c.clock >= hours_per_day) {
		c.clock -= hours_per_day;
		c.day_offset++;
	}
	c.az = az;
}

// searched: an event placed by the search, nearest a clock time of the
// date within a span about it, hours; false where the span holds none.
static bool searched(const SunDay &day, Crossing &c, Direction direction, double near,
    double span)
{
	Site site = {day.observer.lat, day.observer.lon};
	Moment m = nearest_crossing(site, direction, moment_of(day, near), span / hours_per_day);
	if (!m.found)
		return false;
	placed(c, near + (m.jd - moment_of(day, near)) * hours_per_day, sun_place(site, m.jd).az);
	return true;
}

// Root: the track's crossing within a bracket: its clock time, hours, and
// the height's rate there, per hour (the slope of the last secant).
struct Root {
	double clock, slope;
};

// track_root: the track's crossing within a bracket that holds one, by
// secant steps from its ends (with the heights at them), kept within it:
// the height there is monotone and nearly straight, so that three steps
// come within a millisecond.
static inline constexpr int secant_steps = 3;
static Root track_root(const Scan &scan, double from, double at_from, double to,
    double at_to)
{
	double a = from, fa = at_from, b = to, fb = at_to;
	for (int i = 0; i < secant_steps && fb != fa; i++) {
		double m = b - fb * (b - a) / (fb - fa);
		if (!(m > from && m < to))
			break;
		a = b;
		fa = fb;
		b = m;
		fb = height(scan, b);
	}
	return Root{b, (fb - fa) / (b - a)};
}

// The sun's own crossing is found from the track's by Newton's steps with
// the track's rate: the sun's height departs from the track's by under
// 2e-7 (1e-5 degrees) and its rate by a part in 1e5, so that the first
// step comes within a microsecond of the root, and the second, which
// places the sun there and whose size must be under settled_hours
// (1 ms), shows it.  Else the search of moments finds it.
static inline constexpr int newton_steps = 2;
static const double settled_hours = 0.001 / 3600.0;

// sun_crossing: the sun's own crossing beside the track's, within a
// bracket of the track's clock; false where none is found.
static bool sun_crossing(const SunDay &day, const Scan &scan, Root root, Direction direction,
    double from, double to, Crossing &c)
{
	Site site = {day.observer.lat, day.observer.lon};
	double t = root.clock, step = 0;
	Horizontal at = {};
	for (int i = 0; i < newton_steps && root.slope != 0; i++) {
		at = sun_place(site, moment_of(day, t));
		step = (sind(at.alt) - scan.sin_sought) / root.slope;
		t -= step;
	}
	bool rising = direction == Direction::rising;
	if (root.slope != 0 && (root.slope > 0) == rising && std::fabs(step) < settled_hours &&
	    t > from && t < to) {
		placed(c, t, at.az);
		return true;
	}
	Moment m = search_altitude(site, direction, moment_of(day, from), moment_of(day, to),
	    -horizon_shift);
	if (!m.found)
		return false;
	placed(c, root.clock + (m.jd - moment_of(day, root.clock)) * hours_per_day,
	    sun_place(site, m.jd).az);
	return true;
}

// ledgered: an event of the ledger placed by the search about its track's
// moment.
static void ledgered(const SunDay &day, Crossing &c, Direction direction)
{
	if (!c.found)
		return;
	double near = c.clock + hours_per_day * c.day_offset;
	if (!searched(day, c, direction, near, bracket_hours))
		searched(day, c, direction, near, window_hours);
}

// whole_date: the date's sunrise and sunset from the scan of its track,
// where the date is of one offset, down at both its ends and crossed once
// each way, the rising first: the ledger gives both to the date, as
// nothing else falls on the dates beside it that either could belong to.
// Each is the sun's crossing beside the track's (sun_crossing), within
// the scan's bracket widened by beyond_track.
// False where the date is not so, or the sun's own crossing falls off it.
static bool whole_date(SunDay &day)
{
	if (day.shifted)
		return false;
	DateScan scan = scan_date(day.track);
	if (scan.unsure || scan.up[0] || scan.up[1] || scan.count != 2 || !scan.rising[0])
		return false;
	Scan heights = scan_of(day.track);
	Crossing event[2] = {};
	for (int i = 0; i < 2; i++) {
		Root root = track_root(heights, scan.from[i], scan.at_from[i], scan.to[i],
		    scan.at_to[i]);
		if (!sun_crossing(day, heights, root, i == 0 ? Direction::rising :
		    Direction::setting, scan.from[i] - beyond_track, scan.to[i] + beyond_track,
		    event[i]) || event[i].day_offset != 0)
			return false;
	}
	Crossings &careful = day.careful;
	careful.rise = event[0];
	careful.set = event[1];
	careful.day_before_set = Crossing{};
	careful.up_at_midnight = false;
	return true;
}

void search_events(SunDay &day, const SunDay *previous)
{
	if (day.ledgered || !whole_date(day)) {
		if (!day.ledgered)
			ledger_day(day, previous, true);
		ledgered(day, day.careful.rise, Direction::rising);
		ledgered(day, day.careful.set, Direction::setting);
	}
	day.searched = true;
}

Horizontal searched_position(const SunDay &day, ClockTime clock)
{
	Site site = {day.observer.lat, day.observer.lon};
	return sun_place(site, moment_of(day, frac_hours(clock, nullptr)));
}
