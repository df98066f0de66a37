// SPDX-License-Identifier: MIT
// Altitude and azimuth at the observer's place.
#include <gtest/gtest.h>

#include "astro/horizon.h"
#include "run/settings.h"
#include "capture.h"

class Horizon : public testing::Test {
protected:
	void SetUp() override { settings = Settings(); }
};

TEST_F(Horizon, MeridianAndAxes)
{
	struct Case { double lat, lon, ra, decl, gmt, alt, az; } cases[] = {
		/* on the meridian south of the zenith at the default place */
		{43.65997, 79.39492, 0, 0, 79.39492 / 15, 46.34003, 180},
		/* d exactly 0: due east and due west */
		{0, 0, 6, 0, 0, 0, 90},
		{0, 0, 18, 0, 0, 0, 270},
		/* the worked example */
		{43.65997, 79.39492, 16.613696, -22.064807, 18.791105, 11.547778, 136.465810},
	};
	for (const Case &c : cases) {
		settings.lat = c.lat;
		settings.lon = c.lon;
		double alt, az;
		horizon_coords(c.ra, c.decl, c.gmt, alt, az);
		EXPECT_NEAR(alt, c.alt, 1e-5) << c.ra;
		EXPECT_NEAR(az, c.az, 1e-5) << c.ra;
	}
}

TEST_F(Horizon, ZenithHasAltitude90AndAzimuth0)
{
	// Hour angle exactly 0 and declination equal to the latitude: the
	// azimuth's numerator and denominator are both exactly 0.
	settings.lat = 20;
	settings.lon = 360;
	double alt = 0, az = -1;
	horizon_coords(5, 20, 5, alt, az);
	EXPECT_NEAR(alt, 90, 1e-6);
	EXPECT_EQ(az, 0);
}
