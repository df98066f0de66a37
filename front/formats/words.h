// SPDX-License-Identifier: MIT
// The words of the almanac's events, as the writers print them: each kind
// of event (method/kinds.h) with its text line's label, its events'
// table heads, names, iCalendar summaries and words of warning, and its
// events' keys (cli/catalogue.h), so that the writers name no kind of
// event.
#ifndef DAYARC_FRONT_FORMATS_WORDS_H
#define DAYARC_FRONT_FORMATS_WORDS_H

#include "cli/catalogue.h"
#include "method/graze.h"
#include "method/kinds.h"
#include "run/request.h"

// EventNames: the words of one event (or of the length) of a kind.
//   key       the JSON key and the CSV column's head, "civil_dawn"
//             (EventKey, the catalogue's); the iCalendar UID writes it
//             with '-' for '_', "civil-dawn".
//   head      the table's column head, "civil dawn".
//   name      the event's name in the notes, "civil dawn", "solar noon".
//   summary   the iCalendar event's SUMMARY, "Civil dawn"; empty where the
//             calendar has no event of it (solar noon, the length).
//   told      the event in the warning of one on the day next to the
//             date, "civil twilight begins" ("... at 0:01 on 6/17/2027").
struct EventNames : EventKey {
	char head[40];
	char name[40];
	char summary[48];
	char told[64];
};

// EventKind: a kind (Kind) with its words.
//   label        the text line's label, "Civil twilight:", padded to 19
//                columns where it is shorter.
//   event        its events' words, in the order of Sought's events.
//   angle_key,   transit: the key and the table head of the altitude at
//   angle_head   the passage, "noon_altitude" and "altitude"; the sun's
//                and the moon's rising and setting: the head of the
//                azimuth, "azimuth"; else empty.
//   line         the text report's order of the kinds' lines: 0 the
//                twilights, 1 solar noon, 2 the day's length, 3 the
//                others; within one the catalogue's order; -1 the
//                report's own sunrise and sunset, the moon's events and
//                phases, which the almanac's lines never print.
struct EventKind : Kind {
	char label[32];
	EventNames event[2];
	char angle_key[24];
	char angle_head[16];
	int line;
};

// The last of the lines' orders (EventKind's line).
inline constexpr int last_line = 3;

// named_kind: a kind with its words.
//   Given:    kind, a fixed entry or an altitude's crossings.
//   Returned: the kind and its words; an altitude's keys
//             "altitude_10_rise" and "altitude_10_set", heads "10 deg
//             rise" and "10 deg set", label "Above 10 degrees:", the
//             number as "%g" writes it ("-4.5").
EventKind named_kind(const Kind &kind);

// AskedKinds: the kinds a run asks for with their words, in the order of
// selected_kinds.
struct AskedKinds {
	EventKind kind[most_kinds];
	int count;
};

// asked_kinds: the kinds that the settings ask for (selected_kinds), with
// their words.
AskedKinds asked_kinds(const Request &s);

// sun_entry: the entry of the report's own sunrise (event 0) and sunset
// (event 1), which every format writes before the almanac's kinds, each
// with its azimuth under the head angle_head, "azimuth"; line -1.
const EventKind &sun_entry();

// moon_entry: the entry of moonrise (event 0) and moonset (event 1), each
// with its azimuth, which --moon adds to every format after the almanac's
// kinds; line -1.
const EventKind &moon_entry();

// phase_entry: the entry of a principal phase of the moon, one event.
//   Given:    quarter, 0 new moon, 1 first quarter, 2 full moon, 3 last
//             quarter.
const EventKind &phase_entry(int quarter);

// The longest key of an azimuth, with its NUL.
inline constexpr unsigned azimuth_key_size = 48;

// The end of the key of an event's azimuth, after the event's own key.
inline constexpr char azimuth_suffix[] = "_azimuth";

// azimuth_key: the key of an event's azimuth, its own key and
// azimuth_suffix: "sunrise_azimuth".
void azimuth_key(const EventNames &event, char out[azimuth_key_size]);

// FoundEvent: an event looked up by its key, with its words.
//   found   false where no event has the key.
//   kind    its entry; event, which of its events (0 or 1).
struct FoundEvent {
	bool found;
	EventKind kind;
	int event;
};

// find_event: the event whose key is given, as keyed_event reads it,
// with its words.
FoundEvent find_event(const char *key);

// also_told: an event in words with "also" before its verb: "the sun
// also sets", "civil twilight also ends", "the sun also rises through 10
// degrees".
//   Given:    told, an EventNames' told.
//   Returned: in out, the words.
void also_told(const char *told, char out[80]);

// NearMiss: events of a date whose altitude the sun's path grazes.
//   first, second   the events' words: both crossings of an altitude
//                   (sunrise and sunset, a twilight's dawn and dusk), or
//                   the one event of a band at it (second null).
//   altitude        degrees; graze, as graze_of finds it.
struct NearMiss {
	const EventNames *first, *second;
	double altitude;
	Graze graze;
};

// The most near misses of a date: the sun's, and each kind's altitudes.
inline constexpr int most_near_misses = 1 + 2 * most_kinds;

// near_misses: a date's near misses.
//   Given:    track, the date's; kinds, those asked for, or null for
//             sunrise and sunset alone.
//   Returned: in out, those of sunrise and sunset and of each altitude of
//             the kinds (crossings and band), in that order; how many.
int near_misses(const SunTrack &track, const AskedKinds *kinds,
    NearMiss out[most_near_misses]);

// near_miss_words: a near miss in words: "near miss: sunrise and sunset
// may be minutes off, or not happen: the sun's highest altitude, -0.8358
// degrees, lies within 0.01 degrees of theirs".
void near_miss_words(const NearMiss &m, char out[256]);

// stays_words: why a crossing of an altitude is missing, in the words of
// the twilight lines.
//   Given:    why; altitude, degrees.
//   Returned: in out, "the sun stays above 6 degrees past midnight",
//             "... from before midnight", "the sun stays above -6 degrees
//             all night" or "the sun stays below -6 degrees all day".
void stays_words(Stays why, double altitude, char out[80]);

#endif
