// SPDX-License-Identifier: MIT
// Calendar and sidereal time.
#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "capture.h"
#include "method/position.h"
#include "method/riseset.h"
#include "time/clock.h"
#include "time/days.h"
#include "stdout_trace.h"

// Toronto in its winter zone, as the run's defaults.
static const Observer toronto = {43.65997, 79.39492, 5 * 60};

static double jd_of(int16_t m, int16_t d, int16_t y)
{
	return julian_date(Date{m, d, y}, nullptr);
}

TEST(Calendar, JulianDateOfZeroHoursUniversalTime)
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
		EXPECT_EQ(jd_of(c.m, c.d, c.y), c.jd) << c.m << "/" << c.d << "/" << c.y;
	// January 0 counts the days of the year: 1 for 1 January.
	EXPECT_EQ(jd_of(1, 1, 2027) - jd_of(1, 0, 2027), 1);
	EXPECT_EQ(jd_of(2, 29, 2000) - jd_of(1, 0, 2000), 60);
	EXPECT_EQ(jd_of(12, 31, 2000) - jd_of(1, 0, 2000), 366);
}

TEST(Calendar, CalendarDateIsTheDayCountsDate)
{
	// The Julian day number 2440588 is 1 January 1970 (Meeus, ch. 7);
	// 2000-03-01 is day 11017 of the count, 1583-01-01 day -141349.
	struct Case { double jd; int32_t m, d, y; } cases[] = {
		{2440587.5, 1, 1, 1970}, {2440588.49, 1, 1, 1970}, {2440588.5, 1, 2, 1970},
		{2451604.5, 3, 1, 2000}, {2299238.5, 1, 1, 1583}, {2817151.5, 12, 31, 3000},
		{1721119.5, 3, 1, 0}, {1721059.5, 1, 1, 0}, {0.0, 11, 24, -4713},
	};
	for (const Case &c : cases) {
		int32_t m, d, y;
		calendar_date(c.jd, m, d, y);
		EXPECT_EQ(m * 100 + d, c.m * 100 + c.d) << c.jd;
		EXPECT_EQ(y, c.y) << c.jd;
	}
	// The formulas' Julian date of every date the method serves is the
	// day count's, and each leap day lies where the rule puts it.
	for (int16_t y = 1583; y <= 3000; y++)
		for (int16_t m = 1; m <= 12; m++)
			for (int16_t d = 1; d <= month_length(y, m); d++)
				ASSERT_EQ(calendar_jd(Date{m, d, y}),
				    unix_epoch_jd + (double)days_from_civil(CivilDate{y, m, d}))
				    << m << "/" << d << "/" << y;
	EXPECT_EQ(jd_of(3, 1, 2100) - jd_of(2, 28, 2100), 1);
	EXPECT_EQ(jd_of(3, 1, 2400) - jd_of(2, 28, 2400), 2);
}

TEST(Calendar, FloorDivisionRoundsDownForEveryCount)
{
	// The quotient rounded down and the remainder of the divisor's sign,
	// to the ends of 64 bits (Python's // and % give the same).
	struct Case { int64_t n, d, q, r; } cases[] = {
		{INT64_MIN, 86400, -106751991167301, 30592},
		{INT64_MAX, 86400, 106751991167300, 55807},
		{-1, 7, -1, 6}, {-7, 7, -1, 0}, {-8, 7, -2, 6}, {0, 7, 0, 0}, {6, 7, 0, 6},
		{INT64_MIN, 1, INT64_MIN, 0}, {INT64_MIN + 1, 2, -4611686018427387904, 1},
	};
	for (const Case &c : cases) {
		EXPECT_EQ(floor_div(c.n, c.d), c.q) << c.n << " " << c.d;
		EXPECT_EQ(floor_mod(c.n, c.d), c.r) << c.n << " " << c.d;
	}
}

