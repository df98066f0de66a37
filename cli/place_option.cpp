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
#include "place/fold.h"
#include "place/gazetteer.h"
#include "run/escape.h"
#include "run/stop.h"

static const char place_option[] = "--place";

const char *take_place(Request &settings, const char *value, Reason &why)
{
	const char *fault = query_fault(value, why.text, sizeof why.text);
	if (fault != nullptr)
		return fault;
	settings.where.place_words = value;
	return nullptr;
}

const char *take_list_places(Request &settings, const char *, Reason &)
{
	settings.reading.list_places = true;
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

// quoted: words as put_quoted writes them, into out (cut where it is too
// small).
static void quoted(const char *words, char *out, size_t size)
{
	size_t n = 0;
	auto put = [&](const char *text) {
		for (; *text != '\0' && n + 1 < size; text++)
			out[n++] = *text;
	};
	put("'");
	for (const char *p = words; *p != '\0'; p++) {
		char one[2] = {*p, '\0'};
		put(*p == '\'' ? "'\\''" : one);
	}
	put("'");
	out[n] = '\0';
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
static bool list_places(FILE *out, Stop &stop, const Places &found, const Places &alone)
{
	for (int i = 0; i < found.count; i++) {
		const Place &p = found.places[i];
		int at = 0;
		while (at < alone.count && alone.places[at].index != p.index)
			at++;
		char words[400] = "";
		if (at < alone.count)
			picking_words(alone, at, words, sizeof words);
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

// The end of every miss: the words that need no gazetteer.
static const char always[] = "; or give -a LAT -o LON -z ZONE, which always name a place";

// has_digit: whether the words hold a digit, as a postcode does.
static bool has_digit(const char *words)
{
	return std::strpbrk(words, "0123456789") != nullptr;
}

// name_part: the words before their first comma.
static void name_part(const char *words, char *out, size_t size)
{
	size_t n = std::strcspn(words, ",");
	std::snprintf(out, size, "%.*s", (int)n, words);
}

// refuse_miss: words that name no place of the gazetteer end the run,
// with what to write instead: the places of the name where only the region
// matched none; for a name in another script, that the names are in Latin
// letters; for a country alone, a place in it; for a postcode, a name;
// else the nearest names by their letters.  Every reason ends with -a, -o
// and -z.
static bool refuse_miss(Stop &stop, const Gazetteer &g, const char *words,
    const Places &alone)
{
	char reason[1600];
	int used = 0;
	char name[longest_query + 1];
	name_part(words, name, sizeof name);
	bool other_script = false;
	Key key = fold_key(name, std::strlen(name), &other_script);
	const char *country = std::strchr(words, ',') == nullptr ? country_named(words) : nullptr;
	Place largest;
	if (alone.count > 0) {
		used = std::snprintf(reason, sizeof reason,
		    "no place of that name in that region or country; did you mean ");
		for (int i = 0; i < alone.count && i < most_suggestions; i++) {
			char pick[400];
			picking_words(alone, i, pick, sizeof pick);
			if (pick[0] == '\0')
				full_name(alone.places[i], pick, sizeof pick);
			used += std::snprintf(reason + used, sizeof reason - (size_t)used, "%s%s",
			    i == 0 ? "" : "; or ", pick);
		}
	} else if (other_script) {
		used = std::snprintf(reason, sizeof reason,
		    "the gazetteer writes its names in Latin letters and matches none in other "
		    "scripts: write the name in Latin letters (Moskva or Moscow, Beijing, "
		    "Athina or Athens)");
	} else if (country != nullptr && largest_place(g, country, largest)) {
		char pick[400], shown[900];
		std::snprintf(pick, sizeof pick, "%s, %s", largest.name, words);
		quoted(pick, shown, sizeof shown);
		used = std::snprintf(reason, sizeof reason,
		    "a country names no one place: name a place in it, as --place=%s "
		    "(its most populous)", shown);
	} else if (has_digit(name)) {
		used = std::snprintf(reason, sizeof reason,
		    "the gazetteer knows places by their names, not by postcodes or numbers: give "
		    "the place's name");
	} else {
		Place near[most_suggestions];
		int n = key.text[0] != '\0' ? nearest_places(g, words, near) : 0;
		used = std::snprintf(reason, sizeof reason,
		    "no place of that name in the gazetteer (GeoNames' places of about 15,000 "
		    "people or more)%s", n > 0 ? "; did you mean " : "");
		for (int i = 0; i < n; i++)
			used += std::snprintf(reason + used, sizeof reason - (size_t)used, "%s%s, %s",
			    i == 0 ? "" : "; or ", near[i].name, near[i].country);
	}
	if (used >= 0 && (size_t)used < sizeof reason)
		std::snprintf(reason + used, sizeof reason - (size_t)used, "%s", always);
	return refuse_option(stop, place_option, words, reason);
}

// note_others: where the words name several places, the warning that
// says which was taken and how to pick the next two.
//   Given:    found, the places of the words; alone, those of the name.
static void note_others(TakenPlace &t, const Places &found, const Places &alone)
{
	t.others[0] = '\0';
	int total = found.count + found.more;
	if (total < 2)
		return;
	char taken[400];
	full_name(found.places[0], taken, sizeof taken);
	size_t size = sizeof t.others;
	int used = std::snprintf(t.others, size, "%d places of that name; took the most "
	    "populous, %s", total, taken);
	for (int i = 1; i < found.count && i <= 2 && used >= 0 && (size_t)used < size; i++) {
		const Place &p = found.places[i];
		int at = 0;
		while (at < alone.count && alone.places[at].index != p.index)
			at++;
		char words[400] = "", name[400];
		if (at < alone.count)
			picking_words(alone, at, words, sizeof words);
		full_name(p, name, sizeof name);
		if (words[0] != '\0') {
			char shown[900];
			quoted(words, shown, sizeof shown);
			used += std::snprintf(t.others + used, size - (size_t)used, "; for %s, "
			    "--place=%s", name, shown);
		} else {
			char lat[32], lon[32];
			coordinate_word(p.latitude, true, lat);
			coordinate_word(p.longitude, false, lon);
			used += std::snprintf(t.others + used, size - (size_t)used, "; for %s, "
			    "-a %s -o %s -z %s", name, lat, lon, p.zone);
		}
	}
	if (used >= 0 && (size_t)used < size)
		std::snprintf(t.others + used, size - (size_t)used, "%s",
		    total > 3 ? "; --list-places names them all" : "");
}

// copy_word: text into a field of the taken place.
static void copy_word(char *out, size_t size, const char *text)
{
	std::snprintf(out, size, "%s", text);
}

// take: the place into the settings, each part the command line did not
// give.
static bool take(Request &settings, Stop &stop, const Place &p)
{
	TakenPlace &t = settings.where.place;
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
	if (settings.reading.lat_word == nullptr && read_degrees(t.lat_word, 'N', 'S', value) == nullptr) {
		settings.where.lat = value;
		settings.reading.lat_word = t.lat_word;
		t.lat_own = true;
	}
	if (settings.reading.lon_word == nullptr && read_degrees(t.lon_word, 'W', 'E', value) == nullptr) {
		settings.where.lon = value;
		settings.reading.lon_word = t.lon_word;
		t.lon_own = true;
	}
	if (settings.where.zone_given == zone_not_given) {
		Reason why;
		const char *fault = read_zone(settings, t.zone, why);
		if (fault != nullptr) {
			char reason[4600];
			std::snprintf(reason, sizeof reason, "the place's zone %s: %s; give -z", t.zone,
			    fault);
			return refuse_option(stop, place_option, settings.where.place_words, reason);
		}
		t.zone_own = true;
	}
	return true;
}

// look_up: the look-up itself, out of line, so that the lists' large
// frame is touched only by the runs that name a place.
[[gnu::noinline]] static bool look_up(Request &settings, FILE *out, Stop &stop,
    const char *words)
{
	Gazetteer g;
	char why[1200];
	const char *fault = open_gazetteer(gazetteer_library, g, why, sizeof why);
	if (fault != nullptr)
		return refuse_option(stop, place_option, words, fault);
	Places found, alone;
	find_places(g, words, found, &alone);
	bool done;
	if (settings.reading.list_places && found.count > 0) {
		done = list_places(out, stop, found, alone);
	} else if (found.count == 0) {
		done = refuse_miss(stop, g, words, alone);
	} else {
		done = take(settings, stop, found.places[0]);
		note_others(settings.where.place, found, alone);
	}
	close_gazetteer(g);
	return done;
}

bool settle_place(Request &settings, FILE *out, Stop &stop)
{
	// With -a, -o and -z all given the place is theirs: the name is not
	// looked up, and the gazetteer not loaded.
	bool whole = settings.reading.lat_word != nullptr && settings.reading.lon_word != nullptr &&
	    settings.where.zone_given != zone_not_given;
	if (settings.where.place_words != nullptr && (settings.reading.list_places || !whole))
		return look_up(settings, out, stop, settings.where.place_words);
	if (settings.reading.list_places)
		return refuse_option(stop, nullptr, "--list-places",
		    "lists the places of a name: give the name with --place=NAME");
	return true;
}

void warn_place(FILE *err, const char *words, const TakenPlace &place)
{
	if (!place.taken || place.others[0] == '\0')
		return;
	std::fputs("dayarc: warning: --place ", err);
	put_visible(err, words);
	std::fputs(": ", err);
	put_visible(err, place.others);
	std::fputc('\n', err);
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
