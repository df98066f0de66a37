// SPDX-License-Identifier: MIT
// Zone files and TZ rules read from bytes; each routine is described in
// tzif.h.  Nothing here reads a file, the environment or a global.
#include "civil/tzif.h"

#include <cstring>

#include "civil/gregorian.h"
#include "run/whole_number.h"

// The header (RFC 8536 section 3.1): "TZif", the version, 15 reserved
// bytes, then six 4-byte big-endian counts in this order.
static const size_t header_size = 44;
static const size_t version_at = 4;
static const size_t counts_at = 20;
static const size_t type_size = 6;		/* utoff (4), isdst, desigidx */
static const size_t leap_correction_size = 4;
// Offsets RFC 8536 section 3.2 allows: -25 hours exclusive to +26 hours
// exclusive.
static const int32_t least_offset = -89999, most_offset = 93599;
// The shortest name of a TZ rule taken (name_char).
static const size_t least_name = 1;
// Hours of a rule's offsets (POSIX: 0 to 24) and of its times of change
// (RFC 8536 section 3.3.1: -167 to 167).
static const int32_t most_offset_hours = 24, most_time_hours = 167;
static const int32_t default_change_time = 2 * 3600;
static const int32_t days_of_julian_year = 365;

// read_be: the n-byte (4 or 8) big-endian two's-complement number at p.
// Each width is written out whole, so that the compiler reads it as one
// load (and a byte swap where the machine is little-endian): a zone's
// transitions are most of its file.
static int64_t read_be(const unsigned char *p, size_t n)
{
	if (n == 4)
		return (int64_t)(int32_t)((uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 |
		    (uint32_t)p[2] << 8 | (uint32_t)p[3]);
	return (int64_t)((uint64_t)p[0] << 56 | (uint64_t)p[1] << 48 | (uint64_t)p[2] << 40 |
	    (uint64_t)p[3] << 32 | (uint64_t)p[4] << 24 | (uint64_t)p[5] << 16 |
	    (uint64_t)p[6] << 8 | (uint64_t)p[7]);
}

// Counts: a header's counts, in the order written.
struct Counts {
	uint64_t isut, isstd, leap, time, type, chars;
};

static Counts read_counts(const unsigned char *h)
{
	const unsigned char *n = h + counts_at;
	auto count = [](const unsigned char *p) {
		return (uint64_t)p[0] << 24 | (uint64_t)p[1] << 16 | (uint64_t)p[2] << 8 | p[3];
	};
	return Counts{count(n), count(n + 4), count(n + 8), count(n + 12), count(n + 16),
	    count(n + 20)};
}

// block_length: the bytes of a data block with these counts and times of
// time_size bytes; each count is below 2^32, so 64 bits hold the sum.
static uint64_t block_length(const Counts &c, uint64_t time_size)
{
	return c.time * time_size + c.time + c.type * type_size + c.chars +
	    c.leap * (time_size + leap_correction_size) + c.isstd + c.isut;
}

// check_counts: counts a zone file can have (RFC 8536 section 3.1): at
// least one type and one byte of abbreviations, no more than 256 types
// (a one-byte index names them), indicators none or one per type.
static TzifFault check_counts(const Counts &c)
{
	if (c.type == 0 || c.chars == 0 || c.type > (uint64_t)tzif_most_types ||
	    (c.isstd != 0 && c.isstd != c.type) || (c.isut != 0 && c.isut != c.type))
		return tzif_counts;
	if (c.time > (uint64_t)tzif_most_transitions || c.chars > (uint64_t)tzif_most_chars ||
	    c.leap > (uint64_t)tzif_most_leaps)
		return tzif_too_large;
	return tzif_whole;
}

// read_block: the data block at p, whose length the caller has checked,
// into zone.
static TzifFault read_block(const unsigned char *p, const Counts &c, size_t time_size,
    Tzif &zone)
{
	zone.transitions = (int32_t)c.time;
	zone.types = (int32_t)c.type;
	// The moments and their types in one pass: transitions are most of a
	// file.  A moment out of order is told before any type beyond.
	const unsigned char *type_of = p + c.time * time_size;
	bool beyond = false;
	for (uint64_t i = 0; i < c.time; i++) {
		int64_t at = read_be(p + i * time_size, time_size);
		if (i > 0 && at <= zone.at[i - 1])
			return tzif_order;
		zone.at[i] = at;
		beyond = beyond || type_of[i] >= c.type;
		zone.type_of[i] = type_of[i];
	}
	if (beyond)
		return tzif_bad_type;
	p = type_of + c.time;
	const unsigned char *types = p;
	p += c.type * type_size;
	std::memcpy(zone.chars, p, (size_t)c.chars);
	// Every abbreviation must end within the characters.
	if (zone.chars[c.chars - 1] != '\0')
		return tzif_bad_name;
	p += c.chars;
	zone.leap_seconds = (int32_t)c.leap;
	for (uint64_t i = 0; i < c.leap; i++, p += time_size + leap_correction_size) {
		zone.leap_at[i] = read_be(p, time_size);
		zone.leap_correction[i] = (int32_t)read_be(p + time_size, leap_correction_size);
		if (i > 0 && zone.leap_at[i] <= zone.leap_at[i - 1])
			return tzif_order;
	}
	for (uint64_t i = 0; i < c.type; i++) {
		const unsigned char *t = types + i * type_size;
		int64_t offset = read_be(t, 4);
		if (offset < least_offset || offset > most_offset)
			return tzif_bad_offset;
		if (t[4] > 1)
			return tzif_bad_flag;
		if (t[5] >= c.chars || std::strlen(zone.chars + t[5]) >= tzif_name_size)
			return tzif_bad_name;
		zone.type[i] = TzifType{(int32_t)offset, t[4] == 1, t[5]};
	}
	for (uint64_t i = 0; i < c.isstd + c.isut; i++)
		if (p[i] > 1)
			return tzif_bad_flag;
	return tzif_whole;
}

TzifFault parse_tzif(const unsigned char *bytes, size_t length, Tzif &zone)
{
	// The first bytes of "TZif" alone are a zone file cut short.
	size_t magic = length < version_at ? length : version_at;
	if (length == 0 || std::memcmp(bytes, "TZif", magic) != 0)
		return tzif_not_tzif;
	if (length < header_size)
		return tzif_cut;
	char version = (char)bytes[version_at];
	if (version != '\0' && version != '2' && version != '3' && version != '4')
		return tzif_version;
	Counts first = read_counts(bytes);
	uint64_t first_length = block_length(first, 4);
	if (first_length > length - header_size)
		return tzif_cut;
	zone.version = version;
	zone.has_rule = false;
	TzifFault fault;
	if (version == '\0') {
		if ((fault = check_counts(first)) != tzif_whole)
			return fault;
		return read_block(bytes + header_size, first, 4, zone);
	}
	// Version 2 on: the 32-bit block is only for readers of version 1 and
	// is skipped whatever it holds (a "slim" file's holds nearly nothing);
	// the second block is the zone.
	size_t second_at = header_size + (size_t)first_length;
	if (length - second_at < header_size)
		return tzif_cut;
	const unsigned char *h = bytes + second_at;
	// No second header where the first block's counts end it: those
	// counts are none of a zone file's.
	if (std::memcmp(h, "TZif", version_at) != 0)
		return tzif_counts;
	if ((char)h[version_at] != version)
		return tzif_version;
	Counts second = read_counts(h);
	if ((fault = check_counts(second)) != tzif_whole)
		return fault;
	uint64_t second_length = block_length(second, 8);
	size_t block_at = second_at + header_size;
	if (second_length > length - block_at)
		return tzif_cut;
	if ((fault = read_block(bytes + block_at, second, 8, zone)) != tzif_whole)
		return fault;
	// The footer: a newline, the rule (perhaps empty), a newline.
	size_t footer_at = block_at + (size_t)second_length;
	if (length - footer_at < 2 || bytes[footer_at] != '\n')
		return tzif_cut;
	const unsigned char *rule = bytes + footer_at + 1;
	const void *end = std::memchr(rule, '\n', length - footer_at - 1);
	if (end == nullptr)
		return tzif_cut;
	size_t rule_length = (size_t)((const unsigned char *)end - rule);
	if (rule_length == 0)
		return tzif_whole;
	if (!parse_posix_rule((const char *)rule, rule_length, zone.rule))
		return tzif_bad_footer;
	zone.has_rule = true;
	return tzif_whole;
}

const char *tzif_fault_text(TzifFault fault)
{
	switch (fault) {
	case tzif_whole:
		break;
	case tzif_not_tzif:
		return "not a zone file: it does not begin with TZif";
	case tzif_version:
		return "a zone file of a version other than 1 to 4";
	case tzif_cut:
		return "a zone file cut short: it holds less than its headers announce";
	case tzif_counts:
		return "a zone file whose header counts no zone file has";
	case tzif_too_large:
		return "a zone file of more transitions or abbreviations than any zone has";
	case tzif_order:
		return "a zone file whose transitions or leap seconds are out of order";
	case tzif_bad_type:
		return "a zone file with a transition to a type it lacks";
	case tzif_bad_offset:
		return "a zone file with an offset beyond 25 hours";
	case tzif_bad_flag:
		return "a zone file with a flag other than 0 or 1";
	case tzif_bad_name:
		return "a zone file with an abbreviation outside its characters";
	case tzif_bad_footer:
		return "a zone file whose footer is no TZ rule";
	}
	return "a whole zone file";
}

// RuleText: the bytes of a TZ rule and where its reading stands.
struct RuleText {
	const char *p, *end;
	bool at(char c) const { return p < end && *p == c; }
	bool digit() const { return p < end && *p >= '0' && *p <= '9'; }
};

// name_char: whether c may stand in a rule's abbreviation: no blank or
// control character, and, outside <>, nothing that begins an offset or
// ends the name.  POSIX asks for letters alone, or <> of letters, digits,
// '+' and '-', at least 3; zic writes what the zone's source gives ("A",
// "<A_B>") and the C library reads it, so the names are taken as they
// are, one character or more.
static bool name_char(char c, bool quoted)
{
	if ((unsigned char)c <= ' ' || c == '\x7f' || c == '<' || c == '>' || c == ',')
		return false;
	return quoted || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == ':' || c == '.');
}

