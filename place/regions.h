// SPDX-License-Identifier: MIT
// Regions and countries as people write them after a place's name.
#ifndef DAYARC_PLACE_REGIONS_H
#define DAYARC_PLACE_REGIONS_H

// Country: a country of the gazetteer by its ISO 3166-1 codes, with the
// other names people write for it.
//   code     alpha-2, as the gazetteer's places carry it ("US").
//   code3    alpha-3 ("USA"), or "" where ISO 3166-1 has none (Kosovo).
//   names    its names, each ended by "|" or the end ("United States of
//            America|United States|America"): the gazetteer's, ISO
//            3166-1's short name and common name where the gazetteer
//            writes the country otherwise, the usual short forms (UK,
//            UAE) and some names in the countries' own languages (Italia).
struct Country {
	const char *code, *code3, *names;
};

// country_of: the country of an alpha-2 code, or null.
const Country *country_of(const char *code);

// The countries, in the order of their alpha-2 codes, and how many.
extern const Country countries[];
extern const int country_count;

// Subdivision: a region by its usual abbreviation, within its country:
// the provinces and territories of Canada as Canada Post writes them, the
// states and territories of Australia as Australia Post does.  (Those of
// the United States are the gazetteer's own codes of its regions, the
// Postal Service's.)
//   country  alpha-2; abbreviation, as written ("NSW"); region, its name
//            as the gazetteer's region holds it.
struct Subdivision {
	const char *country, *abbreviation, *region;
};

extern const Subdivision subdivisions[];
extern const int subdivision_count;

#endif
