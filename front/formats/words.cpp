// SPDX-License-Identifier: MIT
// The words of the almanac's events.
#include "front/formats/words.h"

#include <cstdio>
#include <cstring>

// key: the catalogue's name of a fixed entry's event, as the words begin.
static constexpr const EventKey &key(KindId id, int event)
{
	return fixed_key(id, event);
}

// The fixed entries with their words, in the order of KindId.
static constexpr EventKind named[fixed_kinds] = {
	{kind_of(KindId::sun), "",
	    {{key(KindId::sun, 0), "sunrise", "sunrise", "Sunrise", "the sun rises"},
		{key(KindId::sun, 1), "sunset", "sunset", "Sunset", "the sun sets"}},
	    "", "azimuth", -1},
	{kind_of(KindId::noon), "Solar noon:",
	    {{key(KindId::noon, 0), "noon", "solar noon", "", "solar noon is"}, {}},
	    "noon_altitude", "altitude", 1},
	{kind_of(KindId::length), "Day length:",
	    {{key(KindId::length, 0), "length", "length", "", ""}, {}},
	    "", "", 2},
	{kind_of(KindId::civil), "Civil twilight:",
	    {{key(KindId::civil, 0), "civil dawn", "civil dawn", "Civil dawn", "civil twilight begins"},
		{key(KindId::civil, 1), "civil dusk", "civil dusk", "Civil dusk", "civil twilight ends"}},
	    "", "", 0},
	{kind_of(KindId::nautical), "Nautical twilight:",
	    {{key(KindId::nautical, 0), "nautical dawn", "nautical dawn", "Nautical dawn",
		 "nautical twilight begins"},
		{key(KindId::nautical, 1), "nautical dusk", "nautical dusk", "Nautical dusk",
		    "nautical twilight ends"}},
	    "", "", 0},
	{kind_of(KindId::astronomical), "Astronomical twilight:",
	    {{key(KindId::astronomical, 0), "astronomical dawn", "astronomical dawn",
		 "Astronomical dawn", "astronomical twilight begins"},
		{key(KindId::astronomical, 1), "astronomical dusk", "astronomical dusk",
		    "Astronomical dusk", "astronomical twilight ends"}},
	    "", "", 0},
	{kind_of(KindId::golden_morning), "Golden hour (am):",
	    {{key(KindId::golden_morning, 0), "golden am start", "morning golden hour start",
		 "Morning golden hour begins", "the morning golden hour begins"},
		{key(KindId::golden_morning, 1), "golden am end", "morning golden hour end",
		    "Morning golden hour ends", "the morning golden hour ends"}},
	    "", "", 3},
	{kind_of(KindId::golden_evening), "Golden hour (pm):",
	    {{key(KindId::golden_evening, 0), "golden pm start", "evening golden hour start",
		 "Evening golden hour begins", "the evening golden hour begins"},
		{key(KindId::golden_evening, 1), "golden pm end", "evening golden hour end",
		    "Evening golden hour ends", "the evening golden hour ends"}},
	    "", "", 3},
	{kind_of(KindId::blue_morning), "Blue hour (am):",
	    {{key(KindId::blue_morning, 0), "blue am start", "morning blue hour start",
		 "Morning blue hour begins", "the morning blue hour begins"},
		{key(KindId::blue_morning, 1), "blue am end", "morning blue hour end",
		    "Morning blue hour ends", "the morning blue hour ends"}},
	    "", "", 3},
	{kind_of(KindId::blue_evening), "Blue hour (pm):",
	    {{key(KindId::blue_evening, 0), "blue pm start", "evening blue hour start",
		 "Evening blue hour begins", "the evening blue hour begins"},
		{key(KindId::blue_evening, 1), "blue pm end", "evening blue hour end",
		    "Evening blue hour ends", "the evening blue hour ends"}},
	    "", "", 3},
	{kind_of(KindId::moon), "",
	    {{key(KindId::moon, 0), "moonrise", "moonrise", "Moonrise", "the moon rises"},
		{key(KindId::moon, 1), "moonset", "moonset", "Moonset", "the moon sets"}},
	    "", "azimuth", -1},
	{kind_of(KindId::new_moon), "",
	    {{key(KindId::new_moon, 0), "new moon", "new moon", "New moon", "the moon is new"}, {}},
	    "", "", -1},
	{kind_of(KindId::first_quarter), "",
	    {{key(KindId::first_quarter, 0), "first quarter", "first quarter", "First quarter",
		 "the moon is at its first quarter"}, {}},
	    "", "", -1},
	{kind_of(KindId::full_moon), "",
	    {{key(KindId::full_moon, 0), "full moon", "full moon", "Full moon", "the moon is full"},
		{}},
	    "", "", -1},
	{kind_of(KindId::last_quarter), "",
	    {{key(KindId::last_quarter, 0), "last quarter", "last quarter", "Last quarter",
		 "the moon is at its last quarter"}, {}},
	    "", "", -1},
};

