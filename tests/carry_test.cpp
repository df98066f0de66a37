// SPDX-License-Identifier: MIT
// Dates outside the calendar's ranges, carried through the Julian date:
// the calendar date of a Julian date, and the carry of the settings.
#include <gtest/gtest.h>

#include <string>

#include "astro/calendar.h"
#include "cli/carry.h"
#include "run/request.h"
#include "capture.h"

// Julian dates of the calendar's worked dates and the first of the
// Gregorian calendar, 15 October 1582 (2299160.5).
TEST(Carry, CalendarDateOfAJulianDate)
{
	struct Case { double jd; int month, day, year; } cases[] = {
		{2446895.5, 4, 10, 1987}, {2451544.5, 1, 1, 2000}, {2451603.5, 2, 29, 2000},
		{2447526.5, 12, 31, 1988}, {2299160.5, 10, 15, 1582}, {2299297.5, 3, 1, 1583},
		{2451544.9, 1, 1, 2000}, {1721119.5, 3, 1, 0}, {1721118.5, 2, 29, 0},
	};
	for (const Case &c : cases) {
		int32_t month, day, year;
		calendar_date(c.jd, month, day, year);
		EXPECT_EQ(month, c.month) << c.jd;
		EXPECT_EQ(day, c.day) << c.jd;
		EXPECT_EQ(year, c.year) << c.jd;
	}
}

// Every day from 1583 to 3000 goes there and back through the formulas.
TEST(Carry, EveryDayGoesThereAndBack)
{
	double first = calendar_jd(Date{1, 1, 1583});
	double last = calendar_jd(Date{12, 31, 3000});
	for (double jd = first; jd <= last; jd += 1) {
		int32_t month, day, year;
		calendar_date(jd, month, day, year);
		ASSERT_EQ(calendar_jd(Date{(int16_t)month, (int16_t)day, (int16_t)year}), jd) << jd;
	}
}

static std::string carried(int16_t month, int16_t day, int16_t year)
{
	Request settings;
	settings.when.month = month;
	settings.when.day = day;
	settings.when.year = year;
	Memory error_stream;
	Stop stop;
	EXPECT_TRUE(carry_date(settings, error_stream.stream(), stop));
	std::string err = error_stream.text();
	return std::to_string(settings.when.month) + "/" + std::to_string(settings.when.day) + "/" +
	    std::to_string(settings.when.year) + " " + err;
}

TEST(Carry, DatesOutOfRange)
{
	EXPECT_EQ(carried(2, 30, 2027), "3/2/2027 dayarc: warning: -d 2/30/2027 is taken as 3/2/2027\n");
	EXPECT_EQ(carried(1, 0, 1584), "12/31/1583 dayarc: warning: -d 1/0/1584 is taken as 12/31/1583\n");
	// Month 0 counts 30 days before March's day count, 30.6001 x 1, in the
	// year 2027 itself: Julian date 2461373.5, 29 November 2026.
	EXPECT_EQ(carried(0, 1, 2027), "11/29/2026 dayarc: warning: -d 0/1/2027 is taken as 11/29/2026\n");
	EXPECT_EQ(carried(2, 29, 2028), "2/29/2028 ");
	EXPECT_EQ(carried(12, 31, 2027), "12/31/2027 ");
	EXPECT_EQ(carried(2, 29, 1900), "3/1/1900 dayarc: warning: -d 2/29/1900 is taken as 3/1/1900\n");
	EXPECT_EQ(carried(2, 29, 2000), "2/29/2000 ");	/* divisible by 400: a leap year */
	EXPECT_EQ(carried(2, 29, 1600), "2/29/1600 ");
	EXPECT_EQ(carried(2, 29, 2027), "3/1/2027 dayarc: warning: -d 2/29/2027 is taken as 3/1/2027\n");
	// Too early for the year's 16 bits: the fields stay, without a
	// warning, and julian_date refuses their Julian date, the same, as
	// the one thing said.
	EXPECT_EQ(carried(-32768, 1, -32768), "-32768/1/-32768 ");
	EXPECT_EQ(carried(-32768, -32768, -32768), "-32768/-32768/-32768 ");
}

