// SPDX-License-Identifier: MIT
// The careful answer.  The method takes the sun's place at 0h UT of two
// days and follows a straight line between them; beyond the polar circles
// an event moves by hours a day and the sun's path may graze the horizon,
// and in zones far from Greenwich 0h UT lies up to a day from the local
// date.  Here the sun is placed at each moment itself, and the moments at
// which its centre stands 0.835608 degrees below the horizon are found as
// the roots of its altitude.
#include "astro/crossings.h"

#include <cmath>
#include <cstdio>

#include "astro/calendar.h"
#include "astro/degrees.h"
#include "astro/events.h"
#include "astro/horizon.h"
#include "astro/riseset.h"
#include "astro/sun.h"
#include "run/settings.h"
#include "run/stop.h"

// Every moment is found within a bracket this narrow, hours (0.2 s).
static const double tolerance = 0.2 / 3600.0;
// Steps of the search of the whole date, hours.  The sun's altitude has
// at most two turns a day, hours apart, so no crossing hides between two
// steps except at a turn, which is looked at on its own.
static const double scan_step = 0.25;
static const int scan_steps = 96;
// Half-widths of the brackets tried around a start, hours: the method is
// within a few minutes where it serves.
static const double start_spans[] = {0.1, 1.0};
// Within this latitude an event moves by a few minutes a day at most, so
// that a crossing found before the last hour of the date is the first of
// its kind on the date.
static const double start_latitude = 60.0;
static const double last_hour = 23.0;
// Golden section, for the turns of the altitude.
static const double golden = 0.6180339887498949;

// split_moment: a clock time on the date as gst takes an instant, a noon
// and the days since it, so that the fraction keeps its digits.
static void split_moment(double jd, double clock, double &noon, double &f)
{
	double x = (clock + zone_hours()) / 24.0 + 0.5;	/* days after jd - 0.5 */
	double whole = std::floor(x);
	noon = (jd - 0.5) + whole;
	f = x - whole;
}

// height: the sun's altitude above the lowered horizon at a clock time on
// the date, degrees, and its azimuth.
static double height(double jd, double clock, double &az)
{
	double noon, f;
	split_moment(jd, clock, noon, f);
	double lambda = solar_longitude_quiet((noon - orbit_epoch) + f);
	double ra, decl, alt;
	ecliptic_to_equatorial_quiet(lambda, ra, decl);
	horizon_coords_quiet(ra, decl, gst_quiet(noon, f), alt, az);
	return alt + horizon_shift;
}

static double height(double jd, double clock)
{
	double az;
	return height(jd, clock, az);
}

// crossing: the moment within a..b at which the height changes from that
// at a (ha) to that at b (hb), one above the lowered horizon and the other
// not, and the azimuth at the last moment tried, within the tolerance of
// it; regula falsi with the Illinois step, which halves the height of an
// end kept twice running so that both ends close in.
static double crossing(double jd, double a, double ha, double b, double hb,
    double &az)
{
	int kept = 0;	/* -1: a was kept last, 1: b was */
	if (!(b - a > tolerance))
		height(jd, (a + b) / 2, az);
	for (int i = 0; i < 200 && b - a > tolerance; i++) {
		double m = (a * hb - b * ha) / (hb - ha);
		if (!(m > a && m < b))
			m = (a + b) / 2;
		double hm = height(jd, m, az);
		if ((hm > 0) == (hb > 0)) {
			b = m;
			hb = hm;
			if (kept == -1)
				ha = ha / 2;
			kept = -1;
		} else {
			a = m;
			ha = hm;
			if (kept == 1)
				hb = hb / 2;
			kept = 1;
		}
	}
	return (a + b) / 2;
}

// note: keeps the crossing within a..b where it is the first of its kind
// on the date.
static void note(Crossings &c, double jd, double a, double ha, double b,
    double hb)
{
	int rising = hb > 0;
	double az, moment = crossing(jd, a, ha, b, hb, az);
	if (!(moment >= 0 && moment < 24))
		return;
	if (rising && (!c.rises || moment < c.rise)) {
		c.rises = 1;
		c.rise = moment;
		c.az_rise = az;
	} else if (!rising && (!c.sets || moment < c.set)) {
		c.sets = 1;
		c.set = moment;
		c.az_set = az;
	}
}

