// SPDX-License-Identifier: MIT
// The catalogue of the almanac's events.
#include "cli/catalogue.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "method/almanac.h"
#include "method/events.h"
#include "method/transit.h"

// The horizon of sunrise and sunset: the centre's geometric altitude at
// which the upper limb touches the horizon, with the mean refraction.
static const double sun_horizon = -horizon_shift;	/* degrees */

// The bounds of golden hour and blue hour, degrees of the centre's
// geometric altitude, as photographers' tables give them.
static const double golden_low = -4.0, golden_high = 6.0;
static const double blue_low = -6.0, blue_high = -4.0;

static const EventKind sun_kind = {"", Sought::crossings, {sun_horizon, 0.0},
    Direction::rising, 2,
    {{"sunrise", "sunrise", "sunrise", "Sunrise", "the sun rises"},
	{"sunset", "sunset", "sunset", "Sunset", "the sun sets"}},
    "", "azimuth", -1};

static const EventKind noon_kind = {"Solar noon:", Sought::transit, {0.0, 0.0},
    Direction::rising, 1,
    {{"solar_noon", "noon", "solar noon", "", "solar noon is"}, {}},
    "noon_altitude", "altitude", 1};

static const EventKind length_kind = {"Day length:", Sought::length, {0.0, 0.0},
    Direction::rising, 1,
    {{"day_length", "length", "length", "", ""}, {}},
    "", "", 2};

// In the order of Twilight: the twilights' altitudes are twilight_altitude's.
static const EventKind twilight_kind[twilight_kinds] = {
	{"Civil twilight:", Sought::crossings, {-6.0, 0.0}, Direction::rising, 2,
	    {{"civil_dawn", "civil dawn", "civil dawn", "Civil dawn", "civil twilight begins"},
		{"civil_dusk", "civil dusk", "civil dusk", "Civil dusk", "civil twilight ends"}},
	    "", "", 0},
	{"Nautical twilight:", Sought::crossings, {-12.0, 0.0}, Direction::rising, 2,
	    {{"nautical_dawn", "nautical dawn", "nautical dawn", "Nautical dawn", "nautical twilight begins"},
		{"nautical_dusk", "nautical dusk", "nautical dusk", "Nautical dusk", "nautical twilight ends"}},
	    "", "", 0},
	{"Astronomical twilight:", Sought::crossings, {-18.0, 0.0}, Direction::rising, 2,
	    {{"astronomical_dawn", "astronomical dawn", "astronomical dawn", "Astronomical dawn",
		 "astronomical twilight begins"},
		{"astronomical_dusk", "astronomical dusk", "astronomical dusk", "Astronomical dusk",
		    "astronomical twilight ends"}},
	    "", "", 0},
};

// Golden hour and blue hour: the morning's interval as the sun rises from
// the lower altitude to the higher, the evening's as it sets from the
// higher to the lower.
static const EventKind golden_kind[2] = {
	{"Golden hour (am):", Sought::band, {golden_low, golden_high}, Direction::rising, 2,
	    {{"golden_hour_morning_start", "golden am start", "morning golden hour start", "Morning golden hour begins",
		 "the morning golden hour begins"},
		{"golden_hour_morning_end", "golden am end", "morning golden hour end", "Morning golden hour ends",
		    "the morning golden hour ends"}},
	    "", "", 3},
	{"Golden hour (pm):", Sought::band, {golden_high, golden_low}, Direction::setting, 2,
	    {{"golden_hour_evening_start", "golden pm start", "evening golden hour start", "Evening golden hour begins",
		 "the evening golden hour begins"},
		{"golden_hour_evening_end", "golden pm end", "evening golden hour end", "Evening golden hour ends",
		    "the evening golden hour ends"}},
	    "", "", 3},
};

static const EventKind blue_kind[2] = {
	{"Blue hour (am):", Sought::band, {blue_low, blue_high}, Direction::rising, 2,
	    {{"blue_hour_morning_start", "blue am start", "morning blue hour start", "Morning blue hour begins",
		 "the morning blue hour begins"},
		{"blue_hour_morning_end", "blue am end", "morning blue hour end", "Morning blue hour ends",
		    "the morning blue hour ends"}},
	    "", "", 3},
	{"Blue hour (pm):", Sought::band, {blue_high, blue_low}, Direction::setting, 2,
	    {{"blue_hour_evening_start", "blue pm start", "evening blue hour start", "Evening blue hour begins",
		 "the evening blue hour begins"},
		{"blue_hour_evening_end", "blue pm end", "evening blue hour end", "Evening blue hour ends",
		    "the evening blue hour ends"}},
	    "", "", 3},
};

