// SPDX-License-Identifier: MIT
// The gazetteer: GeoNames' places through Debian's libgeonames0, loaded
// with dlopen.  The library finds a query's places by their names folded
// one way (its query "Tromso" finds Tromsø, "Tromsø" finds nothing) and
// also by prefixes and words ("York" finds Yorkton and New York): the
// query is folded first, and only the places whose folded name equals it
// are kept.
#include "place/gazetteer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>

#include "run/edits.h"
#include "run/escape.h"

// GLib's folding takes a locale's own rules ("ü" is "ue" in German); the
// gazetteer's names are folded without them, so the C locale's are taken
// whatever the user's.
static const char fold_locale[] = "C";

// symbol: a function of the library (or of the GLib it links), or null.
template <typename F> static bool symbol(void *handle, const char *name, F &f)
{
	f = reinterpret_cast<F>(dlsym(handle, name));
	return f != nullptr;
}

const char *open_gazetteer(const char *library, Gazetteer &g, char *why, size_t size)
{
	g = Gazetteer{};
#ifdef DAYARC_NO_DLOPEN
	std::snprintf(why, size, "this dayarc is linked statically and cannot load the gazetteer "
	    "%s (the package %s): give -a, -o and -z", library, gazetteer_package);
	return why;
#else
	g.handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
#endif
	if (g.handle == nullptr) {
		std::snprintf(why, size, "the gazetteer %s is not installed: install the package %s "
		    "(Debian: apt install %s), or give -a, -o and -z", library, gazetteer_package,
		    gazetteer_package);
		return why;
	}
	void *h = g.handle;
	if (!symbol(h, "geonames_query_cities_sync", g.query_cities) ||
	    !symbol(h, "geonames_get_n_cities", g.n_cities) ||
	    !symbol(h, "geonames_get_city", g.get_city) ||
	    !symbol(h, "geonames_city_free", g.city_free) ||
	    !symbol(h, "geonames_city_get_name", g.city_name) ||
	    !symbol(h, "geonames_city_get_state", g.city_state) ||
	    !symbol(h, "geonames_city_get_country", g.city_country) ||
	    !symbol(h, "geonames_city_get_timezone", g.city_timezone) ||
	    !symbol(h, "geonames_city_get_latitude", g.city_latitude) ||
	    !symbol(h, "geonames_city_get_longitude", g.city_longitude) ||
	    !symbol(h, "geonames_city_get_population", g.city_population) ||
	    !symbol(h, "g_str_to_ascii", g.str_to_ascii) || !symbol(h, "g_free", g.free)) {
		std::snprintf(why, size, "the gazetteer %s lacks the functions of the package %s's "
		    "version 0.3", library, gazetteer_package);
		return why;
	}
	return nullptr;
}

const char *query_fault(const char *words)
{
	size_t n = std::strlen(words);
	if (n == 0)
		return "an empty name names no place";
	if (n > longest_query)
		return "a place's name of more than 200 bytes; the gazetteer has none so long";
	for (const unsigned char *p = (const unsigned char *)words; *p != '\0';) {
		if (*p < 0x20 || *p == 0x7f)
			return "a control character in a place's name";
		int length = utf8_length(p);
		if (length == 0)
			return "a place's name is not UTF-8";
		p += length;
	}
	const char *comma = std::strrchr(words, ',');
	const char *name_end = comma != nullptr ? comma : words + n;
	if (words + std::strspn(words, " ") >= name_end)
		return comma != nullptr ? "no name before the region; write NAME or NAME, REGION" :
		    "a name of blanks names no place";
	if (comma != nullptr && comma[1 + std::strspn(comma + 1, " ")] == '\0')
		return "no region or country after the comma; write NAME, REGION";
	return nullptr;
}

// Folded: text folded to ASCII and to lower case, blanks at its ends left
// out.  Folding never lengthens a name by more than a few letters for each
// character (GLib's "ß" is "ss"); longer results are cut.
struct Folded {
	char text[4 * longest_query];
};

// fold: text (of n bytes) folded.
static Folded fold(const Gazetteer &g, const char *text, size_t n)
{
	Folded f = {};
	while (n > 0 && text[0] == ' ') {
		text++;
		n--;
	}
	while (n > 0 && text[n - 1] == ' ')
		n--;
	char copy[4 * longest_query];
	n = std::min(n, sizeof copy - 1);
	std::memcpy(copy, text, n);
	copy[n] = '\0';
	char *ascii = g.str_to_ascii(copy, fold_locale);
	if (ascii == nullptr)
		return f;
	size_t i = 0;
	for (; ascii[i] != '\0' && i + 1 < sizeof f.text; i++) {
		char c = ascii[i];
		f.text[i] = c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c;
	}
	f.text[i] = '\0';
	g.free(ascii);
	return f;
}

