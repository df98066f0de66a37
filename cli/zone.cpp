// SPDX-License-Identifier: MIT
// Zones as written: the value of -z, and the reasons a word is none.  A
// named zone is read from its own zone file by the civil layer
// (civil/zone_database.h), which keeps the zone's rules for every date,
// and never through TZ.
#include "cli/zone.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "astro/constants.h"
#include "civil/zone_database.h"
#include "cli/number.h"
#include "cli/zone_name.h"
#include "run/safe_file.h"
#include "run/request.h"
#include "run/whole_number.h"

static const char too_far_reason[] =
    "a zone lies within 16 hours of Greenwich, as every zone of the zone database has";
static const char form_reason[] =
    "not a zone: hours west of Greenwich (5, -5:30, 5.5) or a zone name";
static const char no_such_zone[] = "no such zone in the system's zone database";
static const char utc_reason[] =
    "an offset from UTC is written UTC+h or UTC+h:mm, east of Greenwich positive";
// The minus sign of Unicode, U+2212, which typeset offsets use.
static const char minus_sign[] = "\u2212";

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
	const char *first = p;
	while (p < first + 2 && std::isdigit((unsigned char)*p))
		p++;
	long long number;
	if (read_whole(first, p, 0, minutes_per_hour - 1, number) != nullptr)
		return "the minutes of a zone are 0 to 59";
	minutes = (long)number;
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
static const char *read_hours(Request &s, const char *word)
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
	if (reason == nullptr && (hours < 0 ? -hours : hours) * minutes_per_hour + minutes >
	    most_zone_minutes)
		reason = too_far_reason;
	if (reason != nullptr)
		return reason;

	s.where.tz = (int16_t)hours;
	s.where.tz_minute = (int16_t)(negative ? -minutes : minutes);
	s.where.zone_given = zone_in_hours;
	set_zone_label(s, zone_blank);
	s.where.zone_name = nullptr;
	s.reading.zone_east = false;
	return nullptr;
}

// zone_file_reason: why name, which is no whole zone file, is none, where
// that is not simply that the database has no such name: its directory
// does not exist, or the file is cut short, is no zone file or is no
// regular file.  Null where the database is there and lacks the name.
static const char *zone_file_reason(const char *name, Reason &why)
{
	const char *dir = zone_dir();
	if (!zone_dir_exists()) {
		std::snprintf(why.text, sizeof why.text, "the zone database's "
		    "directory %.4096s%s does not exist", dir,
		    dir == default_zone_dir ? "" : " (TZDIR)");
		return why.text;
	}
	char path[zone_path_size];
	FileFault fault = file_opened;
	if (!database_path(name, path))
		return nullptr;
	switch (zone_file_kind(path, fault)) {
	case zone_whole:
	case zone_absent:
		return nullptr;
	case zone_not_file:
		std::snprintf(why.text, sizeof why.text, "%s is %s, not a zone file",
		    path, file_kind(fault));
		break;
	case zone_not_tzif:
		std::snprintf(why.text, sizeof why.text, "%s is not a zone file: a "
		    "zone file begins with TZif", path);
		break;
	case zone_cut:
		std::snprintf(why.text, sizeof why.text, "%s is a zone file cut "
		    "short: it holds less than its headers announce", path);
		break;
	case zone_damaged:
		std::snprintf(why.text, sizeof why.text, "%s is a damaged zone file: "
		    "its data hold what no zone's can", path);
		break;
	}
	return why.text;
}