// The moon: its rising and setting, and its principal phases, each a
// moment of its own; the almanac's lines never print them (line -1).
static const EventKind moon_kind = {"", Sought::moon, {0.0, 0.0}, Direction::rising, 2,
    {{"moonrise", "moonrise", "moonrise", "Moonrise", "the moon rises"},
	{"moonset", "moonset", "moonset", "Moonset", "the moon sets"}},
    "", "azimuth", -1};

static const EventKind phase_kind[4] = {
	{"", Sought::phase, {0.0, 0.0}, Direction::rising, 1,
	    {{"new_moon", "new moon", "new moon", "New moon", "the moon is new"}, {}}, "", "", -1},
	{"", Sought::phase, {90.0, 0.0}, Direction::rising, 1,
	    {{"first_quarter", "first quarter", "first quarter", "First quarter",
		 "the moon is at its first quarter"}, {}}, "", "", -1},
	{"", Sought::phase, {180.0, 0.0}, Direction::rising, 1,
	    {{"full_moon", "full moon", "full moon", "Full moon", "the moon is full"}, {}}, "", "", -1},
	{"", Sought::phase, {270.0, 0.0}, Direction::rising, 1,
	    {{"last_quarter", "last quarter", "last quarter", "Last quarter",
		 "the moon is at its last quarter"}, {}}, "", "", -1},
};

EventKind altitude_kind(double degrees)
{
	EventKind k = {};
	k.sought = Sought::crossings;
	k.altitude[0] = degrees;
	k.direction = Direction::rising;
	k.events = 2;
	k.line = 3;
	std::snprintf(k.label, sizeof k.label, "Above %g degrees:", degrees);
	const char *const way[2] = {"rise", "set"};
	const char *const verb[2] = {"rises", "sets"};
	const char *const summary[2] = {"rising", "setting"};
	for (int i = 0; i < 2; i++) {
		EventNames &w = k.event[i];
		std::snprintf(w.key, sizeof w.key, "altitude_%g_%s", degrees, way[i]);
		std::snprintf(w.head, sizeof w.head, "%g deg %s", degrees, way[i]);
		std::snprintf(w.name, sizeof w.name, "%s", w.head);
		std::snprintf(w.summary, sizeof w.summary, "Sun %s through %g degrees", summary[i],
		    degrees);
		std::snprintf(w.told, sizeof w.told, "the sun %s through %g degrees", verb[i],
		    degrees);
	}
	return k;
}

AskedKinds asked_kinds(const Settings &s)
{
	AskedKinds asked = {};
	if (s.noon)
		asked.kind[asked.count++] = noon_kind;
	if (s.length)
		asked.kind[asked.count++] = length_kind;
	for (int k = 0; k < twilight_kinds; k++)
		if (s.twilights & (1u << k))
			asked.kind[asked.count++] = twilight_kind[k];
	for (int i = 0; i < s.altitude_count && i < most_altitudes; i++)
		asked.kind[asked.count++] = altitude_kind(s.altitudes[i]);
	for (int i = 0; i < 2; i++)
		if (s.golden_hour)
			asked.kind[asked.count++] = golden_kind[i];
	for (int i = 0; i < 2; i++)
		if (s.blue_hour)
			asked.kind[asked.count++] = blue_kind[i];
	return asked;
}

bool kinds_asked(const Settings &s)
{
	return s.noon || s.length || s.twilights != 0 || s.altitude_count > 0 ||
	    s.golden_hour || s.blue_hour;
}

// same_key: whether two keys are the same, '-' and '_' alike, letters in
// either case.
static bool same_key(const char *a, const char *b)
{
	for (;; a++, b++) {
		char x = *a == '-' ? '_' : (char)std::tolower((unsigned char)*a);
		char y = *b == '-' ? '_' : (char)std::tolower((unsigned char)*b);
		if (x != y)
			return false;
		if (x == '\0')
			return true;
	}
}