// read_name: a rule's abbreviation, bare or in <>, 1 to 15 characters.
static bool read_name(RuleText &r, char (&name)[tzif_name_size])
{
	bool quoted = r.at('<');
	if (quoted)
		r.p++;
	size_t n = 0;
	while (r.p < r.end && name_char(*r.p, quoted)) {
		if (n + 1 >= tzif_name_size)
			return false;
		name[n++] = *r.p++;
	}
	name[n] = '\0';
	if (quoted) {
		if (!r.at('>'))
			return false;
		r.p++;
	}
	return n >= least_name;
}

// read_number: one to three digits, at most most, into value.
static bool read_number(RuleText &r, int32_t most, int32_t &value)
{
	const char *first = r.p;
	while (r.digit()) {
		if (r.p - first == 3)
			return false;
		r.p++;
	}
	long long number;
	if (read_whole(first, r.p, 0, most, number) != nullptr)
		return false;
	value = (int32_t)number;
	return true;
}

// read_clock: [+|-]hh[:mm[:ss]] with hours at most most_hours, into
// seconds; signed says whether a sign may stand before it.
static bool read_clock(RuleText &r, int32_t most_hours, bool is_signed, int32_t &seconds)
{
	int32_t sign = 1;
	if (is_signed && (r.at('+') || r.at('-')))
		sign = *r.p++ == '-' ? -1 : 1;
	int32_t hours, minutes = 0, secs = 0;
	if (!read_number(r, most_hours, hours))
		return false;
	if (r.at(':')) {
		r.p++;
		if (!read_number(r, 59, minutes))
			return false;
		if (r.at(':')) {
			r.p++;
			if (!read_number(r, 59, secs))
				return false;
		}
	}
	seconds = sign * (hours * seconds_per_civil_hour + minutes * seconds_per_civil_minute +
	    secs);
	return true;
}

