// SPDX-License-Identifier: MIT
// The option walk, in process: which fields each command line sets.  The
// command lines that are faults are run end to end (e2e_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "cli/args.h"
#include "cli/date_time.h"
#include "run/request.h"
#include "capture.h"

// A command line as main receives it, with the program's name first.
struct CommandLine {
	// The pointers in argv lead into the characters of words, so words must stay unchanged once
	// the constructor is done, and a copy of this struct would still point into the strings it was
	// copied from.
	std::vector<std::string> words;
	std::vector<char *> argv;

	explicit CommandLine(std::vector<std::string> w) : words(std::move(w))
	{
		// The name goes in before any pointer is taken: an insertion shifts the strings and can
		// move them to new storage, which would leave earlier pointers dangling.
		words.insert(words.begin(), "dayarc");
		for (std::string &word : words)
			argv.push_back(&word[0]);
		// As in main, a null pointer follows the last word. It is in argv but not in words, so
		// words.size() is the argument count without it.
		argv.push_back(nullptr);
	}
};

// The settings and the end of the last walk.
static Request settings;
// Written by parse_line; the long option test turns it into an exit status and texts with
// ending_of, which has to happen before the next walk resets it.
static Stop last_stop;

// Runs one walk from fresh defaults and returns whether it succeeded. A walk that ends at the help
// or the version counts as a success.
static bool parse_line(CommandLine &line)
{
	// Without this reset, values and counts such as that of -v would carry over from one command
	// line to the next.
	settings = Request();
	last_stop = Stop();
	return parse_args(settings, (int)line.words.size(), line.argv.data(), stderr, last_stop);
}

// For command lines expected to be good: the result of the walk is dropped and only the fields are
// checked. The words are destroyed on return, so a check must not follow a pointer into them.
static void parse(std::vector<std::string> words)
{
	CommandLine line(std::move(words));
	parse_line(line);
}

// Each parse starts again from the defaults, so an expectation depends only on the command line
// just above it. The empty command line comes first and pins those defaults; longitudes count
// positive to the west.
TEST(Args, FieldsSet)
{
	parse({});
	EXPECT_EQ(settings.where.tz, 5);
	EXPECT_STREQ(settings.where.zone_label, "(EST)");
	EXPECT_EQ(settings.where.lat, 43.65997);
	EXPECT_EQ(settings.where.lon, 79.39492);

	// A closing '--' with no word after it is accepted.
	parse({"-a", "43.5", "--"});
	EXPECT_EQ(settings.where.lat, 43.5);
	// The word after -o is its value even though it begins with '-', so a negative number is not
	// taken for option letters.
	parse({"-o", "-2.35"});
	EXPECT_EQ(settings.where.lon, -2.35);
	// Letters sharing one word take their values from the following words in the order of the
	// letters: 43.7 for a, 79.4 for o.
	parse({"-ao", "43.7", "79.4"});
	EXPECT_EQ(settings.where.lat, 43.7);
	EXPECT_EQ(settings.where.lon, 79.4);
	// A repeated letter takes a value of its own each time, and the last one stands.
	parse({"-aa", "1", "2"});
	EXPECT_EQ(settings.where.lat, 2);
	parse({"-a", "10", "-a", "20"});
	EXPECT_EQ(settings.where.lat, 20);

	parse({"-t", "6:30:15"});
	EXPECT_EQ(settings.when.hour, 6);
	EXPECT_EQ(settings.when.minute, 30);
	EXPECT_EQ(settings.when.second, 15);
	// The limit is on the total, not on each field: 22:99:99 is 79200 + 5940 + 99 = 85239 seconds,
	// within the day's 86400. The second -t then replaces all three fields, which stay as written,
	// -3 seconds included.
	parse({"-t", "22:99:99", "-t", " 1: +2:-3"});
	EXPECT_EQ(settings.when.hour, 1);
	EXPECT_EQ(settings.when.minute, 2);
	EXPECT_EQ(settings.when.second, -3);
	parse({"-d", "6/21/87"});
	EXPECT_EQ(settings.when.month, 6);
	EXPECT_EQ(settings.when.day, 21);
	EXPECT_EQ(settings.when.year, 87);

	parse({"-z", "8"});
	EXPECT_EQ(settings.where.tz, 8);
	EXPECT_STREQ(settings.where.zone_label, "   ");
	parse({"-z", "-1"});
	EXPECT_EQ(settings.where.tz, -1);

	// Values at the edge: leading zeros do not push a day out of range, 32767 is the largest
	// 16-bit year, and 24:00:00 is the very end of the date.
	parse({"-z", "-16", "-d", "1/0000000000000000000000031/32767", "-t", "+24:-0:0"});
	EXPECT_EQ(settings.where.tz, -16);
	EXPECT_EQ(settings.when.day, 31);
	EXPECT_EQ(settings.when.year, 32767);
	EXPECT_EQ(settings.when.hour, 24);
	EXPECT_EQ(settings.when.minute, 0);

	parse({"-t", "14:30", "-d", "2027-06-21"});
	EXPECT_EQ(settings.when.hour, 14);
	EXPECT_EQ(settings.when.minute, 30);
	EXPECT_EQ(settings.when.second, 0);
	EXPECT_EQ(settings.when.month, 6);
	EXPECT_EQ(settings.when.day, 21);
	EXPECT_EQ(settings.when.year, 2027);
	// Too small for a normal double, whose least is about 2.2e-308, yet it must be kept as a
	// subnormal and neither refused nor turned into 0.
	const std::string tiny = "0." + std::string(319, '0') + "1";	/* 1e-320 */
	parse({"-a", tiny, "-o", "-" + tiny});
	EXPECT_EQ(settings.where.lat, 1e-320);
	EXPECT_EQ(settings.where.lon, -1e-320);

	// Counts add up across words: p comes once in -pv and once in -pa, v once in -pv and once
	// alone. The a that ends -pa still takes the 45.
	parse({"-pv", "-v", "-pa", "45"});
	EXPECT_EQ(settings.asked.position, 2);
	EXPECT_EQ(settings.written.verbose, 2);
	EXPECT_EQ(settings.where.lat, 45);
	// The count stops at the 16-bit maximum. Wrapped to 16 bits, 70000 would become 4464, and
	// other lengths would come out as 0 or negative.
	parse({"-" + std::string(70000, 'v')});
	EXPECT_EQ(settings.written.verbose, 32767);	/* stays on */
}

