// SPDX-License-Identifier: MIT
// Zones: the value of -z, the zones of the system's zone database and the
// daylight-saving state of the system's zone.  The database is read only
// through the C library (TZ, tzset, localtime_r, mktime), which keeps
// each zone's rules for every date.
#include "cli/zone.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cli/carry.h"
#include "cli/number.h"
#include "run/settings.h"

static const char default_zone_dir[] = "/usr/share/zoneinfo";
// Every zone file of the database begins with these bytes.
static const char zone_file_magic[] = "TZif";
static const long hours_max = 32767, hours_min = -32768;
static const int minutes_per_hour = 60;
static const int seconds_per_minute = 60;
// A twelfth of a mean Gregorian year, seconds: the offsets a zone keeps
// in a year are those at now and at eleven such steps around it, which no
// daylight-saving period of a month or more slips between.
static const time_t month_seconds = 2629746;
// The database's abbreviations are 3 to 6 letters, digits, '+' and '-'.
static const size_t abbreviation_max = 10;
// The build asks every target for a 64-bit time_t (_TIME_BITS=64), so
// that the C library gives a named zone's offset on every date of 16-bit
// fields.
static_assert(sizeof(time_t) >= 8, "a named zone's dates need a 64-bit time_t");

static const char form_reason[] =
    "not a zone: hours west of Greenwich (5, -5:30, 5.5) or a zone name";
static const char no_such_zone[] = "no such zone in the system's zone database";
static const char utc_reason[] =
    "an offset from UTC is written UTC+h or UTC+h:mm, east of Greenwich positive";
// The minus sign of Unicode, U+2212, which typeset offsets use.
static const char minus_sign[] = "\u2212";

// A zone file (RFC 8536): a header of 44 bytes, "TZif", the version, 15
// reserved bytes and six 4-byte big-endian counts; then the data block;
// from version 2 on, a second header and block with 8-byte times, and a
// footer, a POSIX TZ rule between two newlines.
static const size_t header_size = 44;
static const size_t counts_at = 20;
static const size_t type_size = 6;		/* offset (4), isdst, abbreviation index */
static const size_t leap_correction_size = 4;
static const size_t footer_max = 256;
// Where the C library looks for the system's zone when TZ is unset, and
// the name it reads when TZ is empty.
static const char default_local_zone[] = "/etc/localtime";
static const char empty_tz_zone[] = "Universal";

// The label of a zone written UTC+h:mm, as written: "(UTC", the minus
// sign, two digits, a colon, two digits, ")".
static char utc_label[24];
// A reason composed for the word: the name, a path's length at most.
static char composed_reason[4400];

static bool is_sign(char c)
{
	return c == '-' || c == '+';
}

// read_minutes: the minutes after the colon of h:mm, one or two digits,
// 0 to 59; returns the reason of a fault, or null.
static const char *read_minutes(const char *&p, long &minutes)
{
	if (!std::isdigit((unsigned char)*p))
		return form_reason;
	for (int i = 0; i < 2 && std::isdigit((unsigned char)*p); i++, p++)
		minutes = minutes * 10 + (*p - '0');
	if (minutes >= minutes_per_hour)
		return "the minutes of a zone are 0 to 59";
	return nullptr;
}

// read_fraction: the digits after the point of decimal hours, which must
// come to whole minutes: 60 times the fraction is whole (5.33 is 319.8
// minutes).  With its trailing zeros gone a fraction of whole minutes has
// at most two digits, which also keeps the number small.
static const char *read_fraction(const char *&p, long &minutes)
{
	const char *digits = p;
	while (std::isdigit((unsigned char)*p))
		p++;
	const char *end = p;
	while (end > digits && end[-1] == '0')
		end--;
	if (end - digits > 2)
		return "not a whole number of minutes";
	long fraction = 0, scale = 1;
	for (const char *d = digits; d < end; d++) {
		fraction = fraction * 10 + (*d - '0');
		scale *= 10;
	}
	if (fraction * minutes_per_hour % scale != 0)
		return "not a whole number of minutes";
	minutes = fraction * minutes_per_hour / scale;
	return nullptr;
}

