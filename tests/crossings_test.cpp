// SPDX-License-Identifier: MIT
// The careful answer: the sun's crossings of the lowered horizon on the
// local date.  The expected moments and azimuths are the ephemeris's
// (PyEphem, the sun's centre 0.835608 degrees below the horizon, no
// atmosphere), within 1.5 minutes and 0.3 degrees, and over the centuries
// within a minute and 0.2 degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "astro/calendar.h"
#include "method/crossings.h"
#include "method/graze.h"
#include "method/transit.h"

// at: the crossings of a date and place, found without a start.
static Crossings at(double lat, double lon, int tz, int16_t m, int16_t d, int16_t y)
{
	return sun_crossings(sun_track(julian_date(Date{m, d, y}, nullptr),
	    Observer{lat, lon, tz * 60}, nullptr), MethodEvents{}, true);
}

static const double minutes = 1.5 / 60;	/* hours */
static const double degrees = 0.3;

TEST(CrossingsTest, BothEventsWhereTheMethodIsPlainlyOff)
{
	struct Case {
		const char *place;
		double lat, lon;
		int16_t tz, m, d, y;
		double rise, az_rise, set, az_set;	/* the ephemeris's */
	} cases[] = {
		/* the sun comes back: up from 11:34.9 to 12:12.7 */
		{"Tromso", 69.65, -18.96, -1, 1, 15, 2027, 11.582390, 175.68, 12.211899, 184.49},
		/* the setting at 0:42 follows the day before's rising: the
		   date's own is at 0:05.9 on 21 February */
		{"McMurdo", -77.85, -166.67, -12, 2, 20, 2027, 1.571143, 173.34, 0.098582, 195.00},
		{"Rovaniemi", 66.5, -25.73, -2, 12, 22, 2027, 11.136431, 164.61, 13.379428, 195.40},
		{"Toronto", 43.65997, 79.39492, 5, 12, 3, 1987, 7.548269, 120.37, 16.690569, 239.55},
	};
	for (const Case &k : cases) {
		Crossings c = at(k.lat, k.lon, k.tz, k.m, k.d, k.y);
		EXPECT_TRUE(c.rise.found && c.set.found) << k.place;
		EXPECT_NEAR(c.rise.clock, k.rise, minutes) << k.place;
		EXPECT_NEAR(c.set.clock, k.set, minutes) << k.place;
		EXPECT_NEAR(c.rise.az, k.az_rise, degrees) << k.place;
		EXPECT_NEAR(c.set.az, k.az_set, degrees) << k.place;
		EXPECT_EQ(c.rise.day_offset, 0) << k.place;
		EXPECT_EQ(c.set.day_offset, k.set < k.rise ? 1 : 0) << k.place;
	}
}

// Tromso in a zone ten hours behind Greenwich, 17 January 2027: the sun
// rises at 0:04.4 and again at 23:54.4 of the same date, and sets at
// 1:44.7; the first of each kind is the answer.
TEST(CrossingsTest, TheFirstOfTwoRisingsOnADate)
{
	Crossings c = at(69.65, -18.96, 10, 1, 17, 2027);
	ASSERT_TRUE(c.rise.found && c.set.found);
	EXPECT_NEAR(c.rise.clock, 0.072960, minutes);
	EXPECT_NEAR(c.set.clock, 1.745000, minutes);
	EXPECT_NEAR(c.rise.az, 168.38, degrees);
}

TEST(CrossingsTest, DatesWithoutBothEvents)
{
	/* polar night: the ephemeris's sun never rises */
	Crossings c = at(80, 79.39492, 5, 12, 21, 2027);
	EXPECT_FALSE(c.rise.found || c.set.found || c.up_at_midnight);
	EXPECT_EQ(uncrossed(c), polar_night);
	/* midnight sun */
	c = at(70, -20, -1, 6, 21, 2027);
	EXPECT_FALSE(c.rise.found || c.set.found);
	EXPECT_TRUE(c.up_at_midnight);
	EXPECT_EQ(uncrossed(c), midnight_sun);
	/* Tromso, 18 May 2027: it rises at 0:00.7 and then stays up */
	c = at(69.65, -18.96, -1, 5, 18, 2027);
	EXPECT_TRUE(c.rise.found && !c.set.found);
	EXPECT_NEAR(c.rise.clock, 0.011402, minutes);
	EXPECT_NEAR(c.rise.az, 4.74, degrees);
	EXPECT_EQ(uncrossed(c), rises_only);
	/* Tromso, 26 July 2027: it sets at 23:17.7 and rises after 24:00 */
	c = at(69.65, -18.96, -1, 7, 26, 2027);
	EXPECT_TRUE(!c.rise.found && c.set.found && c.up_at_midnight);
	EXPECT_NEAR(c.set.clock, 23.294648, minutes);
	EXPECT_NEAR(c.set.az, 352.21, degrees);
	EXPECT_EQ(uncrossed(c), sets_only);
}

