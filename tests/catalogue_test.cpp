// SPDX-License-Identifier: MIT
// The catalogue of the almanac's events: the lookup by the keys the JSON
// writes, '-' and '_' alike, and the kinds a run asks for in the order of
// the columns the manual page gives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cli/catalogue.h"

TEST(Catalogue, FindsEachKeyTheJsonWrites)
{
	struct Case {
		const char *key;
		const char *written;	/* the key as the JSON writes it */
		int event;
		Sought sought;
		double altitude;	/* degrees, the event's own */
	} cases[] = {
		{"sunrise", "sunrise", 0, Sought::crossings, -0.835608},
		{"sunset", "sunset", 1, Sought::crossings, -0.835608},
		{"solar-noon", "solar_noon", 0, Sought::transit, 0.0},
		{"day_length", "day_length", 0, Sought::length, 0.0},
		{"civil-dawn", "civil_dawn", 0, Sought::crossings, -6.0},
		{"nautical_dusk", "nautical_dusk", 1, Sought::crossings, -12.0},
		{"astronomical-dusk", "astronomical_dusk", 1, Sought::crossings, -18.0},
		{"golden-hour-morning-end", "golden_hour_morning_end", 1, Sought::band, 6.0},
		{"golden_hour_evening_end", "golden_hour_evening_end", 1, Sought::band, -4.0},
		{"blue_hour_morning_start", "blue_hour_morning_start", 0, Sought::band, -6.0},
		{"altitude_10_rise", "altitude_10_rise", 0, Sought::crossings, 10.0},
		{"altitude--4.5-set", "altitude_-4.5_set", 1, Sought::crossings, -4.5},
		{"altitude__18_rise", "altitude_-18_rise", 0, Sought::crossings, -18.0},
		{"altitude_60_set", "altitude_60_set", 1, Sought::crossings, 60.0},
	};
	for (const Case &c : cases) {
		FoundEvent f = find_event(c.key);
		ASSERT_TRUE(f.found) << c.key;
		EXPECT_EQ(f.event, c.event) << c.key;
		EXPECT_STREQ(f.kind.event[f.event].key, c.written) << c.key;
		EXPECT_EQ(f.kind.sought, c.sought) << c.key;
		int which = f.kind.sought == Sought::band ? f.event : 0;
		EXPECT_EQ(f.kind.altitude[which], c.altitude) << c.key;
	}
}

TEST(Catalogue, FindsNoOtherKey)
{
	for (const char *key : {"", "noon", "dawn", "civil", "civil_dawnx", "sunrise_azimuth",
	         "altitude_61_rise", "altitude_-18.5_set", "altitude_10", "altitude_10_up",
	         "altitude_x_rise", "altitude_1e1_rise", "golden_hour"})
		EXPECT_FALSE(find_event(key).found) << key;
}

TEST(Catalogue, KindsInTheOrderOfTheColumns)
{
	Settings s;
	s.blue_hour = true;
	s.golden_hour = true;
	s.altitudes[0] = 10;
	s.altitudes[1] = -4.5;
	s.altitude_count = 2;
	s.twilights = 1u << 2 | 1u << 0;
	s.length = true;
	s.noon = true;
	EXPECT_TRUE(kinds_asked(s));
	AskedKinds asked = asked_kinds(s);
	const char *const first_keys[] = {"solar_noon", "day_length", "civil_dawn",
	    "astronomical_dawn", "altitude_10_rise", "altitude_-4.5_rise",
	    "golden_hour_morning_start", "golden_hour_evening_start", "blue_hour_morning_start",
	    "blue_hour_evening_start"};
	ASSERT_EQ(asked.count, 10);
	for (int i = 0; i < asked.count; i++)
		EXPECT_STREQ(asked.kind[i].event[0].key, first_keys[i]) << i;
	EXPECT_FALSE(kinds_asked(Settings()));
	EXPECT_EQ(asked_kinds(Settings()).count, 0);
}

TEST(Catalogue, IntervalsNamedAloneAreTheirTwoStarts)
{
	const EitherStart *golden = find_either("Golden-Hour");
	ASSERT_NE(golden, nullptr);
	EXPECT_STREQ(golden->starts[0], "golden_hour_morning_start");
	EXPECT_STREQ(golden->starts[1], "golden_hour_evening_start");
	const EitherStart *blue = find_either("blue_hour");
	ASSERT_NE(blue, nullptr);
	EXPECT_STREQ(blue->starts[0], "blue_hour_morning_start");
	EXPECT_STREQ(blue->starts[1], "blue_hour_evening_start");
	EXPECT_EQ(find_either("golden-hours"), nullptr);
	EXPECT_EQ(find_either("sunrise"), nullptr);
}

TEST(Catalogue, AltitudesWrittenWhateverTheirDegrees)
{
	for (const char *key : {"altitude-70-rise", "altitude--19-set", "Altitude_10_RISE",
	         "altitude_-4.5_set"})
		EXPECT_TRUE(altitude_written(key)) << key;
	EXPECT_FALSE(find_event("altitude-70-rise").found);
	EXPECT_FALSE(find_event("altitude--19-set").found);
	for (const char *key : {"altitude-70", "altitude-x-rise", "altitude-10-up", "sunrise"})
		EXPECT_FALSE(altitude_written(key)) << key;
}

// collect: the names event_names gives, into the vector context is.
static void collect(const char *name, void *context)
{
	static_cast<std::vector<std::string> *>(context)->push_back(name);
}

TEST(Catalogue, EveryEventNameOnceAsTheCommandLineWritesIt)
{
	std::vector<std::string> names;
	event_names(collect, &names);
	const std::vector<std::string> want = {"sunrise", "sunset", "solar-noon", "civil-dawn",
	    "civil-dusk", "nautical-dawn", "nautical-dusk", "astronomical-dawn",
	    "astronomical-dusk", "golden-hour-morning-start", "golden-hour-morning-end",
	    "golden-hour-evening-start", "golden-hour-evening-end", "blue-hour-morning-start",
	    "blue-hour-morning-end", "blue-hour-evening-start", "blue-hour-evening-end",
	    "moonrise", "moonset", "new-moon", "first-quarter", "full-moon", "last-quarter",
	    "golden-hour", "blue-hour", "altitude-DEG-rise", "altitude-DEG-set"};
	EXPECT_EQ(names, want);
}