// Decimal hours with an exponent are written out only in words shorter
// than this, and their point moved at most this far: beyond 5 places a
// number has more whole hours or more digits of a fraction than any zone.
static const long most_exponent_digits = 64;

// without_exponent: decimal hours written with a decimal exponent, as
// %lf reads them ("5.5e0", "55E-1", ".5e1"), written out without it into
// out ("5.5", "5.5", "5."), with the blanks and the sign before the number
// and whatever follows the exponent kept, so that they are read exactly as
// the same number written out.  False where the word holds no exponent
// after its digits.
static bool without_exponent(const char *word, char out[3 * most_exponent_digits])
{
	const char *p = word;
	while (std::isspace((unsigned char)*p) || is_sign(*p))
		p++;
	long lead = p - word;
	// The digits of the number from its first that is not 0, and where
	// its point falls among them.
	char digits[most_exponent_digits];
	long n = 0, point = 0, read = 0;
	bool any = false;	/* the point has been read */
	for (; std::isdigit((unsigned char)*p) || (*p == '.' && !any); p++) {
		if (*p == '.') {
			point = n;
			any = true;
			continue;
		}
		read++;
		if (n > 0 || *p != '0')
			digits[n++] = *p;
		else if (any)
			point--;	/* a 0 after the point, before any other digit */
	}
	if (!any)
		point = n;
	if (read == 0 || (*p != 'e' && *p != 'E'))
		return false;
	bool signed_exponent = is_sign(p[1]);
	const char *e = p + 1 + (signed_exponent ? 1 : 0);
	if (!std::isdigit((unsigned char)*e))
		return false;
	long exponent = 0;
	for (; std::isdigit((unsigned char)*e); e++)
		if (exponent < most_exponent_digits)
			exponent = exponent * 10 + (*e - '0');
	point += signed_exponent && p[1] == '-' ? -exponent : exponent;
	if (point > most_exponent_digits)
		point = most_exponent_digits;
	if (point < -most_exponent_digits)
		point = -most_exponent_digits;

	char *o = out;
	std::memcpy(o, word, (size_t)lead);
	o += lead;
	if (point <= 0 || n == 0)
		*o++ = '0';
	for (long i = 0; i < point && n > 0; i++)
		*o++ = i < n ? digits[i] : '0';
	*o++ = '.';
	for (long i = point; i < 0 && n > 0; i++)
		*o++ = '0';
	for (long i = point < 0 ? 0 : point; i < n; i++)
		*o++ = digits[i];
	std::memcpy(o, e, std::strlen(e) + 1);
	return true;
}

// read_hours: a zone in hours west of Greenwich: "5", "5h", "-5:30",
// "5.5", "5.5h", decimal hours with an exponent ("5.5e0"), after blanks;
// nothing else may follow.
static const char *read_hours(const char *word)
{
	char written_out[3 * most_exponent_digits];
	if (std::strlen(word) < (size_t)most_exponent_digits &&
	    without_exponent(word, written_out))
		word = written_out;
	const char *p = word;
	long hours = 0;
	bool negative = false;
	// Decimal hours may leave out the whole hours: ".5", "-.5".
	const char *q = word;
	while (std::isspace((unsigned char)*q))
		q++;
	if (is_sign(*q))
		q++;
	if (*q == '.' && std::isdigit((unsigned char)q[1])) {
		negative = q > word && q[-1] == '-';
		p = q;
	} else {
		const char *fault = read_int16(p, form_reason, hours, negative);
		if (fault != nullptr)
			return fault;
	}

	long minutes = 0;
	const char *reason = nullptr;
	if (*p == ':') {
		p++;
		reason = read_minutes(p, minutes);
	} else {
		if (*p == '.') {
			p++;
			reason = read_fraction(p, minutes);
		}
		if (reason == nullptr && *p == 'h')
			p++;
	}
	if (reason == nullptr && *p != '\0')
		reason = form_reason;
	if (reason != nullptr)
		return reason;

	settings.tz = (int16_t)hours;
	settings.tz_minute = (int16_t)(negative ? -minutes : minutes);
	settings.zone_given = zone_in_hours;
	settings.zone_label = zone_blank;
	settings.zone_name = nullptr;
	settings.zone_east = false;
	return nullptr;
}

