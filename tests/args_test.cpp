// SPDX-License-Identifier: MIT
// The option walk, in process: which fields each command line sets, and
// which command lines are faults.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../front/args.h"
#include "../front/settings.h"
#include "capture.h"

static const char usage_line[] =
    "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n";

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

TEST(Args, Faults)
{
	const std::vector<std::vector<std::string>> faults = {
		{"6/21/1987"}, {""}, {"--"}, {"-x"}, {"-P"}, {"-pq"},
		{"-a"}, {"-p", "-a"}, {"-a", "abc"}, {"-a", ""}, {"-ao", "1"},
		{"-t", "6:30"}, {"-t", "6 :30:15"}, {"-d", "6/21"}, {"-d", "6-21-1987"},
		{"-z", "x"}, {"-z", "  "}, {"-v", "-z"},
		{"-z", "32768"}, {"-d", "1/1/-32769"}, {"-t", "0:99999999999999999999:0"},
		{"-a", "infinity"}, {"-o", "NAN"}, {"-a", "1e309"},
	};
	for (const auto &words : faults) {
		CommandLine line(words);
		settings = Settings();
		EXPECT_EQ(stopped_with([&] {
			parse_args((int)line.words.size(), line.argv.data());
		}), usage_line) << testing::PrintToString(words);
	}
}

TEST(Args, FieldsSet)
{
	parse({});
	EXPECT_EQ(settings.tz, 5);
	EXPECT_STREQ(settings.zone_label, "(EST)");
	EXPECT_EQ(settings.lat, 43.65997);
	EXPECT_EQ(settings.lon, 79.39492);

	parse({"-", "-a", "43.5xyz"});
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
	parse({"-z", "5.5"});
	EXPECT_EQ(settings.tz, 5);
	parse({"-z", "0x10"});
	EXPECT_EQ(settings.tz, 0);

	parse({"-z", "-32768", "-d", "1/0000000000000000000000031/32767", "-t", "+32767:-0:7"});
	EXPECT_EQ(settings.tz, -32768);
	EXPECT_EQ(settings.day, 31);
	EXPECT_EQ(settings.year, 32767);
	EXPECT_EQ(settings.hour, 32767);
	EXPECT_EQ(settings.minute, 0);
	parse({"-a", "1e300", "-o", "-1e-320"});
	EXPECT_EQ(settings.lat, 1e300);
	EXPECT_EQ(settings.lon, -1e-320);

	parse({"-pv", "-v", "-pa", "45"});
	EXPECT_EQ(settings.show_position, 2);
	EXPECT_EQ(settings.verbose, 2);
	EXPECT_EQ(settings.lat, 45);
	parse({"-" + std::string(70000, 'v')});
	EXPECT_EQ(settings.verbose, 32767);	/* stays on */
}
