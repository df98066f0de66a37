// SPDX-License-Identifier: MIT
// dT = TT - UT against its published values.
#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "astro/delta_t.h"

TEST(DeltaT, PublishedValues)
{
	// Seconds at 1 January of the year: from 1600 to 2000 the values
	// measured from the historical record, as the table of Espenak and
	// Meeus gives them (to the second; the polynomials fit it within
	// about a second); at 2500 and 3000 the long-term parabola worked by
	// hand, -20 + 32 u^2 with u = 6.8 and 11.8 centuries after 1820, and
	// at 2100 the parabola less 0.5628 s for each of the 50 years before
	// 2150.
	struct Case { int16_t year; double seconds, within; } cases[] = {
		{1600, 120, 1}, {1650, 50, 1}, {1700, 9, 1}, {1750, 13, 1},
		{1800, 14, 1}, {1850, 7, 1}, {1900, -3, 1}, {1950, 29, 1},
		{2000, 64, 1}, {2100, 202.74, 0.05}, {2500, 1459.68, 0.05},
		{3000, 4435.68, 0.05},
	};
	for (const Case &c : cases)
		EXPECT_NEAR(delta_t(calendar_jd(Date{1, 1, c.year})), c.seconds, c.within)
		    << c.year;
}

TEST(DeltaT, TheFractionOfTheYearCounts)
{
	// 2 July 3000 is 365243 + 182 days after 1 January 2000 (243 leap
	// days in those thousand years), so its decimal year is 2000 +
	// 365425 / 365.2425 = 3000.49967, u = 11.8049967 centuries after
	// 1820, and -20 + 32 u^2 = 4439.454 s, by hand: 3.8 s more than on
	// 1 January.
	EXPECT_NEAR(delta_t(calendar_jd(Date{7, 2, 3000})), 4439.454, 0.002);
}

TEST(DeltaT, AnInstantKeepsItsMomentAndItsDeltaT)
{
	// 2027 March 20, 18h UT: the noon before and a quarter of a day, with
	// dT of the moment itself, however the moment is split.
	Instant a = instant_at(2461485.25);
	EXPECT_EQ(a.jd, 2461485.0);
	EXPECT_EQ(a.f, 0.25);
	EXPECT_EQ(a.dt, delta_t(2461485.25));
	Instant b = instant_ut(2461484.5, 0.75);
	EXPECT_EQ(b.jd, 2461484.5);
	EXPECT_EQ(b.f, 0.75);
	EXPECT_EQ(b.dt, a.dt);
	// The split at the noon loses no digit: the noon and the fraction
	// add up to the moment given, from 1584 to 3000.
	for (double jd = 2299603.5; jd < 2817152.0; jd += 517.123456789) {
		Instant i = instant_at(jd);
		ASSERT_EQ(i.jd + i.f, jd) << jd;
		ASSERT_GE(i.f, 0.0);
		ASSERT_LT(i.f, 1.0);
	}
}
