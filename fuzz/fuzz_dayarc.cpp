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
// from 0 to 360 and whose altitude lies from -90 to 90.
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

static bool ends_with(const std::string &s, const char *tail)
{
	size_t n = std::strlen(tail);
	return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// clock_after: the hour and minute printed after label ("Sunrise: %2d:%02d"),
// which must appear exactly once and be a reading of the clock.
static void clock_after(const std::string &out, const char *label)
{
	size_t at = out.find(label);
	if (at == std::string::npos || out.find(label, at + 1) != std::string::npos)
		wrong("no single clock time", out);
	int hour, minute;
	char colon;
	if (std::sscanf(out.c_str() + at + std::strlen(label), "%2d%c%2d", &hour, &colon,
	    &minute) != 3 || colon != ':')
		wrong("a clock time that does not read as one", out);
	if (hour < 0 || hour > 24 || minute < 0 || minute > 59 || (hour == 24 && minute != 0))
		wrong("a clock time outside 0:00 to 24:00", out);
}

// angle_after: the whole degrees and minutes printed after the first
// label, within lo..hi degrees.
static void angle_after(const std::string &out, const char *label, int lo, int hi)
{
	size_t at = out.find(label);
	if (at == std::string::npos)
		wrong("an angle is missing", out);
	int whole, minutes;
	if (std::sscanf(out.c_str() + at + std::strlen(label), "%d %d'", &whole, &minutes) != 2)
		wrong("an angle that does not read as one", out);
	double degrees = whole + minutes / 60.0;
	if (minutes < -59 || minutes > 59 || degrees < lo || degrees > hi)
		wrong("an angle out of its range", out);
}

// shown_as_is: text that a terminal shows without acting on it: UTF-8,
// well formed, with no C0 or C1 control, no DEL and no bidirectional
// control, as put_visible writes it.
static bool shown_as_is(const std::string &text)
{
	const unsigned char *p = (const unsigned char *)text.c_str();
	const unsigned char *end = p + text.size();
	while (p < end) {
		unsigned long c;
		int length;
		if (p[0] < 0x80) {
			c = p[0];
			length = 1;
		} else if (p[0] >= 0xc2 && p[0] <= 0xdf) {
			c = p[0] & 0x1f;
			length = 2;
		} else if (p[0] >= 0xe0 && p[0] <= 0xef) {
			c = p[0] & 0x0f;
			length = 3;
		} else if (p[0] >= 0xf0 && p[0] <= 0xf4) {
			c = p[0] & 0x07;
			length = 4;
		} else {
			return false;
		}
		if (end - p < length)
			return false;
		for (int i = 1; i < length; i++) {
			if ((p[i] & 0xc0) != 0x80)
				return false;
			c = (c << 6) | (p[i] & 0x3f);
		}
		static const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
		if (c < least[length] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
			return false;
		if (c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0x202a && c <= 0x202e) ||
		    (c >= 0x2066 && c <= 0x2069))
			return false;
		p += length;
	}
	return true;
}

// error_lines: the lines of the error stream, each "dayarc: " and text
// shown as is, warnings first; returns how many are not warnings.  The
// last line of an early end is its reason whatever it holds, since the
// word it names may itself begin "warning: ".
static int error_lines(const std::string &err, const std::string &out, bool early_end)
{
	int reasons = 0;
	size_t at = 0;
	while (at < err.size()) {
		size_t end = err.find('\n', at);
		if (end == std::string::npos)
			wrong("an error stream whose last line has no end", out + err);
		std::string line = err.substr(at, end - at);
		if (line.compare(0, 8, "dayarc: ") != 0 || !shown_as_is(line))
			wrong("a line of the error stream that is not one shown as is", out + err);
		bool last = end + 1 == err.size();
		if (line.compare(0, 17, "dayarc: warning: ") == 0 && !(early_end && last)) {
			if (reasons > 0)
				wrong("a warning after a reason", out + err);
		} else {
			reasons++;
		}
		at = end + 1;
	}
	return reasons;
}

// has_zone_label: the report line ends in three blanks and a zone's
// label, "(EST)", "(IST)", "(+0545)", "(UTC+5:30)": one to ten letters,
// digits, '+', '-' and ':' in parentheses.
static bool has_zone_label(const std::string &out)
{
	size_t open = out.rfind("   (");
	if (open == std::string::npos || !ends_with(out, ")\n"))
		return false;
	size_t first = open + 4, last = out.size() - 2;
	if (last <= first || last - first > 10)
		return false;
	for (size_t i = first; i < last; i++)
		if (!std::isalnum((unsigned char)out[i]) && out[i] != '+' && out[i] != '-' &&
		    out[i] != ':')
			return false;
	return true;
}

// The long options whose output is not the report's lines: the formats
// for machines and the almanac's lines after the report.  (Many dates
// are not fuzzed: see below.)
static const char *const other_outputs[] = {"--format", "--twilight", "--noon", "--length",
    "--almanac"};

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

static void check_shape(int status, const std::string &out, const std::string &err,
    bool other_output)
{
	int reasons = error_lines(err, out, status == 1);
	// Such a run ends as any other, and its error stream has the same
	// shape; what it prints is its own format's.
	if (other_output) {
		if (status != 0 && status != 1)
			wrong("an exit status other than 0 and 1", out);
		if (status == 1 && reasons != 1)
			wrong("an early end without its one line of reason", out + err);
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
	clock_after(out, "Sunrise: ");
	clock_after(out, "Sunset:  ");
	if (out.find("The sun is at:   ") != std::string::npos) {
		angle_after(out, "\t\tAzimuth: ", 0, 360);
		angle_after(out, "   Azimuth: ", 0, 360);
		angle_after(out, "The sun is at:   Azimuth: ", 0, 360);
		angle_after(out, "'  Altitude: ", -90, 90);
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
	std::vector<std::string> words(1, "dayarc");
	if (size > 0)
		words.emplace_back();
	for (size_t i = 0; i < size; i++) {
		if (data[i] == '\0')
			words.emplace_back();
		else
			words.back().push_back((char)data[i]);
	}
	// A range runs up to 36600 dates, more than the fuzzer's time limit
	// fits; its words are tested on their own.
	static const char *const ranges[] = {"--days", "--to"};
	if (asks_for(words, ranges, 2))
		return 0;
	std::vector<char *> argv;
	for (std::string &w : words)
		argv.push_back(&w[0]);
	argv.push_back(nullptr);

	// Both streams of the run go to memory for the checks.
	char *out_buf = nullptr, *err_buf = nullptr;
	size_t out_len = 0, err_len = 0;
	FILE *real_out = stdout, *real_err = stderr;
	stdout = open_memstream(&out_buf, &out_len);
	stderr = open_memstream(&err_buf, &err_len);
	if (stdout == nullptr || stderr == nullptr)
		std::abort();
	int status = dayarc((int)words.size(), argv.data(), fixed_now);
	std::fclose(stdout);
	std::fclose(stderr);
	stdout = real_out;
	stderr = real_err;
	std::string out(out_buf, out_len), err(err_buf, err_len);
	std::free(out_buf);
	std::free(err_buf);

	check_shape(status, out, err,
	    asks_for(words, other_outputs, sizeof other_outputs / sizeof other_outputs[0]));
	return 0;
}
