// SPDX-License-Identifier: MIT
// The careful answer: the sun's crossings of the lowered horizon on the
// local date.  The expected moments and azimuths are the ephemeris's
// (PyEphem, the sun's centre 0.835608 degrees below the horizon, no
// atmosphere), within 1.5 minutes and 0.3 degrees: the orbit of 1980 is
// that close to the sky in these years.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "astro/calendar.h"
#include "astro/crossings.h"
#include "run/settings.h"
#include "capture.h"

class CrossingsTest : public testing::Test {
protected:
	void SetUp() override { settings = Settings(); }

	// at: the crossings of a date and place, found without a start.
	Crossings at(double lat, double lon, int16_t tz, int16_t m, int16_t d,
	    int16_t y)
	{
		settings.lat = lat;
		settings.lon = lon;
		settings.tz = tz;
		settings.month = m;
		settings.day = d;
		settings.year = y;
		Crossings c;
		sun_crossings(julian_date(m, d, y), 0, 0, 0, 0, c);
		return c;
	}
};

static const double minutes = 1.5 / 60;	/* hours */
static const double degrees = 0.3;

TEST_F(CrossingsTest, BothEventsWhereTheMethodIsPlainlyOff)
{
	struct Case {
		const char *place;
		double lat, lon;
		int16_t tz, m, d, y;
		double rise, az_rise, set, az_set;	/* the ephemeris's */
	} cases[] = {
		/* the sun comes back: up from 11:34.9 to 12:12.7 */
		{"Tromso", 69.65, -18.96, -1, 1, 15, 2027, 11.582390, 175.68, 12.211899, 184.49},
		/* the setting comes before the rising on the local date */
		{"McMurdo", -77.85, -166.67, -12, 2, 20, 2027, 1.571146, 173.34, 0.703207, 186.12},
		{"Rovaniemi", 66.5, -25.73, -2, 12, 22, 2027, 11.136431, 164.61, 13.379428, 195.40},
		{"Toronto", 43.65997, 79.39492, 5, 12, 3, 1987, 7.548269, 120.37, 16.690569, 239.55},
	};
	for (const Case &k : cases) {
		Crossings c = at(k.lat, k.lon, k.tz, k.m, k.d, k.y);
		EXPECT_TRUE(c.rises && c.sets) << k.place;
		EXPECT_NEAR(c.rise, k.rise, minutes) << k.place;
		EXPECT_NEAR(c.set, k.set, minutes) << k.place;
		EXPECT_NEAR(c.az_rise, k.az_rise, degrees) << k.place;
		EXPECT_NEAR(c.az_set, k.az_set, degrees) << k.place;
	}
}

// Tromso in a zone ten hours behind Greenwich, 17 January 2027: the sun
// rises at 0:04.4 and again at 23:54.4 of the same date, and sets at
// 1:44.7; the first of each kind is the answer.
TEST_F(CrossingsTest, TheFirstOfTwoRisingsOnADate)
{
	Crossings c = at(69.65, -18.96, 10, 1, 17, 2027);
	ASSERT_TRUE(c.rises && c.sets);
	EXPECT_NEAR(c.rise, 0.072960, minutes);
	EXPECT_NEAR(c.set, 1.745000, minutes);
	EXPECT_NEAR(c.az_rise, 168.38, degrees);
}

TEST_F(CrossingsTest, DatesWithoutBothEvents)
{
	/* polar night: the ephemeris's sun never rises */
	Crossings c = at(80, 79.39492, 5, 12, 21, 2027);
	EXPECT_FALSE(c.rises || c.sets || c.up_at_midnight);
	/* midnight sun */
	c = at(70, -20, -1, 6, 21, 2027);
	EXPECT_FALSE(c.rises || c.sets);
	EXPECT_TRUE(c.up_at_midnight);
	/* Tromso, 18 May 2027: it rises at 0:00.7 and then stays up */
	c = at(69.65, -18.96, -1, 5, 18, 2027);
	EXPECT_TRUE(c.rises && !c.sets);
	EXPECT_NEAR(c.rise, 0.011402, minutes);
	EXPECT_NEAR(c.az_rise, 4.74, degrees);
	/* Tromso, 26 July 2027: it sets at 23:17.7 and rises after 24:00 */
	c = at(69.65, -18.96, -1, 7, 26, 2027);
	EXPECT_TRUE(!c.rises && c.sets && c.up_at_midnight);
	EXPECT_NEAR(c.set, 23.294648, minutes);
	EXPECT_NEAR(c.az_set, 352.21, degrees);
}

// From the method's answer, from a start three hours off, and from none,
// the same moments within a second; and never a trace line.
TEST_F(CrossingsTest, StartsAndSearchAgree)
{
	Crossings none = at(43.65997, 79.39492, 5, 12, 3, 1987);
	double jd = julian_date(12, 3, 1987);
	settings.verbose = 1;
	const double lst_midnight = 4.473470;	/* the worked example's */
	const double starts[][2] = {
		{12.025307, 21.198208},	/* the worked example's rise - dt, set + dt */
		{15.025307, 18.198208},	/* three hours off */
		{12.025307, 5.0},	/* the setting's start finds a rising */
	};
	for (const auto &s : starts) {
		Crossings c;
		EXPECT_EQ(printed_by([&] { sun_crossings(jd, 1, lst_midnight, s[0], s[1], c); }), "");
		EXPECT_TRUE(c.rises && c.sets);
		EXPECT_NEAR(c.rise, none.rise, 1.0 / 3600) << s[0];
		EXPECT_NEAR(c.set, none.set, 1.0 / 3600) << s[1];
		EXPECT_NEAR(c.az_rise, none.az_rise, 1e-3);
		EXPECT_NEAR(c.az_set, none.az_set, 1e-3);
	}
}

// A path that only touches the lowered horizon between two steps of the
// search: at 67.39 N, 27.605 E on 21 December 2027 the sun is up for a
// quarter of an hour between 12:00 and 12:15, from 12:01.0 to 12:13.9 by
// the ephemeris.
TEST_F(CrossingsTest, GrazingPathIsFound)
{
	Crossings c = at(67.39, -27.605, -2, 12, 21, 2027);
	ASSERT_TRUE(c.rises && c.sets);
	EXPECT_NEAR(c.rise, 12.017367, minutes);
	EXPECT_NEAR(c.set, 12.231325, minutes);
}

TEST_F(CrossingsTest, ReasonsOfAnEarlyEnd)
{
	settings.month = 12;
	settings.day = 21;
	settings.year = 2027;
	struct Case { Crossings c; const char *why; } cases[] = {
		{{0, 0, 0, 0, 0, 0, 0}, "the sun stays below the horizon all day (polar night)"},
		{{0, 0, 0, 0, 0, 0, 1}, "the sun stays above the horizon all day (midnight sun)"},
		{{1, 0, 3, 0, 90, 0, 0}, "the sun rises but does not set on this date"},
		{{0, 1, 0, 3, 0, 270, 1}, "the sun sets but does not rise on this date"},
	};
	for (const Case &k : cases) {
		testing::internal::CaptureStderr();
		std::string out = stopped_with([&] { stop_uncrossed(k.c); });
		std::string err = testing::internal::GetCapturedStderr();
		EXPECT_EQ(out, "The object is circumpolar\n");
		EXPECT_EQ(err, std::string("dayarc: 12/21/2027: ") + k.why + "\n");
	}
}
