// SPDX-License-Identifier: MIT
// The sun's present position from the two days' places and the clock.
#include <gtest/gtest.h>

#include <string>

#include "method/position.h"
#include "capture.h"
#include "stdout_trace.h"


// The mean right ascension across 24 hours, and the universal time counted
// from the noon before it or after it, as the traces of gst and
// horizon_coords show them.
TEST(Position, PresentPositionFromTheMeanPlaceAndTheClock)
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
	const Observer toronto = {43.65997, 79.39492, 5 * 60};
	for (const Case &c : cases) {
		SunPlaces sun = {{c.ra1, -22.064807}, {c.ra2, -22.064807}};
		std::string trace = printed_by([&] {
			present_position(2447132.5, sun, ClockTime{c.hour, 0, 0}, toronto,
			    stdout_trace());
		});
		EXPECT_NE(trace.find(c.gst_line), std::string::npos) << trace;
		EXPECT_NE(trace.find(c.given), std::string::npos) << trace;
	}
	SunPlaces sun = {{16.577580, -22.064807}, {16.649812, -22.064807}};
	Horizontal h = present_position(2447132.5, sun, ClockTime{9, 0, 0}, toronto, nullptr);
	EXPECT_NEAR(h.alt, 11.547778, 1e-6);
	EXPECT_NEAR(h.az, 136.465810, 1e-6);
}
