// SPDX-License-Identifier: MIT
// The gazetteer: GeoNames' places through Debian's libgeonames0, loaded
// with dlopen.  The library's own look-ups fold names one way only and
// decode every place they read; dayarc reads the library's table of
// places itself, in place, and reads each name by its own rules
// (place/fold.h), the same for the query and for the names.
#include "place/gazetteer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <elf.h>
#include <sys/auxv.h>
#include <sys/stat.h>

#include "place/aliases.h"
#include "place/fold.h"
#include "place/regions.h"
#include "run/edits.h"
#include "run/escape.h"

// The library's table: its GResource's path, and the GVariant type of it.
static const char table_path[] = "/com/lomiri/geonames/cities.compiled";

// The strings of a row, in their order: GeoNames' number, name, region's
// code, region, country's code, country, zone.
enum { field_id, field_name, field_region_code, field_region, field_code, field_country,
	field_zone, string_fields };

// symbol: a function of the library (or of the GLib it links), or null.
template <typename F> static bool symbol(void *handle, const char *name, F &f)
{
	f = reinterpret_cast<F>(dlsym(handle, name));
	return f != nullptr;
}

// offset_size: the size of a GVariant's framing offsets in a container of
// n bytes.
static unsigned offset_size(size_t n)
{
	return n <= 0xff ? 1 : n <= 0xffff ? 2 : n <= 0xffffffffu ? 4 : 8;
}

// offset_at: the framing offset of width w at p (little or big endian as
// the machine: the library's table is in the byte order of the machine it
// was built for, as the library reads it).
static size_t offset_at(const unsigned char *p, unsigned w)
{
	uint64_t v = 0;
	if (w == 1) {
		v = p[0];
	} else if (w == 2) {
		uint16_t x;
		std::memcpy(&x, p, 2);
		v = x;
	} else if (w == 4) {
		uint32_t x;
		std::memcpy(&x, p, 4);
		v = x;
	} else {
		std::memcpy(&v, p, 8);
	}
	return (size_t)v;
}

static size_t align(size_t n, size_t to)
{
	return (n + to - 1) / to * to;
}

// Row: one row of the table, its strings where they lie in it.
struct Row {
	const char *text[string_fields];
	uint32_t population;
	double latitude, longitude;
};

// row_at: row i of the table, checked: every offset within the row and in
// order, every string ended by its NUL.
static bool row_at(const Gazetteer &g, size_t i, Row &row)
{
	const unsigned char *ends = g.data + g.size - g.count * g.offset_size;
	size_t end = offset_at(ends + i * g.offset_size, g.offset_size);
	size_t start = i == 0 ? 0 : align(offset_at(ends + (i - 1) * g.offset_size,
	    g.offset_size), 8);
	if (start > end || end > (size_t)(ends - g.data))
		return false;
	const unsigned char *p = g.data + start;
	size_t n = end - start;
	unsigned w = offset_size(n);
	if (n < string_fields * w)
		return false;
	size_t at = 0;
	for (int k = 0; k < string_fields; k++) {
		// The offsets stand at the row's end, the first member's last.
		size_t e = offset_at(p + n - (size_t)(k + 1) * w, w);
		if (e < at + 1 || e > n - string_fields * w || p[e - 1] != '\0')
			return false;
		row.text[k] = (const char *)p + at;
		at = e;
	}
	at = align(at, 4);
	size_t fixed = align(at + 4, 8);
	if (fixed + 16 > n - string_fields * w)
		return false;
	std::memcpy(&row.population, p + at, 4);
	std::memcpy(&row.latitude, p + fixed, 8);
	std::memcpy(&row.longitude, p + fixed + 8, 8);
	return std::isfinite(row.latitude) && std::isfinite(row.longitude);
}

// absent: whether dlopen's reason is that no file of the name was found.
static bool absent(const char *reason)
{
	return reason == nullptr || std::strstr(reason, "No such file") != nullptr;
}

