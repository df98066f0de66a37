// SPDX-License-Identifier: MIT
// The almanac's events through astro: the twilights' dawns and dusks and
// solar noon against the ephemeris, and the day's length by hand.
//
// The expected values are PyEphem 4.1's (Debian python3-ephem), made once
// by a script and pasted: the roots of the sun's geometric altitude at
// -6, -12 and -18 degrees (no atmosphere, pressure 0), found from an hour
// before local midnight to an hour after the next by halving brackets of
// a quarter-hour scan to 0.1 s, and picked by the rules of the date (the
// first dawn, the first dusk after it even in the hour after the date, or
// where the date has no dawn the last one in the hour before its first
// dusk); solar noon by Observer.next_transit from local midnight, and the
// sun's altitude then.  Hours of the local clock; past 24 on the next day.
// Limits: each twilight within 1 minute as printed, and within 15 seconds:
// most are within one or two, but where the sun turns a few tenths of a
// degree beyond the altitude (58.8 N) it crosses so slowly that a
// thousandth of a degree is seconds; noon within 30 seconds and its
// altitude within 0.01 degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "method/almanac.h"
#include "astro/calendar.h"
#include "astro/degrees.h"
#include "method/minutes.h"
#include "method/transit.h"

static const double twilight_seconds = 15.0;
static const double noon_seconds = 30.0;
static const double altitude_degrees = 0.01;
static const double none = -1;	/* no such event */

// hours_of: a crossing's clock time counted from 0:00 of the date.
static double hours_of(const Crossing &c)
{
	return c.clock + 24.0 * c.day_offset;
}

// printed_off: minutes between a time as printed and the ephemeris's.
static double printed_off(double clock, double exact)
{
	int hour, minute;
	split_minutes(clock, hour, minute);
	double printed = hour * 60.0 + minute;
	return std::fabs(std::fmod(printed - std::fmod(exact, 24.0) * 60.0 + 2160.0, 1440.0) - 720.0);
}

struct Place {
	const char *name;
	double lat, lon;	/* north, west positive */
	int zone;		/* minutes west */
	int16_t m, d, y;
};

static double jd_of(const Place &p)
{
	return julian_date(Date{p.m, p.d, p.y}, nullptr);
}

static Observer observer_of(const Place &p)
{
	return Observer{p.lat, p.lon, p.zone};
}

TEST(AlmanacTest, TwilightsAgainstTheEphemeris)
{
	struct Case {
		Place p;
		Twilight kind;
		double dawn, dusk;	/* the ephemeris's, or none */
		bool up_at_midnight;	/* read where both are none */
	} cases[] = {
		{{"London", 51.48, 0, -60, 6, 21, 2027}, civil_twilight, 3.916573, 22.142403, false},
		{{"London", 51.48, 0, -60, 6, 21, 2027}, nautical_twilight, 2.675835, 23.383217, false},
		{{"London", 51.48, 0, -60, 6, 21, 2027}, astronomical_twilight, none, none, true},
		{{"Sydney", -33.87, -151.21, -660, 12, 21, 2027}, astronomical_twilight, 3.935509,
		    21.827736, false},
		{{"Quito", -0.18, 78.47, 300, 3, 20, 2027}, civil_twilight, 5.957161, 18.754219, false},
		{{"Tromso", 69.65, -18.96, -60, 12, 21, 2027}, civil_twilight, 9.518028, 13.883720, false},
		{{"Tromso", 69.65, -18.96, -60, 12, 21, 2027}, nautical_twilight, 7.775780, 15.625954,
		    false},
		{{"Tromso", 69.65, -18.96, -60, 12, 21, 2027}, astronomical_twilight, 6.469337,
		    16.932335, false},
		{{"Tromso", 69.65, -18.96, -60, 6, 21, 2027}, civil_twilight, none, none, true},
		{{"McMurdo", -77.85, -166.67, -720, 6, 21, 2027}, civil_twilight, none, none, false},
		{{"McMurdo", -77.85, -166.67, -720, 6, 21, 2027}, nautical_twilight, 11.553123,
		    14.279350, false},
		{{"London 1584", 51.48, 0, 0, 3, 21, 1584}, astronomical_twilight, 4.115562, 20.155830,
		    false},
		{{"London 3000", 51.48, 0, 0, 12, 31, 3000}, civil_twilight, 7.381432, 16.650444, false},
		/* the dusk in the hour after the date belongs to it */
		{{"52 N, zone -2", 52, 0, -120, 5, 2, 2027}, astronomical_twilight, 3.922966, 24.029305,
		    false},
		/* the dawn in the hour before the date belongs to it */
		{{"40 N, zone 3", 40, 0, 180, 7, 25, 2027}, astronomical_twilight, -0.012062, 18.212837,
		    false},
		/* the dusk of the night before, then a dawn that lasts */
		{{"52 N, zone -2", 52, 0, -120, 5, 15, 2027}, astronomical_twilight, 2.951485, 0.919044,
		    false},
		{{"58.8 N", 58.8, 0, 0, 4, 25, 2027}, astronomical_twilight, 0.349205, none, false},
		{{"61.25 N", 61.25, 0, 0, 8, 25, 2027}, astronomical_twilight, none, 23.597694, false},
	};
	for (const Case &k : cases) {
		Crossings c = twilight_events(sun_track(jd_of(k.p), observer_of(k.p), nullptr), k.kind);
		const char *name = k.p.name;
		ASSERT_EQ(c.rise.found, k.dawn != none) << name << " " << k.kind;
		ASSERT_EQ(c.set.found, k.dusk != none) << name << " " << k.kind;
		if (c.rise.found) {
			EXPECT_NEAR(hours_of(c.rise), k.dawn, twilight_seconds / 3600) << name;
			EXPECT_LE(printed_off(c.rise.clock, k.dawn), 1.0) << name;
		}
		if (c.set.found) {
			EXPECT_NEAR(hours_of(c.set), k.dusk, twilight_seconds / 3600) << name;
			EXPECT_LE(printed_off(c.set.clock, k.dusk), 1.0) << name;
		}
		if (!c.rise.found && !c.set.found) {
			EXPECT_EQ(c.up_at_midnight, k.up_at_midnight) << name;
		}
	}
}

