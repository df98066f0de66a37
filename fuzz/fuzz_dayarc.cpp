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

// decode_one: the character of the well-formed UTF-8 sequence at p,
// before end (no overlong form, no surrogate, nothing past U+10FFFF), in
// c; returns its length, or 0 where the bytes there are not one.
static int decode_one(const unsigned char *p, const unsigned char *end, unsigned long &c)
{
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
		return 0;
	}
	if (end - p < length)
		return 0;
	for (int i = 1; i < length; i++) {
		if ((p[i] & 0xc0) != 0x80)
			return 0;
		c = (c << 6) | (p[i] & 0x3f);
	}
	static const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
	if (c < least[length] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
		return 0;
	return length;
}

// well_formed: whether text is UTF-8 throughout.
static bool well_formed(const std::string &text)
{
	const unsigned char *p = (const unsigned char *)text.c_str();
	const unsigned char *end = p + text.size();
	unsigned long c;
	for (int length; p < end; p += length)
		if ((length = decode_one(p, end, c)) == 0)
			return false;
	return true;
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
		int length = decode_one(p, end, c);
		if (length == 0)
			return false;
		if (c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0x202a && c <= 0x202e) ||
		    (c >= 0x2066 && c <= 0x2069))
			return false;
		p += length;
	}
	return true;
}

// The JSON grammar of RFC 8259, read from at: each reader returns
// whether a whole piece of its kind stands there, and moves at past it.
struct JsonText {
	const std::string &s;
	size_t at;
	int depth;
};

static const int json_depth_max = 16;

static char json_peek(const JsonText &j)
{
	return j.at < j.s.size() ? j.s[j.at] : '\0';
}

static void json_space(JsonText &j)
{
	while (j.at < j.s.size() && std::strchr(" \t\n\r", j.s[j.at]) != nullptr && j.s[j.at] != '\0')
		j.at++;
}

static bool json_string(JsonText &j)
{
	if (json_peek(j) != '"')
		return false;
	for (j.at++; j.at < j.s.size(); j.at++) {
		unsigned char c = (unsigned char)j.s[j.at];
		if (c == '"') {
			j.at++;
			return true;
		}
		if (c < 0x20)
			return false;
		if (c != '\\')
			continue;
		j.at++;
		char e = json_peek(j);
		if (e == 'u') {
			for (int i = 0; i < 4; i++)
				if (!std::isxdigit((unsigned char)j.s.c_str()[++j.at]))
					return false;
		} else if (e == '\0' || std::strchr("\"\\/bfnrt", e) == nullptr) {
			return false;
		}
	}
	return false;
}

static bool json_digits(JsonText &j)
{
	size_t from = j.at;
	while (std::isdigit((unsigned char)json_peek(j)))
		j.at++;
	return j.at > from;
}

static bool json_number(JsonText &j)
{
	if (json_peek(j) == '-')
		j.at++;
	if (json_peek(j) == '0')
		j.at++;
	else if (!json_digits(j))
		return false;
	if (json_peek(j) == '.') {
		j.at++;
		if (!json_digits(j))
			return false;
	}
	if (json_peek(j) == 'e' || json_peek(j) == 'E') {
		j.at++;
		if (json_peek(j) == '+' || json_peek(j) == '-')
			j.at++;
		if (!json_digits(j))
			return false;
	}
	return true;
}

static bool json_value(JsonText &j);

// json_members: the members of an object or the elements of an array,
// after its opening bracket, up to and past its closing one.
static bool json_members(JsonText &j, bool object)
{
	char close = object ? '}' : ']';
	json_space(j);
	if (json_peek(j) == close) {
		j.at++;
		return true;
	}
	for (;;) {
		json_space(j);
		if (object) {
			if (!json_string(j))
				return false;
			json_space(j);
			if (json_peek(j) != ':')
				return false;
			j.at++;
		}
		if (!json_value(j))
			return false;
		json_space(j);
		char next = json_peek(j);
		j.at++;
		if (next == close)
			return true;
		if (next != ',')
			return false;
	}
}

static bool json_value(JsonText &j)
{
	json_space(j);
	char c = json_peek(j);
	if (c == '{' || c == '[') {
		if (++j.depth > json_depth_max)
			return false;
		j.at++;
		bool whole = json_members(j, c == '{');
		j.depth--;
		return whole;
	}
	if (c == '"')
		return json_string(j);
	for (const char *word : {"true", "false", "null"})
		if (j.s.compare(j.at, std::strlen(word), word) == 0) {
			j.at += std::strlen(word);
			return true;
		}
	return json_number(j);
}

