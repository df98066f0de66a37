// SPDX-License-Identifier: MIT
// The sun at moments of universal time.  The expected moments and places
// are the ephemeris's (PyEphem, the sun's centre at a geometric altitude,
// no atmosphere), printed by tests/search_cases.py, within 1 minute and
// 0.1 degrees; on grazing days the search is held to a scan of every
// second of the same sky.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/apparent_sun.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/degrees.h"
#include "astro/search.h"

static const double minute = 1.0 / 1440;	/* days */
static const double second = 1.0 / 86400;
static const double degrees = 0.1;

// round_difference: a - b on the circle, degrees, -180..180.
static double round_difference(double a, double b)
{
	double d = std::fmod(a - b, 360.0);
	return d > 180 ? d - 360 : d < -180 ? d + 360 : d;
}

TEST(SearchTest, CrossingsAgainstTheEphemeris)
{
	struct Case {
		const char *place;
		double lat, lon, start, limit;
		bool rising;
		double altitude, moment;	/* the ephemeris's; 0: none */
	} cases[] = {
		{"Toronto, setting across 0h UT", 43.65997, 79.39492, 2461577.500000, 2461578.500000, false, -0.835608, 2461577.5434279},
		{"Toronto", 43.65997, 79.39492, 2461577.500000, 2461578.500000, true, -0.835608, 2461577.9000218},
		{"Los Angeles, setting across 0h UT", 34.05000, 118.25000, 2461578.000000, 2461579.000000, false, -0.835608, 2461578.6303053},
		{"Sydney", -33.87000, -151.21000, 2461743.000000, 2461744.000000, true, -0.835608, 2461743.2757275},
		{"Quito, civil dawn", -0.18000, 78.47000, 2461484.500000, 2461485.500000, true, -6.000000, 2461484.9565482},
		{"London 1600", 51.50740, 0.12780, 2305526.500000, 2305527.500000, true, -0.835608, 2305526.7521507},
		{"London 1600", 51.50740, 0.12780, 2305526.500000, 2305527.500000, false, -0.835608, 2305527.2598742},
		{"Cape Town 2900", -33.92000, -18.42000, 2780506.500000, 2780507.500000, true, -0.835608, 2780506.7119437},
		{"Cape Town 2900", -33.92000, -18.42000, 2780506.500000, 2780507.500000, false, -0.835608, 2780507.1878387},
		{"Tokyo 2900, 10 degrees", 35.68000, -139.69000, 2780263.500000, 2780264.500000, false, 10.000000, 2780263.7731993},
		{"Tromso, the sun's return", 69.65000, -18.96000, 2461420.500000, 2461421.500000, true, -0.835608, 2461420.9409330},
		{"Tromso, the sun's return", 69.65000, -18.96000, 2461420.500000, 2461421.500000, false, -0.835608, 2461420.9671626},
		{"Longyearbyen, last setting", 78.22000, -15.65000, 2461512.500000, 2461517.500000, false, -0.835608, 2461513.4196084},
		{"McMurdo", -77.85000, -166.67000, 2461456.500000, 2461457.500000, false, -0.835608, 2461457.0041077},
		{"McMurdo 1600", -77.85000, -166.67000, 2305497.500000, 2305498.500000, true, -0.835608, 2305498.0815480},
		{"Alert 2900", 82.50000, 62.30000, 2780322.500000, 2780324.500000, true, -0.835608, 2780323.0993807},
		{"North Pole, the sun's first rising", 90.00000, 0.00000, 2461465.500000, 2461496.500000, true, -0.835608, 2461483.2425106},
		{"Tromso, polar night", 69.65000, -18.96000, 2461760.500000, 2461761.500000, true, -0.835608, 0.0000000},
		{"Svalbard, midnight sun", 78.22000, -15.65000, 2461577.500000, 2461579.500000, false, -0.835608, 0.0000000},
	};
	for (const Case &k : cases) {
		Moment m = search_altitude(Site{k.lat, k.lon},
		    k.rising ? Direction::rising : Direction::setting, k.start, k.limit, k.altitude);
		EXPECT_EQ(m.found, k.moment != 0) << k.place;
		/* at the pole the altitude is the declination, which moves 0.4
		   degrees a day: the ephemeris's topocentric sun, 8.8" lower by
		   parallax, reaches an altitude 9 minutes later */
		double within = k.lat == 90 ? 10 * minute : minute;
		if (m.found && k.moment != 0) {
			EXPECT_NEAR(m.jd, k.moment, within) << k.place << (k.rising ? " rising" : " setting");
		}
	}
}

