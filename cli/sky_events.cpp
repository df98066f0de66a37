// SPDX-License-Identifier: MIT
// The events and the parts of the sky: one table each.
#include "cli/sky_events.h"

#include <cctype>
#include <cstring>

#include "method/events.h"

// The altitudes of the sun's centre, degrees, that the twilights and the
// golden and blue hours are bounded by (the geometric altitude: no
// refraction).  The golden hour runs from -4 to 6 degrees, the blue hour
// from -6 to -4.
static const double civil = -6, nautical = -12, astronomical = -18;
static const double golden_top = 6, blue_top = -4;

// Several rows name the same crossing: civil_dawn and morning_blue_hour_start both rise through
// -6, and morning_blue_hour_end and morning_golden_hour_start both rise through -4. The evening
// rows run the other way, the golden hour from 6 down to -4 and then the blue hour from -4 to -6.
const SkyEvent sky_events[] = {
	{"sunrise", "sunrise", false, -horizon_shift, Direction::rising},
	{"sunset", "sunset", false, -horizon_shift, Direction::setting},
	{"solar_noon", "solar noon", true, 0, Direction::rising},
	{"civil_dawn", "civil dawn", false, civil, Direction::rising},
	{"civil_dusk", "civil dusk", false, civil, Direction::setting},
	{"nautical_dawn", "nautical dawn", false, nautical, Direction::rising},
	{"nautical_dusk", "nautical dusk", false, nautical, Direction::setting},
	{"astronomical_dawn", "astronomical dawn", false, astronomical, Direction::rising},
	{"astronomical_dusk", "astronomical dusk", false, astronomical, Direction::setting},
	{"morning_blue_hour_start", "the morning blue hour's start", false, civil,
	    Direction::rising},
	{"morning_blue_hour_end", "the morning blue hour's end", false, blue_top,
	    Direction::rising},
	{"morning_golden_hour_start", "the morning golden hour's start", false, blue_top,
	    Direction::rising},
	{"morning_golden_hour_end", "the morning golden hour's end", false, golden_top,
	    Direction::rising},
	{"evening_golden_hour_start", "the evening golden hour's start", false, golden_top,
	    Direction::setting},
	{"evening_golden_hour_end", "the evening golden hour's end", false, blue_top,
	    Direction::setting},
	{"evening_blue_hour_start", "the evening blue hour's start", false, blue_top,
	    Direction::setting},
	{"evening_blue_hour_end", "the evening blue hour's end", false, civil,
	    Direction::setting},
};
const size_t sky_event_count = sizeof sky_events / sizeof sky_events[0];

// The first five rows share their bounds as the same constants, so moving one constant moves both
// neighbours and leaves no gap or overlap. The last three overlap them: at -5 degrees the sun is
// in civil, twilight and blue-hour at once.
const SkyPart sky_parts[] = {
	{"day", "day", -horizon_shift, 90, false},
	{"civil", "civil twilight", civil, -horizon_shift, false},
	{"nautical", "nautical twilight", nautical, civil, false},
	{"astronomical", "astronomical twilight", astronomical, nautical, false},
	{"night", "night", -90, astronomical, false},
	{"twilight", "twilight", astronomical, -horizon_shift, true},
	{"golden-hour", "golden hour", blue_top, golden_top, true},
	{"blue-hour", "blue hour", civil, blue_top, true},
};
const size_t sky_part_count = sizeof sky_parts / sizeof sky_parts[0];

bool in_part(const SkyPart &part, double h)
{
	// The lower bound belongs to the part and the upper does not, so -6 exactly is civil twilight
	// and not nautical. The second test lets 90 into day, which the half-open band would leave in
	// no part.
	return h >= part.lowest && (h < part.highest || (part.highest >= 90 && h >= 90));
}

int find_sky_event(const char *text, size_t &length)
{
	int found = -1;
	length = 0;
	for (size_t i = 0; i < sky_event_count; i++) {
		const char *key = sky_events[i].key;
		size_t n = std::strlen(key), j = 0;
		// A text shorter than the key stops here at its NUL, which matches no letter of a key, so
		// nothing past its end is read.
		for (; j < n; j++) {
			char c = (char)std::tolower((unsigned char)text[j]);
			if (c == '-')
				c = '_';
			if (c != key[j])
				break;
		}
		if (j < n)
			continue;
		char after = text[n];
		// What follows the key must end it: "sunrise-30m" gives length 7, while "sunrises" matches
		// nothing.
		if ((after == '\0' || after == '+' || after == '-') && n > length) {
			found = (int)i;
			length = n;
		}
	}
	return found;
}