// From the method's answer, from a start three hours off, and from none,
// the same moments within a second.  Started from the method's answer
// within 60 degrees of the equator, the search places the sun a dozen
// times or so, where searching the whole date takes three dozen and more
// (a hundred and more at every step).
TEST(CrossingsTest, StartsAndSearchAgree)
{
	const Observer toronto = {43.65997, 79.39492, 5 * 60};
	Crossings none = at(43.65997, 79.39492, 5, 12, 3, 1987);
	EXPECT_GT(none.placings, 30);
	double jd = julian_date(Date{12, 3, 1987}, nullptr);
	const double lst_midnight = 4.473470;	/* the worked example's */
	struct Start { double rise, set; int most_placings; } starts[] = {
		{12.025307, 21.198208, 24},	/* the worked example's rise - dt, set + dt */
		{15.025307, 18.198208, 200},	/* three hours off */
		{12.025307, 5.0, 200},		/* the setting's start finds a rising */
	};
	for (const Start &s : starts) {
		Crossings c = sun_crossings(sun_track(jd, toronto, nullptr),
		    MethodEvents{true, lst_midnight, s.rise, s.set, 0, 0}, true);
		EXPECT_TRUE(c.rise.found && c.set.found);
		EXPECT_NEAR(c.rise.clock, none.rise.clock, 1.0 / 3600) << s.rise;
		EXPECT_NEAR(c.set.clock, none.set.clock, 1.0 / 3600) << s.set;
		EXPECT_NEAR(c.rise.az, none.rise.az, 1e-3);
		EXPECT_NEAR(c.set.az, none.set.az, 1e-3);
		EXPECT_LE(c.placings, s.most_placings) << s.rise;
	}
}

// A path that only touches the lowered horizon between two steps of the
// search: at 67.39 N, 27.605 E on 21 December 2027 the sun is up for a
// quarter of an hour between 12:00 and 12:15, from 12:01.0 to 12:13.9 by
// the ephemeris.
TEST(CrossingsTest, GrazingPathIsFound)
{
	Crossings c = at(67.39, -27.605, -2, 12, 21, 2027);
	ASSERT_TRUE(c.rise.found && c.set.found);
	EXPECT_NEAR(c.rise.clock, 12.017367, minutes);
	EXPECT_NEAR(c.set.clock, 12.231325, minutes);
}

// The careful answer's sun holds over the centuries: at polar places from
// 1584 to 3000 each event within a minute and 0.2 degrees of the
// ephemeris's (PyEphem, as above), where the orbit of 1980 drifts by up to
// 16 minutes at such places by 2900.
TEST(CrossingsTest, TheSunHoldsOverTheCenturies)
{
	struct Case {
		const char *place;
		double lat, lon;
		int tz;
		int16_t m, d, y;
		double rise, az_rise, set, az_set;	/* the ephemeris's */
	} cases[] = {
		{"Tromso", 69.65, -18.96, -1, 1, 20, 1600, 10.719514, 162.96, 13.160487, 197.24},
		{"McMurdo", -77.85, -166.67, -12, 3, 1, 1700, 4.121244, 135.26, 21.960883, 226.59},
		{"Davis", -69.0, -39.58, -3, 10, 30, 2200, 3.262218, 134.12, 20.973679, 224.96},
		{"Utqiagvik", 71.29, 156.79, 9, 3, 1, 2500, 8.949428, 110.83, 18.371142, 249.66},
		{"Rovaniemi", 66.5, -25.73, -2, 12, 22, 2900, 11.042129, 163.65, 13.422477, 196.35},
		{"Longyearbyen", 78.22, -15.65, -1, 9, 10, 3000, 4.068389, 61.72, 19.699585, 296.94},
		{"Toronto", 43.65997, 79.39492, 5, 6, 21, 1584, 4.579947, 55.60, 20.034563, 304.40},
	};
	for (const Case &k : cases) {
		Crossings c = at(k.lat, k.lon, k.tz, k.m, k.d, k.y);
		ASSERT_TRUE(c.rise.found && c.set.found) << k.place;
		EXPECT_NEAR(c.rise.clock, k.rise, 1.0 / 60) << k.place;
		EXPECT_NEAR(c.set.clock, k.set, 1.0 / 60) << k.place;
		EXPECT_NEAR(c.rise.az, k.az_rise, 0.2) << k.place;
		EXPECT_NEAR(c.set.az, k.az_set, 0.2) << k.place;
	}
}

