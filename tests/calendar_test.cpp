// SPDX-License-Identifier: MIT
// Calendar and sidereal time.
#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "run/settings.h"
#include "capture.h"

class Calendar : public testing::Test {
protected:
	void SetUp() override { settings = Settings(); }
};

TEST_F(Calendar, JulianDateOfZeroHoursUniversalTime)
{
	struct Case { int16_t m, d, y; double jd; } cases[] = {
		{4, 10, 1987, 2446895.5}, {1, 1, 2000, 2451544.5},
		{2, 29, 2000, 2451603.5}, {12, 31, 1988, 2447526.5},
		{1, 5, 1988, 2447165.5},
		{1, 0, 1987, 2446795.5}, {12, 31, 1986, 2446795.5},
		{3, 1, 1583, 2299297.5}, {1, 1, 1584, 2299603.5},
		{12, 3, 1987, 2447132.5},
	};
	for (const Case &c : cases)
		EXPECT_EQ(julian_date(c.m, c.d, c.y), c.jd) << c.m << "/" << c.d << "/" << c.y;
	// January 0 counts the days of the year: 1 for 1 January.
	EXPECT_EQ(julian_date(1, 1, 2027) - julian_date(1, 0, 2027), 1);
	EXPECT_EQ(julian_date(2, 29, 2000) - julian_date(1, 0, 2000), 60);
	EXPECT_EQ(julian_date(12, 31, 2000) - julian_date(1, 0, 2000), 366);
}

TEST_F(Calendar, JulianDateTracesTheAdjustedMonthAndYear)
{
	settings.verbose = 1;
	EXPECT_EQ(printed_by([] { julian_date(1, 5, 1988); }),
	    "Julian date for 13/5/1987 is 2447165.500000 \n");
	EXPECT_EQ(printed_by([] { julian_date(1, 0, 1987); }),
	    "Julian date for 13/0/1986 is 2446795.500000 \n");
}

TEST_F(Calendar, JulianDateRefusesAdjustedYearsBefore1583)
{
	settings.verbose = 1;	/* no trace line for a refused date */
	struct Case { int16_t m, d, y; } cases[] = {
		{2, 28, 1583}, {1, 1, 1583}, {12, 31, 1582}, {6, 21, 87},
		/* fields whose Julian date lies before 1 January 1583 */
		{-32768, 1, 1584}, {1, -400, 1584}, {3, -59, 1583},
	};
	for (const Case &c : cases)
		EXPECT_EQ(stopped_with([&] { julian_date(c.m, c.d, c.y); }),
		    "Can't handle dates before 1583\n");
	// 1 January 1583 written as a March day is the first day accepted.
	settings.verbose = 0;
	EXPECT_EQ(julian_date(3, -58, 1583), 2299238.5);
}

TEST_F(Calendar, FracHours)
{
	EXPECT_DOUBLE_EQ(frac_hours(13, 30, 36), 13.51);
	EXPECT_EQ(frac_hours(0, 0, 0), 0);
	settings.verbose = 1;
	EXPECT_EQ(printed_by([] { frac_hours(9, 0, 0); }),
	    "For time 9:0:0 frac hours are: 9.000000 \n");
}

TEST_F(Calendar, GreenwichSiderealTime)
{
	struct Case { double jd, f, gst; } cases[] = {
		{2446895.0, 0.5, 13.179546},	 /* 0h UT, 10 April 1987 */
		{2446896.0, 0.30625, 8.582525},	 /* 19h 21m UT that day */
		{2451545.0, 0.0, 18.697375},	 /* 12h UT 1 January 2000, */
		{2451544.0, 1.0, 18.697375},	 /* from either century */
		{2447132.0, 5.0 / 24 + 0.5, 9.766464},
	};
	for (const Case &c : cases)
		EXPECT_NEAR(gst(c.jd, c.f), c.gst, 5e-7) << c.jd << " " << c.f;
	settings.verbose = 1;
	EXPECT_EQ(printed_by([] { gst(2447133.0, 9.0 / 24 + 5.0 / 24 - 0.5); }),
	    "For jd = 2447133.000000, f = 0.083333, gst = 18.791105 \n");
}

TEST_F(Calendar, GstStaysInTheDayForAnyFractionOfADay)
{
	for (double jd = 2299297.0; jd < 2816787.0; jd += 1013.0)
		for (double f = 0; f <= 1; f += 0.0625) {
			double g = gst(jd, f);
			ASSERT_GE(g, 0) << jd << " " << f;
			ASSERT_LE(g, 24) << jd << " " << f;
		}
}

