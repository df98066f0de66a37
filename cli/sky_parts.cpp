// SPDX-License-Identifier: MIT
// The parts of the sky: one table.
#include "cli/sky_parts.h"


#include "method/events.h"

// The altitudes of the sun's centre, degrees, that the twilights and the
// golden and blue hours are bounded by (the geometric altitude: no
// refraction).  The golden hour runs from -4 to 6 degrees, the blue hour
// from -6 to -4.
static const double civil = -6, nautical = -12, astronomical = -18;
static const double golden_top = 6, blue_top = -4;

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
	return h >= part.lowest && (h < part.highest || (part.highest >= 90 && h >= 90));
}
