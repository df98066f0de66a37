// SPDX-License-Identifier: MIT
// Dates outside the calendar's ranges, carried through the Julian date:
// the calendar date of a Julian date, and the carry of the settings.
#include <gtest/gtest.h>

#include <string>

#include "astro/calendar.h"
#include "front/carry.h"
#include "run/settings.h"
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
	double first = calendar_jd(1, 1, 1583);
	double last = calendar_jd(12, 31, 3000);
	for (double jd = first; jd <= last; jd += 1) {
		int32_t month, day, year;
		calendar_date(jd, month, day, year);
		ASSERT_EQ(calendar_jd((int16_t)month, (int16_t)day, (int16_t)year), jd) << jd;
	}
}

static std::string carried(int16_t month, int16_t day, int16_t year)
{
	settings = Settings();
	settings.month = month;
	settings.day = day;
	settings.year = year;
	testing::internal::CaptureStderr();
	carry_date();
	std::string err = testing::internal::GetCapturedStderr();
	return std::to_string(settings.month) + "/" + std::to_string(settings.day) + "/" +
	    std::to_string(settings.year) + " " + err;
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
	// Too early for the year's 16 bits: the fields stay, and julian_date
	// refuses their Julian date, the same.
	std::string early = carried(-32768, 1, -32768);
	EXPECT_EQ(early.rfind("-32768/1/-32768 dayarc: warning: -d -32768/1/-32768 is taken as ", 0), 0u)
	    << early;
}

TEST(Carry, PastTheYear32767IsAFault)
{
	settings = Settings();
	settings.month = 32767;
	settings.day = 1;
	settings.year = 32767;
	testing::internal::CaptureStderr();
	std::string out = stopped_with([] { carry_date(); });
	std::string err = testing::internal::GetCapturedStderr();
	EXPECT_EQ(out, "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n");
	EXPECT_NE(err.find("past the year 32767\n"), std::string::npos) << err;
}

TEST(Carry, ClockTimesAreToldNotChanged)
{
	struct Case { int16_t hour, minute, second; const char *warning; } cases[] = {
		{12, 61, 0, "dayarc: warning: -t 12:61:00 is taken as 13:01:00\n"},
		{23, 59, 60, "dayarc: warning: -t 23:59:60 is taken as 0:00:00 of the day after the date\n"},
		{0, 0, -1, "dayarc: warning: -t 0:00:-1 is taken as 23:59:59 of the day before the date\n"},
		{49, 0, 0, "dayarc: warning: -t 49:00:00 is taken as 1:00:00, 2 days after the date\n"},
		{-32768, 0, 0, "dayarc: warning: -t -32768:00:00 is taken as 16:00:00, 1366 days before the date\n"},
		{23, 59, 59, ""}, {0, 0, 0, ""},
	};
	for (const Case &c : cases) {
		settings = Settings();
		settings.hour = c.hour;
		settings.minute = c.minute;
		settings.second = c.second;
		testing::internal::CaptureStderr();
		carry_time();
		EXPECT_EQ(testing::internal::GetCapturedStderr(), c.warning);
		EXPECT_EQ(settings.hour, c.hour);
		EXPECT_EQ(settings.minute, c.minute);
		EXPECT_EQ(settings.second, c.second);
	}
}