// big_endian: the 4-byte count at p.
static uint64_t big_endian(const unsigned char *p)
{
	return (uint64_t)p[0] << 24 | (uint64_t)p[1] << 16 | (uint64_t)p[2] << 8 | p[3];
}

// Counts of a zone file's header, in the order written.
struct Counts {
	uint64_t isut, isstd, leap, time, type, chars;
};

// read_header: the header at offset at of the file, which must begin
// with "TZif"; version is its fifth byte.
static bool read_header(int fd, off_t at, char &version, Counts &c)
{
	unsigned char h[header_size];
	if (pread(fd, h, sizeof h, at) != (ssize_t)sizeof h ||
	    std::memcmp(h, zone_file_magic, sizeof zone_file_magic - 1) != 0)
		return false;
	version = (char)h[4];
	const unsigned char *n = h + counts_at;
	c = {big_endian(n), big_endian(n + 4), big_endian(n + 8), big_endian(n + 12),
	    big_endian(n + 16), big_endian(n + 20)};
	return true;
}

// block_length: the bytes of the data block that the counts announce, with
// times of time_size bytes; 64 bits hold it for any counts.
static uint64_t block_length(const Counts &c, uint64_t time_size)
{
	return c.time * time_size + c.time + c.type * type_size + c.chars +
	    c.leap * (time_size + leap_correction_size) + c.isstd + c.isut;
}

// Reader: the bytes of a file from an offset on, a buffer at a time.
struct Reader {
	int fd;
	off_t at;
	unsigned char buffer[512];
	size_t have, next;
};

static bool next_byte(Reader &r, unsigned char &byte)
{
	if (r.next == r.have) {
		ssize_t got = pread(r.fd, r.buffer, sizeof r.buffer, r.at);
		if (got <= 0)
			return false;
		r.at += got;
		r.have = (size_t)got;
		r.next = 0;
	}
	byte = r.buffer[r.next++];
	return true;
}

static bool skip_bytes(Reader &r, uint64_t n)
{
	unsigned char byte;
	for (uint64_t i = 0; i < n; i++)
		if (!next_byte(r, byte))
			return false;
	return true;
}

// block_reads: whether the data block at offset at holds what a reader of
// zone files takes from it: every transition's type within the types,
// each type's daylight-saving flag 0 or 1 and its abbreviation within the
// characters, the standard and universal indicators 0 or 1.
static bool block_reads(int fd, off_t at, const Counts &c, uint64_t time_size)
{
	if (c.type == 0 || c.chars == 0 || (c.isstd != 0 && c.isstd != c.type) ||
	    (c.isut != 0 && c.isut != c.type))
		return false;
	Reader r = {fd, at, {}, 0, 0};
	unsigned char byte;
	if (!skip_bytes(r, c.time * time_size))
		return false;
	for (uint64_t i = 0; i < c.time; i++)
		if (!next_byte(r, byte) || byte >= c.type)
			return false;
	for (uint64_t i = 0; i < c.type; i++) {
		unsigned char isdst, index;
		if (!skip_bytes(r, 4) || !next_byte(r, isdst) || !next_byte(r, index) ||
		    isdst > 1 || index >= c.chars)
			return false;
	}
	if (!skip_bytes(r, c.chars + c.leap * (time_size + leap_correction_size)))
		return false;
	for (uint64_t i = 0; i < c.isstd + c.isut; i++)
		if (!next_byte(r, byte) || byte > 1)
			return false;
	return true;
}