#ifndef DAYARC_NO_DLOPEN
// ElfHeader, ElfSegment: the headers of an ELF object of the machine's own
// class.
#if UINTPTR_MAX > 0xffffffffu
typedef Elf64_Ehdr ElfHeader;
typedef Elf64_Phdr ElfSegment;
static const unsigned char elf_class = ELFCLASS64;
#else
typedef Elf32_Ehdr ElfHeader;
typedef Elf32_Phdr ElfSegment;
static const unsigned char elf_class = ELFCLASS32;
#endif

// loaded_end: where the last segment that the loader maps from an ELF file
// ends in it, in bytes, or 0 where the file is no ELF object of the
// machine's class and byte order (which dlopen refuses with its own
// reason).
static uint64_t loaded_end(FILE *f)
{
	ElfHeader h;
	if (std::fread(&h, sizeof h, 1, f) != 1 || std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0 ||
	    h.e_ident[EI_CLASS] != elf_class)
		return 0;
	const uint16_t one = 1;
	unsigned char little;
	std::memcpy(&little, &one, 1);
	if (h.e_ident[EI_DATA] != (little ? ELFDATA2LSB : ELFDATA2MSB) ||
	    h.e_phentsize != sizeof(ElfSegment))
		return 0;
	uint64_t end = (uint64_t)h.e_phoff + (uint64_t)h.e_phnum * sizeof(ElfSegment);
	if (std::fseek(f, (long)h.e_phoff, SEEK_SET) != 0)
		return end;
	for (unsigned k = 0; k < h.e_phnum; k++) {
		ElfSegment seg;
		if (std::fread(&seg, sizeof seg, 1, f) != 1)
			return end;
		if (seg.p_type == PT_LOAD)
			end = std::max<uint64_t>(end, (uint64_t)seg.p_offset + seg.p_filesz);
	}
	return end;
}

// cut_short: whether the file of the library's name in a folder is an
// ELF object cut short, whose segments end past its end: the dynamic
// loader maps it whole and ends the process with SIGBUS when it reads
// past the file, before dlopen can return a reason.
//   Returned: true, with the reason in why; false where the file is
//             absent, whole, or for dlopen to judge.
static bool cut_short(const char *folder, size_t n, const char *library, char *why,
    size_t size)
{
	char path[4200];
	if (n == 0 || n + std::strlen(library) + 2 > sizeof path)
		return false;
	std::snprintf(path, sizeof path, "%.*s/%s", (int)n, folder, library);
	struct stat st;
	if (stat(path, &st) != 0 || !S_ISREG(st.st_mode))
		return false;
	FILE *f = std::fopen(path, "rb");
	if (f == nullptr)
		return false;
	uint64_t end = loaded_end(f);
	std::fclose(f);
	if (end <= (uint64_t)st.st_size)
		return false;
	std::snprintf(why, size, "the gazetteer %s cannot be loaded (%s: cut short: %llu bytes "
	    "of the %llu its segments need): give -a, -o and -z", library, path,
	    (unsigned long long)st.st_size, (unsigned long long)end);
	return true;
}

// damaged: the reason where the first file of the library's name that the
// loader would find is cut short: in the folders of LD_LIBRARY_PATH
// (which the loader ignores in a set-user-ID run), then in the C
// library's own folder, where Debian's packages put the gazetteer.
static const char *damaged(const char *library, char *why, size_t size)
{
	const char *folders = getauxval(AT_SECURE) ? nullptr : std::getenv("LD_LIBRARY_PATH");
	for (const char *p = folders; p != nullptr && *p != '\0';) {
		size_t n = std::strcspn(p, ":;");
		if (cut_short(p, n, library, why, size))
			return why;
		p += n + (p[n] != '\0' ? 1 : 0);
	}
	Dl_info info;
	if (dladdr(reinterpret_cast<void *>(&std::fopen), &info) != 0 && info.dli_fname != nullptr) {
		const char *slash = std::strrchr(info.dli_fname, '/');
		if (slash != nullptr && cut_short(info.dli_fname, (size_t)(slash - info.dli_fname),
		    library, why, size))
			return why;
	}
	return nullptr;
}

