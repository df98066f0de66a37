// SPDX-License-Identifier: MIT
// The events of one date, each step with the branches of its own table.
// The expected values are worked by hand from the formulas of each step.
#include <gtest/gtest.h>

#include <string>

#include "astro/events.h"
#include "run/settings.h"
#include "capture.h"

class Events : public testing::Test {
protected:
	void SetUp() override { settings = Settings(); }
};

// A second-day time moves by 24 hours only toward the first day's, and
// only when it lies more than 12 hours from it; a real move of more than
// an hour, as near the poles, is left alone.
TEST_F(Events, InterpolationMovesASecondDayTimeOnlyAcrossTheWrap)
{
	struct Case { double st1, st2, lst_midnight, event; const char *corrected; } cases[] = {
		{10, 10.2, 4, 10.049854591, nullptr},
		{23.9, 0.1, 20, 23.932405484, "st2r corrected from 0.100000 to 24.100000 \n"},
		{0.1, 23.9, 20, 0.065932696, "st2r corrected from 23.900000 to -0.100000 \n"},
		{13, 14.5, 2, 13.685500623, nullptr},	/* 1.5 hours: no wrap */
		{18, 6, 0, 9.026173660, nullptr},	/* exactly 12 hours below */
		{6, 18, 0, 8.991275447, nullptr},	/* exactly 12 hours above */
	};
	settings.verbose = 1;
	for (const Case &c : cases) {
		double event = 0;
		std::string trace = printed_by([&] {
			event = interpolate_event(c.st1, c.st2, c.lst_midnight, "dawn", "st2r");
		});
		EXPECT_NEAR(event, c.event, 1e-8) << c.st1 << " " << c.st2;
		bool corrected = trace.find("corrected") != std::string::npos;
		EXPECT_EQ(corrected, c.corrected != nullptr) << trace;
		if (c.corrected != nullptr) {
			EXPECT_NE(trace.find(c.corrected), std::string::npos) << trace;
		}
	}
	EXPECT_EQ(printed_by([] { interpolate_event(12.088918, 12.172656, 4.473470, "dawn", "st2r"); }),
	    "about 7.615448 hours from midnight to dawn \n"
	    "0.316388 is how far dawn is into the day \n");
}

TEST_F(Events, AzimuthInterpolation)
{
	/* the worked example's two days */
	EXPECT_NEAR(interpolate_azimuth(121.174986, 121.389708), 121.247304, 1e-6);
	EXPECT_NEAR(interpolate_azimuth(238.825014, 238.610292), 238.682652, 1e-6);
}

// The linearised time correction where it holds, the exact one where it is
// more than a minute off, and no answer where the lowered horizon is never
// crossed or only grazed.
TEST_F(Events, HorizonCorrections)
{
	struct Case { double lat, decl_mean, dt, da; } cases[] = {
		{43.65997, -22.064807, 0.090105, 0.933164},	/* linear: 0.03 minute off */
		{66.4, -23.44, 0.708288, 17.196392},		/* exact: linear 1.250972 */
		{65.4, 22.9, 0.437486, 5.144546},		/* exact: linear 0.377180 */
	};
	for (const Case &c : cases) {
		settings.lat = c.lat;
		double dt, da;
		EXPECT_TRUE(horizon_corrections(c.decl_mean, dt, da));
		EXPECT_NEAR(dt, c.dt, 1e-6) << c.lat;
		EXPECT_NEAR(da, c.da, 1e-6) << c.lat;
	}
	settings.verbose = 1;
	settings.lat = 66.4;
	EXPECT_EQ(printed_by([] { double dt, da; horizon_corrections(-23.44, dt, da); }),
	    "Corrections: dt = 0.708288, da = 17.196392 \n");

	struct Stop { double lat, decl_mean; } stops[] = {
		{65.8, 23.44},		/* above the lowered horizon all day */
		{-65.8, -23.44},
		{66.55, -23.44},	/* grazes it: the corrections have no value */
		{90, 10},
	};
	for (const Stop &s : stops) {
		settings.lat = s.lat;
		EXPECT_EQ(printed_by([&] { double dt, da;
		    EXPECT_FALSE(horizon_corrections(s.decl_mean, dt, da)); }), "") << s.lat;
	}
}

TEST_F(Events, LocalSiderealTimeOfMidnight)
{
	settings.tz = 5;
	EXPECT_NEAR(midnight_lst(2447132.5), 4.473470, 1e-6);	/* worked example */
	settings.tz = 4;
	EXPECT_NEAR(midnight_lst(2447132.5), 3.470732, 1e-6);
}