TEST(SearchTest, TheSpanIsKept)
{
	Site toronto = {43.65997, 79.39492};
	/* the rising of 9:36 UT lies after a limit of 9:00, and before a
	   start of 10:00 the next is the day after's */
	EXPECT_FALSE(search_altitude(toronto, Direction::rising, 2461577.5, 2461577.875,
	    -0.835608).found);
	Moment next = search_altitude(toronto, Direction::rising, 2461577.9166667, 2461579.5,
	    -0.835608);
	ASSERT_TRUE(next.found);
	EXPECT_NEAR(next.jd, 2461577.9000218 + 1, 2 * minute);
	EXPECT_FALSE(search_altitude(toronto, Direction::rising, 2461578.5, 2461577.5,
	    -0.835608).found);
	/* a span without end is none, not a search that never ends */
	EXPECT_FALSE(search_altitude(toronto, Direction::rising, 2461578.5, INFINITY,
	    -0.835608).found);
	EXPECT_FALSE(search_altitude(toronto, Direction::rising, NAN, 2461578.5,
	    -0.835608).found);
}

TEST(SearchTest, TransitsAgainstTheEphemeris)
{
	struct Case {
		const char *place;
		double lat, lon, start, moment;
	} cases[] = {
		{"Toronto", 43.65997, 79.39492, 2461577.500000, 2461578.2218017},
		{"Sydney", -33.87000, -151.21000, 2461743.000000, 2461743.5729724},
		{"London 1600", 51.50740, 0.12780, 2305527.250000, 2305528.0054453},
		{"Cape Town 2900", -33.92000, -18.42000, 2780506.500000, 2780506.9497281},
		{"Tromso", 69.65000, -18.96000, 2461760.500000, 2461760.9458773},
	};
	for (const Case &k : cases) {
		Moment m = next_transit(Site{k.lat, k.lon}, k.start);
		ASSERT_TRUE(m.found) << k.place;
		EXPECT_NEAR(m.jd, k.moment, minute) << k.place;
		/* a second before the passage the next is that one, a second
		   after it the day after's */
		EXPECT_NEAR(next_transit(Site{k.lat, k.lon}, m.jd - second).jd, m.jd, 0.01 * second)
		    << k.place;
		EXPECT_NEAR(next_transit(Site{k.lat, k.lon}, m.jd + second).jd, m.jd + 1,
		    minute) << k.place;
	}
}

TEST(SearchTest, PlacesAgainstTheEphemeris)
{
	struct Case {
		const char *place;
		double lat, lon, jd, alt, az;
	} cases[] = {
		{"Toronto", 43.65997, 79.39492, 2447133.083333, 11.4968, 136.4113},
		{"Tromso at night", 69.65000, -18.96000, 2461421.458333, -41.3688, 1.9764},
		{"Sydney", -33.87000, -151.21000, 2461742.625000, 69.6568, 300.6526},
		{"Quito near the zenith", -0.18000, 78.47000, 2461485.208333, 84.6616, 88.6772},
		{"London 1600", 51.50740, 0.12780, 2305620.000000, 61.9821, 179.3304},
		{"Cape Town 2900", -33.92000, -18.42000, 2780506.895833, 44.3154, 27.3873},
	};
	for (const Case &k : cases) {
		Horizontal h = sun_place(Site{k.lat, k.lon}, k.jd);
		EXPECT_NEAR(h.alt, k.alt, degrees) << k.place;
		EXPECT_NEAR(round_difference(h.az, k.az), 0, degrees) << k.place;
	}
}

// Tromso, 15 January 2027, the sun's first day back: its highest point,
// about -0.77 degrees near 10:54 UT, is sought as an altitude less a
// thousandth and a millionth of a degree, which the sun stands above for
// about 3 minutes and for about 9 seconds.  An hourly scan of the sign
// sees neither; the search must find both crossings of each, and no
// other, where a scan of every second of the same sky finds them.
TEST(SearchTest, NoCrossingMissedOnAGrazingDay)
{
	Site tromso = {69.65, -18.96};
	double from = 2461420.5 + 10.0 / 24, to = from + 2.0 / 24;
	double highest = -90;
	for (double t = from; t < to; t += second)
		highest = std::fmax(highest, sun_place(tromso, t).alt);
	for (double depth : {1e-3, 1e-6}) {
		double sought = highest - depth;
		double rise = 0, set = 0;
		int crossings = 0;
		bool up = sun_place(tromso, from).alt > sought;
		for (double t = from + second; t < to; t += second) {
			bool now = sun_place(tromso, t).alt > sought;
			if (now != up) {
				(now ? rise : set) = t - second / 2;
				crossings++;
			}
			up = now;
		}
		ASSERT_EQ(crossings, 2) << depth;
		ASSERT_LT(set - rise, 0.5 / 24) << depth;
		Moment r = search_altitude(tromso, Direction::rising, from, to, sought);
		Moment s = search_altitude(tromso, Direction::setting, from, to, sought);
		ASSERT_TRUE(r.found && s.found) << depth;
		EXPECT_NEAR(r.jd, rise, second) << depth;
		EXPECT_NEAR(s.jd, set, second) << depth;
		EXPECT_FALSE(search_altitude(tromso, Direction::rising, r.jd + second, to + 0.5,
		    sought).found) << depth;
		/* an altitude the sun just fails to reach is never crossed */
		EXPECT_FALSE(search_altitude(tromso, Direction::rising, from, to,
		    highest + depth).found) << depth;
	}
}

