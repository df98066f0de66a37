// SPDX-License-Identifier: MIT
// --place and --list-places: the gazetteer's place of a name, whose
// latitude, longitude and zone stand in for -a, -o and -z where the
// command line gives none of them.
#include "cli/place_option.h"

#include <cstdio>
#include <cstring>

#include "cli/angle.h"
#include "cli/usage.h"
#include "cli/zone.h"
#include "place/gazetteer.h"
#include "run/escape.h"
#include "run/stop.h"

static const char place_option[] = "--place";

const char *take_place(Settings &settings, const char *value, Reason &)
{
	const char *fault = query_fault(value);
	if (fault != nullptr)
		return fault;
	settings.place_words = value;
	return nullptr;
}

const char *take_list_places(Settings &settings, const char *, Reason &)
{
	settings.list_places = true;
	return nullptr;
}

// put_quoted: words as a POSIX shell reads them back, in single quotes,
// each quote in them written '\''.
static void put_quoted(FILE *out, const char *words)
{
	std::fputc('\'', out);
	for (const char *p = words; *p != '\0'; p++)
		if (*p == '\'')
			std::fputs("'\\''", out);
		else
			std::fputc(*p, out);
	std::fputc('\'', out);
}

// full_name: "Tromsø, Troms og Finnmark, Norway", the region left out
// where the gazetteer has none.
static void full_name(const Place &p, char *out, size_t size)
{
	if (p.region[0] != '\0')
		std::snprintf(out, size, "%s, %s, %s", p.name, p.region, p.country);
	else
		std::snprintf(out, size, "%s, %s", p.name, p.country);
}

// list_places: --list-places: a line for each place of the name, most
// populous first: what picks it (the --place words, or -a, -o and -z
// where none do), its full name, its -a, -o and -z, its people.
//   Given:    g; found, the places of the words; alone, those of the
//             name whatever their region.
//   Returned: false, with stop's whole answer (status 0).
static bool list_places(FILE *out, Stop &stop, const Gazetteer &g, const Places &found,
    const Places &alone)
{
	for (int i = 0; i < found.count; i++) {
		const Place &p = found.places[i];
		int at = 0;
		while (at < alone.count && alone.places[at].index != p.index)
			at++;
		char words[400] = "";
		if (at < alone.count)
			picking_words(g, alone, at, words, sizeof words);
		char lat[32], lon[32], name[400];
		coordinate_word(p.latitude, true, lat);
		coordinate_word(p.longitude, false, lon);
		full_name(p, name, sizeof name);
		if (words[0] != '\0') {
			std::fputs("--place=", out);
			put_quoted(out, words);
			std::fprintf(out, "; %s; -a %s -o %s -z %s; %u people\n", name, lat, lon, p.zone,
			    p.population);
		} else {
			std::fprintf(out, "-a %s -o %s -z %s; %s; %u people\n", lat, lon, p.zone, name,
			    p.population);
		}
	}
	if (found.more > 0)
		std::fprintf(out, "and %d more, each of fewer people\n", found.more);
	return answer_with(stop, nullptr);
}

// refuse_miss: a name that the gazetteer lacks ends the run, with the
// nearest names it has: the places of the name where only the region
// matched none, else the nearest names by their letters.
static bool refuse_miss(Stop &stop, const Gazetteer &g, const char *words,
    const Places &alone)
{
	char reason[1200];
	int used = 0;
	if (alone.count > 0) {
		used = std::snprintf(reason, sizeof reason,
		    "no place of that name in that region or country; did you mean ");
		for (int i = 0; i < alone.count && i < most_suggestions; i++) {
			char pick[400];
			picking_words(g, alone, i, pick, sizeof pick);
			if (pick[0] == '\0')
				full_name(alone.places[i], pick, sizeof pick);
			used += std::snprintf(reason + used, sizeof reason - (size_t)used, "%s%s",
			    i == 0 ? "" : "; or ", pick);
		}
	} else {
		Place near[most_suggestions];
		int n = nearest_places(g, words, near);
		used = std::snprintf(reason, sizeof reason,
		    "no place of that name in the gazetteer (GeoNames' places of about 15,000 "
		    "people or more)%s", n > 0 ? "; did you mean " : "; give -a, -o and -z");
		for (int i = 0; i < n; i++)
			used += std::snprintf(reason + used, sizeof reason - (size_t)used, "%s%s, %s",
			    i == 0 ? "" : "; or ", near[i].name, near[i].country);
		if (n == 0)
			return refuse_option(stop, place_option, words, reason);
	}
	std::snprintf(reason + used, sizeof reason - (size_t)used, "?");
	return refuse_option(stop, place_option, words, reason);
}

