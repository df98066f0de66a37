// SPDX-License-Identifier: MIT
// The end of a run as a value: the lines its top writes, and a whole run
// called again and again in one process with streams of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "front/dayarc.h"
#include "run/stop.h"
#include "capture.h"

namespace {

const char usage[] = "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n";

// run: one whole run at 2027-06-21 12:00 UTC, for the runs that read the
// present moment.
Ending run(std::vector<std::string> words)
{
	return run_at((time_t)1813575600, std::move(words));
}

} // namespace

// Each part of the line is shown as a terminal shows it harmlessly, an
// empty word as "", a word of any length whole.
TEST(Stop, TheTopWritesTheLineAndTheText)
{
	const std::string long_word(5000, 'x');
	struct Case { const char *option, *word, *reason, *text; int status; std::string err; }
	cases[] = {
		{"-z", "", "not a zone", usage, 1, "dayarc: -z \"\": not a zone\n"},
		{nullptr, "a\tb", "not an option", usage, 1, "dayarc: a\\011b: not an option\n"},
		{"-d", long_word.c_str(), "not a date", usage, 1,
		    "dayarc: -d " + long_word + ": not a date\n"},
	};
	for (const Case &c : cases) {
		Stop stop;
		EXPECT_FALSE(stop_with_word(stop, c.option, c.word, c.reason, c.text));
		Ending end = ending_of(stop);
		EXPECT_EQ(end.status, c.status);
		EXPECT_EQ(end.out, c.text);
		EXPECT_EQ(end.err, c.err);
	}
	Stop stop;
	stop_with(stop, "3/1/3001: after 3000", "Can't handle dates after 3000\n");
	Ending end = ending_of(stop);
	EXPECT_EQ(end.err, "dayarc: 3/1/3001: after 3000\n");
	EXPECT_EQ(end.out, "Can't handle dates after 3000\n");
	answer_with(stop, "dayarc 9\n");
	end = ending_of(stop);
	EXPECT_EQ(end.status, 0);
	EXPECT_EQ(end.err, "");
	EXPECT_EQ(end.out, "dayarc 9\n");
}

// Nothing of one run reaches the next: the zone's label, the last date of
// --to, the help's end of the walk, a fault's reason.  The report of
// Toronto in the zone 4 hours west is the same bytes after each, and ends
// in a zone in hours' three blanks.
TEST(Stop, RunsInOneProcessAreEachTheirOwn)
{
	const std::vector<std::string> toronto = {"-d", "6/21/2027", "-z", "4"};
	Ending first = run(toronto);
	EXPECT_EQ(first.status, 0);
	EXPECT_EQ(first.out.rfind("Sunrise: ", 0), 0u) << first.out;
	EXPECT_EQ(first.out.substr(first.out.size() - 4), "   \n") << first.out;
	EXPECT_EQ(first.err, "");
	const std::vector<std::vector<std::string>> between = {
		{"-d", "6/21/2027", "-z", "UTC+5:30", "-a", "28.6", "-o", "77.2E"},
		{"-d", "6/21/2027", "--to", "6/25/2027", "--format=csv"},
		{"--help"},
		{"-z", "Nowhere/Such"},
		{"-d", "6/21/2027", "-z", "Europe/Paris", "-a", "48.85", "-o", "2.35E", "--noon"},
	};
	for (const auto &words : between) {
		Ending middle = run(words);
		EXPECT_NE(middle.out, first.out) << testing::PrintToString(words);
		Ending again = run(toronto);
		EXPECT_EQ(again.status, first.status) << testing::PrintToString(words);
		EXPECT_EQ(again.out, first.out) << testing::PrintToString(words);
		EXPECT_EQ(again.err, first.err) << testing::PrintToString(words);
	}
	// --days after --to's run: the range is --days', and both at once are
	// still a fault.
	Ending days = run({"-d", "6/21/2027", "--days", "2", "--format=csv"});
	EXPECT_EQ(days.status, 0);
	EXPECT_EQ(std::count(days.out.begin(), days.out.end(), '\n'), 3) << days.out;
	Ending both = run({"-d", "6/21/2027", "--to", "6/25/2027", "--days", "2"});
	EXPECT_EQ(both.status, 1);
	EXPECT_EQ(both.out, usage);
}