// turn: a moment within a..b on the other side of the lowered horizon
// from a turn of the height there (a highest point below it for up = 0, a
// lowest above it for up = 1), by golden section; -1e9 where the turn
// stays on its side.
static double turn(double jd, double a, double b, int up)
{
	double sign = up ? -1.0 : 1.0;	/* seek the largest sign x height */
	double x1 = b - golden * (b - a), x2 = a + golden * (b - a);
	double h1 = height(jd, x1), h2 = height(jd, x2);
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
			h1 = height(jd, x1);
		} else {
			a = x1;
			x1 = x2;
			h1 = h2;
			x2 = a + golden * (b - a);
			h2 = height(jd, x2);
		}
	}
	return -1e9;
}

// scan: every crossing of the date, in steps, from a step before 0:00 to
// a step after 24:00.
static void scan(double jd, Crossings &c)
{
	double t[scan_steps + 3], h[scan_steps + 3];
	for (int i = 0; i < scan_steps + 3; i++) {
		t[i] = (i - 1) * scan_step;
		h[i] = height(jd, t[i]);
	}
	c.up_at_midnight = h[1] > 0;	/* t[1] is 0:00 */
	for (int i = 0; i + 1 < scan_steps + 3; i++)
		if ((h[i] > 0) != (h[i + 1] > 0))
			note(c, jd, t[i], h[i], t[i + 1], h[i + 1]);
	for (int i = 1; i + 1 < scan_steps + 3; i++) {
		int up = h[i] > 0;
		if ((h[i - 1] > 0) != up || (h[i + 1] > 0) != up)
			continue;
		int highest = h[i] >= h[i - 1] && h[i] >= h[i + 1];
		int lowest = h[i] <= h[i - 1] && h[i] <= h[i + 1];
		if (up ? !lowest : !highest)
			continue;
		double p = turn(jd, t[i - 1], t[i + 1], up);
		if (p < t[i - 1])
			continue;
		double hp = height(jd, p);
		note(c, jd, t[i - 1], h[i - 1], p, hp);
		note(c, jd, p, hp, t[i + 1], h[i + 1]);
	}
}

// start: the crossing of one kind near a start, where it is surely the
// first of its kind on the date.
static int start(double jd, double guess, int rising, double &moment,
    double &az)
{
	for (double span : start_spans) {
		double a = guess - span, b = guess + span;
		double ha = height(jd, a), hb = height(jd, b);
		if ((ha > 0) != rising && (hb > 0) == rising) {
			moment = crossing(jd, a, ha, b, hb, az);
			return moment >= 0 && moment < last_hour;
		}
	}
	return 0;
}

void sun_crossings(double jd, int guessed, double lst_midnight,
    double lst_rise, double lst_set, Crossings &c)
{
	c = Crossings();
	if (guessed && std::fabs(settings.lat) <= start_latitude) {
		c.rises = start(jd, solar_per_sidereal * range24(lst_rise - lst_midnight),
		    1, c.rise, c.az_rise);
		c.sets = start(jd, solar_per_sidereal * range24(lst_set - lst_midnight),
		    0, c.set, c.az_set);
	}
	if (!c.rises || !c.sets) {
		c = Crossings();
		scan(jd, c);
	}
}

void stop_uncrossed(const Crossings &c)
{
	const char *why;
	if (c.rises)
		why = "the sun rises but does not set on this date";
	else if (c.sets)
		why = "the sun sets but does not rise on this date";
	else if (c.up_at_midnight)
		why = "the sun stays above the horizon all day (midnight sun)";
	else
		why = "the sun stays below the horizon all day (polar night)";
	char line[128];
	std::snprintf(line, sizeof line, "%d/%d/%d: %s", settings.month,
	    settings.day, settings.year, why);
	say_why(line);
	stop_circumpolar();
}
