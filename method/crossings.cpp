// SPDX-License-Identifier: MIT
// The careful answer.  The method takes the sun's place at 0h UT of two
// days and follows a straight line between them; beyond the polar circles
// an event moves by hours a day and the sun's path may graze the horizon,
// and in zones far from Greenwich 0h UT lies up to a day from the local
// date.  Here the sun is placed at each moment itself, on the track of a
// solar theory that holds for centuries (sun_track), and the moments at
// which its centre stands at an altitude (0.835608 degrees below the
// horizon for sunrise and sunset) are found as the roots of its altitude.
#include "method/crossings.h"

#include <cmath>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/degrees.h"
#include "astro/search.h"
#include "method/riseset.h"

// Every moment is found within a bracket this narrow, hours (0.2 s).
static const double tolerance = 0.2 / seconds_per_hour;
// Steps of the search of the whole date, hours, from an hour before 0:00
// to an hour after 24:00, where an event that belongs to the date may
// fall.  The sun's altitude has at most two turns a day, hours apart, so
// no crossing hides between two steps except at a turn, which is looked
// at on its own.
static const double scan_step = 0.25;
static const double scan_from = -1.0, scan_to = 25.0;
static const int scan_points = 105;	/* (scan_to - scan_from) / scan_step + 1 */
static const int midnight_point = 4;	/* 0:00 */
// The altitude turns at most twice a day, so that at most four crossings
// fall in the 26 hours searched; a path that grazes may add a few.
static const int max_found = most_crossings;
// Half-widths of the brackets tried around a start, hours: the starts are
// within a few minutes of the crossings where they serve.
static const double start_spans[] = {0.1, 1.0};
// Within this latitude an event moves by a few minutes a day at most, so
// that a crossing found after the first hour of the date and before its
// last is the only one of its kind on the date: one in the first hour may
// come again in the last minutes, one in the last may have come in the
// first.
static const double start_latitude = 60.0;
static const double first_hour = 1.0, last_hour = 23.0;
// Golden section, for the turns of the altitude.
static const double golden = 0.6180339887498949;
// Where the cosine of the hour angle of an altitude lies beyond this the
// sun only just reaches the altitude, its crossings move fast from day to
// day, and the date is searched.
static const double grazing_cosine = 0.98;

// Search: what every placing of the sun on the date needs, and the count
// of placings.
struct Search {
	const SunTrack *track;
	double sin_altitude;		/* the sine of the altitude sought */
	bool azimuths;			/* whether the events' azimuths are wanted */
	int placings;
	// Every crossing found from an hour before the date to an hour after
	// it, clock times of the date (below 0, past 24), and whether each is
	// a rising.
	CrossingList found;
};

// height_above_sought: how far the sun stands above the altitude sought at
// a clock time of the date, as a difference of sines, which has the sign
// of the difference of altitudes: the height, in what follows.
static double height_above_sought(Search &search, double clock)
{
	search.placings++;
	return sine_of_altitude(*search.track, clock) - search.sin_altitude;
}

// Bracket: two clock times and the heights at them.
struct Bracket {
	double a, ha;
	double b, hb;
};

// crossing_within: the moment within the bracket at which the height
// changes from that at a to that at b, one above the altitude sought and
// the other not, within the tolerance of it; regula falsi with the
// Illinois step, which halves the height of an end kept twice running so
// that both ends close in.
static double crossing_within(Search &search, Bracket k)
{
	int kept = 0;	/* -1: a was kept last, 1: b was */
	for (int i = 0; i < 200 && k.b - k.a > tolerance; i++) {
		double m = (k.a * k.hb - k.b * k.ha) / (k.hb - k.ha);
		if (!(m > k.a && m < k.b))
			m = (k.a + k.b) / 2;
		double hm = height_above_sought(search, m);
		if ((hm > 0) == (k.hb > 0)) {
			k.b = m;
			k.hb = hm;
			if (kept == -1)
				k.ha = k.ha / 2;
			kept = -1;
		} else {
			k.a = m;
			k.ha = hm;
			if (kept == 1)
				k.hb = k.hb / 2;
			kept = 1;
		}
	}
	return (k.a + k.b) / 2;
}

// at_moment: the event at a moment, with the sun's azimuth then where it
// is wanted, else 0.
static Crossing at_moment(const Search &search, double moment)
{
	double az = search.azimuths ? careful_sun(*search.track, moment).az : 0;
	return Crossing{true, moment, az, 0};
}

// note_crossing: notes the crossing within the bracket.
static void note_crossing(Search &search, Bracket k)
{
	double moment = crossing_within(search, k);
	CrossingList &found = search.found;
	if (found.count < max_found) {
		found.at[found.count] = at_moment(search, moment);
		found.rising[found.count] = k.hb > 0;
		found.count++;
	}
}

// on_its_day: a crossing of the hours next to the date as a clock time of
// its own day.
static Crossing on_its_day(Crossing c)
{
	if (c.found) {
		DayClock d = day_of_clock(c.clock);
		c.clock = d.clock;
		c.day_offset = d.day_offset;
	}
	return c;
}

