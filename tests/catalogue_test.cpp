// SPDX-License-Identifier: MIT
// The catalogue of the almanac's events: the kinds at the altitudes their
// definitions give, the lookup by the keys the JSON writes, '-' and '_'
// alike, each kind's words under its own key, the parts of the sky
// bounded by the kinds' altitudes, and the kinds a run asks for in the
// order of the columns the manual page gives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cli/catalogue.h"
#include "cli/sky_parts.h"
#include "front/formats/words.h"

// Holds the event catalogue to expected values written out in each test, so that a change to a
// kind, key or order has to be made here too. A fixed kind comes from its id by kind_of, an
// altitude's kind from its degrees by altitude_kind, and named_kind adds the words to either. The
// lookups go the other way, from a key to a kind and the number of the event within it, and a
// Request yields the list of kinds it asks for. The tests share no state and may run in any order.
TEST(Catalogue, KindsAtTheAltitudesOfTheirDefinitions)
{
	// The horizon of sunrise and sunset lowered by the mean refraction,
	// 34', and the sun's semi-diameter, 16'; the twilights at 6, 12 and
	// 18 degrees below it; the golden hour from -4 to 6 degrees and the
	// blue hour from -6 to -4, each rising in the morning and setting in
	// the evening; the phases at elongations of 0, 90, 180 and 270.
	struct Case {
		KindId id;
		// Decides how from and to are read: a crossing uses from alone, a band both, and a phase
		// keeps its elongation in from.
		Sought sought;
		// Degrees, in the order of the band's events and not of size: the golden hour of the
		// evening starts at 6 and ends at -4.
		double from, to;
		Direction direction;
		// Two for a rise and set or a start and end, one for a single moment or a length.
		int events;
	} cases[] = {
		{KindId::sun, Sought::crossings, -0.835608, 0, Direction::rising, 2},
		{KindId::noon, Sought::transit, 0, 0, Direction::rising, 1},
		{KindId::length, Sought::length, 0, 0, Direction::rising, 1},
		{KindId::civil, Sought::crossings, -6, 0, Direction::rising, 2},
		{KindId::nautical, Sought::crossings, -12, 0, Direction::rising, 2},
		{KindId::astronomical, Sought::crossings, -18, 0, Direction::rising, 2},
		{KindId::golden_morning, Sought::band, -4, 6, Direction::rising, 2},
		{KindId::golden_evening, Sought::band, 6, -4, Direction::setting, 2},
		{KindId::blue_morning, Sought::band, -6, -4, Direction::rising, 2},
		{KindId::blue_evening, Sought::band, -4, -6, Direction::setting, 2},
		{KindId::moon, Sought::moon, 0, 0, Direction::rising, 2},
		{KindId::new_moon, Sought::phase, 0, 0, Direction::rising, 1},
		{KindId::first_quarter, Sought::phase, 90, 0, Direction::rising, 1},
		{KindId::full_moon, Sought::phase, 180, 0, Direction::rising, 1},
		{KindId::last_quarter, Sought::phase, 270, 0, Direction::rising, 1},
	};
	// A fixed kind added without a row above fails here.
	ASSERT_EQ(sizeof cases / sizeof cases[0], (size_t)fixed_kinds);
	for (const Case &c : cases) {
		const Kind &k = kind_of(c.id);
		int i = (int)c.id;
		EXPECT_EQ(k.id, c.id) << i;
		EXPECT_EQ(k.sought, c.sought) << i;
		EXPECT_DOUBLE_EQ(k.altitude[0], c.from) << i;
		EXPECT_DOUBLE_EQ(k.altitude[1], c.to) << i;
		EXPECT_EQ(k.direction, c.direction) << i;
		EXPECT_EQ(k.events, c.events) << i;
	}
	// This kind is built from its degrees and is not among the fixed ones; -4.5 is exact in
	// binary, so it is compared without tolerance.
	Kind a = altitude_kind(-4.5);
	EXPECT_EQ(a.id, KindId::altitude);
	EXPECT_EQ(a.sought, Sought::crossings);
	EXPECT_EQ(a.altitude[0], -4.5);
	EXPECT_EQ(a.events, 2);
}