// Lookups below index the table with (int)id, so a row out of place would give one event another's
// words. The check stops the build instead.
static_assert(in_kind_order(named), "the words stand in the order of KindId");

// put_named: a kind with its words, written in out, which is all zero
// where the kind is an altitude's.
static void put_named(const Kind &kind, EventKind &out)
{
	// A fixed kind is copied whole from its row. An altitude has no row, since its words carry its
	// degrees and are made below.
	if (kind.id != KindId::altitude) {
		out = named[(int)kind.id];
		return;
	}
	double degrees = kind.altitude[0];
	// Only the base part is assigned here, so the words in out stay as they were until the lines
	// below write them. The angle's key and head are not written at all: they stay empty because
	// the caller hands in a zeroed out, and the table then gives the kind no angle column.
	static_cast<Kind &>(out) = kind;
	out.line = 3;
	// %g drops trailing zeros: 6.0 gives "Above 6 degrees:", 10.5 gives "Above 10.5 degrees:".
	std::snprintf(out.label, sizeof out.label, "Above %g degrees:", degrees);
	const char *const way[2] = {"rise", "set"};
	const char *const verb[2] = {"rises", "sets"};
	const char *const summary[2] = {"rising", "setting"};
	// Event 0 is the rising, event 1 the setting. For 6 degrees, event 0 gets the head "6 deg
	// rise", the summary "Sun rising through 6 degrees" and the telling "the sun rises through 6
	// degrees".
	for (int i = 0; i < 2; i++) {
		EventNames &w = out.event[i];
		static_cast<EventKey &>(w) = key_of(kind, i);
		std::snprintf(w.head, sizeof w.head, "%g deg %s", degrees, way[i]);
		// The name is copied from the head, so the head must be written first.
		std::snprintf(w.name, sizeof w.name, "%s", w.head);
		std::snprintf(w.summary, sizeof w.summary, "Sun %s through %g degrees", summary[i],
		    degrees);
		// The verb follows a blank, as also_told needs it to find where "also" goes.
		std::snprintf(w.told, sizeof w.told, "the sun %s through %g degrees", verb[i],
		    degrees);
	}
}

EventKind named_kind(const Kind &kind)
{
	if (kind.id != KindId::altitude)
		return named[(int)kind.id];
	// Zeroed first, as put_named leaves some fields of an altitude's kind untouched.
	EventKind k = {};
	put_named(kind, k);
	return k;
}

AskedKinds asked_kinds(const Request &s)
{
	KindSelection selected = selected_kinds(s);
	// Zeroed for put_named. The kinds keep the order of the selection, so an index means the same
	// kind in both.
	AskedKinds asked = {};
	for (int i = 0; i < selected.count; i++)
		put_named(selected.kind[i], asked.kind[i]);
	asked.count = selected.count;
	return asked;
}

const EventKind &sun_entry()
{
	return named[(int)KindId::sun];
}

const EventKind &moon_entry()
{
	return named[(int)KindId::moon];
}

const EventKind &phase_entry(int quarter)
{
	// The four phases stand together in the table from the new moon on, so quarter is an offset: 0
	// new, 1 first quarter, 2 full, 3 last quarter. The mask keeps it in that range, 4 coming
	// round to the new moon.
	return named[(int)KindId::new_moon + (quarter & 3)];
}

void azimuth_key(const EventNames &event, char out[azimuth_key_size])
{
	std::snprintf(out, azimuth_key_size, "%s%s", event.key, azimuth_suffix);
}