// A date clear of an altitude is not searched for a near miss: over every
// tenth date of four centuries, latitudes within 60 degrees and altitudes
// that its highest and lowest points come near, the graze is the one the
// passage of the meridian and the points 12 hours from it give.
TEST(CrossingsTest, NearMissesAsTheFullSearchFindsThem)
{
	int near = 0;
	for (int32_t n = 0; n < 146000; n += 10 * 37 + 3) {
		double jd = 2305447.5 + n;	/* 1600-01-01 on */
		for (double lat = -60; lat <= 60; lat += 7.5) {
			SunTrack track = sun_track(jd, Observer{lat, lat * 3, (int)lat * 4}, nullptr);
			Transit t = solar_transit(track);
			double noon = t.clock + 24.0 * t.day_offset;
			double lower = careful_sun(track, noon - 12 >= -1 ? noon - 12 : noon + 12).alt;
			const double altitudes[] = {-0.835608, -6, -18, 6, t.alt, t.alt + 0.009,
			    t.alt - 0.3, t.alt + 0.52, lower, lower - 0.009, lower + 0.4, lower - 0.51};
			// One date's extremes, placed once, serve all its altitudes.
			PathExtremes path = {};
			for (double altitude : altitudes) {
				// The search of graze_of, by hand.
				Graze want = {std::fabs(t.alt - altitude) < near_miss_degrees, true, t.alt};
				for (int k = -1; k <= 1 && !want.near; k += 2) {
					double clock = noon + k * 12.0;
					if (clock < -1 || clock > 25)
						continue;
					double low = careful_sun(track, clock).alt;
					if (std::fabs(low - altitude) < near_miss_degrees)
						want = Graze{true, false, low};
				}
				Graze got = graze_of(track, altitude, path);
				ASSERT_EQ(got.near, want.near) << jd << " " << lat << " " << altitude;
				if (want.near) {
					near++;
					EXPECT_EQ(got.highest, want.highest);
					EXPECT_EQ(got.extreme, want.extreme);
				}
			}
		}
	}
	EXPECT_GT(near, 1000);
}

// The search of a whole date places the sun only at the steps of blocks
// that the bound on the curvature does not show clear of the altitude:
// its crossings are those of placing it at every step, to the bit, near
// the poles, on grazing days and far from them.
TEST(CrossingsTest, TheSameToTheBitAsPlacingEveryStep)
{
	const double lats[] = {0, 43.65997, -33.87, 60, 64.5, 66.3, 67.39, -66.5, 69.65,
	    72.0, 78.22, -77.85, 85.0, 89.9, -89.9};
	const double altitudes[] = {-0.835608, -4, -6, -12, -18, 6, 10, 30, 45, 66.5};
	int lists = 0, crossings = 0, turns = 0;
	for (double lat : lats)
		for (int k = 0; k < 40; k++) {
			double jd = 2461406.5 + 18.25 * k + (k % 4 == 0 ? 0 : lat / 10);
			jd = std::floor(jd) + 0.5;
			SunTrack track = sun_track(jd, Observer{lat, -27.605 + 9.0 * k,
			    (k % 25 - 12) * 60}, nullptr);
			for (double altitude : altitudes) {
				bool up_blocks, up_steps;
				CrossingList blocks = altitude_list(track, altitude, true, up_blocks);
				CrossingList steps = altitude_list(track, altitude, true, up_steps, true);
				ASSERT_EQ(up_blocks, up_steps) << lat << " " << k << " " << altitude;
				ASSERT_EQ(blocks.count, steps.count) << lat << " " << k << " " << altitude;
				for (int i = 0; i < steps.count; i++) {
					EXPECT_EQ(blocks.at[i].clock, steps.at[i].clock) << lat << " " << k;
					EXPECT_EQ(blocks.at[i].az, steps.at[i].az) << lat << " " << k;
					EXPECT_EQ(blocks.rising[i], steps.rising[i]) << lat << " " << k;
				}
				lists++;
				crossings += steps.count;
				turns += steps.count % 2 == 0 && steps.count > 2;
			}
		}
	// Dates with crossings and without, and some of more than two.
	EXPECT_GT(crossings, lists / 2);
	EXPECT_LT(crossings, lists * 2);
	EXPECT_GT(turns, 0);
}
