// SPDX-License-Identifier: MIT
// The sun's apparent place by the solar theory, against the ephemeris.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/apparent_sun.h"
#include "astro/delta_t.h"

// Degrees, in right ascension (15 degrees an hour, not scaled by the
// cosine of the declination) and in declination: the theory's worst over
// 1584 to 3000 is about 0.0047 and 0.0018 (sun_centuries.py measures
// them every year).
static const double within_ra = 0.0052;
static const double within_decl = 0.0021;

TEST(ApparentSun, AgainstTheEphemeris)
{
	// Printed by `tests/sun_centuries.py --table`: PyEphem's apparent
	// geocentric place of each instant, of the true equator and equinox
	// of the date (ephem.Sun(date).g_ra and g_dec; a_ra and a_dec are
	// astrometric, of J2000), twenty instants of UT spread over 1584 to
	// 3000 through the seasons and the hours of the day.
	struct Case { double jd, f, ra, decl; } cases[] = {
		// jd (a noon, UT), f (days since it), ra (hours), decl (degrees):
		// PyEphem 4.1.4, ephem.Sun(date).g_ra, g_dec.
		{2299615.0, 0.0, 19.555638, -21.756988},	// 1584/1/12 12:00:00 UT
		{2327158.0, 0.625, 5.270179, 23.099863},	// 1659/6/11 03:00:00 UT
		{2354335.0, 0.25, 14.794319, -16.176473},	// 1733/11/6 18:00:00 UT
		{2381511.0, 0.875, 0.885108, 5.692209},	// 1808/4/4 09:00:00 UT
		{2408689.0, 0.5, 10.670665, 8.416167},	// 1882/9/1 00:00:00 UT
		{2435866.0, 0.125, 20.655822, -18.416425},	// 1957/1/27 15:00:00 UT
		{2463043.0, 0.75, 6.325512, 23.357648},	// 2031/6/26 06:00:00 UT
		{2490585.0, 0.375, 15.796099, -19.955311},	// 2106/11/21 21:00:00 UT
		{2517397.0, 0.0, 1.808509, 11.169830},	// 2180/4/18 12:00:00 UT
		{2544939.0, 0.625, 11.564799, 2.817192},	// 2255/9/16 03:00:00 UT
		{2571751.0, 0.25, 21.656348, -13.988243},	// 2329/2/11 18:00:00 UT
		{2599293.0, 0.875, 7.357276, 22.067824},	// 2404/7/10 09:00:00 UT
		{2626471.0, 0.5, 16.931724, -22.559347},	// 2478/12/7 00:00:00 UT
		{2653648.0, 0.125, 2.814378, 16.187488},	// 2553/5/4 15:00:00 UT
		{2680824.0, 0.75, 12.469593, -3.031349},	// 2627/10/1 06:00:00 UT
		{2708001.0, 0.375, 22.600144, -8.792108},	// 2702/2/26 21:00:00 UT
		{2735178.0, 0.0, 8.312190, 19.533341},	// 2776/7/24 12:00:00 UT
		{2762721.0, 0.625, 18.006367, -23.326219},	// 2851/12/22 03:00:00 UT
		{2789533.0, 0.25, 3.813342, 19.915668},	// 2925/5/19 18:00:00 UT
		{2817075.0, 0.875, 13.434546, -8.980008},	// 3000/10/16 09:00:00 UT
	};
	for (const Case &c : cases) {
		Equatorial p = apparent_sun(c.jd, c.f);
		double d_ra = std::remainder((p.ra - c.ra) * 15, 360);
		EXPECT_NEAR(d_ra, 0, within_ra) << c.jd << " + " << c.f;
		EXPECT_NEAR(p.decl, c.decl, within_decl) << c.jd << " + " << c.f;
		EXPECT_GE(p.ra, 0);
		EXPECT_LT(p.ra, 24);
	}
}

TEST(ApparentSun, OneInstantHoweverSplit)
{
	// 2027 March 20, 12h UT, as a noon and no fraction, as the midnight
	// before and half a day, and as the noon before and a whole day.
	Equatorial a = apparent_sun(2461485.0, 0.0);
	Equatorial b = apparent_sun(2461484.5, 0.5);
	Equatorial c = apparent_sun(2461484.0, 1.0);
	EXPECT_NEAR(a.ra, b.ra, 1e-9);
	EXPECT_NEAR(a.decl, b.decl, 1e-9);
	EXPECT_NEAR(a.ra, c.ra, 1e-9);
	EXPECT_NEAR(a.decl, c.decl, 1e-9);
}

TEST(ApparentSun, TheSameDigitsFromAnInstant)
{
	// The place of a moment written as a noon and a fraction is that of
	// its instant, to the last bit, as is the longitude and distance.
	const double noons[] = {2299604.0, 2447133.0, 2461485.0, 2817151.0};
	for (double noon : noons)
		for (double f = 0; f < 1; f += 0.0625) {
			Equatorial a = apparent_sun(noon, f);
			Equatorial b = apparent_sun(instant_ut(noon, f));
			ASSERT_EQ(a.ra, b.ra) << noon << " " << f;
			ASSERT_EQ(a.decl, b.decl) << noon << " " << f;
			SunEcliptic e = sun_ecliptic(instant_at(noon + f));
			ASSERT_EQ(sun_ecliptic(noon, f).lambda, e.lambda) << noon << " " << f;
			ASSERT_EQ(sun_ecliptic(noon, f).r, e.r) << noon << " " << f;
		}
}

TEST(ApparentSun, RightAscensionAcrossTheEquinox)
{
	// The March equinox of 2027 is at 20 March, 20:24:32 UT by the
	// ephemeris (ephem.next_equinox, on the apparent longitude of the
	// date): there the place is 0 h and 0 degrees within the tolerance,
	// and from 12 h UT to the next 0 h UT the right ascension runs from
	// just below 24 h to just above 0 h, the declination from south to
	// north.
	Equatorial at = apparent_sun(2461485.0, (8 * 3600 + 24 * 60 + 32) / 86400.0);
	EXPECT_NEAR(std::remainder(at.ra * 15, 360), 0, within_ra);
	EXPECT_NEAR(at.decl, 0, within_decl);
	Equatorial before = apparent_sun(2461485.0, 0.0);
	Equatorial after = apparent_sun(2461485.0, 0.5);
	EXPECT_GT(before.ra, 23.9);
	EXPECT_LT(before.decl, 0);
	EXPECT_LT(after.ra, 0.1);
	EXPECT_GT(after.decl, 0);
}