// suggest_name: the reason for a name that is no zone, with the one zone
// of the database that matches it loosely where there is exactly one.
static const char *suggest_name(const char *word, Reason &why)
{
	char first[zone_path_size];
	if (loose_zones(word, first, sizeof first) != 1 || std::strcmp(first, word) == 0)
		return no_such_zone;
	std::snprintf(why.text, sizeof why.text, "%s; did you mean %s?",
	    no_such_zone, first);
	return why.text;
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
	long long hours, minutes = 0;
	const char *first = p;
	while (p < first + 2 && std::isdigit((unsigned char)*p))
		p++;
	if (read_whole(first, p, 0, 99, hours) != nullptr)
		return false;
	if (*p == ':') {
		p++;
		if (std::strspn(p, "0123456789") < 2 ||
		    read_whole(p, p + 2, 0, minutes_per_hour - 1, minutes) != nullptr)
			return false;
		p += 2;
	}
	if (*p != '\0')
		return false;
	east_minutes = (long)(sign * (hours * minutes_per_hour + minutes));
	return true;
}

// read_utc: "UTC", "UTC+5:30", "UTC-5", "UTC−5", as ISO 8601 writes
// offsets: east of Greenwich positive, labelled as written.
static const char *read_utc(Request &s, const char *word)
{
	long east = 0;
	if (word[3] != '\0' && !read_offset(word + 3, east))
		return utc_reason;
	if (east > most_zone_minutes || east < -most_zone_minutes)
		return too_far_reason;
	long west = -east;
	s.where.tz = (int16_t)(west / minutes_per_hour);
	s.where.tz_minute = (int16_t)(west % minutes_per_hour);
	s.where.zone_given = zone_in_hours;
	char label[zone_label_size];
	std::snprintf(label, sizeof label, "(%s)", word);
	set_zone_label(s, label);
	s.where.zone_name = nullptr;
	s.reading.zone_east = true;
	return nullptr;
}

// gmt_reason: the reason for GMT+h, which the zone database has only as
// Etc/GMT+h, counted west as POSIX counts, where UTC+h is east.
static const char *gmt_reason(const char *word, Reason &why)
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
	if (magnitude % minutes_per_hour == 0 && whole_zone_file(etc))
		std::snprintf(why.text, sizeof why.text,
		    "not a zone of the database, whose %s is %s hours %s of Greenwich, as "
		    "POSIX counts, where UTC%s%s is %s hours %s: write one of them", etc, amount,
		    etc_side, sign, amount, amount, utc_side);
	else
		std::snprintf(why.text, sizeof why.text,
		    "not a zone of the database; UTC%s%s is %s hours %s of Greenwich", sign,
		    amount, amount, utc_side);
	return why.text;
}

// read_name: a zone of the database, never a path.
static const char *read_name(Request &s, const char *word, Reason &why)
{
	const char *unwritable = zone_name_fault(word);
	if (unwritable != nullptr)
		return unwritable;
	if (word[0] == '/' || std::strstr(word, "..") != nullptr)
		return "a zone name of the system's zone database, not a path";
	if (!whole_zone_file(word)) {
		const char *file_reason = zone_file_reason(word, why);
		if (file_reason != nullptr)
			return file_reason;
		if (std::strncmp(word, "GMT", 3) == 0) {
			const char *reason = gmt_reason(word, why);
			if (reason != nullptr)
				return reason;
		}
		return suggest_name(word, why);
	}
	s.where.zone_given = zone_by_name;
	s.where.zone_name = word;
	s.reading.zone_east = false;
	return nullptr;
}

// A word that begins with a digit, a sign, a point or a blank is hours;
// UTC and UTC+h are offsets; any other is a name.
const char *read_zone(Request &s, const char *word, Reason &why)
{
	unsigned char first = (unsigned char)word[0];
	if (first == '\0' || std::isdigit(first) || is_sign((char)first) || std::isspace(first) ||
	    (first == '.' && std::isdigit((unsigned char)word[1])))
		return read_hours(s, word);
	if (std::strncmp(word, "UTC", 3) == 0 &&
	    (word[3] == '\0' || !std::isalnum((unsigned char)word[3])))
		return read_utc(s, word);
	return read_name(s, word, why);
}

const char *skipped_date_reason(const char *name, Reason &why)
{
	std::snprintf(why.text, sizeof why.text, "the date does not exist in "
	    "%.4096s, whose clocks skipped it", name);
	return why.text;
}
