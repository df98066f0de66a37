// SPDX-License-Identifier: MIT
// Rising and setting at the observer's latitude.
#include <gtest/gtest.h>

#include <string>

#include "method/riseset.h"
#include "capture.h"
#include "stdout_trace.h"


TEST(RisingAndSetting, SiderealTimesAndAzimuthsWithTheirWraps)
{
	struct Case { double ra, decl, lstr, lsts, ar, as; } cases[] = {
		{20, 23.44, 12.37064, 3.62936, 56.6433, 303.3567},   /* both wrap */
		{6, 23.44, 22.37064, 13.62936, 56.6433, 303.3567},   /* neither */
		{12, -23.44, 7.62936, 16.37064, 123.3567, 236.6433}, /* rising */
		{16.577580, -21.993182, 12.088918, 21.066242, 121.174986, 238.825014},
	};
	for (const Case &c : cases) {
		RiseSet r = rise_set(43.65997, Equatorial{c.ra, c.decl}, nullptr);
		EXPECT_TRUE(r.found);
		EXPECT_NEAR(r.lst_rise, c.lstr, 1e-5) << c.ra;
		EXPECT_NEAR(r.lst_set, c.lsts, 1e-5) << c.ra;
		EXPECT_NEAR(r.az_rise, c.ar, 1e-4) << c.ra;
		EXPECT_NEAR(r.az_set, c.as, 1e-4) << c.ra;
	}
	// The worked example's first day, its place rounded as the trace
	// prints it: the azimuths to within a last decimal.
	std::string trace = printed_by([] {
		rise_set(43.65997, Equatorial{16.577580, -21.993182}, stdout_trace());
	});
	EXPECT_EQ(trace.substr(0, 78), "For ra, decl. of 16.577580, -21.993182: \n"
	    "lstr = 12.088918, lsts = 21.066242, \n");
	EXPECT_EQ(trace.substr(78, 16), "ar =   121.17498") << trace;
	EXPECT_NE(trace.find(", as =   238.82501"), std::string::npos) << trace;
}

TEST(RisingAndSetting, EquatorialBodyAndTheExactWrapAt24)
{
	RiseSet r = rise_set(30, Equatorial{5, 0}, nullptr);
	EXPECT_NEAR(r.az_rise, 89.999999988, 1e-9);
	EXPECT_NEAR(r.az_set, 270.000000012, 1e-9);
	EXPECT_NEAR(r.lst_set - 5, 5.9999999992, 1e-9);
	// ra equal to the hour angle gives 24, not 0.
	r = rise_set(30, Equatorial{r.lst_set - 5, 0}, nullptr);
	EXPECT_EQ(r.lst_rise, 24);
}

TEST(RisingAndSetting, CircumpolarBodiesHaveNoAnswer)
{
	/* and no trace line */
	struct Case { double lat, decl; } cases[] = {
		{70, 23}, {70, -23},
		{60, 30},	/* on the boundary, over it by the pi excess */
		{90, 10}, {-90, -1e-6},
	};
	for (const Case &c : cases) {
		EXPECT_EQ(printed_by([&] {
			EXPECT_FALSE(rise_set(c.lat, Equatorial{3, c.decl}, stdout_trace()).found);
		}),
		    "") << c.lat << " " << c.decl;
	}
}
