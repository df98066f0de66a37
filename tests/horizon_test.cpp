// SPDX-License-Identifier: MIT
// Altitude and azimuth at the observer's place.
#include <gtest/gtest.h>

#include <string>

#include "astro/horizon.h"
#include "capture.h"
#include "stdout_trace.h"


TEST(Horizon, MeridianAndAxes)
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
		Horizontal h = horizon_coords(Observer{c.lat, c.lon, 0}, Equatorial{c.ra, c.decl},
		    c.gmt, nullptr);
		EXPECT_NEAR(h.alt, c.alt, 1e-5) << c.ra;
		EXPECT_NEAR(h.az, c.az, 1e-5) << c.ra;
	}
	// The worked example's place and sidereal time as the trace rounds
	// them: the angles to within the rounding.
	std::string trace = printed_by([] {
		horizon_coords(Observer{43.65997, 79.39492, 300}, Equatorial{16.613696, -22.064807},
		    18.791105, stdout_trace());
	});
	EXPECT_EQ(trace.substr(0, 69), "Given R. A. = 16.613696, DECL. = -22.064807, gmt = 18.791105 \n"
	    "alt = 1");
	EXPECT_NE(trace.find("alt = 11.54777"), std::string::npos) << trace;
	EXPECT_NE(trace.find(", az = 136.4658"), std::string::npos) << trace;
}

TEST(Horizon, ZenithHasAltitude90AndAzimuth0)
{
	// Hour angle exactly 0 and declination equal to the latitude: the
	// azimuth's numerator and denominator are both exactly 0.
	Horizontal h = horizon_coords(Observer{20, 360, 0}, Equatorial{5, 20}, 5, nullptr);
	EXPECT_NEAR(h.alt, 90, 1e-6);
	EXPECT_EQ(h.az, 0);
}