// pair_events: the date's rising and setting among the crossings found.
// The date's first rising is its sunrise, and the setting that follows it
// its sunset, even in the hour after the date; a date that does not rise
// takes the rising of the hour before it that precedes its first setting.
// A rising whose setting lies beyond that hour keeps the date's first
// setting, as one with no other.
static void pair_events(const Search &search, Crossings &c)
{
	c.rise = crossing_among(search.found, true, 0, hours_per_day, false);
	Crossing first_set = crossing_among(search.found, false, 0, hours_per_day, false);
	if (c.rise.found) {
		Crossing following = crossing_among(search.found, false, c.rise.clock, scan_to,
		    false);
		c.set = on_its_day(following.found ? following : first_set);
	} else if (first_set.found) {
		c.set = first_set;
		c.rise = on_its_day(crossing_among(search.found, true, scan_from, 0, true));
	}
}

// across_turn: a moment within a..b on the other side of the lowered
// horizon from a turn of the height there (a highest point below it for up
// = 0, a lowest above it for up = 1), by golden section; -1e9 where the
// turn stays on its side.
static double across_turn(Search &search, double a, double b, int up)
{
	double sign = up ? -1.0 : 1.0;	/* seek the largest sign x height */
	double x1 = b - golden * (b - a), x2 = a + golden * (b - a);
	double h1 = height_above_sought(search, x1), h2 = height_above_sought(search, x2);
	for (int i = 0; i < 200 && b - a > tolerance; i++) {
		if ((h1 > 0) != (up != 0))
			return x1;
		if ((h2 > 0) != (up != 0))
			return x2;
		if (sign * h1 > sign * h2) {
			b = x2;
			x2 = x1;
			h2 = h1;
			x1 = b - golden * (b - a);
			h1 = height_above_sought(search, x1);
		} else {
			a = x1;
			x1 = x2;
			h1 = h2;
			x2 = a + golden * (b - a);
			h2 = height_above_sought(search, x2);
		}
	}
	return -1e9;
}


// The steps judged together by find_all, and what the bound on the
// curvature leaves out: the track's rates are the sun's within a few per
// cent, well inside the bound's margin for its small terms, and the
// rounding of a placing and of gst's split of the day lie far below it.
static const int block_steps = 8;		/* two hours; 104 steps hold 13 */
static const double block_slack = 1e-9;
static_assert((scan_points - 1) % block_steps == 0, "the steps make whole blocks");

// Samples: the heights of find_all's steps, each placed where it is asked
// for; a step inside a block shown clear keeps the block's side, known
// without placing the sun.
struct Samples {
	double t[scan_points], h[scan_points];
	bool placed[scan_points];
	bool up[scan_points];
	bool clear[scan_points];	/* the step to the next lies in a clear block */
};

// height_at: the height of step i, placed where it was not.
static double height_at(Search &search, Samples &s, int i)
{
	if (!s.placed[i]) {
		s.h[i] = height_above_sought(search, s.t[i]);
		s.placed[i] = true;
		s.up[i] = s.h[i] > 0;
	}
	return s.h[i];
}

// find_all: every crossing of the date and of the hours next to it, in
// steps; whether the sun stands above the altitude sought at 0:00.  A
// block of steps whose ends lie on one side of the altitude, both farther
// from it than the curvature lets the height depart from its chord, keeps
// that side throughout: no crossing lies in it, nor a turn across the
// altitude, and its inner steps are not placed.  Every other step is
// placed, and the answer is that of placing every step, to the bit;
// every_step places them all.
static bool find_all(Search &search, bool every_step = false)
{
	Samples s;
	for (int i = 0; i < scan_points; i++) {
		s.t[i] = scan_from + i * scan_step;
		s.placed[i] = false;
		s.clear[i] = false;
	}
	double curvature = altitude_curvature(search.track->cos_lat);
	double span = block_steps * scan_step;
	double bound = chord_room(curvature, span, block_slack);
	for (int a = 0; a + 1 < scan_points; a += block_steps) {
		int b = a + block_steps < scan_points ? a + block_steps : scan_points - 1;
		double ha = height_at(search, s, a), hb = height_at(search, s, b);
		bool keeps = !every_step && s.up[a] == s.up[b] && std::fabs(ha) > bound &&
		    std::fabs(hb) > bound;
		for (int i = a + 1; i < b; i++) {
			if (keeps)
				s.up[i] = s.up[a];
			else
				height_at(search, s, i);
		}
		for (int i = a; i < b; i++)
			s.clear[i] = keeps;
	}
	bool up_at_midnight = s.up[midnight_point];
	for (int i = 0; i + 1 < scan_points; i++)
		if (s.up[i] != s.up[i + 1])
			note_crossing(search, Bracket{s.t[i], height_at(search, s, i), s.t[i + 1],
			    height_at(search, s, i + 1)});
	for (int i = 1; i + 1 < scan_points; i++) {
		bool up = s.up[i];
		if (s.up[i - 1] != up || s.up[i + 1] != up)
			continue;
		// Within a clear block the height stays on its side: a turn
		// there does not cross the altitude (across_turn finds none).
		if (s.clear[i - 1] && s.clear[i])
			continue;
		double hl = height_at(search, s, i - 1), hm = height_at(search, s, i),
		    hr = height_at(search, s, i + 1);
		bool highest = hm >= hl && hm >= hr;
		bool lowest = hm <= hl && hm <= hr;
		if (up ? !lowest : !highest)
			continue;
		double p = across_turn(search, s.t[i - 1], s.t[i + 1], up);
		if (p < s.t[i - 1])
			continue;
		double hp = height_above_sought(search, p);
		note_crossing(search, Bracket{s.t[i - 1], hl, p, hp});
		note_crossing(search, Bracket{p, hp, s.t[i + 1], hr});
	}
	return up_at_midnight;
}

