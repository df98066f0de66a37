// SPDX-License-Identifier: MIT
// A whole dayarc run on an arbitrary argument vector: the input's bytes,
// split at each NUL, are the words after the program's name.  The system
// clock reads a fixed moment in a fixed zone, so that a finding reproduces
// on any day.  Every run must end in a report (status 0) or an early end
// (status 1), and what it printed must have the shape of one: the usage
// line with one reason on the error stream, the message of an early, a
// late date or of a sun that does not both rise and set with one reason
// there, or a report that ends in a zone's label or blanks, whose clock
// times lie from 0:00 to 24:00 with minutes 0 to 59, whose azimuths lie
// from 0 to 360 and whose altitude lies from -90 to 90.  A whole JSON,
// CSV or iCalendar document must keep its format's own rules: one JSON
// value (RFC 8259) in UTF-8; RFC 4180 records of one width, each ended by
// CR LF; RFC 5545 content lines, each ended by CR LF, of at most 75
// octets, UTF-8, folded with a blank, in one VCALENDAR.  Ranges of up to
// a week are run (--days); longer ones, and --to, whose length the dates
// decide, are left out.  A wait never sleeps: the run is given a sleep
// that returns at once, and --is may end with its status 2 (no), having
// written nothing; --next, --wait and --now write one line of text.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "front/dayarc.h"
#include "tests/output_shape.h"
#include "tests/run_in_memory.h"

// 2026-12-22 12:00:00 UTC.
static const time_t fixed_now = 1797940800;

static const char usage_line[] =
    "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n";
static const char too_early[] = "Can't handle dates before 1583\n";
static const char too_late[] = "Can't handle dates after 3000\n";
static const char circumpolar[] = "The object is circumpolar\n";
static const char version_line[] = "dayarc " DAYARC_VERSION "\n";

[[noreturn]] static void wrong(const char *what, const std::string &out)
{
	std::fprintf(stderr, "fuzz_dayarc: %s; the run printed:\n%s\n", what, out.c_str());
	std::abort();
}

// must: a check's fault, if it found one, ends the run as a finding.
static void must(const char *fault, const std::string &shown)
{
	if (fault != nullptr)
		wrong(fault, shown);
}

// The long options whose output is not the report's lines: the formats
// for machines, many dates, the almanac's lines after the report and the
// list of a name's places.
static const char *const other_outputs[] = {"--format", "--days", "--twilight", "--noon",
    "--length", "--almanac", "--altitude", "--golden-hour", "--blue-hour",
    "--list-places", "--next", "--wait", "--now", "--is", "--last", "--list-events",
    "--completion"};

// The questions of the sky, whose text is one line.
static const char *const sky_questions[] = {"--next", "--wait", "--now", "--is", "--last"};

// The heads of --list-events' answer and of the completion scripts, which
// end the walk as --help does.
static const char event_list_head[] = "sunrise\nsunset\n";
static const char *const script_heads[] = {"# SPDX-License-Identifier: MIT\n",
    "#compdef dayarc\n"};

// no_sleep: --wait's sleep under the fuzzer, which returns at once.
static int no_sleep(const struct timespec &)
{
	return 0;
}

static bool starts_with(const std::string &s, const char *head)
{
	return s.compare(0, std::strlen(head), head) == 0;
}

// asks_for: whether a word of the command line begins with one of heads.
static bool asks_for(const std::vector<std::string> &words, const char *const *heads,
    size_t n)
{
	for (const std::string &w : words)
		for (size_t i = 0; i < n; i++)
			if (starts_with(w, heads[i]))
				return true;
	return false;
}

// asked_format: the value of the last --format, "--format=F" or
// "--format F"; empty where there is none.
static std::string asked_format(const std::vector<std::string> &words)
{
	std::string format;
	for (size_t i = 1; i < words.size(); i++) {
		if (starts_with(words[i], "--format="))
			format = words[i].substr(9);
		else if (words[i] == "--format" && i + 1 < words.size())
			format = words[i + 1];
	}
	return format;
}

// The share of the inputs naming a place that run: a look-up scans the
// gazetteer's 24,361 places, a tenth of a second (a miss two), some
// hundred times a run without one, so that one in eight keeps the rest of
// the program fuzzed at its own pace.
static const uint32_t place_share = 8;

// place_skipped: whether the input names a place (--place, --list-places)
// and falls outside place_share, by a hash of its bytes (FNV-1a), so that
// the same input always runs or never.
static bool place_skipped(const std::vector<std::string> &words, const uint8_t *data,
    size_t size)
{
	bool names_place = false;
	for (const std::string &w : words)
		names_place |= w.compare(0, 7, "--place") == 0 || w.compare(0, 7, "--list-") == 0;
	if (!names_place)
		return false;
	uint32_t hash = 2166136261u;
	for (size_t i = 0; i < size; i++)
		hash = (hash ^ data[i]) * 16777619u;
	return hash % place_share != 0;
}