// Hemisphere letters after an unsigned number: N and W keep it, S and E
// make it south and east.  Whole-hour zones in
// their other spellings.  A longitude beyond a whole turn names its
// meridian; one within a turn is kept.
TEST(Args, HemispheresZonesAndTurns)
{
	// A row that leaves an option out expects its default. Whole turns come off with the sign
	// kept, so -400 becomes -40 and not 320, while -360 is not beyond one turn and stays.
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
		EXPECT_EQ(settings.where.lat, c.lat) << testing::PrintToString(c.words);
		EXPECT_EQ(settings.where.lon, c.lon) << testing::PrintToString(c.words);
		EXPECT_EQ(settings.where.tz, c.tz) << testing::PrintToString(c.words);
		// EXPECT_EQ takes -0 and 0 as equal, so the sign needs a check of its own; plain negation
		// for "0S" would give -0.
		EXPECT_FALSE(std::signbit(settings.where.lat) && settings.where.lat == 0);
	}
	for (const char *turns : {"720", "-720", "0E"}) {
		parse({"-o", turns});
		EXPECT_EQ(settings.where.lon, 0);
		EXPECT_FALSE(std::signbit(settings.where.lon)) << turns;	/* the trace shows 0, not -0 */
	}
}

// Dates as m/d/y and as ISO 8601 writes them; the fields of m/d/y as
// written, those of ISO 8601 only of the calendar; nothing after the year.
TEST(Args, DateWords)
{
	// Slashed fields only have to fit 16 bits here, so month 13 or day -2 passes this reader
	// unchanged.
	struct Good { const char *word; int month, day, year; } good[] = {
		{"6/21/2027", 6, 21, 2027}, {" 6/ 21/ +2027", 6, 21, 2027}, {"13/1/1583", 13, 1, 1583},
		{"-1/-2/3", -1, -2, 3}, {"2027-06-21", 6, 21, 2027}, {"2000-02-29", 2, 29, 2000},
		{"0987-12-31", 12, 31, 987}, {"3000-12-31", 12, 31, 3000},
	};
	for (const Good &g : good) {
		int16_t month = 0, day = 0, year = 0;
		Reason why;
		const char *reason = read_date_word(g.word, why, month, day, year);
		EXPECT_EQ(reason, nullptr) << g.word << ": " << reason;
		EXPECT_EQ(month, g.month) << g.word;
		EXPECT_EQ(day, g.day) << g.word;
		EXPECT_EQ(year, g.year) << g.word;
	}
	const char trailing[] = "not a date m/d/y: nothing may follow the year";
	const char iso[] = "not a date: m/d/y, or YYYY-MM-DD as ISO 8601 writes it (2027-06-21)";
	const char no_day[] =
	    "no such day in the calendar: months 01 to 12, days 01 to the month's length";
	// Blanks may stand before a number of m/d/y but not before a slash, and nowhere in an ISO
	// date. 1900 has no 29 February, being divisible by 100 but not by 400, whereas 2000 above has
	// one.
	struct Bad { const char *word, *reason; } bad[] = {
		{"6/21/2027xyz", trailing}, {"1/2/2027/5", trailing}, {"6/21/2027.5", trailing},
		{"6/21/2027 ", trailing}, {"6/21", "not a date m/d/y"}, {"6 /21/2027", "not a date m/d/y"},
		{"1/1/32768", "a number outside -32768 to 32767"}, {"6-21-2027", iso},
		{"2027-6-21", iso}, {"2027-06-21T12", iso}, {" 2027-06-21", iso}, {"+2027-06-21", iso},
		{"1900-02-29", no_day}, {"2027-13-01", no_day}, {"2027-00-10", no_day},
		{"2027-04-31", no_day}, {"2027-01-00", no_day},
		{"1/1/-1", "a year is not negative: it is written in full (1987), and the first date "
		    "with a report is 1/1/1584"},
	};
	for (const Bad &b : bad) {
		// A refusal must leave the caller's fields alone. Had "6/21/2027xyz" been stored before it
		// was refused, the sum below would be 2054 instead of 21.
		int16_t month = 7, day = 7, year = 7;
		Reason why;
		EXPECT_STREQ(read_date_word(b.word, why, month, day, year), b.reason) << b.word;
		EXPECT_EQ(month + day + year, 21) << b.word;	/* all as they were */
	}
}