// Written day first: the carry stays, and the warning names the date as
// month/day/year.  Month 21 of 2027 counts 30.6001 x 22 days in the
// formulas: Julian date 2462021.5, 7 September 2028.  Month 31 with day 4
// is no date written day first (April has 30 days): Julian date
// 2462325.5, 8 July 2029.
TEST(Carry, DatesWrittenDayFirst)
{
	EXPECT_EQ(carried(21, 6, 2027), "9/7/2028 dayarc: warning: -d 21/6/2027 is taken as "
	    "9/7/2028; dates are month/day/year: for 21 June write -d 6/21/2027\n");
	EXPECT_EQ(carried(13, 12, 2027).substr(carried(13, 12, 2027).find(';')),
	    "; dates are month/day/year: for 13 December write -d 12/13/2027\n");
	EXPECT_EQ(carried(29, 2, 2028).substr(carried(29, 2, 2028).find(';')),
	    "; dates are month/day/year: for 29 February write -d 2/29/2028\n");
	EXPECT_EQ(carried(31, 4, 2027), "7/8/2029 dayarc: warning: -d 31/4/2027 is taken as 7/8/2029\n");
	// 29 February 2027, month 32, day 13 or 0, a month in range.
	const int16_t plain[][2] = {{29, 2}, {32, 2}, {13, 13}, {14, 0}, {12, 40}};
	for (const auto &date : plain) {
		std::string c = carried(date[0], date[1], 2027);
		EXPECT_NE(c.find(" is taken as "), std::string::npos) << c;
		EXPECT_EQ(c.find("dates are month/day/year"), std::string::npos) << c;
	}
}

TEST(Carry, PastTheYear32767IsAFault)
{
	Request settings;
	settings.when.month = 32767;
	settings.when.day = 1;
	settings.when.year = 32767;
	Memory error_stream;
	Stop stop;
	EXPECT_FALSE(carry_date(settings, error_stream.stream(), stop));
	EXPECT_EQ(error_stream.text(), "");	/* the fault is told once, by the run's top */
	Ending end = ending_of(stop);
	EXPECT_EQ(end.status, 1);
	EXPECT_EQ(end.out, "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n");
	EXPECT_NE(end.err.find("past the year 32767\n"), std::string::npos) << end.err;
}

// Clock times of the date whose fields pass their ranges; those beyond
// the date are faults of the reader (args_test.cpp).
TEST(Carry, ClockTimesAreToldNotChanged)
{
	struct Case { int16_t hour, minute, second; const char *warning; } cases[] = {
		{12, 61, 0, "dayarc: warning: -t 12:61:00 is taken as 13:01:00\n"},
		{23, 59, 60, "dayarc: warning: -t 23:59:60 is taken as 24:00:00, the end of the date\n"},
		{0, 1440, 0, "dayarc: warning: -t 0:1440:00 is taken as 24:00:00, the end of the date\n"},
		{1, 0, -1, "dayarc: warning: -t 1:00:-1 is taken as 0:59:59\n"},
		{1, -60, 0, "dayarc: warning: -t 1:-60:00 is taken as 0:00:00\n"},
		{0, 0, 3599, "dayarc: warning: -t 0:00:3599 is taken as 0:59:59\n"},
		{24, 0, 0, ""}, {23, 59, 59, ""}, {0, 0, 0, ""},
	};
	for (const Case &c : cases) {
		Request settings;
		settings.when.hour = c.hour;
		settings.when.minute = c.minute;
		settings.when.second = c.second;
		Memory error_stream;
		warn_carried_clock(settings, error_stream.stream());
		EXPECT_EQ(error_stream.text(), c.warning);
		EXPECT_EQ(settings.when.hour, c.hour);
		EXPECT_EQ(settings.when.minute, c.minute);
		EXPECT_EQ(settings.when.second, c.second);
	}
}