// footer_reads: a newline, the rule, a newline, at offset at.
static bool footer_reads(int fd, off_t at)
{
	char footer[footer_max];
	ssize_t got = pread(fd, footer, sizeof footer, at);
	return got >= 2 && footer[0] == '\n' && std::memchr(footer + 1, '\n', (size_t)got - 1);
}

// whole_zone_file: whether the open file is a whole zone file: its
// headers' counts fit its size, and the block the C library reads (the
// second from version 2 on) and the footer hold what it takes from them.
static bool whole_zone_file(int fd)
{
	struct stat status;
	if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
		return false;
	uint64_t size = (uint64_t)status.st_size;
	char version;
	Counts first;
	if (size < header_size || !read_header(fd, 0, version, first))
		return false;
	uint64_t second_at = header_size + block_length(first, 4);
	if (second_at > size)
		return false;
	if (version == '\0')
		return block_reads(fd, header_size, first, 4);
	Counts second;
	char second_version;
	if (second_at + header_size > size ||
	    !read_header(fd, (off_t)second_at, second_version, second))
		return false;
	uint64_t footer_at = second_at + header_size + block_length(second, 8);
	if (footer_at > size)
		return false;
	return block_reads(fd, (off_t)(second_at + header_size), second, 8) &&
	    footer_reads(fd, (off_t)footer_at);
}

const char *zone_dir()
{
	const char *dir = std::getenv("TZDIR");
	return dir == nullptr || dir[0] == '\0' ? default_zone_dir : dir;
}

// whole_zone_path: whether path names a whole zone file.  A path that is
// not a regular file is never opened, so a FIFO cannot hold the run.
static bool whole_zone_path(const char *path)
{
	struct stat status;
	if (stat(path, &status) != 0 || !S_ISREG(status.st_mode))
		return false;
	int fd = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
	if (fd < 0)
		return false;
	bool whole = whole_zone_file(fd);
	close(fd);
	return whole;
}

// in_database: whether name is a whole zone file of the zone database.
static bool in_database(const char *name)
{
	char path[sizeof SystemZone().tz];
	int length = std::snprintf(path, sizeof path, "%s/%s", zone_dir(), name);
	if (length < 0 || (size_t)length >= sizeof path)
		return false;
	return whole_zone_path(path);
}

// same_loosely: whether a name part as written matches one of the
// database's, letters in either case and a blank for an underscore;
// length is that of the part written.
static bool same_loosely(const char *written, size_t length, const char *entry)
{
	size_t i = 0;
	for (; i < length && entry[i] != '\0'; i++) {
		char w = written[i], e = entry[i];
		if (w == ' ')
			w = '_';
		if (std::tolower((unsigned char)w) != std::tolower((unsigned char)e))
			return false;
	}
	return i == length && entry[i] == '\0';
}

// LooseMatch: a search of the database for a name written loosely: the
// path found so far, how many zones match (counted up to 2), and the first.
struct LooseMatch {
	char found[sizeof SystemZone().tz];
	int count;
	char first[sizeof SystemZone().tz];
};

// find_loosely: the zones of the database under the path found, of
// found_length characters, that match the rest of the name loosely, part
// by part.  Only the directories along the name are read.
static void find_loosely(LooseMatch &m, size_t found_length, const char *rest)
{
	const char *slash = std::strchr(rest, '/');
	size_t part = slash == nullptr ? std::strlen(rest) : (size_t)(slash - rest);
	char dir[sizeof SystemZone().tz];
	int n = std::snprintf(dir, sizeof dir, "%s%s%.*s", zone_dir(), found_length ? "/" : "",
	    (int)found_length, m.found);
	if (n < 0 || (size_t)n >= sizeof dir || part == 0)
		return;
	DIR *d = opendir(dir);
	if (d == nullptr)
		return;
	size_t room = sizeof m.found - found_length;
	for (struct dirent *e; m.count < 2 && (e = readdir(d)) != nullptr;) {
		if (e->d_name[0] == '.' || !same_loosely(rest, part, e->d_name))
			continue;
		int at = std::snprintf(m.found + found_length, room, "%s%s",
		    found_length ? "/" : "", e->d_name);
		if (at < 0 || (size_t)at >= room)
			continue;
		if (slash != nullptr)
			find_loosely(m, found_length + (size_t)at, slash + 1);
		else if (in_database(m.found) && m.count++ == 0)
			std::snprintf(m.first, sizeof m.first, "%s", m.found);
		m.found[found_length] = '\0';
	}
	closedir(d);
}