// scan_date: every crossing of the date and of the hours next to it, and
// the date's events among them (pair_events).
static void scan_date(Search &search, Crossings &c)
{
	c.up_at_midnight = find_all(search);
	c.scanned = true;
	pair_events(search, c);
}


// crossing_near_start: the crossing of one kind near a start, where it is
// surely the first of its kind on the date.
static Crossing crossing_near_start(Search &search, double start, bool rising)
{
	for (double span : start_spans) {
		double a = start - span, b = start + span;
		double ha = height_above_sought(search, a), hb = height_above_sought(search, b);
		if ((ha > 0) != rising && (hb > 0) == rising) {
			double moment = crossing_within(search, Bracket{a, ha, b, hb});
			if (moment >= first_hour && moment < last_hour)
				return at_moment(search, moment);
			return Crossing{};
		}
	}
	return Crossing{};
}

// search_for: a search of the track for an altitude.
static Search search_for(const SunTrack &track, double altitude)
{
	Search search = {};
	search.track = &track;
	search.sin_altitude = sind(altitude);
	return search;
}

// near_starts: the two crossings near their starts, where both are surely
// the first of their kinds on the date and in their order; else none.
static void near_starts(Search &search, Crossings &c, double rise_start,
    double set_start)
{
	c.rise = crossing_near_start(search, rise_start, true);
	c.set = crossing_near_start(search, set_start, false);
	// A setting before the rising may belong to the day before.
	if (!c.rise.found || !c.set.found || c.set.clock < c.rise.clock)
		c = Crossings{};
}

Crossings sun_crossings(const SunTrack &track, const MethodEvents &method,
    bool azimuths)
{
	Search search = search_for(track, -horizon_shift);
	search.azimuths = azimuths;
	Crossings c = {};
	if (method.answered && std::fabs(track.observer.lat) <= start_latitude)
		near_starts(search, c,
		    solar_per_sidereal * range24(method.lst_rise - method.lst_midnight),
		    solar_per_sidereal * range24(method.lst_set - method.lst_midnight));
	if (!c.rise.found)
		scan_date(search, c);
	c.placings = search.placings;
	return c;
}

Crossings altitude_crossings(const SunTrack &track, double altitude, bool scan)
{
	Search search = search_for(track, altitude);
	Crossings c = {};
	// Within 60 degrees of the equator the crossings lie where the hour
	// angle of the altitude, at the day's declination, puts them about
	// the passage of the meridian.
	if (std::fabs(track.observer.lat) <= start_latitude) {
		double transit = transit_near(track, mean_noon_clock(track.observer));
		search.placings += transit_steps;
		double decl = careful_sky(track, transit).sun.decl;
		double cos_h = (search.sin_altitude - track.sin_lat * sind(decl)) /
		    (track.cos_lat * cosd(decl));
		if (std::fabs(cos_h) <= grazing_cosine) {
			double half = solar_per_sidereal * acosd(cos_h) / degrees_per_hour;
			near_starts(search, c, transit - half, transit + half);
		}
	}
	if (!c.rise.found && !scan)
		c.scanned = true;
	else if (!c.rise.found)
		scan_date(search, c);
	c.placings = search.placings;
	return c;
}

CrossingList all_crossings(const SunTrack &track, bool azimuths)
{
	bool up;
	return altitude_list(track, -horizon_shift, azimuths, up);
}

CrossingList altitude_list(const SunTrack &track, double altitude, bool azimuths,
    bool &up_at_midnight, bool every_step)
{
	Search search = search_for(track, altitude);
	search.azimuths = azimuths;
	up_at_midnight = find_all(search, every_step);
	return search.found;
}

Crossing crossing_among(const CrossingList &list, bool rising, double from, double before,
    bool last)
{
	Crossing chosen = {};
	for (int i = 0; i < list.count; i++) {
		const Crossing &c = list.at[i];
		if (list.rising[i] == rising && c.clock >= from && c.clock < before &&
		    (!chosen.found || (last ? c.clock > chosen.clock : c.clock < chosen.clock)))
			chosen = c;
	}
	return chosen;
}

Uncrossed uncrossed(const Crossings &c)
{
	if (c.day_before_set.found)
		return sets_for_day_before;
	if (c.rise.found)
		return rises_only;
	if (c.set.found)
		return sets_only;
	return c.up_at_midnight ? midnight_sun : polar_night;
}
