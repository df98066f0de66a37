// SPDX-License-Identifier: MIT
// The sun's position from the fixed orbit.
#include <gtest/gtest.h>

#include "astro/sun.h"
#include "run/settings.h"
#include "capture.h"

class Sun : public testing::Test {
protected:
	void SetUp() override { settings = Settings(); }
};

TEST_F(Sun, LongitudeFromTheOrbit)
{
	struct Case { double days, lambda; } cases[] = {
		{0, 278.7051}, {100, 19.3036}, {-1000, 15.1011},
		{2894, 250.283642}, {2895, 251.297920},
	};
	for (const Case &c : cases) {
		double lambda = solar_longitude(c.days);
		EXPECT_NEAR(lambda, c.lambda, 5e-5) << c.days;
		EXPECT_GE(lambda, 0);
		EXPECT_LE(lambda, 360);
	}
	settings.verbose = 1;
	EXPECT_EQ(printed_by([] { solar_longitude(2894); }),
	    "Solar Longitude for 2894.000000 days is 250.283642 \n");
}

TEST_F(Sun, EquatorialFromEcliptic)
{
	struct Case { double lon, ra, decl; } cases[] = {
		{0, 0, 0}, {90, 6, 23.441884}, {180, 12, 0}, {270, 18, -23.441884},
		{45, 2.835684, 16.337825}, {250.283642, 16.577580, -21.993182},
	};
	for (const Case &c : cases) {
		double ra = -1, decl = -99;
		ecliptic_to_equatorial(c.lon, ra, decl);
		EXPECT_NEAR(ra, c.ra, 1e-6) << c.lon;
		EXPECT_NEAR(decl, c.decl, 1e-6) << c.lon;
	}
	double ra = -1, decl = -1;
	ecliptic_to_equatorial(0, ra, decl);
	EXPECT_EQ(ra, 0);
	EXPECT_EQ(decl, 0);
	settings.verbose = 1;
	EXPECT_EQ(printed_by([&] { ecliptic_to_equatorial(251.297920, ra, decl); }),
	    "Right ascension, declination for lon 251.297920 is 16.649812, -22.136431 \n");
}