FoundEvent find_event(const char *key)
{
	KeyedEvent k = keyed_event(key);
	// An unknown key gives a value-initialized result, whose found is false.
	if (!k.found)
		return FoundEvent{};
	return FoundEvent{true, named_kind(k.kind), k.event};
}

void also_told(const char *told, char out[80])
{
	// The leading blank makes a verb match only at the start of a word, and stays with the verb
	// when the text is split there.
	const char *verbs[] = {" rises", " sets", " begins", " ends"};
	const char *at = nullptr;
	// The earliest match of any verb wins, whatever the order of the list.
	for (const char *v : verbs) {
		const char *p = std::strstr(told, v);
		if (p != nullptr && (at == nullptr || p < at))
			at = p;
	}
	// Tellings with "is" hold none of the verbs: "the moon is full" becomes "also: the moon is
	// full".
	if (at == nullptr) {
		std::snprintf(out, 80, "also: %s", told);
		return;
	}
	// The text is split before the verb's blank: "the sun rises" is cut after 7 bytes, giving "the
	// sun also rises".
	std::snprintf(out, 80, "%.*s also%s", (int)(at - told), told, at);
}

int near_misses(const SunTrack &track, const AskedKinds *kinds,
    NearMiss out[most_near_misses])
{
	// The results point at names in the fixed table and in kinds, so kinds must outlive out. The
	// array needs room for one entry for the horizon, one for each crossings kind and two for each
	// band.
	int n = 0;
	const EventKind &sun = sun_entry();
	constexpr double horizon = kind_of(KindId::sun).altitude[0];
	// One passage and one lower passage serve every altitude's graze.
	PathExtremes path = {};
	Graze g = graze_of(track, horizon, path);
	if (g.near)
		out[n++] = NearMiss{&sun.event[0], &sun.event[1], horizon, g};
	// With kinds null only the horizon is tried.
	for (int i = 0; kinds != nullptr && i < kinds->count; i++) {
		const EventKind &k = kinds->kind[i];
		bool both = k.sought == Sought::crossings;
		if (!both && k.sought != Sought::band)
			continue;
		// A crossings kind has one altitude that both its events share, so one graze puts both in
		// doubt. A band has two altitudes, each with its own event: a graze of altitude[1] names
		// event[1] alone.
		int altitudes = both ? 1 : 2;
		for (int a = 0; a < altitudes; a++) {
			g = graze_of(track, k.altitude[a], path);
			if (!g.near)
				continue;
			out[n++] = NearMiss{&k.event[a], both ? &k.event[1] : nullptr, k.altitude[a], g};
		}
	}
	return n;
}

void near_miss_words(const NearMiss &m, char out[256])
{
	// The names are of 40 bytes at most, with their NULs.
	char events[96];
	// Two names of 39 bytes and " and " make 83, which fits events and is the bound the message
	// sets below.
	if (m.second != nullptr)
		std::snprintf(events, sizeof events, "%.39s and %.39s", m.first->name,
		    m.second->name);
	else
		std::snprintf(events, sizeof events, "%.39s", m.first->name);
	// A second event also turns the closing "its" into "theirs".
	std::snprintf(out, 256, "near miss: %.83s may be minutes off, or not happen: the sun's %s "
	    "altitude, %.4f degrees, lies within %g degrees of %s", events,
	    m.graze.highest ? "highest" : "lowest", m.graze.extreme, near_miss_degrees,
	    m.second != nullptr ? "theirs" : "its");
}

void stays_words(Stays why, double altitude, char out[80])
{
	// Nothing is written to out except in the cases below. With %g an altitude of 6 reads "the sun
	// stays below 6 degrees all day".
	switch (why) {
	case Stays::past_midnight:
		std::snprintf(out, 80, "the sun stays above %g degrees past midnight", altitude);
		return;
	case Stays::from_before_midnight:
		std::snprintf(out, 80, "the sun stays above %g degrees from before midnight",
		    altitude);
		return;
	case Stays::above_all_night:
		std::snprintf(out, 80, "the sun stays above %g degrees all night", altitude);
		return;
	case Stays::below_all_day:
		std::snprintf(out, 80, "the sun stays below %g degrees all day", altitude);
		return;
	}
}
