// SPDX-License-Identifier: MIT
// The shape of what a run writes, as the fuzzer and the tests judge it:
// UTF-8 text, text that a terminal shows as is, one JSON value (RFC
// 8259), RFC 4180 records, an RFC 5545 calendar, the error stream's
// lines, the report's clock times, angles and zone label.  Each check of
// a whole piece returns the fault it finds, or null.
#ifndef DAYARC_TESTS_OUTPUT_SHAPE_H
#define DAYARC_TESTS_OUTPUT_SHAPE_H

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

inline bool ends_with(const std::string &s, const char *tail)
{
	size_t n = std::strlen(tail);
	return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// clock_after: the hour and minute printed after label ("Sunrise: %2d:%02d"),
// which must appear exactly once and be a reading of the clock.
inline const char *clock_after(const std::string &out, const char *label)
{
	size_t at = out.find(label);
	if (at == std::string::npos || out.find(label, at + 1) != std::string::npos)
		return "no single clock time";
	int hour, minute;
	char colon;
	if (std::sscanf(out.c_str() + at + std::strlen(label), "%2d%c%2d", &hour, &colon,
	    &minute) != 3 || colon != ':')
		return "a clock time that does not read as one";
	if (hour < 0 || hour > 24 || minute < 0 || minute > 59 || (hour == 24 && minute != 0))
		return "a clock time outside 0:00 to 24:00";
	return nullptr;
}

// angle_after: the whole degrees and minutes printed after the first
// label, within lo..hi degrees.
inline const char *angle_after(const std::string &out, const char *label, int lo, int hi)
{
	size_t at = out.find(label);
	if (at == std::string::npos)
		return "an angle is missing";
	int whole, minutes;
	if (std::sscanf(out.c_str() + at + std::strlen(label), "%d %d'", &whole, &minutes) != 2)
		return "an angle that does not read as one";
	double degrees = whole + minutes / 60.0;
	if (minutes < -59 || minutes > 59 || degrees < lo || degrees > hi)
		return "an angle out of its range";
	return nullptr;
}

// decode_one: the character of the well-formed UTF-8 sequence at p,
// before end (no overlong form, no surrogate, nothing past U+10FFFF), in
// c; returns its length, or 0 where the bytes there are not one.
inline int decode_one(const unsigned char *p, const unsigned char *end, unsigned long &c)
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
inline bool well_formed(const std::string &text)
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
inline bool shown_as_is(const std::string &text)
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

inline constexpr int json_depth_max = 16;

inline char json_peek(const JsonText &j)
{
	return j.at < j.s.size() ? j.s[j.at] : '\0';
}

inline void json_space(JsonText &j)
{
	while (j.at < j.s.size() && std::strchr(" \t\n\r", j.s[j.at]) != nullptr && j.s[j.at] != '\0')
		j.at++;
}

inline bool json_string(JsonText &j)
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

inline bool json_digits(JsonText &j)
{
	size_t from = j.at;
	while (std::isdigit((unsigned char)json_peek(j)))
		j.at++;
	return j.at > from;
}

inline bool json_number(JsonText &j)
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

inline bool json_value(JsonText &j);

// json_members: the members of an object or the elements of an array,
// after its opening bracket, up to and past its closing one.
inline bool json_members(JsonText &j, bool object)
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

inline bool json_value(JsonText &j)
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
inline const char *check_json(const std::string &out)
{
	JsonText j = {out, 0, 0};
	if (!well_formed(out) || !json_value(j))
		return "a JSON document that is not one value";
	json_space(j);
	if (j.at != out.size())
		return "a JSON document with more than one value";
	return nullptr;
}

// check_csv: RFC 4180 records, each ended by CR LF, all of the header's
// width: fields bare (no comma, quote, CR or LF) or quoted, a quote
// inside doubled.
inline const char *check_csv(const std::string &out)
{
	size_t at = 0, width = 0, records = 0;
	while (at < out.size()) {
		size_t fields = 0;
		for (;;) {
			fields++;
			if (at < out.size() && out[at] == '"') {
				for (at++;; at++) {
					if (at >= out.size())
						return "a CSV field whose quote does not close";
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
			return "a CSV record not ended by CR LF";
		at += 2;
		if (records++ == 0)
			width = fields;
		else if (fields != width)
			return "CSV records of different widths";
	}
	if (records < 2)
		return "a CSV document without its header and a row";
	return nullptr;
}

// is_control: a control character that no iCalendar value holds (the
// tab aside).
inline bool is_control(char c)
{
	return ((unsigned char)c < 0x20 && c != '\t') || c == 0x7f;
}

// content_line: whether line is an RFC 5545 content line: a name, its
// parameters (each value quoted, with no quote inside, or bare, with no
// ',', ';', ':' or quote), a colon and the value.
inline bool content_line(const std::string &line)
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

// line_at: the line of text from at up to the next mark, in line, and at
// moved past the mark; false where no mark ends it.
inline bool line_at(const std::string &text, size_t &at, const char *mark, std::string &line)
{
	size_t end = text.find(mark, at);
	if (end == std::string::npos)
		return false;
	line = text.substr(at, end - at);
	at = end + std::strlen(mark);
	return true;
}

// check_ics: RFC 5545 lines, each ended by CR LF, of 1 to 75 octets and
// UTF-8 each (so that no fold splits a character), a blank or a tab
// beginning each line that continues the one before; unfolded, content
// lines in one VCALENDAR whose components close in order.
inline const char *check_ics(const std::string &out)
{
	std::vector<std::string> lines;
	size_t at = 0;
	std::string line;
	while (at < out.size()) {
		if (!line_at(out, at, "\r\n", line))
			return "an iCalendar line not ended by CR LF";
		if (line.empty())
			return "an empty iCalendar line";
		if (line.size() > 75)
			return "an iCalendar line of more than 75 octets";
		if (line.find_first_of("\r\n") != std::string::npos)
			return "a lone CR or LF in an iCalendar line";
		if (!well_formed(line))
			return "an iCalendar line that is not UTF-8, or a fold within a character";
		if (line[0] == ' ' || line[0] == '\t') {
			if (lines.empty() || line.size() == 1)
				return "a folded iCalendar line that continues nothing";
			lines.back() += line.substr(1);
		} else {
			lines.push_back(line);
		}
	}
	std::vector<std::string> open;
	for (const std::string &content : lines) {
		if (!content_line(content))
			return "an iCalendar line that is no content line";
		if (open.empty() && !lines.empty() && &content != &lines.front())
			return "an iCalendar line after its VCALENDAR";
		if (content.compare(0, 6, "BEGIN:") == 0) {
			open.push_back(content.substr(6));
		} else if (content.compare(0, 4, "END:") == 0) {
			if (open.empty() || open.back() != content.substr(4))
				return "an iCalendar END that closes another component";
			open.pop_back();
		}
	}
	if (lines.empty() || lines.front() != "BEGIN:VCALENDAR" || lines.back() != "END:VCALENDAR" ||
	    !open.empty())
		return "an iCalendar document that is not one VCALENDAR";
	return nullptr;
}

// error_lines: the lines of the error stream, each "dayarc: " and text
// shown as is, warnings first, and among them at most one line that
// names a place that --place took ("dayarc place: "); in reasons, how
// many are neither.  The last line of an early end is its reason whatever
// it holds, since the word it names may itself begin "warning: ".
// Returns the fault, or null.
inline const char *error_lines(const std::string &err, bool early_end, int &reasons)
{
	int places = 0;
	reasons = 0;
	size_t at = 0;
	std::string line;
	while (at < err.size()) {
		if (!line_at(err, at, "\n", line))
			return "an error stream whose last line has no end";
		if (line.compare(0, 14, "dayarc place: ") == 0) {
			if (!shown_as_is(line) || places++ > 0 || reasons > 0)
				return "a place's line that is not one shown as is, before any reason";
			continue;
		}
		if (line.compare(0, 8, "dayarc: ") != 0 || !shown_as_is(line))
			return "a line of the error stream that is not one shown as is";
		bool last = at == err.size();
		if (line.compare(0, 17, "dayarc: warning: ") == 0 && !(early_end && last)) {
			if (reasons > 0)
				return "a warning after a reason";
		} else {
			reasons++;
		}
	}
	return nullptr;
}

// is_abbreviation: a named zone's label as the database gives it: one
// to ten letters, digits, '+' and '-' ("EST", "IST", "+0545", "-03").
inline bool is_abbreviation(const std::string &text)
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
inline bool is_utc_label(const std::string &text)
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
inline bool has_zone_label(const std::string &out)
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

#endif
