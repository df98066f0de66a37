// SPDX-License-Identifier: MIT
// The almanac's long options.
#include "cli/almanac_options.h"

#include <cstring>

#include "method/almanac.h"
#include "run/settings.h"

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

const char *take_twilight(Settings &s, const char *value, Reason &)
{
	unsigned bits = twilight_bits(value);
	if (bits == 0)
		return "a twilight is civil, nautical or astronomical, a comma list of them, or all";
	s.twilights |= bits;
	return nullptr;
}

const char *take_noon(Settings &s, const char *, Reason &)
{
	s.noon = true;
	return nullptr;
}

const char *take_length(Settings &s, const char *, Reason &)
{
	s.length = true;
	return nullptr;
}

const char *take_almanac(Settings &s, const char *, Reason &)
{
	s.noon = true;
	s.length = true;
	s.twilights = all_twilights;
	return nullptr;
}