TEST(Calendar, MinutesSplitIntoTheDayAndItsClock)
{
	// A minute before 0:00 is 23:59 of the day before; 24 hours on is
	// 0:00 of the next day; 3000 minutes are two days and two hours.
	struct Case { int64_t minutes, day; int32_t hour, minute; } cases[] = {
		{0, 0, 0, 0}, {1439, 0, 23, 59}, {1440, 1, 0, 0}, {-1, -1, 23, 59},
		{-1440, -1, 0, 0}, {-1441, -2, 23, 59}, {3000, 2, 2, 0},
		{-4321, -4, 23, 59}, {1000000000, 694444, 10, 40},
	};
	for (const Case &c : cases) {
		DayMinute t = day_minute(c.minutes);
		EXPECT_EQ(t.day, c.day) << c.minutes;
		EXPECT_EQ(t.hour * 100 + t.minute, c.hour * 100 + c.minute) << c.minutes;
	}
}

TEST(Calendar, JulianDateTracesTheAdjustedMonthAndYear)
{
	EXPECT_EQ(printed_by([] { julian_date(Date{1, 5, 1988}, stdout_trace()); }),
	    "Julian date for 13/5/1987 is 2447165.500000 \n");
	EXPECT_EQ(printed_by([] { julian_date(Date{1, 0, 1987}, stdout_trace()); }),
	    "Julian date for 13/0/1986 is 2446795.500000 \n");
}

TEST(Calendar, DateRangeRefusesAdjustedYearsBefore1583)
{
	struct Case { int16_t m, d, y; } cases[] = {
		{2, 28, 1583}, {1, 1, 1583}, {12, 31, 1582}, {6, 21, 87},
		/* fields whose Julian date lies before 1 January 1583 */
		{-32768, 1, 1584}, {1, -400, 1584}, {3, -59, 1583},
		{1, 1, -32768},
	};
	for (const Case &c : cases)
		EXPECT_EQ(date_range(Date{c.m, c.d, c.y}), date_too_early)
		    << c.m << "/" << c.d << "/" << c.y;
	// 1 January 1583 written as a March day is the first day accepted;
	// a date of 1583 after February is in range, but not its January 0.
	EXPECT_EQ(date_range(Date{3, -58, 1583}), date_in_range);
	EXPECT_EQ(jd_of(3, -58, 1583), 2299238.5);
	EXPECT_EQ(date_range(Date{3, 15, 1583}), date_in_range);
	EXPECT_EQ(date_range(Date{1, 0, 1583}), date_too_early);
	EXPECT_EQ(date_range(Date{1, 0, 1584}), date_in_range);
}

TEST(Calendar, FracHours)
{
	EXPECT_DOUBLE_EQ(frac_hours(ClockTime{13, 30, 36}, nullptr), 13.51);
	EXPECT_EQ(frac_hours(ClockTime{0, 0, 0}, nullptr), 0);
	EXPECT_EQ(printed_by([] { frac_hours(ClockTime{9, 0, 0}, stdout_trace()); }),
	    "For time 9:0:0 frac hours are: 9.000000 \n");
}

TEST(Calendar, GreenwichSiderealTime)
{
	struct Case { double jd, f, gst; } cases[] = {
		{2446895.0, 0.5, 13.179546},	 /* 0h UT, 10 April 1987 */
		{2446896.0, 0.30625, 8.582525},	 /* 19h 21m UT that day */
		{2451545.0, 0.0, 18.697375},	 /* 12h UT 1 January 2000, */
		{2451544.0, 1.0, 18.697375},	 /* from either century */
		{2447132.0, 5.0 / 24 + 0.5, 9.766464},
	};
	for (const Case &c : cases)
		EXPECT_NEAR(gst(c.jd, c.f, nullptr), c.gst, 5e-7) << c.jd << " " << c.f;
	EXPECT_EQ(printed_by([] { gst(2447133.0, 9.0 / 24 + 5.0 / 24 - 0.5, stdout_trace()); }),
	    "For jd = 2447133.000000, f = 0.083333, gst = 18.791105 \n");
}

TEST(Calendar, GstStaysInTheDayForAnyFractionOfADay)
{
	for (double jd = 2299297.0; jd < 2816787.0; jd += 1013.0)
		for (double f = 0; f <= 1; f += 0.0625) {
			double g = gst(jd, f, nullptr);
			ASSERT_GE(g, 0) << jd << " " << f;
			ASSERT_LE(g, 24) << jd << " " << f;
		}
}