// read_date: Jn, n or Mm.w.d, then [/time].
static bool read_date(RuleText &r, RuleDate &date)
{
	date = RuleDate{rule_day, 0, 0, 0, 0, default_change_time};
	if (r.at('J')) {
		r.p++;
		date.kind = rule_julian;
		if (!read_number(r, days_of_julian_year, date.day) || date.day < 1)
			return false;
	} else if (r.at('M')) {
		r.p++;
		date.kind = rule_month;
		if (!read_number(r, 12, date.month) || date.month < 1 || !r.at('.'))
			return false;
		r.p++;
		if (!read_number(r, 5, date.week) || date.week < 1 || !r.at('.'))
			return false;
		r.p++;
		if (!read_number(r, 6, date.weekday))
			return false;
	} else if (!read_number(r, days_of_julian_year, date.day))
		return false;
	if (r.at('/')) {
		r.p++;
		return read_clock(r, most_time_hours, true, date.time);
	}
	return true;
}

bool parse_posix_rule(const char *text, size_t length, PosixRule &rule)
{
	RuleText r{text, text + length};
	int32_t west;
	if (!read_name(r, rule.std_name) || !read_clock(r, most_offset_hours, true, west))
		return false;
	// POSIX counts offsets west of Greenwich; the value keeps them east.
	rule.std_offset = -west;
	rule.has_dst = false;
	rule.dst_name[0] = '\0';
	rule.dst_offset = rule.std_offset + seconds_per_civil_hour;
	if (r.p == r.end)
		return true;
	if (!read_name(r, rule.dst_name))
		return false;
	rule.has_dst = true;
	if (!r.at(',')) {
		if (!read_clock(r, most_offset_hours, true, west))
			return false;
		rule.dst_offset = -west;
	}
	if (!r.at(','))
		return false;
	r.p++;
	if (!read_date(r, rule.start) || !r.at(','))
		return false;
	r.p++;
	return read_date(r, rule.end) && r.p == r.end;
}
