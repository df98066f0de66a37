// SPDX-License-Identifier: MIT
// Rising and setting at the observer's latitude.
#include <gtest/gtest.h>

#include "astro/riseset.h"
#include "run/settings.h"
#include "capture.h"

class RiseSet : public testing::Test {
protected:
	void SetUp() override { settings = Settings(); }
};

TEST_F(RiseSet, SiderealTimesAndAzimuthsWithTheirWraps)
{
	struct Case { double ra, decl, lstr, lsts, ar, as; } cases[] = {
		{20, 23.44, 12.37064, 3.62936, 56.6433, 303.3567},   /* both wrap */
		{6, 23.44, 22.37064, 13.62936, 56.6433, 303.3567},   /* neither */
		{12, -23.44, 7.62936, 16.37064, 123.3567, 236.6433}, /* rising */
		{16.577580, -21.993182, 12.088918, 21.066242, 121.174986, 238.825014},
	};
	for (const Case &c : cases) {
		double lstr, lsts, ar, as;
		EXPECT_TRUE(rise_set(c.ra, c.decl, lstr, lsts, ar, as));
		EXPECT_NEAR(lstr, c.lstr, 1e-5) << c.ra;
		EXPECT_NEAR(lsts, c.lsts, 1e-5) << c.ra;
		EXPECT_NEAR(ar, c.ar, 1e-4) << c.ra;
		EXPECT_NEAR(as, c.as, 1e-4) << c.ra;
	}
}

TEST_F(RiseSet, EquatorialBodyAndTheExactWrapAt24)
{
	settings.lat = 30;
	double lstr, lsts, ar, as;
	rise_set(5, 0, lstr, lsts, ar, as);
	EXPECT_NEAR(ar, 89.999999988, 1e-9);
	EXPECT_NEAR(as, 270.000000012, 1e-9);
	EXPECT_NEAR(lsts - 5, 5.9999999992, 1e-9);
	// ra equal to the hour angle gives 24, not 0.
	rise_set(lsts - 5, 0, lstr, lsts, ar, as);
	EXPECT_EQ(lstr, 24);
}

TEST_F(RiseSet, CircumpolarBodiesHaveNoAnswer)
{
	settings.verbose = 1;	/* and no trace line */
	struct Case { double lat, decl; } cases[] = {
		{70, 23}, {70, -23},
		{60, 30},	/* on the boundary, over it by the pi excess */
		{90, 10}, {-90, -1e-6},
	};
	for (const Case &c : cases) {
		settings.lat = c.lat;
		double lstr, lsts, ar, as;
		EXPECT_EQ(printed_by([&] { EXPECT_FALSE(rise_set(3, c.decl, lstr, lsts, ar, as)); }),
		    "") << c.lat << " " << c.decl;
	}
}