#endif

const char *open_gazetteer(const char *library, Gazetteer &g, char *why, size_t size)
{
	g = Gazetteer{};
#ifdef DAYARC_NO_DLOPEN
	std::snprintf(why, size, "this dayarc is linked statically and cannot load the gazetteer "
	    "%s (the package %s): give -a, -o and -z", library, gazetteer_package);
	return why;
#else
	if (damaged(library, why, size) != nullptr)
		return why;
	g.handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
#endif
	if (g.handle == nullptr) {
		const char *reason = dlerror();
		if (reason == nullptr)
			std::snprintf(why, size, "the gazetteer %s is not installed: install the package "
			    "%s (Debian: apt install %s), or give -a, -o and -z", library,
			    gazetteer_package, gazetteer_package);
		else if (absent(reason))
			std::snprintf(why, size, "the gazetteer %s is not installed (%s): install the "
			    "package %s (Debian: apt install %s), or give -a, -o and -z", library, reason,
			    gazetteer_package, gazetteer_package);
		else
			std::snprintf(why, size, "the gazetteer %s cannot be loaded (%s): give -a, -o "
			    "and -z", library, reason);
		return why;
	}
	void *h = g.handle;
	void *(*lookup)(const char *, int, void **) = nullptr;
	const void *(*bytes_data)(void *, size_t *) = nullptr;
	if (!symbol(h, "g_resources_lookup_data", lookup) ||
	    !symbol(h, "g_bytes_get_data", bytes_data) ||
	    !symbol(h, "g_bytes_unref", g.bytes_unref)) {
		std::snprintf(why, size, "the gazetteer %s lacks GLib's functions of the package %s: "
		    "give -a, -o and -z", library, gazetteer_package);
		return why;
	}
	g.bytes = lookup(table_path, 0, nullptr);
	if (g.bytes == nullptr) {
		std::snprintf(why, size, "the gazetteer %s holds no table of places %s: give -a, -o "
		    "and -z", library, table_path);
		return why;
	}
	size_t n = 0;
	g.data = (const unsigned char *)bytes_data(g.bytes, &n);
	g.size = n;
	g.offset_size = offset_size(n);
	bool sound = g.data != nullptr && n >= g.offset_size;
	if (sound) {
		size_t last = offset_at(g.data + n - g.offset_size, g.offset_size);
		sound = last <= n && (n - last) % g.offset_size == 0;
		if (sound)
			g.count = (n - last) / g.offset_size;
	}
	Row row;
	for (size_t i = 0; sound && i < g.count; i++)
		sound = row_at(g, i, row);
	if (!sound) {
		close_gazetteer(g);
		std::snprintf(why, size, "the gazetteer %s holds its places in a form this dayarc "
		    "cannot read: give -a, -o and -z", library);
		return why;
	}
	return nullptr;
}

void close_gazetteer(Gazetteer &g)
{
	if (g.bytes != nullptr && g.bytes_unref != nullptr)
		g.bytes_unref(g.bytes);
	g.bytes = nullptr;
	g.data = nullptr;
	g.count = 0;
}

