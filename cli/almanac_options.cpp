// SPDX-License-Identifier: MIT
// The almanac's long options.
#include "cli/almanac_options.h"

#include <cstdlib>
#include <cstring>

#include "method/almanac.h"
#include "run/request.h"

const char *const twilight_names[twilight_kinds] = {"civil", "nautical", "astronomical"};
static const unsigned all_twilights = (1u << twilight_kinds) - 1;

// names: whether the first length bytes of text are the whole of name.
static bool names(const char *text, size_t length, const char *name)
{
	return std::strlen(name) == length && std::strncmp(text, name, length) == 0;
}

// twilight_bits: the twilights that a value names, one bit each, or 0
// where some item of the list names none.
static unsigned twilight_bits(const char *value)
{
	unsigned bits = 0;
	const char *p = value;
	for (;;) {
		size_t length = std::strcspn(p, ",");
		unsigned item = 0;
		if (names(p, length, "all"))
			item = all_twilights;
		for (int k = 0; k < twilight_kinds; k++)
			if (names(p, length, twilight_names[k]))
				item = 1u << k;
		if (item == 0)
			return 0;
		bits |= item;
		if (p[length] == '\0')
			return bits;
		p += length + 1;
	}
}

const char *take_twilight(Request &s, const char *value, Reason &)
{
	unsigned bits = twilight_bits(value);
	if (bits == 0)
		return "a twilight is civil, nautical or astronomical, a comma list of them, or all";
	s.asked.almanac.twilights |= bits;
	return nullptr;
}

const char *take_noon(Request &s, const char *, Reason &)
{
	s.asked.almanac.noon = true;
	return nullptr;
}

const char *take_length(Request &s, const char *, Reason &)
{
	s.asked.almanac.length = true;
	return nullptr;
}

const char *take_almanac(Request &s, const char *, Reason &)
{
	s.asked.almanac.noon = true;
	s.asked.almanac.length = true;
	s.asked.almanac.twilights = all_twilights;
	return nullptr;
}

// The most decimals of an altitude: "%g" writes each in the keys whole.
static const size_t most_decimals = 4;

// altitude_item: one number of degrees of --altitude's list, its first
// length bytes of text; whether it is one.
static bool altitude_item(const char *text, size_t length, double &degrees)
{
	const char *p = text, *end = text + length;
	if (p < end && (*p == '-' || *p == '+'))
		p++;
	size_t whole = std::strspn(p, "0123456789");
	if (whole == 0 || p + whole > end)
		return false;
	p += whole;
	if (p < end && *p == '.') {
		p++;
		size_t decimals = std::strspn(p, "0123456789");
		if (decimals == 0 || decimals > most_decimals || p + decimals > end)
			return false;
		p += decimals;
	}
	if (p != end)
		return false;
	degrees = std::strtod(text, nullptr) + 0.0;	/* -0 is 0 */
	return degrees >= lowest_altitude && degrees <= highest_altitude;
}

const char *take_altitude(Request &s, const char *value, Reason &)
{
	static const char reason[] = "an altitude is a number of degrees from -18 to 60, "
	    "or a comma list of them";
	double items[most_altitudes];
	int count = s.asked.almanac.altitude_count;
	for (int i = 0; i < count; i++)
		items[i] = s.asked.almanac.altitudes[i];
	const char *p = value;
	for (;;) {
		size_t length = std::strcspn(p, ",");
		double degrees;
		if (!altitude_item(p, length, degrees))
			return reason;
		bool seen = false;
		for (int i = 0; i < count; i++)
			seen |= items[i] == degrees;
		if (!seen) {
			if (count == most_altitudes)
				return "at most 8 altitudes in one run";
			items[count++] = degrees;
		}
		if (p[length] == '\0')
			break;
		p += length + 1;
	}
	for (int i = 0; i < count; i++)
		s.asked.almanac.altitudes[i] = items[i];
	s.asked.almanac.altitude_count = count;
	return nullptr;
}

const char *take_golden_hour(Request &s, const char *, Reason &)
{
	s.asked.almanac.golden_hour = true;
	return nullptr;
}

const char *take_blue_hour(Request &s, const char *, Reason &)
{
	s.asked.almanac.blue_hour = true;
	return nullptr;
}

const char *take_moon(Request &s, const char *, Reason &)
{
	s.asked.moon = true;
	return nullptr;
}