static Folded fold(const Gazetteer &g, const char *text)
{
	return fold(g, text, std::strlen(text));
}

// matches: whether a name of the gazetteer, folded, is the folded query.
// GLib folds some letters to two ("ø" to "oe", "æ" to "ae"), where people
// and the library itself often write one ("Tromso" for Tromsø): each
// letter of the name that folds to more than one may stand as its first
// alone.  The name's letters are folded one at a time, and the query
// matched against them as a path through both readings.
static bool matches(const Gazetteer &g, const char *name, const Folded &query)
{
	size_t n = std::strlen(query.text);
	// reach[j]: the name's letters so far can read as the query's first j.
	bool reach[sizeof query.text + 1] = {}, next[sizeof query.text + 1];
	reach[0] = true;
	const unsigned char *p = (const unsigned char *)name;
	while (*p == ' ')
		p++;
	size_t left = std::strlen((const char *)p);
	while (left > 0 && p[left - 1] == ' ')
		left--;
	const unsigned char *end = p + left;
	while (p < end) {
		int length = utf8_length(p);
		size_t step = length > 0 ? (size_t)length : 1;
		// ASCII is its own fold, blanks too (which fold would leave out).
		Folded letter = {};
		if (*p < 0x80)
			letter.text[0] = (char)(*p >= 'A' && *p <= 'Z' ? *p - 'A' + 'a' : *p);
		else
			letter = fold(g, (const char *)p, step);
		p += step;
		size_t m = std::strlen(letter.text);
		bool any = false;
		for (size_t j = 0; j <= n; j++)
			next[j] = false;
		for (size_t j = 0; j <= n; j++) {
			if (!reach[j])
				continue;
			if (m > 0 && j + m <= n && std::memcmp(query.text + j, letter.text, m) == 0)
				any = next[j + m] = true;
			if (m > 1 && j < n && query.text[j] == letter.text[0])
				any = next[j + 1] = true;
		}
		if (!any)
			return false;
		std::memcpy(reach, next, sizeof reach);
	}
	return reach[n];
}

// Query: words split at the last comma, each folded.
struct Query {
	Folded name, region;
	bool has_region;
};

static Query split_query(const Gazetteer &g, const char *words)
{
	Query q = {};
	const char *comma = std::strrchr(words, ',');
	size_t n = comma != nullptr ? (size_t)(comma - words) : std::strlen(words);
	q.name = fold(g, words, n);
	q.has_region = comma != nullptr;
	if (q.has_region)
		q.region = fold(g, comma + 1);
	return q;
}

// copy_text: text into a field of a Place, cut at a character's start
// where it is longer.
static void copy_text(char *out, size_t size, const char *text)
{
	size_t n = 0;
	if (text != nullptr)
		while (text[n] != '\0') {
			int length = utf8_length((const unsigned char *)text + n);
			size_t step = length > 0 ? (size_t)length : 1;
			if (n + step >= size)
				break;
			n += step;
		}
	if (n > 0)
		std::memcpy(out, text, n);
	out[n] = '\0';
}

// read_place: the gazetteer's place of that index.
static Place read_place(const Gazetteer &g, void *city, int index)
{
	Place p = {};
	copy_text(p.name, sizeof p.name, g.city_name(city));
	copy_text(p.region, sizeof p.region, g.city_state(city));
	copy_text(p.country, sizeof p.country, g.city_country(city));
	copy_text(p.zone, sizeof p.zone, g.city_timezone(city));
	p.latitude = g.city_latitude(city);
	p.longitude = g.city_longitude(city);
	p.population = g.city_population(city);
	p.index = index;
	return p;
}

// holds_region: whether the place's region or country, folded, holds the
// folded region.
static bool holds_region(const Gazetteer &g, const Place &p, const Folded &region)
{
	return std::strstr(fold(g, p.region).text, region.text) != nullptr ||
	    std::strstr(fold(g, p.country).text, region.text) != nullptr;
}

// more_populous: the order of the list, most populous first, then the
// gazetteer's.
static bool more_populous(const Place &a, const Place &b)
{
	if (a.population != b.population)
		return a.population > b.population;
	return a.index < b.index;
}

// keep: p in a list of the most populous places.
static void keep(Places &list, const Place &p)
{
	if (list.count < most_places) {
		list.places[list.count++] = p;
		return;
	}
	// A full list keeps the most populous: the least gives way.
	Place *least = std::min_element(list.places, list.places + list.count,
	    [](const Place &a, const Place &b) { return more_populous(b, a); });
	if (more_populous(p, *least))
		*least = p;
	list.more++;
}