// suggest_name: the reason for a name that is no zone, with the one zone
// of the database that matches it loosely where there is exactly one.
static const char *suggest_name(const char *word)
{
	LooseMatch m = {};
	find_loosely(m, 0, word);
	if (m.count != 1 || std::strcmp(m.first, word) == 0)
		return no_such_zone;
	std::snprintf(composed_reason, sizeof composed_reason, "%s; did you mean %s?",
	    no_such_zone, m.first);
	return composed_reason;
}

// read_offset: "+5", "-5:30", "−5" (U+2212) after UTC or GMT: east
// minutes, hours of one or two digits and minutes of two.
static bool read_offset(const char *p, long &east_minutes)
{
	int sign;
	if (*p == '+' || *p == '-') {
		sign = *p == '-' ? -1 : 1;
		p++;
	} else if (std::strncmp(p, minus_sign, sizeof minus_sign - 1) == 0) {
		sign = -1;
		p += sizeof minus_sign - 1;
	} else
		return false;
	long hours = 0, minutes = 0;
	int digits = 0;
	for (; digits < 2 && std::isdigit((unsigned char)*p); digits++, p++)
		hours = hours * 10 + (*p - '0');
	if (digits == 0)
		return false;
	if (*p == ':') {
		p++;
		if (!std::isdigit((unsigned char)p[0]) || !std::isdigit((unsigned char)p[1]))
			return false;
		minutes = (p[0] - '0') * 10 + (p[1] - '0');
		p += 2;
		if (minutes >= minutes_per_hour)
			return false;
	}
	if (*p != '\0')
		return false;
	east_minutes = sign * (hours * minutes_per_hour + minutes);
	return true;
}

// read_utc: "UTC", "UTC+5:30", "UTC-5", "UTC−5", as ISO 8601 writes
// offsets: east of Greenwich positive, labelled as written.
static const char *read_utc(const char *word)
{
	long east = 0;
	if (word[3] != '\0' && !read_offset(word + 3, east))
		return utc_reason;
	long west = -east;
	settings.tz = (int16_t)(west / minutes_per_hour);
	settings.tz_minute = (int16_t)(west % minutes_per_hour);
	settings.zone_given = zone_in_hours;
	std::snprintf(utc_label, sizeof utc_label, "(%s)", word);
	settings.zone_label = utc_label;
	settings.zone_name = nullptr;
	settings.zone_east = true;
	return nullptr;
}

// gmt_reason: the reason for GMT+h, which the zone database has only as
// Etc/GMT+h, counted west as POSIX counts, where UTC+h is east.
static const char *gmt_reason(const char *word)
{
	long east;
	if (!read_offset(word + 3, east))
		return nullptr;
	long magnitude = east < 0 ? -east : east;
	char amount[48];
	if (magnitude % minutes_per_hour == 0)
		std::snprintf(amount, sizeof amount, "%ld", magnitude / minutes_per_hour);
	else
		std::snprintf(amount, sizeof amount, "%ld:%02ld", magnitude / minutes_per_hour,
		    magnitude % minutes_per_hour);
	const char *sign = east < 0 ? "-" : "+";
	const char *utc_side = east < 0 ? "west" : "east";
	const char *etc_side = east < 0 ? "east" : "west";
	char etc[64];
	std::snprintf(etc, sizeof etc, "Etc/GMT%s%s", sign, amount);
	if (magnitude % minutes_per_hour == 0 && in_database(etc))
		std::snprintf(composed_reason, sizeof composed_reason,
		    "not a zone of the database, whose %s is %s hours %s of Greenwich, as "
		    "POSIX counts, where UTC%s%s is %s hours %s: write one of them", etc, amount,
		    etc_side, sign, amount, amount, utc_side);
	else
		std::snprintf(composed_reason, sizeof composed_reason,
		    "not a zone of the database; UTC%s%s is %s hours %s of Greenwich", sign,
		    amount, amount, utc_side);
	return composed_reason;
}