// altitude_event: "altitude_DEG_rise" or "_set" read, or not found;
// with any_degrees, found whatever its degrees.
static FoundEvent altitude_event(const char *key, bool any_degrees = false)
{
	FoundEvent f = {};
	const char prefix[] = "altitude_";
	size_t n = sizeof prefix - 1;
	for (size_t i = 0; i < n; i++)
		if ((key[i] == '-' ? '_' : (char)std::tolower((unsigned char)key[i])) != prefix[i])
			return f;
	const char *p = key + n;
	bool negative = *p == '-' || *p == '_';
	if (negative)
		p++;
	if (*p < '0' || *p > '9')
		return f;
	// Digits, and decimals after a point: no exponent, as "%g" writes
	// the keys of the altitudes taken.
	const char *end = p + std::strspn(p, "0123456789");
	if (*end == '.')
		end += 1 + std::strspn(end + 1, "0123456789");
	double degrees = std::strtod(p, nullptr);
	if (negative)
		degrees = -degrees;
	int event = same_key(end, "_rise") ? 0 : same_key(end, "_set") ? 1 : -1;
	if (event < 0 || (!any_degrees && !(degrees >= lowest_altitude &&
	    degrees <= highest_altitude)))
		return f;
	f.found = true;
	f.kind = altitude_kind(degrees);
	f.event = event;
	return f;
}

const EventKind &sun_entry()
{
	return sun_kind;
}

const EventKind &moon_entry()
{
	return moon_kind;
}

const EventKind &phase_entry(int quarter)
{
	return phase_kind[quarter & 3];
}

void azimuth_key(const EventNames &event, char out[azimuth_key_size])
{
	std::snprintf(out, azimuth_key_size, "%s%s", event.key, azimuth_suffix);
}

// The kinds of fixed keys, in the order find_event and event_names take
// them.
static const EventKind *const fixed_kinds[] = {&sun_kind, &noon_kind, &length_kind,
    &twilight_kind[0], &twilight_kind[1], &twilight_kind[2], &golden_kind[0],
    &golden_kind[1], &blue_kind[0], &blue_kind[1], &moon_kind, &phase_kind[0], &phase_kind[1],
    &phase_kind[2], &phase_kind[3]};

FoundEvent find_event(const char *key)
{
	for (const EventKind *k : fixed_kinds)
		for (int e = 0; e < k->events; e++)
			if (same_key(key, k->event[e].key))
				return FoundEvent{true, *k, e};
	return altitude_event(key);
}

// ledger_kind: the events of a kind of crossings or a band as the ledger
// of the three dates gives them (date_events).
static void ledger_kind(const EventKind &kind, const SunDay &day, KindAnswer &a)
{
	SunTrack own[3];
	const SunTrack *tracks = day.around;
	if (!day.ledgered) {
		own[0] = sun_track(day.jd - 1.0, day.observer, nullptr);
		own[1] = day.track;
		own[2] = sun_track(day.jd + 1.0, day.observer, &day.track);
		bound_tracks(own, day.midnights);
		tracks = own;
	}
	bool crossings = kind.sought == Sought::crossings;
	bool rising = kind.direction == Direction::rising;
	double end_altitude = kind.altitude[crossings ? 0 : 1];
	DateEvents ev = date_events(tracks, kind.altitude[0], crossings || rising,
	    end_altitude, !crossings && rising, false, day.lists);
	a.event[0] = ev.start;
	a.event[1] = ev.end;
	a.other_count = ev.other_count;
	for (int i = 0; i < ev.other_count; i++)
		a.others[i] = ev.others[i];
	if (!crossings)
		return;
	Crossings &c = a.at[0];
	c.rise = ev.start;
	c.set = ev.end;
	c.day_before_set = ev.day_before;
	c.up_at_midnight = ev.up_at_midnight;
}

bool altitude_written(const char *key)
{
	return altitude_event(key, true).found;
}

static const EitherStart either_starts[] = {
	{"golden_hour", {"golden_hour_morning_start", "golden_hour_evening_start"}},
	{"blue_hour", {"blue_hour_morning_start", "blue_hour_evening_start"}},
};

const EitherStart *find_either(const char *key)
{
	for (const EitherStart &e : either_starts)
		if (same_key(key, e.key))
			return &e;
	return nullptr;
}

// put_name: a key as the command line writes it, '-' for '_'.
static void put_name(const char *key, void (*each)(const char *, void *), void *context)
{
	char name[sizeof(EventNames::key)];
	std::snprintf(name, sizeof name, "%s", key);
	for (char *p = name; *p != '\0'; p++)
		if (*p == '_')
			*p = '-';
	each(name, context);
}

void event_names(void (*each)(const char *name, void *context), void *context)
{
	for (const EventKind *k : fixed_kinds)
		for (int e = 0; e < k->events; e++)
			if (k->sought != Sought::length)
				put_name(k->event[e].key, each, context);
	for (const EitherStart &e : either_starts)
		put_name(e.key, each, context);
	each("altitude-DEG-rise", context);
	each("altitude-DEG-set", context);
}

