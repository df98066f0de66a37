// SPDX-License-Identifier: MIT
// The sun's present position from the two days' places and the clock.
#include <gtest/gtest.h>

#include <string>

#include "astro/position.h"
#include "run/settings.h"
#include "capture.h"

class Position : public testing::Test {
protected:
	void SetUp() override { settings = Settings(); }
};

// The mean right ascension across 24 hours, and the universal time counted
// from the noon before it or after it, as the traces of gst and
// horizon_coords show them.
TEST_F(Position, PresentPositionFromTheMeanPlaceAndTheClock)
{
	struct Case { double ra1, ra2; int16_t hour; const char *gst_line, *given; } cases[] = {
		{16.577580, 16.649812, 9, "For jd = 2447133.000000, f = 0.083333,",
		    "Given R. A. = 16.613696, DECL. = -22.064807,"},
		{23.99, 0.01, 6, "For jd = 2447132.000000, f = 0.958333,",
		    "Given R. A. = 24.000000,"},		/* stays 24 */
		{23.9, 0.3, 7, "For jd = 2447132.000000, f = 1.000000,",
		    "Given R. A. = 0.100000,"},		/* day_frac exactly 0.5 */
		{0.3, 0.4, 21, "For jd = 2447133.000000, f = 0.583333,",
		    "Given R. A. = 0.350000,"},		/* next day in universal time */
	};
	settings.verbose = 1;
	settings.tz = 5;
	for (const Case &c : cases) {
		settings.hour = c.hour;
		std::string trace = printed_by([&] {
			double alt, az;
			present_position(2447132.5, c.ra1, c.ra2, -22.064807, alt, az);
		});
		EXPECT_NE(trace.find(c.gst_line), std::string::npos) << trace;
		EXPECT_NE(trace.find(c.given), std::string::npos) << trace;
	}
	settings.verbose = 0;
	settings.hour = 9;
	double alt, az;
	present_position(2447132.5, 16.577580, 16.649812, -22.064807, alt, az);
	EXPECT_NEAR(alt, 11.547778, 1e-6);
	EXPECT_NEAR(az, 136.465810, 1e-6);
}
