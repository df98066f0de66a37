// SPDX-License-Identifier: MIT
// Places by their names, from GeoNames' gazetteer as Debian's libgeonames0
// holds it (its populated places of about 15,000 people or more, and some
// smaller), opened at run time only by the runs that name a place, so
// that no other run loads it or the GLib it stands on.
#ifndef DAYARC_PLACE_GAZETTEER_H
#define DAYARC_PLACE_GAZETTEER_H

#include <cstddef>
#include <cstdint>

// The library's file, by its soname, and the Debian package that holds it.
inline constexpr const char gazetteer_library[] = "libgeonames.so.0";
inline constexpr const char gazetteer_package[] = "libgeonames0";

// Gazetteer: the opened library and the few of its functions (and GLib's,
// which it links) that the look-ups call, declared here as the library's
// header declares them, so that nothing of GLib's or GIO's headers is
// needed.  A value kept for the run: the library is never closed, as GLib
// cannot be unloaded safely.
struct Gazetteer {
	void *handle;
	int *(*query_cities)(const char *query, int flags, unsigned *length, void *cancellable,
	    void **error);
	int (*n_cities)();
	void *(*get_city)(int index);
	void (*city_free)(void *city);
	const char *(*city_name)(void *city);
	const char *(*city_state)(void *city);
	const char *(*city_country)(void *city);
	const char *(*city_timezone)(void *city);
	double (*city_latitude)(void *city);
	double (*city_longitude)(void *city);
	unsigned (*city_population)(void *city);
	char *(*str_to_ascii)(const char *text, const char *from_locale);
	void (*free)(void *memory);
};

// open_gazetteer: the library opened and its functions found.
//   Given:    library, the file dlopen is given (gazetteer_library).
//   Returned: null, with g filled; else the reason, which names the
//             package to install, in a buffer of the caller's (why, of
//             size bytes).  A static build (DAYARC_NO_DLOPEN) loads no
//             library and says so.
const char *open_gazetteer(const char *library, Gazetteer &g, char *why, size_t size);

// Place: one place of the gazetteer.
//   name, region,   as the gazetteer writes them, UTF-8 ("Tromsø",
//   country         "Troms og Finnmark", "Norway"); region may be empty.
//   zone            the zone database's name of its clock ("Europe/Oslo").
//   latitude,       degrees, north and EAST positive, as the gazetteer
//   longitude       (and every map) writes them.
//   population      people.
//   index           the gazetteer's number of the place.
struct Place {
	char name[128], region[128], country[128], zone[64];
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
//   Returned: null, or the reason: empty or blanks alone, longer than
//             longest_query, a control character, bytes that are not
//             UTF-8, an empty name before the last comma or an empty
//             region after it.
const char *query_fault(const char *words);

// find_places: the places that words name.
//   Given:    g, opened; words, accepted by query_fault: a name, and after
//             its last comma, a region or country.
//   Returned: out, the places whose name, folded to ASCII, equals the
//             name folded (case aside, blanks at its ends aside), and,
//             where a region is given, whose region or country folded
//             holds it (case aside), or whose name is the words whole
//             (a name with a comma, "Burgdorf, Hanover"), most populous
//             first, the
//             gazetteer's order between equals.  Folding is GLib's
//             g_str_to_ascii in the C locale ("Zürich" is "Zurich"),
//             whatever the user's locale.
//             alone, where given: the places of the name whatever their
//             region, in the same order (for --list-places and a region
//             that none of them has).
//   Cost:     the library's query, a scan of all its places (about 0.1 s
//             on the machine of the manual page's figures).
void find_places(const Gazetteer &g, const char *words, Places &out, Places *alone);

// The most names that a miss suggests.
inline constexpr int most_suggestions = 3;

// nearest_places: the places whose folded names lie nearest the name of
// words (the fewest letters added, left out or changed, case aside), for a
// miss; within a third of the name's letters, at least 2; the most
// populous first among those equally near, one place per name and
// country.
//   Returned: how many, 0 to most_suggestions, in out.
//   Cost:     one scan of the gazetteer's places.
int nearest_places(const Gazetteer &g, const char *words, Place out[most_suggestions]);

// coordinate_word: a latitude or longitude as dayarc's -a and -o read it,
// with its hemisphere letter, in the fewest decimals that read back as the
// same double ("69.6489N", "18.95508E", "0E").
//   Given:    degrees, north or east positive; north, whether a latitude.
void coordinate_word(double degrees, bool north, char out[32]);

// picking_words: the --place words that pick exactly one of the places of
// a name: the name alone for the most populous, else the name with its
// region, else with its country; or "" where none picks it (two places of
// one name in one region), which -a, -o and -z then name.
//   Given:    g, opened; all, the places of the name without a region
//             (find_places of the name alone); i, the place's index in all.
void picking_words(const Gazetteer &g, const Places &all, int i, char *out, size_t size);

#endif