// read_name: a zone of the database, never a path.
static const char *read_name(const char *word)
{
	if (word[0] == '/' || std::strstr(word, "..") != nullptr)
		return "a zone name of the system's zone database, not a path";
	if (!in_database(word)) {
		if (std::strncmp(word, "GMT", 3) == 0) {
			const char *reason = gmt_reason(word);
			if (reason != nullptr)
				return reason;
		}
		return suggest_name(word);
	}
	settings.zone_given = zone_by_name;
	settings.zone_name = word;
	settings.zone_east = false;
	return nullptr;
}

// A word that begins with a digit, a sign, a point or a blank is hours;
// UTC and UTC+h are offsets; any other is a name.
const char *read_zone(const char *word)
{
	unsigned char first = (unsigned char)word[0];
	if (first == '\0' || std::isdigit(first) || is_sign((char)first) || std::isspace(first) ||
	    (first == '.' && std::isdigit((unsigned char)word[1])))
		return read_hours(word);
	if (std::strncmp(word, "UTC", 3) == 0 &&
	    (word[3] == '\0' || !std::isalnum((unsigned char)word[3])))
		return read_utc(word);
	return read_name(word);
}

// offset_at: the zone's offset at t, seconds east; false where the C
// library cannot break t down.
static bool offset_at(time_t t, long &east)
{
	struct tm local;
	if (localtime_r(&t, &local) == nullptr)
		return false;
	east = local.tm_gmtoff;
	return true;
}

// The C library breaks down only times whose year fits an int, far from
// the ends of time_t: the steps from such a now cannot overflow.
bool dst_in_force(time_t now)
{
	tzset();
	long present;
	if (!offset_at(now, present))
		return false;
	long least = -timezone;		/* the standard offset of the zone's rule */
	for (int step = -6; step < 6; step++) {
		long east;
		if (step != 0 && offset_at(now + step * month_seconds, east) && east < least)
			least = east;
	}
	return present > least;
}

const char *system_zone_fault()
{
	const char *tz = std::getenv("TZ");
	const char *name = tz == nullptr ? default_local_zone : tz[0] == '\0' ? empty_tz_zone :
	    tz[0] == ':' ? tz + 1 : tz;
	if (name[0] == '\0')
		name = default_local_zone;
	char path[sizeof SystemZone().tz + 8];
	if (name[0] == '/')
		std::snprintf(path, sizeof path, "%s", name);
	else
		std::snprintf(path, sizeof path, "%s/%s", zone_dir(), name);
	struct stat status;
	if (stat(path, &status) != 0 || S_ISREG(status.st_mode))
		return nullptr;
	const char *kind = S_ISFIFO(status.st_mode) ? "a FIFO" :
	    S_ISDIR(status.st_mode) ? "a directory" :
	    S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? "a device" :
	    S_ISSOCK(status.st_mode) ? "a socket" : "no regular file";
	if (tz == nullptr)
		std::snprintf(composed_reason, sizeof composed_reason, "%s is %s, not a zone file: "
		    "the system's zone is taken as universal time", path, kind);
	else
		std::snprintf(composed_reason, sizeof composed_reason, "TZ=%.4096s names %s, not a "
		    "zone file: the system's zone is taken as universal time", tz, kind);
	return composed_reason;
}