// Clock times of the date, 0:00:00 to 24:00:00, as h:m:s or h:m; a
// 12-hour time is told the 24-hour time to write (12 a.m. is midnight,
// 12 p.m. noon); outside the date, the moment and its day.
TEST(Args, ClockWords)
{
	// The total decides here too: 0:1440 is 1440 minutes, exactly 24:00:00, and 1:-60:0 comes to
	// 0:00:00.
	struct Good { const char *word; int hour, minute, second; } good[] = {
		{"6:30:15", 6, 30, 15}, {"6:30", 6, 30, 0}, {"0:0:0", 0, 0, 0}, {"24:00:00", 24, 0, 0},
		{"24:00", 24, 0, 0}, {"23:59:60", 23, 59, 60}, {"0:1440", 0, 1440, 0},
		{"1:-60:0", 1, -60, 0}, {" 1: +2:-3", 1, 2, -3},
	};
	for (const Good &g : good) {
		// Starting from -1 shows that the call itself writes the zeros, such as the seconds that
		// "6:30" leaves out.
		int16_t hour = -1, minute = -1, second = -1;
		Reason why;
		const char *reason = read_clock_word(g.word, why, hour, minute, second);
		EXPECT_EQ(reason, nullptr) << g.word << ": " << reason;
		EXPECT_EQ(hour, g.hour) << g.word;
		EXPECT_EQ(minute, g.minute) << g.word;
		EXPECT_EQ(second, g.second) << g.word;
	}
	const char twelve[] = "a 24-hour clock time h:m:s: for ";
	const char beyond[] = "a clock time lies from 0:00:00 to 24:00:00 of the date; for ";
	// Days are rounded down so that the clock time left is never negative: -32768 hours are -1366
	// days and 16 hours, and 4380 hours are 182 days and 12 hours. A single field beyond 16 bits
	// is refused first, so 0:0:86400 gets the number's reason although its total would be
	// 24:00:00.
	struct Bad { const char *word; std::string reason; } bad[] = {
		{"9:00:00pm", std::string(twelve) + "9 in the evening write 21:00:00"},
		{"9:00:00 PM", std::string(twelve) + "9 in the evening write 21:00:00"},
		{"9pm", std::string(twelve) + "9 in the evening write 21:00:00"},
		{"5:59:59 p.m.", std::string(twelve) + "5:59:59 in the afternoon write 17:59:59"},
		{"6:05P.M.", std::string(twelve) + "6:05 in the evening write 18:05:00"},
		{"11:59:59pm", std::string(twelve) + "11:59:59 in the evening write 23:59:59"},
		{"12pm", std::string(twelve) + "noon write 12:00:00"},
		{"12:01 pm", std::string(twelve) + "12:01 in the afternoon write 12:01:00"},
		{"12:00:00am", std::string(twelve) + "midnight write 0:00:00"},
		{"12:00:01AM", std::string(twelve) + "12:00:01 at night write 0:00:01"},
		{"1am", std::string(twelve) + "1 in the morning write 1:00:00"},
		{"11:30\tam", std::string(twelve) + "11:30 in the morning write 11:30:00"},
		{"0:30am", "a 24-hour clock time h:m:s, without am or pm"},
		{"13:00pm", "a 24-hour clock time h:m:s, without am or pm"},
		{"9:60pm", "a 24-hour clock time h:m:s, without am or pm"},
		{"9:00:00pmx", "not a clock time h:m:s: nothing may follow the seconds"},
		{"9:00:00x", "not a clock time h:m:s: nothing may follow the seconds"},
		{"9:00:00:00", "not a clock time h:m:s: nothing may follow the seconds"},
		{"9:00:00 ", "not a clock time h:m:s: nothing may follow the seconds"},
		{"9", "not a clock time h:m:s"}, {"9:30x", "not a clock time h:m:s"},
		{"0:0:86400", "a number outside -32768 to 32767"},
		{"9:", "not a clock time h:m:s"}, {"", "not a clock time h:m:s"},
		{"24:00:01", std::string(beyond) + "0:00:01 of the day after, give that day with -d"},
		{"0:00:-1", std::string(beyond) + "23:59:59 of the day before, give that day with -d"},
		{"49:00:00", std::string(beyond) + "1:00:00, 2 days after the date, give that day with -d"},
		{"-32768:00:00",
		    std::string(beyond) + "16:00:00, 1366 days before the date, give that day with -d"},
		{"4380:00", std::string(beyond) + "12:00:00, 182 days after the date, give that day with -d"},
	};
	for (const Bad &b : bad) {
		int16_t hour = 7, minute = 7, second = 7;
		Reason why;
		const char *reason = read_clock_word(b.word, why, hour, minute, second);
		// A null reason is replaced by "(none)", because building a std::string from a null
		// pointer is undefined.
		EXPECT_EQ(reason != nullptr ? std::string(reason) : "(none)", b.reason) << b.word;
		EXPECT_EQ(hour + minute + second, 21) << b.word;	/* all as they were */
	}
}