// The search as a plain walk: every whole hour from the start placed,
// each hour that may hold a crossing halved down to 0.1 s with every
// midpoint placed.  The search passes over blocks of hours and estimates
// midpoints where the bound on the curvature tells their side; its answer
// must be this walk's to the bit, on every kind of day.
namespace {

struct Walk {
	Site site;
	double sin_lat, cos_lat, sin_sought, curvature, base;
	bool rising;
};

double walk_height(const Walk &w, double t)
{
	double jd = w.base + t / hours_per_day;
	double noon = std::floor(jd);
	double f = jd - noon;
	Equatorial sun = apparent_sun(noon, f);
	double h = (gst(noon, f, nullptr) - w.site.lon / degrees_per_hour - sun.ra) * degrees_per_hour;
	return (w.sin_lat * sind(sun.decl) + w.cos_lat * cosd(sun.decl) * cosd(h)) - w.sin_sought;
}

double walk_within(const Walk &w, double a, double fa, double b, double fb)
{
	bool up_a = fa > 0, up_b = fb > 0;
	double s = b - a;
	double bound = w.curvature * s * s / 8 + 1e-7;
	if (up_a == up_b && std::fabs(fa) > bound && std::fabs(fb) > bound)
		return -1;
	if (s <= 0.1 / 3600.0)
		return up_a != up_b && up_b == w.rising ? (a + b) / 2 : -1;
	double m = (a + b) / 2, fm = walk_height(w, m);
	double t = walk_within(w, a, fa, m, fm);
	return t >= 0 ? t : walk_within(w, m, fm, b, fb);
}

Moment walk(const Site &site, bool rising, double start, double limit, double altitude)
{
	Walk w{site, sind(site.lat), cosd(site.lat), sind(altitude), 0, start, rising};
	w.curvature = 0.0690 * std::fabs(w.cos_lat) + 0.0005;
	double span = (limit - start) * hours_per_day;
	double a = 0, fa = walk_height(w, a);
	while (a < span) {
		double b = a + 1 < span ? a + 1 : span;
		double fb = walk_height(w, b);
		double t = walk_within(w, a, fa, b, fb);
		if (t >= 0)
			return Moment{true, start + t / hours_per_day};
		a = b;
		fa = fb;
	}
	return Moment{false, 0};
}

}  // namespace

TEST(SearchTest, TheSameToTheBitAsAWalkOfEveryHour)
{
	const double lats[] = {0, 43.65997, -33.87, 60, 64.5, 66.3, 67.2, -66.5, 69.65, 78.22, 89.9};
	const double altitudes[] = {-0.835608, -6, -12, -18, 6, 30, 45};
	int found = 0, runs = 0;
	for (double lat : lats)
		for (double altitude : altitudes)
			for (int k = 0; k < 12; k++) {
				double start = 2461407.5 + 30.5 * k + lat / 100;
				double limit = start + (k % 3 == 0 ? 3.7 : 1.0);
				Site site{lat, -19.0 + 13.0 * k};
				for (bool rising : {true, false}) {
					Moment got = search_altitude(site, rising ? Direction::rising :
					    Direction::setting, start, limit, altitude);
					Moment want = walk(site, rising, start, limit, altitude);
					ASSERT_EQ(got.found, want.found) << lat << " " << altitude << " " << k;
					ASSERT_EQ(got.jd, want.jd) << lat << " " << altitude << " " << k;
					found += got.found;
					runs++;
				}
			}
	// Days with crossings and days without, near the poles.
	EXPECT_GT(found, runs / 2);
	EXPECT_LT(found, runs);
}