const char *system_zone_name()
{
	const char *tz = std::getenv("TZ");
	if (tz == nullptr)
		return nullptr;
	if (tz[0] == ':')
		tz++;
	return tz[0] != '\0' && zone_in_database(tz) ? tz : nullptr;
}

bool zone_in_database(const char *name)
{
	return name[0] != '/' && std::strstr(name, "..") == nullptr && in_database(name);
}

void enter_zone(const char *name, SystemZone &system)
{
	const char *tz = std::getenv("TZ");
	system.unset = tz == nullptr;
	system.lost = tz != nullptr && std::strlen(tz) >= sizeof system.tz;
	if (tz != nullptr && !system.lost)
		std::snprintf(system.tz, sizeof system.tz, "%s", tz);

	// The colon makes the C library read the name as a file of the
	// database and never as a rule written out.
	char value[sizeof system.tz + 1];
	std::snprintf(value, sizeof value, ":%s", name);
	setenv("TZ", value, 1);
	tzset();
}

// put_back: the system's TZ as it was.
static void put_back(const SystemZone &system)
{
	if (system.unset)
		unsetenv("TZ");
	else if (!system.lost)
		setenv("TZ", system.tz, 1);
}

// The C library's local time becomes the system's again, except where TZ
// names a file that cannot be read without waiting (a FIFO): it is then
// universal time, TZ as it was all the same.
void leave_zone(const SystemZone &system)
{
	put_back(system);
	if (system_zone_fault() == nullptr) {
		tzset();
		return;
	}
	setenv("TZ", "UTC0", 1);
	tzset();
	put_back(system);
}

// is_abbreviation: whether text is a label as the database writes them.
static bool is_abbreviation(const char *text)
{
	size_t n = 0;
	for (; text[n] != '\0'; n++)
		if (n >= abbreviation_max ||
		    !(std::isalnum((unsigned char)text[n]) || is_sign(text[n])))
			return false;
	return n > 0;
}

// write_offset_label: the label of an offset as the database writes numbers:
// "(+05)", "(+0545)", "(-0230)".
static void write_offset_label(int east_minutes, char label[16])
{
	int magnitude = east_minutes < 0 ? -east_minutes : east_minutes;
	char sign = east_minutes < 0 ? '-' : '+';
	if (magnitude % minutes_per_hour == 0)
		std::snprintf(label, 16, "(%c%02d)", sign, magnitude / minutes_per_hour);
	else
		std::snprintf(label, 16, "(%c%02d%02d)", sign, magnitude / minutes_per_hour,
		    magnitude % minutes_per_hour);
}

struct tm local_hour(Date date, int hour)
{
	struct tm local = {};
	local.tm_year = date.year - 1900;
	local.tm_mon = date.month - 1;
	local.tm_mday = date.day;
	local.tm_hour = hour;
	local.tm_isdst = -1;	/* the zone's rules say which */
	return local;
}

const char *named_zone_on(Date date, DateZone &zone)
{
	struct tm noon = local_hour(date, noon_hour);
	mktime(&noon);
	long east = noon.tm_gmtoff;
	const char *abbreviation = noon.tm_zone;

	// To the nearest minute, half a minute away from zero.
	long magnitude = (east < 0 ? -east : east) + seconds_per_minute / 2;
	int east_minutes = (int)(magnitude / seconds_per_minute);
	if (east < 0)
		east_minutes = -east_minutes;
	int west_minutes = -east_minutes;
	// A zone file may be written with any offset; the zone's hours are
	// 16-bit.
	if (west_minutes / minutes_per_hour < hours_min ||
	    west_minutes / minutes_per_hour > hours_max)
		return "the zone's offset lies beyond 32767 hours";
	zone.minutes_west = west_minutes;
	if (abbreviation != nullptr && is_abbreviation(abbreviation))
		std::snprintf(zone.label, sizeof zone.label, "(%s)", abbreviation);
	else
		write_offset_label(east_minutes, zone.label);
	return nullptr;
}
