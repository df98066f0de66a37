// SPDX-License-Identifier: MIT
// Angles as people write them: decimal degrees, with or without a degree
// sign, or degrees, minutes and seconds, with their marks or with colons,
// and a hemisphere letter instead of a sign.  The forms are listed in
// angle.h.
#include "cli/angle.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "astro/constants.h"

// Minutes and seconds lie from 0 to under this.
static const double sexagesimal_base = 60.0;

// The marks of degrees (the degree sign, and the masculine ordinal that
// keyboards put in its place), of minutes (the apostrophe, the prime) and
// of seconds (the quotation mark, the double prime, two apostrophes).
static const char *const degree_marks[] = {"\u00b0", "\u00ba", nullptr};
static const char *const minute_marks[] = {"'", "\u2032", nullptr};
static const char *const second_marks[] = {"''", "\"", "\u2033", nullptr};

static const char only_last_fraction[] =
    "only the last of degrees, minutes and seconds has a fraction";
static const char only_decimal_exponent[] =
    "only decimal degrees take an exponent, not degrees with minutes";

static bool is_blank(char c)
{
	return c == ' ' || c == '\t';
}

static const char *skip_blanks(const char *p)
{
	while (is_blank(*p))
		p++;
	return p;
}

// mark_after: the text after the mark at p, one of marks, or nullptr
// when none stands there.
static const char *mark_after(const char *p, const char *const marks[])
{
	for (; *marks != nullptr; marks++) {
		size_t n = std::strlen(*marks);
		if (std::strncmp(p, *marks, n) == 0)
			return p + n;
	}
	return nullptr;
}

// looks_blank: a character that shows as a blank but is neither a space
// nor a tab: another control of the C library's white space (a newline,
// a carriage return), or a blank of Unicode (U+00A0 no-break space,
// U+1680, U+2000 to U+200B, U+202F, U+205F, U+3000, U+FEFF).
static bool looks_blank(const char *text)
{
	const unsigned char *p = (const unsigned char *)text;
	if (std::isspace(p[0]))
		return true;
	if (p[0] == 0xc2)
		return p[1] == 0xa0;
	if (p[0] == 0xe1)
		return p[1] == 0x9a && p[2] == 0x80;
	if (p[0] == 0xe2)
		return (p[1] == 0x80 && ((p[2] >= 0x80 && p[2] <= 0x8b) || p[2] == 0xaf)) ||
		    (p[1] == 0x81 && p[2] == 0x9f);
	if (p[0] == 0xe3)
		return p[1] == 0x80 && p[2] == 0x80;
	return p[0] == 0xef && p[1] == 0xbb && p[2] == 0xbf;
}

// exponent_after: the end of a decimal exponent at q, as "%lf" reads one
// ('e' or 'E', an optional sign, decimal digits), or q itself when none
// stands there: an 'e' without digits after it is no exponent, so that
// "1e" is 1 east and "1e2E" 100 east.
static const char *exponent_after(const char *q)
{
	if (*q != 'e' && *q != 'E')
		return q;
	const char *digits = q + 1;
	if (*digits == '-' || *digits == '+')
		digits++;
	if (!std::isdigit((unsigned char)*digits))
		return q;
	while (std::isdigit((unsigned char)*digits))
		digits++;
	return digits;
}

// read_part: decimal digits at p with an optional fraction ("33", "33.87",
// "33.", ".5") and, where exponent allows, a decimal exponent ("4.35e1",
// "1e-05"), converted by strtod; p moves past them, whole tells whether
// they had neither a decimal point nor an exponent, and scaled whether
// they had an exponent.  Returns nullptr, or the reason why no such
// number stands at p.
static const char *read_part(const char *&p, bool exponent, double &value, bool &whole,
    bool &scaled)
{
	const char *q = p;
	while (std::isdigit((unsigned char)*q))
		q++;
	bool digits = q > p;
	whole = true;
	scaled = false;
	if (*q == '.') {
		const char *fraction = q + 1;
		while (std::isdigit((unsigned char)*fraction))
			fraction++;
		if (digits || fraction > q + 1) {
			digits = true;
			whole = false;
			q = fraction;
		}
	}
	if (!digits)
		return "not a number";
	if (exponent && exponent_after(q) != q) {
		q = exponent_after(q);
		whole = false;
		scaled = true;
	}
	// strtod reads this text as "%lf" does; it reads further only where
	// the text is hexadecimal ("0x10"), or has an exponent that was not
	// allowed (in minutes and seconds, whose callers give their reason).
	char *end;
	value = std::strtod(p, &end);
	if (end != q)
		return "degrees are decimal digits, not hexadecimal";
	p = q;
	return nullptr;
}