const char *query_fault(const char *words, char *why, size_t size)
{
	size_t n = std::strlen(words);
	if (n == 0)
		return "an empty name names no place";
	if (n > longest_query)
		return "a place's name of more than 200 bytes; the gazetteer has none so long";
	for (const unsigned char *p = (const unsigned char *)words; *p != '\0';) {
		int length = utf8_length(p);
		if (length == 0)
			return "a place's name is not UTF-8";
		unsigned long c = code_point(p, length);
		if (!shows_as_written(c)) {
			std::snprintf(why, size, "a control or format character (U+%04lX) in a "
			    "place's name", c);
			return why;
		}
		p += length;
	}
	const char *comma = std::strchr(words, ',');
	const char *name_end = comma != nullptr ? comma : words + n;
	if (words + std::strspn(words, " ") >= name_end)
		return comma != nullptr ? "no name before the region; write NAME or NAME, REGION" :
		    "a name of blanks names no place";
	for (const char *c = comma; c != nullptr; c = std::strchr(c + 1, ',')) {
		size_t blanks = std::strspn(c + 1, " ");
		if (c[1 + blanks] == '\0' || c[1 + blanks] == ',')
			return "no region or country after the comma; write NAME, REGION";
	}
	return nullptr;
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

static Place place_of(const Row &row, int index)
{
	Place p = {};
	copy_text(p.name, sizeof p.name, row.text[field_name]);
	copy_text(p.region, sizeof p.region, row.text[field_region]);
	copy_text(p.country, sizeof p.country, row.text[field_country]);
	copy_text(p.zone, sizeof p.zone, row.text[field_zone]);
	copy_text(p.code, sizeof p.code, row.text[field_code]);
	copy_text(p.region_code, sizeof p.region_code, row.text[field_region_code]);
	p.latitude = row.latitude;
	p.longitude = row.longitude;
	p.population = row.population;
	p.index = index;
	return p;
}

// Every place, the library's then dayarc's own: how many, and one.
static int place_count(const Gazetteer &g)
{
	return (int)g.count + extra_count;
}

static bool row_of(const Gazetteer &g, int i, Row &row)
{
	if (i < (int)g.count)
		return row_at(g, (size_t)i, row);
	const Extra &e = extras[i - (int)g.count];
	row.text[field_id] = "";
	row.text[field_name] = e.name;
	row.text[field_region_code] = e.region_code;
	row.text[field_region] = e.region;
	row.text[field_code] = e.code;
	row.text[field_country] = e.country;
	row.text[field_zone] = e.zone;
	row.population = e.population;
	row.latitude = e.latitude;
	row.longitude = e.longitude;
	return true;
}

// lower_code: a code ("US", "USA") as a key reads it.
static Key lower_code(const char *code)
{
	return fold_key(code);
}

static bool same(const Key &a, const Key &b)
{
	return std::strcmp(a.text, b.text) == 0;
}

// names_hold: whether a "|"-parted list of names holds one that is the
// key, or holds it as whole words.
static bool names_hold(const char *names, const Key &part)
{
	while (*names != '\0') {
		const char *bar = std::strchr(names, '|');
		size_t n = bar != nullptr ? (size_t)(bar - names) : std::strlen(names);
		if (n > 0 && words_hold(fold_key(names, n, nullptr), part))
			return true;
		names += n + (bar != nullptr ? 1 : 0);
	}
	return false;
}

// region_holds: whether a place is in the region or country that part
// names: its region's or its country's name holds it as whole words (or
// the start of one, of at least 3 letters); or it is its country's
// ISO 3166-1 code, alpha-2 or alpha-3, or another name of it (UK, USA);
// or its region's code in the United States (the Postal Service's),
// or its region's abbreviation in Canada or Australia.
static bool region_holds(const Place &p, const Key &part)
{
	if (words_hold(fold_key(p.region), part) || words_hold(fold_key(p.country), part))
		return true;
	if (same(lower_code(p.code), part))
		return true;
	const Country *c = country_of(p.code);
	if (c != nullptr && (same(lower_code(c->code3), part) || names_hold(c->names, part)))
		return true;
	if (std::strcmp(p.code, "US") == 0 && p.region_code[0] != '\0' &&
	    same(lower_code(p.region_code), part))
		return true;
	for (int k = 0; k < subdivision_count; k++) {
		const Subdivision &s = subdivisions[k];
		if (std::strcmp(s.country, p.code) == 0 && same(lower_code(s.abbreviation), part) &&
		    words_hold(fold_key(p.region), fold_key(s.region)))
			return true;
	}
	return false;
}

// The most commas of a query that part it.
static const int most_parts = 4;

// Query: words parted at their commas, the name first, each part's key
// and where it starts in the words.
//   outside,  where a part holds a parenthesis ("Republic of China
//   inside    (Taiwan)"), the keys of the words outside it and in it,
//             either of which may name a region; else empty.
struct Query {
	Key part[most_parts + 1];
	Key outside[most_parts + 1], inside[most_parts + 1];
	const char *start[most_parts + 1];
	int count;
};

static Query read_query(const char *words)
{
	Query q = {};
	const char *p = words;
	for (;;) {
		const char *comma = q.count < most_parts ? std::strchr(p, ',') : nullptr;
		size_t n = comma != nullptr ? (size_t)(comma - p) : std::strlen(p);
		q.start[q.count] = p;
		const char *open = (const char *)std::memchr(p, '(', n);
		const char *close = open != nullptr ?
		    (const char *)std::memchr(open, ')', n - (size_t)(open - p)) : nullptr;
		if (close != nullptr) {
			char out[longest_query + 1];
			size_t before = (size_t)(open - p), after = n - (size_t)(close + 1 - p);
			if (before + after < sizeof out) {
				std::memcpy(out, p, before);
				std::memcpy(out + before, close + 1, after);
				q.outside[q.count] = fold_key(out, before + after, nullptr);
				q.inside[q.count] = fold_key(open + 1, (size_t)(close - open - 1), nullptr);
			}
		}
		q.part[q.count++] = fold_key(p, n, nullptr);
		if (comma == nullptr)
			break;
		p = comma + 1;
	}
	return q;
}

// Reading: one way to read a query: its first parts as the name (the
// gazetteer's names read against it, and the aliases that it is), the
// rest as regions.
//   first    how many parts the name takes (a name with a comma of its
//            own takes two).
struct Reading {
	Key name;
	int first;
	const Alias *alias[8];
	int aliases;
};

// join: the key of parts 0 to k-1 of the words, commas and all.
static Key join(const char *words, const Query &q, int k)
{
	size_t n = k < q.count ? (size_t)(q.start[k] - 1 - words) : std::strlen(words);
	return fold_key(words, n, nullptr);
}

static Reading reading_of(const char *words, const Query &q, int first)
{
	Reading r = {};
	r.name = join(words, q, first);
	r.first = first;
	for (int k = 0; k < alias_count && r.aliases < 8; k++)
		if (name_matches(aliases[k].words, r.name))
			r.alias[r.aliases++] = &aliases[k];
	return r;
}

// named: whether a place has the name of a reading, its own or an alias's.
static bool named(const Reading &r, const Row &row)
{
	if (name_matches(row.text[field_name], r.name))
		return true;
	for (int k = 0; k < r.aliases; k++) {
		const Alias &a = *r.alias[k];
		if (std::strcmp(a.name, row.text[field_name]) == 0 &&
		    std::strcmp(a.country, row.text[field_code]) == 0 &&
		    (a.region[0] == '\0' || std::strcmp(a.region, row.text[field_region_code]) == 0))
			return true;
	}
	return false;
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
	for (int k = 0; k < list.count; k++)
		if (list.places[k].index == p.index)
			return;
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

// regions_hold: whether every part of q from the first on names the
// place's region or country: the part whole, or the words outside its
// parenthesis or in it.
static bool regions_hold(const Place &p, const Query &q, int first)
{
	for (int k = first; k < q.count; k++)
		if (!region_holds(p, q.part[k]) && !(q.outside[k].text[0] != '\0' &&
		    region_holds(p, q.outside[k])) && !(q.inside[k].text[0] != '\0' &&
		    region_holds(p, q.inside[k])))
			return false;
	return true;
}

void find_places(const Gazetteer &g, const char *words, Places &out, Places *alone)
{
	out.count = 0;
	out.more = 0;
	if (alone != nullptr) {
		alone->count = 0;
		alone->more = 0;
	}
	Query q = read_query(words);
	// The name is the first part, or the first parts where the gazetteer's
	// name has commas of its own ("Burgdorf, Hanover"), the rest regions.
	Reading readings[most_parts + 1];
	int count = 0;
	for (int first = 1; first <= q.count; first++)
		readings[count++] = reading_of(words, q, first);
	int n = place_count(g);
	for (int i = 0; i < n; i++) {
		Row row;
		if (!row_of(g, i, row))
			continue;
		bool any = false;
		for (int k = 0; k < count && !any; k++)
			any = named(readings[k], row);
		if (!any)
			continue;
		Place p = place_of(row, i);
		for (int k = 0; k < count; k++) {
			if (!named(readings[k], row))
				continue;
			if (k == 0 && alone != nullptr)
				keep(*alone, p);
			if (regions_hold(p, q, readings[k].first)) {
				keep(out, p);
				break;
			}
		}
	}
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
	Query q = read_query(words);
	const Key &query = q.part[0];
	size_t letters = std::strlen(query.text);
	size_t bound = std::max<size_t>(2, letters / 3);
	size_t distance[most_suggestions];
	int count = 0;
	int n = place_count(g);
	for (int i = 0; i < n; i++) {
		Row row;
		if (!row_of(g, i, row))
			continue;
		// A name whose length alone puts it beyond the bound, or beyond
		// the last of a full list, is not measured.
		size_t worst = count == most_suggestions ? distance[count - 1] : bound;
		size_t bytes = std::strlen(row.text[field_name]);
		if (bytes + worst < letters)
			continue;
		Key name = fold_key(row.text[field_name]);
		size_t m = std::strlen(name.text);
		size_t gap = m > letters ? m - letters : letters - m;
		if (gap > worst)
			continue;
		size_t d = edits(query.text, name.text);
		if (d > worst)
			continue;
		Place p = place_of(row, i);
		// One place per name and country: the more populous.
		int same_name = -1;
		for (int k = 0; k < count; k++)
			if (std::strcmp(out[k].name, p.name) == 0 &&
			    std::strcmp(out[k].country, p.country) == 0)
				same_name = k;
		if (same_name >= 0) {
			if (!more_populous(p, out[same_name]))
				continue;
			for (int k = same_name; k + 1 < count; k++) {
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

bool largest_place(const Gazetteer &g, const char *code, Place &out)
{
	bool found = false;
	int n = place_count(g);
	for (int i = 0; i < n; i++) {
		Row row;
		if (!row_of(g, i, row) || std::strcmp(row.text[field_code], code) != 0)
			continue;
		Place p = place_of(row, i);
		if (!found || more_populous(p, out)) {
			out = p;
			found = true;
		}
	}
	return found;
}

const char *country_named(const char *words)
{
	Key key = fold_key(words);
	if (key.text[0] == '\0')
		return nullptr;
	for (int k = 0; k < country_count; k++) {
		const Country &c = countries[k];
		if (same(lower_code(c.code), key) || same(lower_code(c.code3), key))
			return c.code;
		const char *names = c.names;
		while (*names != '\0') {
			const char *bar = std::strchr(names, '|');
			size_t n = bar != nullptr ? (size_t)(bar - names) : std::strlen(names);
			if (n > 0 && same(fold_key(names, n, nullptr), key))
				return c.code;
			names += n + (bar != nullptr ? 1 : 0);
		}
	}
	return nullptr;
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

// picks: the place that a region picks among all, as find_places picks, or
// -1.
static int picks(const Places &all, const char *region)
{
	Query q = read_query(region);
	for (int k = 0; k < all.count; k++)
		if (regions_hold(all.places[k], q, 0))
			return k;
	return -1;
}

void picking_words(const Places &all, int i, char *out, size_t size)
{
	const Place &p = all.places[i];
	out[0] = '\0';
	if (i == 0) {
		std::snprintf(out, size, "%s", p.name);
		return;
	}
	char both[300];
	std::snprintf(both, sizeof both, "%s, %s", p.region, p.country);
	const char *tries[] = {p.region, p.country, both};
	for (const char *region : tries) {
		if (region[0] == '\0' || (region != both && std::strcmp(region, p.name) == 0))
			continue;
		if (picks(all, region) == i) {
			std::snprintf(out, size, "%s, %s", p.name, region);
			return;
		}
	}
}