TEST_F(Calendar, LstToClock)
{
	settings.year = 1987;	/* lon 79.39492 and tz 5 by default */
	struct Case { double lst; int16_t hour, minute; } cases[] = {
		{18.5, 5, 35},	/* c = 5.584496 */
		{0.3, 11, 22},	/* U below 0 raised by 24: c = 11.368662 */
	};
	for (const Case &c : cases) {
		int16_t hour = -1, minute = -1;
		lst_to_clock(c.lst, 2446895.5, hour, minute);
		EXPECT_EQ(hour, c.hour) << c.lst;
		EXPECT_EQ(minute, c.minute) << c.lst;
	}
}

TEST_F(Calendar, LstToClockRefusesTheYear1583)
{
	settings.year = 1583;
	int16_t hour, minute;
	EXPECT_EQ(stopped_with([&] {
		lst_to_clock(12, julian_date(3, 15, 1583), hour, minute);
	}), "Can't handle dates before 1583\n");
}

TEST_F(Calendar, LstToClockReadsWithinTheDayEastAndWest)
{
	// Every sidereal time, longitude and zone gives a reading of 0:00 up
	// to 24:00; the extremes of the 16-bit zone and of the longitude too.
	const double lons[] = {-179.9, -139.69, -60, -0.1, 0, 0.1, 79.39492, 118.24, 180, 1e300, -1.7e308};
	const int16_t zones[] = {-14, -12, -9, -1, 0, 1, 5, 8, 12, 32767, -32768};
	settings.year = 2027;
	double jd = julian_date(1, 15, 2027);
	for (double lon : lons)
		for (int16_t tz : zones)
			for (double lst = 0; lst <= 24; lst += 0.375) {
				settings.lon = lon;
				settings.tz = tz;
				int16_t hour = -1, minute = -1;
				lst_to_clock(lst, jd, hour, minute);
				ASSERT_TRUE((hour >= 0 && hour < 24 && minute >= 0 && minute < 60) ||
				    (hour == 24 && minute == 0))
				    << lon << " " << tz << " " << lst << ": " << hour << ":" << minute;
			}
}

TEST_F(Calendar, LstToClockTurnsSiderealDaysIntoSolarTime)
{
	// The same sidereal time one sidereal day later is 23.93448 solar
	// hours on: moving the zone by 24 hours moves the reading by the
	// difference, 0.06552 hours.
	settings.year = 1987;
	settings.tz = 5;
	int16_t h5, m5, h29, m29;
	lst_to_clock(0.3, 2446895.5, h5, m5);		/* 11:22, as before */
	settings.tz = 29;
	lst_to_clock(0.3, 2446895.5, h29, m29);	/* 11.368662 - 24 + 23.93448 */
	EXPECT_EQ(h5 * 60 + m5, 11 * 60 + 22);
	EXPECT_EQ(h29 * 60 + m29, 11 * 60 + 18);
}

TEST_F(Calendar, JulianDateTakesEveryFieldValue)
{
	// No 16-bit field value overflows an integer step; a January of the
	// least year is refused, not wrapped into the greatest, and the
	// greatest month and year are refused as late, not wrapped.
	EXPECT_EQ(stopped_with([] { julian_date(32767, 1, 2000); }),
	    "Can't handle dates after 3000\n");
	EXPECT_LT(julian_date(-3000, 1, 2000), julian_date(3, 1, 2000));
	EXPECT_EQ(julian_date(3, 32767, 1700) - julian_date(3, 0, 1700), 32767);
	EXPECT_EQ(stopped_with([] { julian_date(3, 1, 32767); }),
	    "Can't handle dates after 3000\n");
	EXPECT_EQ(stopped_with([] { julian_date(1, 1, -32768); }),
	    "Can't handle dates before 1583\n");
}

TEST_F(Calendar, JulianDateRefusesDatesAfter3000)
{
	// 31 December 3000: B = 2 - 30 + 7 = -21, C = 1095750, M = 397, so
	// (31 + 1096126) + 1720994.5.
	EXPECT_EQ(julian_date(12, 31, 3000), 2817151.5);
	settings.verbose = 1;	/* no trace line for a refused date */
	struct Case { int16_t m, d, y; } cases[] = {
		{1, 1, 3001}, {12, 32, 3000}, {13, 1, 3000}, {6, 21, 32767},
	};
	for (const Case &c : cases)
		EXPECT_EQ(stopped_with([&] { julian_date(c.m, c.d, c.y); }),
		    "Can't handle dates after 3000\n") << c.m << "/" << c.d << "/" << c.y;
}
