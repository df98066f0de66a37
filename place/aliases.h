// SPDX-License-Identifier: MIT
// The names people write for places that the gazetteer names otherwise,
// and the few places it lacks.
#ifndef DAYARC_PLACE_ALIASES_H
#define DAYARC_PLACE_ALIASES_H

#include <cstdint>

// Alias: another name of a place of the gazetteer.
//   words     the name as people write it ("Bombay", "Wien").
//   name      the gazetteer's name of the place ("Mumbai", "Vienna").
//   country   its country's ISO 3166-1 alpha-2 code, which with the name
//             picks the place ("IN", "AT").
//   region    its region's code in the gazetteer, or "" where name and
//             country pick it alone.
struct Alias {
	const char *words, *name, *country, *region;
};

extern const Alias aliases[];
extern const int alias_count;

// Extra: a place that the gazetteer lacks, as atlases give it.
//   name, region, country, code, region_code, zone, as the gazetteer's
//   own places; latitude and longitude, degrees north and east;
//   population, people.
struct Extra {
	const char *name, *region, *country, *code, *region_code, *zone;
	double latitude, longitude;
	uint32_t population;
};

extern const Extra extras[];
extern const int extra_count;

#endif