TEST(Catalogue, EachKindsWordsUnderItsOwnKeys)
{
	// Every event's words carry the key the command line finds it by,
	// and the key finds that kind's event again.
	for (int i = 0; i < fixed_kinds; i++) {
		// The cast relies on the fixed ids running from 0 to fixed_kinds - 1 without a gap.
		const Kind &k = kind_of((KindId)i);
		EventKind named = named_kind(k);
		EXPECT_EQ(named.id, k.id) << i;
		EXPECT_EQ(named.sought, k.sought) << i;
		EXPECT_EQ(named.altitude[0], k.altitude[0]) << i;
		for (int e = 0; e < k.events; e++) {
			EXPECT_STREQ(named.event[e].key, key_of(k, e).key) << i;
			KeyedEvent f = keyed_event(named.event[e].key);
			// Ends the test at a key that is not found, before its kind and event are compared.
			ASSERT_TRUE(f.found) << named.event[e].key;
			EXPECT_EQ(f.kind.id, k.id) << named.event[e].key;
			EXPECT_EQ(f.event, e) << named.event[e].key;
		}
	}
	// The degrees are written into the label, keys and sentences, so these words are made for the
	// number asked.
	EventKind ten = named_kind(altitude_kind(10));
	EXPECT_STREQ(ten.label, "Above 10 degrees:");
	EXPECT_STREQ(ten.event[0].key, "altitude_10_rise");
	EXPECT_STREQ(ten.event[1].key, "altitude_10_set");
	EXPECT_STREQ(ten.event[1].head, "10 deg set");
	EXPECT_STREQ(ten.event[0].summary, "Sun rising through 10 degrees");
	EXPECT_STREQ(ten.event[1].told, "the sun sets through 10 degrees");
	EXPECT_EQ(ten.line, 3);
	EXPECT_EQ(sun_entry().id, KindId::sun);
	EXPECT_EQ(moon_entry().id, KindId::moon);
	// Phases are numbered by quarters from the new moon: 2 is the full moon at 180 degrees, 3 the
	// last quarter at 270.
	EXPECT_STREQ(phase_entry(2).event[0].key, "full_moon");
	EXPECT_STREQ(phase_entry(3).event[0].summary, "Last quarter");
}

// The parts overlap, so an altitude may lie in several: -5 degrees is in civil, twilight and
// blue-hour at once.
TEST(Catalogue, PartsOfTheSkyBetweenTheKindsAltitudes)
{
	// Day above the horizon of sunrise; each twilight down to its
	// altitude; night below -18; the golden hour from -4 to 6 degrees,
	// the blue hour from -6 to -4.
	struct Case {
		const char *name;
		// Here the lower edge comes first whatever way the sun moves, unlike the altitudes of an
		// evening band.
		double lowest, highest;
	} cases[] = {
		{"day", -0.835608, 90},
		{"civil", -6, -0.835608},
		{"nautical", -12, -6},
		{"astronomical", -18, -12},
		{"night", -90, -18},
		{"twilight", -18, -0.835608},
		{"golden-hour", -4, 6},
		{"blue-hour", -6, -4},
	};
	// Must hold before the loop, which indexes cases by the catalogue's own count.
	ASSERT_EQ(sky_part_count, sizeof cases / sizeof cases[0]);
	for (size_t i = 0; i < sky_part_count; i++) {
		EXPECT_STREQ(sky_parts[i].name, cases[i].name);
		EXPECT_DOUBLE_EQ(sky_parts[i].lowest, cases[i].lowest) << cases[i].name;
		EXPECT_DOUBLE_EQ(sky_parts[i].highest, cases[i].highest) << cases[i].name;
	}
}

// In an altitude's key a second mark before the number is its minus sign: altitude--4.5-set means
// -4.5 and altitude__18_rise means -18.
TEST(Catalogue, FindsEachKeyTheJsonWrites)
{
	struct Case {
		const char *key;
		const char *written;	/* the key as the JSON writes it */
		// 0 for the rise, dawn, start or only event, 1 for the set, dusk or end.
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
		// A band has an altitude for each event, while a rise and set share the first:
		// golden-hour-morning-end is event 1 and reads altitude[1], 6 degrees, but sunset, also
		// event 1, reads altitude[0].
		int which = f.kind.sought == Sought::band ? f.event : 0;
		EXPECT_EQ(f.kind.altitude[which], c.altitude) << c.key;
	}
}

TEST(Catalogue, FindsNoOtherKey)
{
	// The key must match to its end, and an altitude must lie within limits: -18 and 60 are found
	// above, -18.5 and 61 are not. An exponent is refused even where its value, 10 for 1e1, would
	// be in range.
	for (const char *key : {"", "noon", "dawn", "civil", "civil_dawnx", "sunrise_azimuth",
	         "altitude_61_rise", "altitude_-18.5_set", "altitude_10", "altitude_10_up",
	         "altitude_x_rise", "altitude_1e1_rise", "golden_hour"})
		EXPECT_FALSE(find_event(key).found) << key;
}

