// SPDX-License-Identifier: MIT
// The parts of the sky that --is and --now name, each a band of
// altitudes of the sun's centre: one table.  The events that --next,
// --wait and --now look for are the catalogue's (cli/catalogue.h).
#ifndef DAYARC_CLI_SKY_PARTS_H
#define DAYARC_CLI_SKY_PARTS_H

#include <cstddef>


// SkyPart: a part of the sky, lowest <= h < highest for the geometric
// altitude h of the sun's centre, degrees.
//   name        its name for --is and in JSON, "golden-hour".
//   words       as a person reads it, "golden hour".
//   lowest, highest  the band; -90 and 90 stand for no bound (the sun's
//               centre at the zenith counts as day).
//   beside      false for the five parts that partition the sky (day,
//               the three twilights, night), true for those named
//               beside them (twilight as a whole, golden and blue hour).
struct SkyPart {
	const char *name;
	const char *words;
	double lowest, highest;
	bool beside;
};

extern const SkyPart sky_parts[];
extern const size_t sky_part_count;

// in_part: whether an altitude lies in a part.
//   Given:    part; h, degrees.
//   Returned: lowest <= h < highest, with h = 90 in a part up to 90.
bool in_part(const SkyPart &part, double h);

#endif