KindAnswer answer_kind(const EventKind &kind, const SunDay &day, const PrintedEvent &rise,
    const PrintedEvent &set)
{
	KindAnswer a = {};
	switch (kind.sought) {
	case Sought::crossings:
		// Where the date is searched whole, or its clock changes, the
		// ledger's answer replaces the search's: the search of the whole
		// date is left to the ledger, which keeps its lists.
		if (!day.shifted)
			a.at[0] = altitude_crossings(day.track, kind.altitude[0], false);
		a.event[0] = a.at[0].rise;
		a.event[1] = a.at[0].set;
		if (a.at[0].scanned || day.shifted)
			ledger_kind(kind, day, a);
		break;
	case Sought::band:
		for (int i = 0; i < 2; i++) {
			a.at[i] = altitude_crossings(day.track, kind.altitude[i]);
			a.event[i] = kind.direction == Direction::rising ? a.at[i].rise : a.at[i].set;
		}
		if (a.at[0].scanned || a.at[1].scanned || day.shifted)
			ledger_kind(kind, day, a);
		break;
	case Sought::transit: {
		Transit t = solar_transit(day.track);
		a.event[0] = Crossing{true, t.clock, 0.0, t.day_offset};
		a.angle = t.alt;
		break;
	}
	case Sought::length:
		a.minutes = day_length_minutes(day, rise, set);
		break;
	case Sought::moon:
	case Sought::phase:
		break;	/* moments of their own, not of the sun's day */
	}
	return a;
}

void also_told(const char *told, char out[80])
{
	const char *verbs[] = {" rises", " sets", " begins", " ends"};
	const char *at = nullptr;
	for (const char *v : verbs) {
		const char *p = std::strstr(told, v);
		if (p != nullptr && (at == nullptr || p < at))
			at = p;
	}
	if (at == nullptr) {
		std::snprintf(out, 80, "also: %s", told);
		return;
	}
	std::snprintf(out, 80, "%.*s also%s", (int)(at - told), told, at);
}

int near_misses(const SunTrack &track, const AskedKinds *kinds,
    NearMiss out[most_near_misses])
{
	int n = 0;
	const EventKind &sun = sun_entry();
	// One passage and one lower passage serve every altitude's graze,
	// placed only where the declinations leave a graze possible.
	PathExtremes path = {};
	bool placed = false;
	auto graze = [&](double altitude) {
		if (clear_of_grazes(track, altitude))
			return Graze{false, true, 0.0};
		if (!placed) {
			path = path_extremes(track);
			placed = true;
		}
		return graze_at(path, altitude);
	};
	Graze g = graze(-horizon_shift);
	if (g.near)
		out[n++] = NearMiss{&sun.event[0], &sun.event[1], -horizon_shift, g};
	for (int i = 0; kinds != nullptr && i < kinds->count; i++) {
		const EventKind &k = kinds->kind[i];
		if (k.sought != Sought::crossings && k.sought != Sought::band)
			continue;
		int altitudes = k.sought == Sought::band ? 2 : 1;
		for (int a = 0; a < altitudes; a++) {
			g = graze(k.altitude[a]);
			if (!g.near)
				continue;
			bool both = k.sought == Sought::crossings;
			out[n++] = NearMiss{&k.event[a], both ? &k.event[1] : nullptr, k.altitude[a], g};
		}
	}
	return n;
}

void near_miss_words(const NearMiss &m, char out[256])
{
	// The names are of 40 bytes at most, with their NULs.
	char events[96];
	if (m.second != nullptr)
		std::snprintf(events, sizeof events, "%.39s and %.39s", m.first->name,
		    m.second->name);
	else
		std::snprintf(events, sizeof events, "%.39s", m.first->name);
	std::snprintf(out, 256, "near miss: %.83s may be minutes off, or not happen: the sun's %s "
	    "altitude, %.4f degrees, lies within %g degrees of %s", events,
	    m.graze.highest ? "highest" : "lowest", m.graze.extreme, near_miss_degrees,
	    m.second != nullptr ? "theirs" : "its");
}

Stays stays_of(const Crossings &c)
{
	if (c.rise.found && !c.set.found)
		return Stays::past_midnight;
	if (c.set.found && !c.rise.found)
		return Stays::from_before_midnight;
	return c.up_at_midnight ? Stays::above_all_night : Stays::below_all_day;
}

void stays_words(Stays why, double altitude, char out[80])
{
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
