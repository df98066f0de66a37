// SPDX-License-Identifier: MIT
// The events of one date, each step with the branches of its own table.
// The expected values are worked by hand from the formulas of each step.
#include <gtest/gtest.h>

#include <string>

#include "method/events.h"
#include "capture.h"
#include "stdout_trace.h"

static const EventWords dawn = {"dawn", "st2r"};

// A second-day time moves by 24 hours only toward the first day's, and
// only when it lies more than 12 hours from it; a real move of more than
// an hour, as near the poles, is left alone.
TEST(Events, InterpolationMovesASecondDayTimeOnlyAcrossTheWrap)
{
	struct Case { double st1, st2, lst_midnight, event; const char *corrected; } cases[] = {
		{10, 10.2, 4, 10.049854591, nullptr},
		{23.9, 0.1, 20, 23.932405484, "st2r corrected from 0.100000 to 24.100000 \n"},
		{0.1, 23.9, 20, 0.065932696, "st2r corrected from 23.900000 to -0.100000 \n"},
		{13, 14.5, 2, 13.685500623, nullptr},	/* 1.5 hours: no wrap */
		{18, 6, 0, 9.026173660, nullptr},	/* exactly 12 hours below */
		{6, 18, 0, 8.991275447, nullptr},	/* exactly 12 hours above */
	};
	for (const Case &c : cases) {
		double event = 0;
		std::string trace = printed_by([&] {
			event = interpolate_event(TwoDays{c.st1, c.st2}, c.lst_midnight, dawn,
			    stdout_trace());
		});
		EXPECT_NEAR(event, c.event, 1e-8) << c.st1 << " " << c.st2;
		bool corrected = trace.find("corrected") != std::string::npos;
		EXPECT_EQ(corrected, c.corrected != nullptr) << trace;
		if (c.corrected != nullptr) {
			EXPECT_NE(trace.find(c.corrected), std::string::npos) << trace;
		}
	}
	EXPECT_EQ(printed_by([] { interpolate_event(TwoDays{12.088918, 12.172656}, 4.473470, dawn,
	    stdout_trace()); }),
	    "about 7.615448 hours from midnight to dawn \n"
	    "0.316388 is how far dawn is into the day \n");
}

TEST(Events, AzimuthInterpolation)
{
	/* the worked example's two days */
	EXPECT_NEAR(interpolate_azimuth(TwoDays{121.174986, 121.389708}), 121.247304, 1e-6);
	EXPECT_NEAR(interpolate_azimuth(TwoDays{238.825014, 238.610292}), 238.682652, 1e-6);
}

// The linearised time correction where it holds, the exact one where it is
// more than a minute off, and no answer where the lowered horizon is never
// crossed or only grazed.
TEST(Events, HorizonCorrections)
{
	struct Case { double lat, decl_mean, dt, da; } cases[] = {
		{43.65997, -22.064807, 0.090105, 0.933164},	/* linear: 0.03 minute off */
		{66.4, -23.44, 0.708288, 17.196392},		/* exact: linear 1.250972 */
		{65.4, 22.9, 0.437486, 5.144546},		/* exact: linear 0.377180 */
	};
	for (const Case &c : cases) {
		Corrections k = horizon_corrections(c.lat, c.decl_mean, nullptr);
		EXPECT_TRUE(k.found);
		EXPECT_NEAR(k.dt, c.dt, 1e-6) << c.lat;
		EXPECT_NEAR(k.da, c.da, 1e-6) << c.lat;
	}
	EXPECT_EQ(printed_by([] { horizon_corrections(66.4, -23.44, stdout_trace()); }),
	    "Corrections: dt = 0.708288, da = 17.196392 \n");

	struct Never { double lat, decl_mean; } stops[] = {
		{65.8, 23.44},		/* above the lowered horizon all day */
		{-65.8, -23.44},
		{66.55, -23.44},	/* grazes it: the corrections have no value */
		{90, 10},
	};
	for (const Never &s : stops) {
		EXPECT_EQ(printed_by([&] {
		    EXPECT_FALSE(horizon_corrections(s.lat, s.decl_mean, stdout_trace()).found); }),
		    "") << s.lat;
	}
}

TEST(Events, LocalSiderealTimeOfMidnight)
{
	Observer toronto = {43.65997, 79.39492, 5 * 60};
	EXPECT_NEAR(midnight_lst(2447132.5, toronto, nullptr), 4.473470, 1e-6);	/* worked example */
	toronto.zone_minutes = 4 * 60;
	EXPECT_NEAR(midnight_lst(2447132.5, toronto, nullptr), 3.470732, 1e-6);
}

// The worked example's two days, from the places to the corrected events,
// with every trace line in its order.
TEST(Events, MethodEventsOfTheWorkedExample)
{
	const Observer toronto = {43.65997, 79.39492, 5 * 60};
	SunPlaces sun = {{16.577580, -21.993182}, {16.649812, -22.136431}};
	MethodEvents m;
	std::string trace = printed_by([&] {
		m = method_events(2447132.5, sun, toronto, stdout_trace());
	});
	EXPECT_TRUE(m.answered);
	EXPECT_NEAR(m.lst_midnight, 4.473470, 1e-6);
	EXPECT_NEAR(m.lst_rise, 12.115412 - 0.090105, 2e-6);
	EXPECT_NEAR(m.lst_set, 21.108103 + 0.090105, 2e-6);
	EXPECT_NEAR(m.az_rise, 121.247304 - 0.933164, 2e-6);
	EXPECT_NEAR(m.az_set, 238.682652 + 0.933164, 2e-6);
	const char *order[] = {"For ra, decl. of 16.577580", "For ra, decl. of 16.649812",
	    "For jd = 2447132.000000", "local sidereal time of midnight", "to dawn",
	    "how far dawn", "to sunset", "how far sunset", "Uncorrected rise", "Corrections:"};
	size_t at = 0;
	for (const char *line : order) {
		size_t next = trace.find(line, at);
		ASSERT_NE(next, std::string::npos) << line << " in order in\n" << trace;
		at = next;
	}
	// No answer where the first day's sun is never crossed: the second
	// day is not even tried.
	EXPECT_EQ(printed_by([] {
		EXPECT_FALSE(method_events(2447132.5, SunPlaces{{18, -23}, {18, -23}},
		    Observer{70, 0, 0}, stdout_trace()).answered);
	}), "");
}
