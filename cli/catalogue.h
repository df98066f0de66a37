// SPDX-License-Identifier: MIT
// The names of the events and the kinds a request asks for.  Each event
// of the kinds (method/kinds.h) has one name, which the command line
// takes (--next civil-dawn, --list-events, the shells' completion) and
// the formats write as its key (CSV's heads, JSON's keys, iCalendar's
// UIDs): it is named here once, below the writers, which take it from
// here.
#ifndef DAYARC_CLI_CATALOGUE_H
#define DAYARC_CLI_CATALOGUE_H

#include "method/kinds.h"
#include "cli/almanac_options.h"
#include "run/request.h"

// EventKey: an event's name as the formats write it, "civil_dawn"; the
// command line writes it with '-' for '_', "civil-dawn", as the
// iCalendar UID does.
struct EventKey {
	char key[40];
};

// The names of the fixed entries' events, in the order of KindId; a kind
// of one event has no second.
inline constexpr EventKey event_keys[fixed_kinds][2] = {
	{{"sunrise"}, {"sunset"}},
	{{"solar_noon"}, {""}},
	{{"day_length"}, {""}},
	{{"civil_dawn"}, {"civil_dusk"}},
	{{"nautical_dawn"}, {"nautical_dusk"}},
	{{"astronomical_dawn"}, {"astronomical_dusk"}},
	{{"golden_hour_morning_start"}, {"golden_hour_morning_end"}},
	{{"golden_hour_evening_start"}, {"golden_hour_evening_end"}},
	{{"blue_hour_morning_start"}, {"blue_hour_morning_end"}},
	{{"blue_hour_evening_start"}, {"blue_hour_evening_end"}},
	{{"moonrise"}, {"moonset"}},
	{{"new_moon"}, {""}},
	{{"first_quarter"}, {""}},
	{{"full_moon"}, {""}},
	{{"last_quarter"}, {""}},
};

// fixed_key: the name of a fixed entry's event.
//   Given:    id, any KindId but altitude; event, 0 or 1.
constexpr const EventKey &fixed_key(KindId id, int event)
{
	return event_keys[(int)id][event];
}

// key_of: the name of a kind's event.
//   Given:    kind; event, 0 or 1.
//   Returned: a fixed entry's, or an altitude's "altitude_10_rise" and
//             "altitude_-4.5_set", the number as "%g" writes it.
EventKey key_of(const Kind &kind, int event);

// The most kinds a run asks for: three twilights, noon, the length, the
// altitudes (most_altitudes), the two intervals of golden hour and of blue hour.
inline constexpr int most_kinds = 3 + 2 + most_altitudes + 4;

// KindSelection: the kinds a request asks for, in the order of the
// columns of the table, CSV and JSON: solar noon, the day's length, the
// civil, nautical and astronomical twilights, then each altitude in the
// order written, golden hour's morning and evening, blue hour's.
struct KindSelection {
	Kind kind[most_kinds];
	int count;
};

// selected_kinds: the kinds that the settings ask for.
//   Given:    s, the settings (almanac: twilights, noon, length, altitudes,
//             golden_hour, blue_hour).
//   Returned: the kinds, none where the almanac is not asked for.
KindSelection selected_kinds(const Request &s);

// kinds_asked: whether the settings ask for any kind, as selected_kinds
// would find; without building the kinds, which a run without the
// almanac does not pay for.
bool kinds_asked(const Request &s);

// KeyedEvent: an event looked up by its name.
//   found   false where no event has the name.
//   kind    its kind; event, which of its events (0 or 1).
struct KeyedEvent {
	bool found;
	Kind kind;
	int event;
};

// keyed_event: the event whose name is given, '-' and '_' alike, letters
// in either case.
//   Given:    key, "sunrise", "sunset", "solar_noon", "civil-dawn", any
//             name of the fixed entries, or "altitude_DEG_rise" / "_set"
//             with DEG a number from -18 to 60 (its minus sign may be
//             written '_').
//   Returned: the event, or not found.  "sunrise" and "sunset" are the
//             crossings of the horizon lowered by 0.835608 degrees;
//             "day_length" is found too, though it is no moment.
KeyedEvent keyed_event(const char *key);

// altitude_written: whether a key is written as one of an altitude's
// crossings, "altitude_DEG_rise" or "_set" as keyed_event reads it,
// whatever the number of degrees.
bool altitude_written(const char *key);

// EitherStart: an interval that comes in the morning and in the evening,
// named alone: the next (or last) of its two starts.
//   key      "golden_hour", '-' and '_' alike as keyed_event takes keys.
//   starts   the names of its morning's and evening's starts.
struct EitherStart {
	const char *key;
	const char *starts[2];
};

// find_either: the interval of a key, or null where none has it.
const EitherStart *find_either(const char *key);

// event_names: every name of an event that --next, --wait and --last
// take, as written on the command line ("civil-dawn"): each event of the
// fixed entries but the day's length, in their order (the sun's, then
// moonrise, moonset and the four principal phases), then golden-hour and
// blue-hour, then "altitude-DEG-rise" and "altitude-DEG-set", which
// stand for any DEG from -18 to 60.
//   Given:    each, called with context for each name.
void event_names(void (*each)(const char *name, void *context), void *context);

#endif