TEST(Catalogue, KindsInTheOrderOfTheColumns)
{
	// The fields are set in another order than the columns', to show that the order of the result
	// does not come from the order of asking.
	Request s;
	s.asked.almanac.blue_hour = true;
	s.asked.almanac.golden_hour = true;
	// Altitudes alone keep the order they were given in, 10 before -4.5.
	s.asked.almanac.altitudes[0] = 10;
	s.asked.almanac.altitudes[1] = -4.5;
	s.asked.almanac.altitude_count = 2;
	// One bit for each twilight: bits 0 and 2 choose civil and astronomical, and the clear bit 1
	// leaves nautical out.
	s.asked.almanac.twilights = 1u << 2 | 1u << 0;
	s.asked.almanac.length = true;
	s.asked.almanac.noon = true;
	EXPECT_TRUE(kinds_asked(s));
	KindSelection selected = selected_kinds(s);
	const KindId first_ids[] = {KindId::noon, KindId::length, KindId::civil,
	    KindId::astronomical, KindId::altitude, KindId::altitude, KindId::golden_morning,
	    KindId::golden_evening, KindId::blue_morning, KindId::blue_evening};
	// Noon and length give one kind each, the two twilights and two altitudes one each, and the
	// golden and blue hours a morning and an evening each: 1 + 1 + 2 + 2 + 2 + 2 = 10.
	ASSERT_EQ(selected.count, 10);
	for (int i = 0; i < selected.count; i++)
		EXPECT_EQ(selected.kind[i].id, first_ids[i]) << i;
	// The same kinds in the same order, now with their words.
	AskedKinds asked = asked_kinds(s);
	const char *const first_keys[] = {"solar_noon", "day_length", "civil_dawn",
	    "astronomical_dawn", "altitude_10_rise", "altitude_-4.5_rise",
	    "golden_hour_morning_start", "golden_hour_evening_start", "blue_hour_morning_start",
	    "blue_hour_evening_start"};
	ASSERT_EQ(asked.count, 10);
	for (int i = 0; i < asked.count; i++)
		EXPECT_STREQ(asked.kind[i].event[0].key, first_keys[i]) << i;
	EXPECT_FALSE(kinds_asked(Request()));
	EXPECT_EQ(asked_kinds(Request()).count, 0);
	EXPECT_EQ(selected_kinds(Request()).count, 0);
}

TEST(Catalogue, IntervalsNamedAloneAreTheirTwoStarts)
{
	// Letter case and the choice of '-' or '_' make no difference; a name that is no bare interval
	// gives a null pointer, hence the check before each use.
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
	// Only the form of the key is judged here, so degrees outside the limits pass.
	for (const char *key : {"altitude-70-rise", "altitude--19-set", "Altitude_10_RISE",
	         "altitude_-4.5_set"})
		EXPECT_TRUE(altitude_written(key)) << key;
	// The same keys are refused by the lookup, which lets a caller tell an altitude out of range
	// from a key that is no altitude at all.
	EXPECT_FALSE(find_event("altitude-70-rise").found);
	EXPECT_FALSE(find_event("altitude--19-set").found);
	for (const char *key : {"altitude-70", "altitude-x-rise", "altitude-10-up", "sunrise"})
		EXPECT_FALSE(altitude_written(key)) << key;
}

// collect: the names event_names gives, into the vector context is.
static void collect(const char *name, void *context)
{
	// The context must be the vector handed to event_names; push_back copies the characters, so
	// name need not outlive the call.
	static_cast<std::vector<std::string> *>(context)->push_back(name);
}

TEST(Catalogue, EveryEventNameOnceAsTheCommandLineWritesIt)
{
	std::vector<std::string> names;
	event_names(collect, &names);
	// Compared whole, so order and repeats count too. The bare intervals and the altitude forms,
	// with DEG in place of a number, come last; day-length is absent although find_event knows it.
	const std::vector<std::string> want = {"sunrise", "sunset", "solar-noon", "civil-dawn",
	    "civil-dusk", "nautical-dawn", "nautical-dusk", "astronomical-dawn",
	    "astronomical-dusk", "golden-hour-morning-start", "golden-hour-morning-end",
	    "golden-hour-evening-start", "golden-hour-evening-end", "blue-hour-morning-start",
	    "blue-hour-morning-end", "blue-hour-evening-start", "blue-hour-evening-end",
	    "moonrise", "moonset", "new-moon", "first-quarter", "full-moon", "last-quarter",
	    "golden-hour", "blue-hour", "altitude-DEG-rise", "altitude-DEG-set"};
	EXPECT_EQ(names, want);
}