// check_json: one JSON value, UTF-8, and nothing after it but blanks.
static void check_json(const std::string &out)
{
	JsonText j = {out, 0, 0};
	if (!well_formed(out) || !json_value(j))
		wrong("a JSON document that is not one value", out);
	json_space(j);
	if (j.at != out.size())
		wrong("a JSON document with more than one value", out);
}

// check_csv: RFC 4180 records, each ended by CR LF, all of the header's
// width: fields bare (no comma, quote, CR or LF) or quoted, a quote
// inside doubled.
static void check_csv(const std::string &out)
{
	size_t at = 0, width = 0, records = 0;
	while (at < out.size()) {
		size_t fields = 0;
		for (;;) {
			fields++;
			if (at < out.size() && out[at] == '"') {
				for (at++;; at++) {
					if (at >= out.size())
						wrong("a CSV field whose quote does not close", out);
					if (out[at] != '"')
						continue;
					if (at + 1 < out.size() && out[at + 1] == '"')
						at++;
					else
						break;
				}
				at++;
			} else {
				while (at < out.size() && std::strchr(",\"\r\n", out[at]) == nullptr)
					at++;
			}
			if (at >= out.size() || out[at] != ',')
				break;
			at++;
		}
		if (out.compare(at, 2, "\r\n") != 0)
			wrong("a CSV record not ended by CR LF", out);
		at += 2;
		if (records++ == 0)
			width = fields;
		else if (fields != width)
			wrong("CSV records of different widths", out);
	}
	if (records < 2)
		wrong("a CSV document without its header and a row", out);
}

// is_control: a control character that no iCalendar value holds (the
// tab aside).
static bool is_control(char c)
{
	return ((unsigned char)c < 0x20 && c != '\t') || c == 0x7f;
}

// content_line: whether line is an RFC 5545 content line: a name, its
// parameters (each value quoted, with no quote inside, or bare, with no
// ',', ';', ':' or quote), a colon and the value.
static bool content_line(const std::string &line)
{
	size_t i = 0, n = line.size();
	auto name = [&]() {
		size_t from = i;
		while (i < n && (std::isalnum((unsigned char)line[i]) || line[i] == '-'))
			i++;
		return i > from;
	};
	if (!name())
		return false;
	while (i < n && line[i] == ';') {
		i++;
		if (!name() || i >= n || line[i] != '=')
			return false;
		do {
			i++;
			if (i < n && line[i] == '"') {
				for (i++; i < n && line[i] != '"'; i++)
					if (is_control(line[i]))
						return false;
				if (i++ >= n)
					return false;
			} else {
				while (i < n && std::strchr("\";:,", line[i]) == nullptr && !is_control(line[i]))
					i++;
			}
		} while (i < n && line[i] == ',');
	}
	if (i >= n || line[i] != ':')
		return false;
	for (i++; i < n; i++)
		if (is_control(line[i]))
			return false;
	return true;
}

// check_ics: RFC 5545 lines, each ended by CR LF, of 1 to 75 octets and
// UTF-8 each (so that no fold splits a character), a blank or a tab
// beginning each line that continues the one before; unfolded, content
// lines in one VCALENDAR whose components close in order.
static void check_ics(const std::string &out)
{
	std::vector<std::string> lines;
	size_t at = 0;
	while (at < out.size()) {
		size_t end = out.find("\r\n", at);
		if (end == std::string::npos)
			wrong("an iCalendar line not ended by CR LF", out);
		std::string line = out.substr(at, end - at);
		if (line.empty())
			wrong("an empty iCalendar line", out);
		if (line.size() > 75)
			wrong("an iCalendar line of more than 75 octets", out);
		if (line.find_first_of("\r\n") != std::string::npos)
			wrong("a lone CR or LF in an iCalendar line", out);
		if (!well_formed(line))
			wrong("an iCalendar line that is not UTF-8, or a fold within a character", out);
		if (line[0] == ' ' || line[0] == '\t') {
			if (lines.empty() || line.size() == 1)
				wrong("a folded iCalendar line that continues nothing", out);
			lines.back() += line.substr(1);
		} else {
			lines.push_back(line);
		}
		at = end + 2;
	}
	std::vector<std::string> open;
	for (const std::string &line : lines) {
		if (!content_line(line))
			wrong("an iCalendar line that is no content line", out);
		if (open.empty() && !lines.empty() && &line != &lines.front())
			wrong("an iCalendar line after its VCALENDAR", out);
		if (line.compare(0, 6, "BEGIN:") == 0) {
			open.push_back(line.substr(6));
		} else if (line.compare(0, 4, "END:") == 0) {
			if (open.empty() || open.back() != line.substr(4))
				wrong("an iCalendar END that closes another component", out);
			open.pop_back();
		}
	}
	if (lines.empty() || lines.front() != "BEGIN:VCALENDAR" || lines.back() != "END:VCALENDAR" ||
	    !open.empty())
		wrong("an iCalendar document that is not one VCALENDAR", out);
}