// copy_word: text into a field of the taken place.
static void copy_word(char *out, size_t size, const char *text)
{
	std::snprintf(out, size, "%s", text);
}

// take: the place into the settings, each part the command line did not
// give.
static bool take(Settings &settings, Stop &stop, const Place &p)
{
	TakenPlace &t = settings.place;
	t.taken = true;
	copy_word(t.name, sizeof t.name, p.name);
	copy_word(t.region, sizeof t.region, p.region);
	copy_word(t.country, sizeof t.country, p.country);
	coordinate_word(p.latitude, true, t.lat_word);
	coordinate_word(p.longitude, false, t.lon_word);
	copy_word(t.zone, sizeof t.zone, p.zone);
	// Each part is read as -a, -o and -z read their words, so that the
	// run is the one those words make.
	double value;
	if (settings.lat_word == nullptr && read_degrees(t.lat_word, 'N', 'S', value) == nullptr) {
		settings.lat = value;
		settings.lat_word = t.lat_word;
		t.lat_own = true;
	}
	if (settings.lon_word == nullptr && read_degrees(t.lon_word, 'W', 'E', value) == nullptr) {
		settings.lon = value;
		settings.lon_word = t.lon_word;
		t.lon_own = true;
	}
	if (settings.zone_given == zone_not_given) {
		Reason why;
		const char *fault = read_zone(settings, t.zone, why);
		if (fault != nullptr) {
			char reason[4600];
			std::snprintf(reason, sizeof reason, "the place's zone %s: %s; give -z", t.zone,
			    fault);
			return refuse_option(stop, place_option, settings.place_words, reason);
		}
		t.zone_own = true;
	}
	return true;
}

// look_up: the look-up itself, out of line, so that the lists' large
// frame is touched only by the runs that name a place.
[[gnu::noinline]] static bool look_up(Settings &settings, FILE *out, Stop &stop,
    const char *words)
{
	Gazetteer g;
	char why[256];
	const char *fault = open_gazetteer(gazetteer_library, g, why, sizeof why);
	if (fault != nullptr)
		return refuse_option(stop, place_option, words, fault);
	Places found, alone;
	find_places(g, words, found, &alone);
	if (settings.list_places && found.count > 0)
		return list_places(out, stop, g, found, alone);
	if (found.count == 0)
		return refuse_miss(stop, g, words, alone);
	return take(settings, stop, found.places[0]);
}

bool settle_place(Settings &settings, FILE *out, Stop &stop)
{
	if (settings.place_words != nullptr)
		return look_up(settings, out, stop, settings.place_words);
	if (settings.list_places)
		return refuse_option(stop, nullptr, "--list-places",
		    "lists the places of a name: give the name with --place=NAME");
	return true;
}

void say_place(FILE *err, const TakenPlace &place)
{
	if (!place.taken)
		return;
	std::fputs("dayarc place: ", err);
	char name[400];
	if (place.region[0] != '\0')
		std::snprintf(name, sizeof name, "%s, %s, %s", place.name, place.region, place.country);
	else
		std::snprintf(name, sizeof name, "%s, %s", place.name, place.country);
	put_visible(err, name);
	const char *sep = "; ";
	if (place.lat_own) {
		std::fprintf(err, "%s-a %s", sep, place.lat_word);
		sep = " ";
	}
	if (place.lon_own) {
		std::fprintf(err, "%s-o %s", sep, place.lon_word);
		sep = " ";
	}
	if (place.zone_own) {
		std::fprintf(err, "%s-z ", sep);
		put_visible(err, place.zone);
	}
	std::fputc('\n', err);
}