TEST(AlmanacTest, TheAltitudesOfTheTwilights)
{
	EXPECT_EQ(twilight_altitude(civil_twilight), -6.0);
	EXPECT_EQ(twilight_altitude(nautical_twilight), -12.0);
	EXPECT_EQ(twilight_altitude(astronomical_twilight), -18.0);
}

TEST(AlmanacTest, SolarNoonAgainstTheEphemeris)
{
	struct Case {
		Place p;
		double noon, alt;	/* the ephemeris's */
	} cases[] = {
		{{"London", 51.48, 0, -60, 6, 21, 2027}, 13.029450, 61.9561},
		{{"Sydney", -33.87, -151.21, -660, 12, 21, 2027}, 12.881347, 79.5624},
		{{"Quito", -0.18, 78.47, 300, 3, 20, 2027}, 12.355713, 89.8703},
		{{"Tromso", 69.65, -18.96, -60, 12, 21, 2027}, 11.701055, -3.0878},
		{{"Tromso", 69.65, -18.96, -60, 6, 21, 2027}, 11.765260, 43.7854},
		{{"McMurdo", -77.85, -166.67, -720, 6, 21, 2027}, 12.916446, -11.2885},
		{{"London 1584", 51.48, 0, 0, 3, 21, 1584}, 12.122885, 38.9200},
		{{"London 3000", 51.48, 0, 0, 12, 31, 3000}, 12.014552, 15.5466},
		/* no passage on the date: 23:59:52 the day before, 0:00:04 the
		   day after, the nearer */
		{{"10 N, zone -12", 10, -0.1, -720, 6, 15, 2027}, 24.001228, 76.6900},
	};
	for (const Case &k : cases) {
		Transit t = solar_transit(sun_track(jd_of(k.p), observer_of(k.p), nullptr));
		EXPECT_EQ(t.day_offset, k.noon >= 24 ? 1 : 0) << k.p.name;
		EXPECT_NEAR(t.clock + 24.0 * t.day_offset, k.noon, noon_seconds / 3600) << k.p.name;
		EXPECT_NEAR(t.alt, k.alt, altitude_degrees) << k.p.name;
	}
}

// The day's length is the printed sunset less the printed sunrise, each on
// its own day; without both events, all night or all day.
TEST(AlmanacTest, DayLengthFromThePrintedEvents)
{
	SunDay day = {};
	day.careful.rise = Crossing{true, 4.7, 0, 0};
	day.careful.set = Crossing{true, 21.35, 0, 0};
	EXPECT_EQ(day_length_minutes(day, PrintedEvent{4, 43, 0}, PrintedEvent{21, 21, 0}),
	    16 * 60 + 38);
	/* McMurdo, 20 February 2027: up at 1:34, down at 0:04 of the next day */
	day.careful.set = Crossing{true, 0.07, 0, 1};
	EXPECT_EQ(day_length_minutes(day, PrintedEvent{1, 34, 0}, PrintedEvent{0, 4, 0}),
	    22 * 60 + 30);
	/* a rising in the hour before the date */
	day.careful.rise = Crossing{true, 23.5, 0, -1};
	day.careful.set = Crossing{true, 1.25, 0, 0};
	EXPECT_EQ(day_length_minutes(day, PrintedEvent{23, 30, 0}, PrintedEvent{1, 15, 0}), 105);
	PrintedEvent unused = {0, 0, 0};
	day.careful = Crossings{};
	day.careful.up_at_midnight = false;
	EXPECT_EQ(day_length_minutes(day, unused, unused), 0);
	day.careful.up_at_midnight = true;
	EXPECT_EQ(day_length_minutes(day, unused, unused), 24 * 60);
	/* it rises at 0:00.7 and stays up */
	day.careful.rise = Crossing{true, 0.7 / 60, 0, 0};
	EXPECT_EQ(day_length_minutes(day, unused, unused), 24 * 60 - 1);
	/* up from 0:00 until it sets at 23:17.7 */
	day.careful.rise = Crossing{};
	day.careful.set = Crossing{true, 23 + 17.7 / 60, 0, 0};
	EXPECT_EQ(day_length_minutes(day, unused, unused), 23 * 60 + 18);
}
