// SPDX-License-Identifier: MIT
// The printed events: the method's time and azimuth, or the careful ones
// where the method is more than 5 minutes or 1 degree off, each on its
// own, with one trace line for each careful value.  The method's times
// are those of the sidereal-time examples worked by hand: at the default
// place in zone 5 on 3 December 1987, a local sidereal time of 12.025307
// hours is 7:32; on 10 April 1987 in zone 0, 7.885 hours is 23:56.
#include <gtest/gtest.h>

#include <string>

#include "method/day.h"
#include "front/report.h"
#include "capture.h"
#include "stdout_trace.h"

static const char sunrise_format[] = "Sunrise: %2d:%02d%s\t\t";
static const double worked_lst = 12.025307;
static const double seven_32 = 7 + 32 / 60.0;	/* hours */
static const Observer toronto = {43.65997, 79.39492, 5 * 60};

// Rule: the date, the observer and whether the azimuth is printed.
struct Rule {
	Date date = {12, 3, 1987};
	Observer observer = toronto;
	bool with_azimuth = false;
	bool traced = false;
};

// event: the sunrise chosen and printed for the method's answer (none
// where answered is false) and the careful one.
static std::string event(const Rule &rule, bool answered, double lst, double careful,
    double az = 0, double careful_az = 0)
{
	SunDay day = {};
	day.date = rule.date;
	day.observer = rule.observer;
	day.method = MethodEvents{answered, 0, answered ? lst : 0, 0, answered ? az : 0, 0};
	day.careful.rise = Crossing{true, careful, careful_az, 0};
	return printed_by([&] {
		PrintedEvent e = chosen_event(day, sunrise, rule.with_azimuth,
		    rule.traced ? stdout_trace() : nullptr);
		print_event(stdout, sunrise_format, e, "", rule.with_azimuth);
	});
}

TEST(CarefulRule, TheMethodsTimeServesWithinFiveMinutes)
{
	EXPECT_EQ(event(Rule(), true, worked_lst, seven_32 + 4.98 / 60), "Sunrise:  7:32\t\t");
	EXPECT_EQ(event(Rule(), true, worked_lst, seven_32 - 4.98 / 60), "Sunrise:  7:32\t\t");
	EXPECT_EQ(event(Rule(), true, worked_lst, seven_32 + 5.02 / 60), "Sunrise:  7:37\t\t");
	EXPECT_EQ(event(Rule(), true, worked_lst, seven_32 - 5.02 / 60), "Sunrise:  7:27\t\t");
	/* no answer of the method: the careful time, to the nearest minute */
	EXPECT_EQ(event(Rule(), false, 0, 11.5 + 0.51 / 60), "Sunrise: 11:31\t\t");
}

TEST(CarefulRule, DistancesCountRoundTheClock)
{
	Rule greenwich_zone;
	greenwich_zone.date = Date{4, 10, 1987};
	greenwich_zone.observer.zone_minutes = 0;
	const double lst = 7.885;
	EXPECT_EQ(event(greenwich_zone, true, lst, 23 + 56 / 60.0), "Sunrise: 23:56\t\t");
	EXPECT_EQ(event(greenwich_zone, true, lst, 2 / 60.0), "Sunrise:  0:02\t\t");	/* 6 minutes */
	/* 4 minutes round the clock, but 23:56 is no minute of the moment's
	   day: the careful minute serves */
	EXPECT_EQ(event(greenwich_zone, true, lst, 0.0), "Sunrise:  0:00\t\t");
	/* 7.89 hours is 0:00, which for a moment of the date's last minutes
	   is 24:00 of the date, not 0:00 of its start */
	EXPECT_EQ(event(greenwich_zone, true, 7.89, 23 + 58 / 60.0), "Sunrise: 24:00\t\t");
	EXPECT_EQ(event(greenwich_zone, true, 7.89, 0.05), "Sunrise:  0:00\t\t");
}

TEST(CarefulRule, TheMethodsAzimuthServesWithinADegree)
{
	Rule azimuth;
	azimuth.with_azimuth = true;
	struct Case { double az, careful_az; const char *line; } cases[] = {
		{150.0, 150.98, "Azimuth: 150 00'\n"},
		{150.0, 149.02, "Azimuth: 150 00'\n"},
		{150.0, 151.02, "Azimuth: 151 01'\n"},
		{150.0, 151.005, "Azimuth: 151 00'\n"},	/* just over a degree */
		{359.5, 0.3, "Azimuth: 359 30'\n"},	/* 0.8 degrees round the circle */
		{0.5, 358.0, "Azimuth: 358 00'\n"},
	};
	for (const Case &c : cases)
		EXPECT_EQ(event(azimuth, true, worked_lst, seven_32, c.az, c.careful_az),
		    std::string("Sunrise:  7:32\t\t") + c.line) << c.az << " " << c.careful_az;
	/* without the position switch no azimuth is printed or compared */
	EXPECT_EQ(event(Rule(), true, worked_lst, seven_32, 150.0, 170.0), "Sunrise:  7:32\t\t");
}

TEST(CarefulRule, OneTraceLineForEachCarefulValue)
{
	Rule traced;
	traced.with_azimuth = true;
	traced.traced = true;
	EXPECT_EQ(event(traced, true, worked_lst, seven_32, 150.0, 150.5),
	    "Julian date for 13/0/1986 is 2446795.500000 \n"
	    "Sunrise:  7:32\t\tAzimuth: 150 00'\n");
	EXPECT_EQ(event(traced, true, worked_lst, 8.0, 150.0, 160.25),
	    "Julian date for 13/0/1986 is 2446795.500000 \n"
	    "sunrise corrected from 7.533333 to 8.000000 \n"
	    "sunrise azimuth corrected from 150.000000 to 160.250000 \n"
	    "Sunrise:  8:00\t\tAzimuth: 160 15'\n");
	EXPECT_EQ(event(traced, false, 0, 8.0, 0, 160.25),
	    "Julian date for 13/0/1986 is 2446795.500000 \n"
	    "sunrise taken as 8.000000 \n"
	    "sunrise azimuth taken as 160.250000 \n"
	    "Sunrise:  8:00\t\tAzimuth: 160 15'\n");
}
