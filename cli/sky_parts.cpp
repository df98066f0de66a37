// SPDX-License-Identifier: MIT
// The parts of the sky: one table.
#include "cli/sky_parts.h"

#include "method/kinds.h"

// The bounds of the parts, degrees of the sun's centre (the geometric
// altitude: no refraction), as the kinds of events that begin and end
// them cross them: the report's sunrise and sunset, the twilights, the
// golden and blue hours.
static constexpr double horizon = kind_of(KindId::sun).altitude[0];
static constexpr double civil = kind_of(KindId::civil).altitude[0];
static constexpr double nautical = kind_of(KindId::nautical).altitude[0];
static constexpr double astronomical = kind_of(KindId::astronomical).altitude[0];
static constexpr double golden_top = kind_of(KindId::golden_morning).altitude[1];
static constexpr double blue_top = kind_of(KindId::blue_morning).altitude[1];

const SkyPart sky_parts[] = {
	{"day", "day", horizon, 90, false},
	{"civil", "civil twilight", civil, horizon, false},
	{"nautical", "nautical twilight", nautical, civil, false},
	{"astronomical", "astronomical twilight", astronomical, nautical, false},
	{"night", "night", -90, astronomical, false},
	{"twilight", "twilight", astronomical, horizon, true},
	{"golden-hour", "golden hour", blue_top, golden_top, true},
	{"blue-hour", "blue hour", civil, blue_top, true},
};
const size_t sky_part_count = sizeof sky_parts / sizeof sky_parts[0];

bool in_part(const SkyPart &part, double h)
{
	return h >= part.lowest && (h < part.highest || (part.highest >= 90 && h >= 90));
}
