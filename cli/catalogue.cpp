// SPDX-License-Identifier: MIT
// The names of the events and the kinds a request asks for.
#include "cli/catalogue.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

EventKey key_of(const Kind &kind, int event)
{
	if (kind.id != KindId::altitude)
		return fixed_key(kind.id, event);
	EventKey k;
	std::snprintf(k.key, sizeof k.key, "altitude_%g_%s", kind.altitude[0],
	    event == 0 ? "rise" : "set");
	return k;
}

KindSelection selected_kinds(const Request &s)
{
	// Only the kinds below count are written, and only they are read.
	KindSelection asked;
	asked.count = 0;
	if (s.asked.almanac.noon)
		asked.kind[asked.count++] = kind_of(KindId::noon);
	if (s.asked.almanac.length)
		asked.kind[asked.count++] = kind_of(KindId::length);
	const KindId twilights[twilight_kinds] = {KindId::civil, KindId::nautical,
	    KindId::astronomical};
	for (int k = 0; k < twilight_kinds; k++)
		if (s.asked.almanac.twilights & (1u << k))
			asked.kind[asked.count++] = kind_of(twilights[k]);
	for (int i = 0; i < s.asked.almanac.altitude_count && i < most_altitudes; i++)
		asked.kind[asked.count++] = altitude_kind(s.asked.almanac.altitudes[i]);
	if (s.asked.almanac.golden_hour) {
		asked.kind[asked.count++] = kind_of(KindId::golden_morning);
		asked.kind[asked.count++] = kind_of(KindId::golden_evening);
	}
	if (s.asked.almanac.blue_hour) {
		asked.kind[asked.count++] = kind_of(KindId::blue_morning);
		asked.kind[asked.count++] = kind_of(KindId::blue_evening);
	}
	return asked;
}

bool kinds_asked(const Request &s)
{
	return s.asked.almanac.noon || s.asked.almanac.length || s.asked.almanac.twilights != 0 || s.asked.almanac.altitude_count > 0 ||
	    s.asked.almanac.golden_hour || s.asked.almanac.blue_hour;
}

// same_key: whether two keys are the same, '-' and '_' alike, letters in
// either case.
static bool same_key(const char *a, const char *b)
{
	for (;; a++, b++) {
		// The cast to unsigned char is needed because tolower is undefined for negative values
		// other than EOF, which a plain char can hold.
		char x = *a == '-' ? '_' : (char)std::tolower((unsigned char)*a);
		char y = *b == '-' ? '_' : (char)std::tolower((unsigned char)*b);
		if (x != y)
			return false;
		// Reached only when both characters agree, so a NUL here ends both keys at once; a key
		// that is merely the start of the other differs at its NUL and is refused above.
		if (x == '\0')
			return true;
	}
}

// altitude_event: "altitude_DEG_rise" or "_set" read, or not found;
// with any_degrees, found whatever its degrees.
static KeyedEvent altitude_event(const char *key, bool any_degrees = false)
{
	KeyedEvent f = {};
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

KeyedEvent keyed_event(const char *key)
{
	// A kind of one event has no second name: "" is no key written.
	for (int i = 0; i < fixed_kinds; i++)
		for (int e = 0; e < 2; e++) {
			const char *name = event_keys[i][e].key;
			if (name[0] != '\0' && same_key(key, name))
				return KeyedEvent{true, catalogue_kinds[i], e};
		}
	return altitude_event(key);
}

bool altitude_written(const char *key)
{
	return altitude_event(key, true).found;
}

static const EitherStart either_starts[] = {
	{"golden_hour", {fixed_key(KindId::golden_morning, 0).key,
	    fixed_key(KindId::golden_evening, 0).key}},
	{"blue_hour", {fixed_key(KindId::blue_morning, 0).key,
	    fixed_key(KindId::blue_evening, 0).key}},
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
	char name[sizeof(EventKey::key)];
	std::snprintf(name, sizeof name, "%s", key);
	for (char *p = name; *p != '\0'; p++)
		if (*p == '_')
			*p = '-';
	each(name, context);
}

void event_names(void (*each)(const char *name, void *context), void *context)
{
	for (const Kind &k : catalogue_kinds)
		for (int e = 0; e < k.events; e++)
			if (k.sought != Sought::length)
				put_name(fixed_key(k.id, e).key, each, context);
	for (const EitherStart &e : either_starts)
		put_name(e.key, each, context);
	each("altitude-DEG-rise", context);
	each("altitude-DEG-set", context);
}