// text_after: the reason for text that follows a whole angle.
static const char *text_after(const char *p, char keep)
{
	if (*p == ',' && std::isdigit((unsigned char)p[1]))
		return "write a decimal point, not a comma";
	if (looks_blank(p))
		return "only spaces and tabs stand between the number and its letter";
	return keep == 'N' ?
	    "not a latitude: write 33.87, 33.87\u00b0, 33\u00b052'12\" or 33:52:12, "
	    "with N or S instead of a sign" :
	    "not a longitude: write 151.21, 151.21\u00b0, 151\u00b012'36\" or 151:12:36, "
	    "with W or E instead of a sign";
}

const char *read_degrees(const char *word, char keep, char flip, double &value)
{
	const char *p = word;
	while (std::isspace((unsigned char)*p))
		p++;
	bool sign = *p == '-' || *p == '+';
	bool negative = *p == '-';
	if (sign)
		p++;

	double parts[3];	/* degrees, minutes, seconds */
	bool whole[3], scaled[3];
	int count = 1;
	const char *reason = read_part(p, true, parts[0], whole[0], scaled[0]);
	if (reason != nullptr)
		return reason;
	const char *after = mark_after(p, degree_marks);
	if (*p == ':') {
		while (*p == ':' && count < 3) {
			if (scaled[0])
				return only_decimal_exponent;
			if (!whole[count - 1])
				return only_last_fraction;
			p++;
			if (read_part(p, false, parts[count], whole[count], scaled[count]) != nullptr)
				return text_after(p, keep);
			count++;
		}
	} else if (after != nullptr) {
		p = skip_blanks(after);
		while (count < 3 && (std::isdigit((unsigned char)*p) || *p == '.')) {
			if (scaled[0])
				return only_decimal_exponent;
			if (!whole[count - 1])
				return only_last_fraction;
			if (read_part(p, false, parts[count], whole[count], scaled[count]) != nullptr)
				return text_after(p, keep);
			after = mark_after(p, count == 1 ? minute_marks : second_marks);
			if (after == nullptr)
				return count == 1 ? "minutes end in ' or \u2032" :
				    "seconds end in \" or \u2033";
			count++;
			p = skip_blanks(after);
		}
	}
	if (count > 1 && parts[1] >= sexagesimal_base)
		return "minutes lie from 0 to under 60";
	if (count > 2 && parts[2] >= sexagesimal_base)
		return "seconds lie from 0 to under 60";

	p = skip_blanks(p);
	char letter = (char)std::toupper((unsigned char)*p);
	bool has_letter = letter == 'N' || letter == 'S' || letter == 'E' || letter == 'W';
	if (has_letter) {
		if (sign)
			return "a number with a sign takes no hemisphere letter";
		if (letter != keep && letter != flip)
			return keep == 'N' ? "a latitude is north (N) or south (S)" :
			    "a longitude is west (W) or east (E)";
		p = skip_blanks(p + 1);
	}
	if (*p != '\0')
		return text_after(p, keep);

	double degrees = parts[0];
	if (count > 1)
		degrees = degrees + parts[1] / minutes_per_degree;
	if (count > 2)
		degrees = degrees + parts[2] / seconds_per_degree;
	if (!std::isfinite(degrees))
		return "not a finite number";
	if (negative)
		degrees = -degrees;
	// 0 stays +0, so that the trace shows no sign for it.
	if (has_letter && letter == flip && degrees != 0)
		degrees = -degrees;
	value = degrees;
	return nullptr;
}