// error_lines: the lines of the error stream, each "dayarc: " and text
// shown as is, warnings first, and among them at most one line that
// names a place that --place took ("dayarc place: "); returns how many
// are neither.  The
// last line of an early end is its reason whatever it holds, since the
// word it names may itself begin "warning: ".
static int error_lines(const std::string &err, const std::string &out, bool early_end)
{
	int reasons = 0, places = 0;
	size_t at = 0;
	while (at < err.size()) {
		size_t end = err.find('\n', at);
		if (end == std::string::npos)
			wrong("an error stream whose last line has no end", out + err);
		std::string line = err.substr(at, end - at);
		if (line.compare(0, 14, "dayarc place: ") == 0) {
			if (!shown_as_is(line) || places++ > 0 || reasons > 0)
				wrong("a place's line that is not one shown as is, before any reason", out + err);
			at = end + 1;
			continue;
		}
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

// is_abbreviation: a named zone's label as the database gives it: one
// to ten letters, digits, '+' and '-' ("EST", "IST", "+0545", "-03").
static bool is_abbreviation(const std::string &text)
{
	if (text.empty() || text.size() > 10)
		return false;
	for (char c : text)
		if (!std::isalnum((unsigned char)c) && c != '+' && c != '-')
			return false;
	return true;
}

// is_utc_label: an offset as -z reads it and labels it as written: "UTC",
// "UTC+5", "UTC-05:30", "UTC\u22125" (the minus sign): a sign, hours of
// one or two digits, and minutes of two after a colon.
static bool is_utc_label(const std::string &text)
{
	if (text.compare(0, 3, "UTC") != 0)
		return false;
	size_t at = 3;
	if (at == text.size())
		return true;
	if (text[at] == '+' || text[at] == '-')
		at++;
	else if (text.compare(at, 3, "\xe2\x88\x92") == 0)
		at += 3;
	else
		return false;
	size_t digits = 0;
	while (at < text.size() && std::isdigit((unsigned char)text[at]) && digits < 2) {
		at++;
		digits++;
	}
	if (digits == 0)
		return false;
	if (at < text.size() && text[at] == ':')
		return text.size() == at + 3 && std::isdigit((unsigned char)text[at + 1]) &&
		    std::isdigit((unsigned char)text[at + 2]);
	return at == text.size();
}

// has_zone_label: the report line ends in three blanks and a zone's label
// in parentheses, one that the manual documents: "(EST)", "(IST)",
// "(+0545)", "(UTC+5:30)", "(UTC\u22121)".
static bool has_zone_label(const std::string &out)
{
	size_t open = out.rfind("   (");
	if (open == std::string::npos || !ends_with(out, ")\n"))
		return false;
	size_t first = open + 4, last = out.size() - 2;
	if (last <= first)
		return false;
	std::string label = out.substr(first, last - first);
	return is_abbreviation(label) || is_utc_label(label);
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
	int reasons = error_lines(err, out, status == 1);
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
			check_json(out);
		else if (format == "csv")
			check_csv(out);
		else if (format == "ics")
			check_ics(out);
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
	// fits: a week at most.
	if (long_range(words) || place_skipped(words, data, size))
		return 0;
	std::vector<char *> argv;
	for (std::string &w : words)
		argv.push_back(&w[0]);
	argv.push_back(nullptr);

	// Both streams of the run go to memory for the checks.
	char *out_buf = nullptr, *err_buf = nullptr;
	size_t out_len = 0, err_len = 0;
	FILE *run_out = open_memstream(&out_buf, &out_len);
	FILE *run_err = open_memstream(&err_buf, &err_len);
	if (run_out == nullptr || run_err == nullptr)
		std::abort();
	int status = dayarc((int)words.size(), argv.data(), fixed_now, run_out, run_err, no_sleep);
	std::fclose(run_out);
	std::fclose(run_err);
	std::string out(out_buf, out_len), err(err_buf, err_len);
	std::free(out_buf);
	std::free(err_buf);

	check_shape(status, out, err,
	    asks_for(words, other_outputs, sizeof other_outputs / sizeof other_outputs[0]),
	    asked_format(words),
	    asks_for(words, sky_questions, sizeof sky_questions / sizeof sky_questions[0]));
	return 0;
}