// Long options by name, with '=' for a value; '--' ends the options.
TEST(Args, LongOptions)
{
	// The walk ends at the help or the version, and takes it as the
	// answer, whatever follows.
	CommandLine help({"-p", "--help", "-x"}), version({"--version", "--days"});
	// Gives the walk's result as 1 or 0 and the first line of the answer, so that one comparison
	// covers both.
	auto answer = [](CommandLine &line) {
		bool read = parse_line(line);
		std::string out = settings.reading.answer != nullptr ? settings.reading.answer : "(none)";
		return std::to_string(read) + " " + out.substr(0, out.find('\n'));
	};
	// The -x after --help would be a fault if the walk went on to it. For the version only the
	// start is compared, leaving the number free to change.
	EXPECT_EQ(answer(help), "1 Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]");
	EXPECT_EQ(answer(version).rfind("1 dayarc ", 0), 0u) << answer(version);
	// A null err marks the row whose message is checked only in part. "--help=" is refused
	// although its value is empty, and in -pzt the z uses up the 5, leaving none for t.
	struct Fault { std::vector<std::string> words; const char *err; } faults[] = {
		{{"--hel"}, "dayarc: --hel: not an option (did you mean --help?); see dayarc --help "
		    "or man dayarc\n"},
		{{"--vesrion"}, "dayarc: --vesrion: not an option (did you mean --version?); see "
		    "dayarc --help or man dayarc\n"},
		{{"--Version=1"}, "dayarc: --Version=1: not an option (did you mean --version?); see "
		    "dayarc --help or man dayarc\n"},
		{{"--VERSION"}, "dayarc: --VERSION: not an option (did you mean --version?); see "
		    "dayarc --help or man dayarc\n"},	/* 7 edits from either, but for case */
		{{"--" + std::string(100, 'v')}, nullptr},
		{{"--help="}, "dayarc: --help=: the option takes no value\n"},
		{{"--", "--help"}, "dayarc: --help: a word after '--', which ends the options; dayarc "
		    "takes no other words\n"},
		{{"-"}, "dayarc: -: not an option: a '-' alone names no option letter\n"},
		{{"-pzt", "5"}, "dayarc: -pzt: 't' needs a value, and no word is left for it\n"},
	};
	for (const Fault &f : faults) {
		CommandLine line(f.words);
		EXPECT_FALSE(parse_line(line)) << testing::PrintToString(f.words);
		// Taken right after the failed walk, while last_stop still describes it. Each fault ends
		// with status 1, its message in err and the usage line in out.
		Ending end = ending_of(last_stop);
		EXPECT_EQ(end.status, 1);
		const std::string &err = end.err;
		EXPECT_EQ(end.out, "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n");
		if (f.err != nullptr)
			EXPECT_EQ(err, f.err) << testing::PrintToString(f.words);
		else
			EXPECT_NE(err.find(": not an option; see dayarc --help"),
			    std::string::npos) << err;	/* no slip of the keys is that far */
	}
}