void find_places(const Gazetteer &g, const char *words, Places &out, Places *alone)
{
	out.count = 0;
	out.more = 0;
	if (alone != nullptr) {
		alone->count = 0;
		alone->more = 0;
	}
	Query q = split_query(g, words);
	// A name of the gazetteer may itself hold a comma ("Burgdorf,
	// Hanover"): the words whole are such a name too.
	Folded whole = fold(g, words);
	unsigned length = 0;
	int *found = g.query_cities(q.name.text, 0, &length, nullptr, nullptr);
	if (found == nullptr)
		return;
	for (unsigned i = 0; i < length; i++) {
		void *city = g.get_city(found[i]);
		if (city == nullptr)
			continue;
		Place p = read_place(g, city, found[i]);
		g.city_free(city);
		if (q.has_region && matches(g, p.name, whole)) {
			keep(out, p);
			continue;
		}
		if (!matches(g, p.name, q.name))
			continue;
		if (alone != nullptr)
			keep(*alone, p);
		if (!q.has_region || holds_region(g, p, q.region))
			keep(out, p);
	}
	g.free(found);
	std::sort(out.places, out.places + out.count, more_populous);
	if (alone != nullptr)
		std::sort(alone->places, alone->places + alone->count, more_populous);
}

// edits: the letters added, left out or changed between a and b, each cut
// at edit_letters_max.
static size_t edits(const char *a, const char *b)
{
	return edit_distance(a, std::strlen(a), b, std::strlen(b), false);
}

int nearest_places(const Gazetteer &g, const char *words, Place out[most_suggestions])
{
	Query q = split_query(g, words);
	size_t letters = std::strlen(q.name.text);
	size_t bound = std::max<size_t>(2, letters / 3);
	size_t distance[most_suggestions];
	int count = 0;
	int n = g.n_cities();
	for (int i = 0; i < n; i++) {
		void *city = g.get_city(i);
		if (city == nullptr)
			continue;
		Folded name = fold(g, g.city_name(city));
		// A name whose length alone puts it beyond the bound, or beyond
		// the last of a full list, is not measured.
		size_t m = std::strlen(name.text);
		size_t gap = m > letters ? m - letters : letters - m;
		size_t worst = count == most_suggestions ? distance[count - 1] : bound;
		if (gap > worst) {
			g.city_free(city);
			continue;
		}
		size_t d = edits(q.name.text, name.text);
		if (d > worst) {
			g.city_free(city);
			continue;
		}
		Place p = read_place(g, city, i);
		g.city_free(city);
		// One place per name and country: the more populous.
		int same = -1;
		for (int k = 0; k < count; k++)
			if (std::strcmp(out[k].name, p.name) == 0 &&
			    std::strcmp(out[k].country, p.country) == 0)
				same = k;
		if (same >= 0) {
			if (!more_populous(p, out[same]))
				continue;
			for (int k = same; k + 1 < count; k++) {
				out[k] = out[k + 1];
				distance[k] = distance[k + 1];
			}
			count--;
		}
		// Insert in order: nearest, then most populous.
		int at = count;
		while (at > 0 && (d < distance[at - 1] ||
		    (d == distance[at - 1] && more_populous(p, out[at - 1]))))
			at--;
		if (at >= most_suggestions)
			continue;
		if (count < most_suggestions)
			count++;
		for (int k = count - 1; k > at; k--) {
			out[k] = out[k - 1];
			distance[k] = distance[k - 1];
		}
		out[at] = p;
		distance[at] = d;
	}
	return count;
}

void coordinate_word(double degrees, bool north, char out[32])
{
	char letter = north ? (degrees < 0 ? 'S' : 'N') : (degrees < 0 ? 'W' : 'E');
	double magnitude = std::fabs(degrees);
	for (int decimals = 0; decimals <= 17; decimals++) {
		std::snprintf(out, 32, "%.*f%c", decimals, magnitude, letter);
		if (std::strtod(out, nullptr) == magnitude)
			return;
	}
}

// picks: the place that words pick among all, as find_places picks, or -1.
static int picks(const Gazetteer &g, const Places &all, const char *region)
{
	Folded r = fold(g, region);
	for (int k = 0; k < all.count; k++)
		if (holds_region(g, all.places[k], r))
			return k;
	return -1;
}

void picking_words(const Gazetteer &g, const Places &all, int i, char *out, size_t size)
{
	const Place &p = all.places[i];
	out[0] = '\0';
	if (i == 0) {
		std::snprintf(out, size, "%s", p.name);
		return;
	}
	if (p.region[0] != '\0' && std::strchr(p.region, ',') == nullptr &&
	    picks(g, all, p.region) == i) {
		std::snprintf(out, size, "%s, %s", p.name, p.region);
		return;
	}
	if (std::strchr(p.country, ',') == nullptr && picks(g, all, p.country) == i)
		std::snprintf(out, size, "%s, %s", p.name, p.country);
}