TEST(Calendar, LstToClock)
{
	struct Case { double lst; int16_t hour, minute; } cases[] = {
		{18.5, 5, 35},	/* c = 5.584496 */
		{0.3, 11, 22},	/* U below 0 raised by 24: c = 11.368662 */
	};
	for (const Case &c : cases) {
		ClockReading r = lst_to_clock(c.lst, Date{4, 10, 1987}, toronto, nullptr);
		EXPECT_EQ(r.hour, c.hour) << c.lst;
		EXPECT_EQ(r.minute, c.minute) << c.lst;
	}
	// The worked example's sunrise, with the trace line of January 0.
	ClockReading r;
	EXPECT_EQ(printed_by([&] {
		r = lst_to_clock(12.115412 - 0.090105, Date{12, 3, 1987}, toronto, stdout_trace());
	}), "Julian date for 13/0/1986 is 2446795.500000 \n");
	EXPECT_EQ(r.hour * 60 + r.minute, 7 * 60 + 32);
}

TEST(Calendar, LstToClockReadsWithinTheDayEastAndWest)
{
	// Every sidereal time, longitude and zone gives a reading of 0:00 up
	// to 24:00; the extremes of the 16-bit zone and of the longitude too.
	const double lons[] = {-179.9, -139.69, -60, -0.1, 0, 0.1, 79.39492, 118.24, 180, 1e300, -1.7e308};
	const int zones[] = {-14, -12, -9, -1, 0, 1, 5, 8, 12, 32767, -32768};
	for (double lon : lons)
		for (int tz : zones)
			for (double lst = 0; lst <= 24; lst += 0.375) {
				Observer o = {0, lon, tz * 60};
				ClockReading r = lst_to_clock(lst, Date{1, 15, 2027}, o, nullptr);
				ASSERT_TRUE((r.hour >= 0 && r.hour < 24 && r.minute >= 0 && r.minute < 60) ||
				    (r.hour == 24 && r.minute == 0))
				    << lon << " " << tz << " " << lst << ": " << r.hour << ":" << r.minute;
			}
}

TEST(Calendar, LstToClockTurnsSiderealDaysIntoSolarTime)
{
	// The same sidereal time one sidereal day later is 23.93448 solar
	// hours on: moving the zone by 24 hours moves the reading by the
	// difference, 0.06552 hours.
	Observer far = toronto;
	far.zone_minutes = 29 * 60;
	ClockReading r5 = lst_to_clock(0.3, Date{4, 10, 1987}, toronto, nullptr); /* 11:22 */
	ClockReading r29 = lst_to_clock(0.3, Date{4, 10, 1987}, far, nullptr);
	EXPECT_EQ(r5.hour * 60 + r5.minute, 11 * 60 + 22);
	EXPECT_EQ(r29.hour * 60 + r29.minute, 11 * 60 + 18);	/* 11.368662 - 24 + 23.93448 */
}

TEST(Calendar, DateRangeTakesEveryFieldValue)
{
	// No 16-bit field value overflows an integer step; a January of the
	// least year is refused, not wrapped into the greatest, and the
	// greatest month and year are refused as late, not wrapped.
	EXPECT_EQ(date_range(Date{32767, 1, 2000}), date_too_late);
	EXPECT_LT(jd_of(-3000, 1, 2000), jd_of(3, 1, 2000));
	EXPECT_EQ(jd_of(3, 32767, 1700) - jd_of(3, 0, 1700), 32767);
	EXPECT_EQ(date_range(Date{3, 1, 32767}), date_too_late);
}

TEST(Calendar, DateRangeRefusesDatesAfter3000)
{
	// 31 December 3000: B = 2 - 30 + 7 = -21, C = 1095750, M = 397, so
	// (31 + 1096126) + 1720994.5.
	EXPECT_EQ(jd_of(12, 31, 3000), 2817151.5);
	EXPECT_EQ(date_range(Date{12, 31, 3000}), date_in_range);
	struct Case { int16_t m, d, y; } cases[] = {
		{1, 1, 3001}, {12, 32, 3000}, {13, 1, 3000}, {6, 21, 32767},
	};
	for (const Case &c : cases)
		EXPECT_EQ(date_range(Date{c.m, c.d, c.y}), date_too_late)
		    << c.m << "/" << c.d << "/" << c.y;
}
