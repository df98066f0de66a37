// SPDX-License-Identifier: MIT
// The sun's position from the fixed orbit.
#include <gtest/gtest.h>

#include "method/sun.h"
#include "capture.h"
#include "stdout_trace.h"


// Checks the sun's position in two stages, days to ecliptic longitude and longitude to equatorial
// place, each with its printed trace. The second test takes up the first's longitudes for days
// 2894 and 2895.
TEST(Sun, LongitudeFromTheOrbit)
{
	struct Case { double days, lambda; } cases[] = {
		{0, 278.7051}, {100, 19.3036}, {-1000, 15.1011},
		{2894, 250.283642}, {2895, 251.297920},
	};
	for (const Case &c : cases) {
		double lambda = solar_longitude(c.days, nullptr);
		EXPECT_NEAR(lambda, c.lambda, 5e-5) << c.days;
		// A negative day count must still land in range: day -1000 lies some 986 degrees back, yet
		// gives 15.1011.
		EXPECT_GE(lambda, 0);
		EXPECT_LE(lambda, 360);
	}
	EXPECT_EQ(printed_by([] { solar_longitude(2894, stdout_trace()); }),
	    "Solar Longitude for 2894.000000 days is 250.283642 \n");
}

TEST(Sun, EquatorialFromEcliptic)
{
	// Right ascension is in hours, 15 degrees to each, so longitude 90 gives 6.
	struct Case { double lon, ra, decl; } cases[] = {
		{0, 0, 0}, {90, 6, 23.441884}, {180, 12, 0}, {270, 18, -23.441884},
		{45, 2.835684, 16.337825}, {250.283642, 16.577580, -21.993182},
	};
	for (const Case &c : cases) {
		Equatorial e = ecliptic_to_equatorial(c.lon, nullptr);
		EXPECT_NEAR(e.ra, c.ra, 1e-6) << c.lon;
		EXPECT_NEAR(e.decl, c.decl, 1e-6) << c.lon;
	}
	// Exact zeros here, where the tolerance above would let a tiny residue pass.
	Equatorial e = ecliptic_to_equatorial(0, nullptr);
	EXPECT_EQ(e.ra, 0);
	EXPECT_EQ(e.decl, 0);
	EXPECT_EQ(printed_by([&] { ecliptic_to_equatorial(251.297920, stdout_trace()); }),
	    "Right ascension, declination for lon 251.297920 is 16.649812, -22.136431 \n");
}
