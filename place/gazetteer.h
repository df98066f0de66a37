// SPDX-License-Identifier: MIT
// Places by their names, from GeoNames' gazetteer as Debian's libgeonames0
// holds it (its populated places of about 15,000 people or more, and some
// smaller), opened at run time only by the runs that need a place, so
// that no other run loads it or the GLib it stands on.
#ifndef DAYARC_PLACE_GAZETTEER_H
#define DAYARC_PLACE_GAZETTEER_H

#include <cstddef>
#include <cstdint>

// The library's file, by its soname, and the Debian package that holds it.
inline constexpr const char gazetteer_library[] = "libgeonames.so.0";
inline constexpr const char gazetteer_package[] = "libgeonames0";

// Gazetteer: the opened library and its table of places, read in place.
// The library holds its places as one GVariant of the type
// a(sssssssudd) (GeoNames' number, name, region's code, region, country's
// code, country, zone, population, latitude, longitude), a GResource
// that GLib's GIO hands over whole; dayarc reads that table itself, each
// place where it lies, and checks every offset against the table's
// bounds.  A value kept for the look-up: the library is never closed, as
// GLib cannot be unloaded safely, but the table is handed back.
struct Gazetteer {
	void *handle;
	void *bytes;
	void (*bytes_unref)(void *bytes);
	const unsigned char *data;
	size_t size;
	size_t count;
	unsigned offset_size;
};

// open_gazetteer: the library opened and its table found.
//   Given:    library, the file dlopen is given (gazetteer_library).
//   Returned: null, with g filled; else the reason in a buffer of the
//             caller's (why, of size bytes): dlopen's own (dlerror), with
//             the package to install only where the file is absent; a
//             library without GLib's functions or without the table; a
//             table not of its form.  A static build (DAYARC_NO_DLOPEN)
//             loads no library and says so.
const char *open_gazetteer(const char *library, Gazetteer &g, char *why, size_t size);

// close_gazetteer: the table handed back to GLib.
void close_gazetteer(Gazetteer &g);

// Place: one place of the gazetteer.
//   name, region,   as the gazetteer writes them, UTF-8 ("Tromsø",
//   country         "Troms og Finnmark", "Norway"); region may be empty.
//   code,           its country's ISO 3166-1 alpha-2 code ("NO") and its
//   region_code     region's code in the gazetteer ("20"; a state's
//                   postal code in the United States: "ME").
//   zone            the zone database's name of its clock ("Europe/Oslo").
//   latitude,       degrees, north and EAST positive, as the gazetteer
//   longitude       (and every map) writes them.
//   population      people.
//   index           the gazetteer's number of the place (its own places
//                   after the library's).
struct Place {
	char name[128], region[128], country[128], zone[64], code[4], region_code[16];
	double latitude, longitude;
	uint32_t population;
	int index;
};

// The most places of one name that a look-up keeps (the gazetteer's most
// shared names, such as San Antonio, have a few dozen places).
inline constexpr int most_places = 64;

// Places: the places of a name, most populous first.
//   count    how many are in places (at most most_places).
//   more     how many more there were beyond them, least populous.
struct Places {
	Place places[most_places];
	int count;
	int more;
};

// The longest name, with its region, that a look-up is asked, in bytes.
inline constexpr size_t longest_query = 200;

// query_fault: why words cannot name a place, before any look-up.
//   Given:    words, the value of --place: "Tromsø", "Portland, Oregon".
//   Returned: null, or the reason, in why where it names a character:
//             empty or blanks alone, longer than longest_query, a control
//             or format character (C0, DEL, C1, the line and paragraph
//             separators, the zero-width and bidirectional marks, every
//             character of Unicode's format class), bytes that are not
//             UTF-8, an empty name before a comma or an empty region
//             after one.
const char *query_fault(const char *words, char *why, size_t size);

// find_places: the places that words name.
//   Given:    g, opened; words, accepted by query_fault: a name, and after
//             a comma, a region or country, and after another, another
//             ("Portland, Maine, USA").
//   Returned: out, the places whose name reads as the name (place/fold.h:
//             case, marks and "St." aside), or that the name names
//             otherwise (place/aliases.h), each of whose regions or
//             countries holds every part after a comma (regions_hold),
//             or whose name is the words whole (a name with a comma,
//             "Burgdorf, Hanover"), most populous first, the gazetteer's
//             order between equals.
//             alone, where given: the places of the name whatever their
//             region, in the same order (for --list-places and a region
//             that none of them has).
//   Cost:     one reading of the table's names.
void find_places(const Gazetteer &g, const char *words, Places &out, Places *alone);

// The most names that a miss suggests.
inline constexpr int most_suggestions = 3;

// nearest_places: the places whose folded names lie nearest the name of
// words (the fewest letters added, left out or changed, case aside), for a
// miss; within a third of the name's letters, at least 2; the most
// populous first among those equally near, one place per name and
// country.
//   Returned: how many, 0 to most_suggestions, in out.
//   Cost:     one reading of the table's names.
int nearest_places(const Gazetteer &g, const char *words, Place out[most_suggestions]);

// largest_place: the most populous place of a country, for a query that
// names a country alone.
//   Given:    code, the country's alpha-2 code.
//   Returned: false where the gazetteer has none.
bool largest_place(const Gazetteer &g, const char *code, Place &out);

// country_named: the country whose name, code or other name the words
// are ("Brazil", "USA", "UK"), or null.
const char *country_named(const char *words);

// coordinate_word: a latitude or longitude as dayarc's -a and -o read it,
// with its hemisphere letter, in the fewest decimals that read back as the
// same double ("69.6489N", "18.95508E", "0E").
//   Given:    degrees, north or east positive; north, whether a latitude.
void coordinate_word(double degrees, bool north, char out[32]);

// picking_words: the --place words that pick exactly one of the places of
// a name: the name alone for the most populous, else the name with its
// region, else with its country, else with both; or "" where none picks
// it (two places of one name in one region), which -a, -o and -z then
// name.
//   Given:    all, the places of the name without a region (find_places
//             of the name alone); i, the place's index in all.
void picking_words(const Places &all, int i, char *out, size_t size);

#endif