// long_range: whether the words may ask for more than a week of dates:
// --to, whose length the dates decide, or --days with a count of digits
// past 7 (any other value is refused).
static bool long_range(const std::vector<std::string> &words)
{
	for (size_t i = 1; i < words.size(); i++) {
		if (starts_with(words[i], "--to"))
			return true;
		std::string value;
		if (starts_with(words[i], "--days="))
			value = words[i].substr(7);
		else if (words[i] == "--days" && i + 1 < words.size())
			value = words[i + 1];
		else
			continue;
		size_t zeros = value.find_first_not_of('0');
		if (zeros == std::string::npos || value.find_first_not_of("0123456789") !=
		    std::string::npos)
			continue;
		std::string count = value.substr(zeros);
		if (count.size() > 1 || count[0] > '7')
			return true;
	}
	return false;
}

static void check_shape(int status, const std::string &out, const std::string &err,
    bool other_output, const std::string &format, bool sky)
{
	int reasons;
	must(error_lines(err, status == 1, reasons), out + err);
	if (sky && status == 2) {
		if (!out.empty() || reasons != 0)
			wrong("--is's no with output or a reason", out + err);
		return;
	}
	bool event_list = status == 0 && (starts_with(out, event_list_head) ||
	    starts_with(out, script_heads[0]) || starts_with(out, script_heads[1]));
	if (sky && status == 0 && format != "json" && format != "csv" && !out.empty() &&
	    out.find('\n') != out.size() - 1 && out.compare(0, sizeof usage_line - 1, usage_line) != 0
	    && !event_list)
		wrong("an answer of the sky that is not one line", out);
	// Such a run ends as any other, and its error stream has the same
	// shape; a whole document is one of its own format.
	if (other_output) {
		if (status != 0 && status != 1)
			wrong("an exit status other than 0 and 1", out);
		if (status == 1 && reasons != 1)
			wrong("an early end without its one line of reason", out + err);
		if (status == 1)
			return;
		// A date without sunrise or sunset goes on with the almanac's
		// lines after the report's message and its one reason.
		bool uncrossed = out.find(circumpolar) != std::string::npos;
		if (reasons > (uncrossed ? 1 : 0))
			wrong("a complete run with a reason on the error stream", out + err);
		if (out == version_line || out.compare(0, sizeof usage_line - 1, usage_line) == 0 ||
		    event_list)
			return;
		if (format == "json")
			must(check_json(out), out);
		else if (format == "csv")
			must(check_csv(out), out);
		else if (format == "ics")
			must(check_ics(out), out);
		return;
	}
	if (status == 1) {
		if (out == usage_line) {
			if (reasons != 1)
				wrong("a usage fault without its one line of reason", out + err);
			return;
		}
		if (ends_with(out, too_early)) {
			if (reasons != 1)
				wrong("a date before 1584 without its one line of reason", out + err);
			return;
		}
		if (!ends_with(out, too_late) && !ends_with(out, circumpolar))
			wrong("an early end without its message", out);
		// A late date and a sun that does not both rise and set say why.
		if (reasons != 1)
			wrong("an early end without its one line of reason", out + err);
		return;
	}
	if (status != 0)
		wrong("an exit status other than 0 and 1", out);
	if (reasons != 0)
		wrong("a complete run with a reason on the error stream", out + err);
	if (out == version_line)
		return;
	if (out.compare(0, sizeof usage_line - 1, usage_line) == 0) {
		if (!ends_with(out, " See man dayarc.\n"))
			wrong("a help that does not end in its pointer to the manual", out);
		if (!err.empty())
			wrong("a help with warnings", out + err);
		return;
	}
	must(clock_after(out, "Sunrise: "), out);
	must(clock_after(out, "Sunset:  "), out);
	if (out.find("The sun is at:   ") != std::string::npos) {
		must(angle_after(out, "\t\tAzimuth: ", 0, 360), out);
		must(angle_after(out, "   Azimuth: ", 0, 360), out);
		must(angle_after(out, "The sun is at:   Azimuth: ", 0, 360), out);
		must(angle_after(out, "'  Altitude: ", -90, 90), out);
	} else if (!ends_with(out, "      \n") && !has_zone_label(out)) {
		wrong("a report without its zone label", out);
	}
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	setenv("TZ", "UTC0", 1);
	tzset();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	std::vector<std::string> words;
	if (size > 0)
		words.emplace_back();
	for (size_t i = 0; i < size; i++) {
		if (data[i] == '\0')
			words.emplace_back();
		else
			words.back().push_back((char)data[i]);
	}
	// The checks read the words as the run sees them, its name first.
	std::vector<std::string> argv(1, "dayarc");
	argv.insert(argv.end(), words.begin(), words.end());
	// A range runs up to 36600 dates, more than the fuzzer's time limit
	// fits: a week at most.
	if (long_range(argv) || place_skipped(argv, data, size))
		return 0;
	Ending run = run_at(fixed_now, words, no_sleep);
	check_shape(run.status, run.out, run.err,
	    asks_for(argv, other_outputs, sizeof other_outputs / sizeof other_outputs[0]),
	    asked_format(argv),
	    asks_for(argv, sky_questions, sizeof sky_questions / sizeof sky_questions[0]));
	return 0;
}
