// SPDX-License-Identifier: MIT
// The option walk, in process: which fields each command line sets.  The
// command lines that are faults are run end to end (e2e_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "front/args.h"
#include "run/settings.h"
#include "capture.h"

// A command line as main receives it, with the program's name first.
struct CommandLine {
	std::vector<std::string> words;
	std::vector<char *> argv;

	explicit CommandLine(std::vector<std::string> w) : words(std::move(w))
	{
		words.insert(words.begin(), "dayarc");
		for (std::string &word : words)
			argv.push_back(&word[0]);
		argv.push_back(nullptr);
	}
};

static void parse(std::vector<std::string> words)
{
	CommandLine line(std::move(words));
	settings = Settings();
	parse_args((int)line.words.size(), line.argv.data());
}

TEST(Args, FieldsSet)
{
	parse({});
	EXPECT_EQ(settings.tz, 5);
	EXPECT_STREQ(settings.zone_label, "(EST)");
	EXPECT_EQ(settings.lat, 43.65997);
	EXPECT_EQ(settings.lon, 79.39492);

	parse({"-", "-a", "43.5"});
	EXPECT_EQ(settings.lat, 43.5);
	parse({"-o", "-2.35"});
	EXPECT_EQ(settings.lon, -2.35);
	parse({"-ao", "43.7", "79.4"});
	EXPECT_EQ(settings.lat, 43.7);
	EXPECT_EQ(settings.lon, 79.4);
	parse({"-aa", "1", "2"});
	EXPECT_EQ(settings.lat, 2);
	parse({"-a", "10", "-a", "20"});
	EXPECT_EQ(settings.lat, 20);

	parse({"-t", "6:30:15"});
	EXPECT_EQ(settings.hour, 6);
	EXPECT_EQ(settings.minute, 30);
	EXPECT_EQ(settings.second, 15);
	parse({"-t", "25:99:99", "-t", " 1: +2:-3junk"});
	EXPECT_EQ(settings.hour, 1);
	EXPECT_EQ(settings.minute, 2);
	EXPECT_EQ(settings.second, -3);
	parse({"-d", "6/21/87"});
	EXPECT_EQ(settings.month, 6);
	EXPECT_EQ(settings.day, 21);
	EXPECT_EQ(settings.year, 87);

	parse({"-z", "8"});
	EXPECT_EQ(settings.tz, 8);
	EXPECT_STREQ(settings.zone_label, "   ");
	parse({"-z", "-1"});
	EXPECT_EQ(settings.tz, -1);

	parse({"-z", "-32768", "-d", "1/0000000000000000000000031/32767", "-t", "+32767:-0:7"});
	EXPECT_EQ(settings.tz, -32768);
	EXPECT_EQ(settings.day, 31);
	EXPECT_EQ(settings.year, 32767);
	EXPECT_EQ(settings.hour, 32767);
	EXPECT_EQ(settings.minute, 0);
	const std::string tiny = "0." + std::string(319, '0') + "1";	/* 1e-320 */
	parse({"-a", tiny, "-o", "-" + tiny});
	EXPECT_EQ(settings.lat, 1e-320);
	EXPECT_EQ(settings.lon, -1e-320);

	parse({"-pv", "-v", "-pa", "45"});
	EXPECT_EQ(settings.show_position, 2);
	EXPECT_EQ(settings.verbose, 2);
	EXPECT_EQ(settings.lat, 45);
	parse({"-" + std::string(70000, 'v')});
	EXPECT_EQ(settings.verbose, 32767);	/* stays on */
}

// Hemisphere letters after an unsigned number: N and W keep it, S and E
// make it south and east.  Whole-hour zones in
// their other spellings.  A longitude beyond a whole turn names its
// meridian; one within a turn is kept.
TEST(Args, HemispheresZonesAndTurns)
{
	struct Case { std::vector<std::string> words; double lat, lon; int tz; } cases[] = {
		{{"-a", "43.5N", "-o", "79.4W"}, 43.5, 79.4, 5},
		{{"-a", "33.87S", "-o", "139.69E"}, -33.87, -139.69, 5},
		{{"-a", "33.87 s", "-o", "139.69\te"}, -33.87, -139.69, 5},
		{{"-a", "0S", "-o", "0E"}, 0, 0, 5},
		{{"-a", "90S", "-o", "100E"}, -90, -100, 5},
		{{"-a", "-90", "-o", "-360"}, -90, -360, 5},
		{{"-z", "5.0"}, 43.65997, 79.39492, 5}, {{"-z", "5:00"}, 43.65997, 79.39492, 5},
		{{"-z", "5."}, 43.65997, 79.39492, 5}, {{"-z", "5h"}, 43.65997, 79.39492, 5},
		{{"-o", "3600000000280"}, 43.65997, 280, 5},
		{{"-o", "-400"}, 43.65997, -40, 5}, {{"-o", "720.5"}, 43.65997, 0.5, 5},
		{{"-o", "1" + std::string(300, '0')}, 43.65997, std::fmod(1e300, 360.0), 5},
	};
	for (const Case &c : cases) {
		parse(c.words);
		EXPECT_EQ(settings.lat, c.lat) << testing::PrintToString(c.words);
		EXPECT_EQ(settings.lon, c.lon) << testing::PrintToString(c.words);
		EXPECT_EQ(settings.tz, c.tz) << testing::PrintToString(c.words);
		EXPECT_FALSE(std::signbit(settings.lat) && settings.lat == 0);
	}
	for (const char *turns : {"720", "-720", "0E"}) {
		parse({"-o", turns});
		EXPECT_EQ(settings.lon, 0);
		EXPECT_FALSE(std::signbit(settings.lon)) << turns;	/* the trace shows 0, not -0 */
	}
}
