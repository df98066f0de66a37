// SPDX-License-Identifier: MIT
// The catalogue of the almanac's events: each kind of event the almanac
// prints is one entry, from which the options' effect, the text lines, the
// table's and CSV's columns, the JSON keys and the iCalendar events are all
// made, so that the writers name no kind of event.
#ifndef DAYARC_CLI_CATALOGUE_H
#define DAYARC_CLI_CATALOGUE_H

#include "method/crossings.h"
#include "method/day.h"
#include "method/graze.h"
#include "astro/search.h"
#include "cli/almanac_options.h"
#include "run/settings.h"

// Sought: what is searched for a kind's events.
//   crossings   the sun's centre through one altitude: event 0 its first
//               rising on the date, event 1 its first setting (the
//               twilights: dawn and dusk; --altitude).
//   band        the sun's centre from one altitude to another in one
//               direction: event 0 the crossing of altitude[0], where the
//               interval begins, event 1 that of altitude[1], where it
//               ends (golden hour, blue hour).
//   transit     the sun's upper passage of the meridian, with its
//               altitude then (solar noon).
//   length      the day's length, from the printed sunrise to the printed
//               sunset: a length, no moment.
//   moon        the moon's upper limb through the horizon of -34' (its
//               refraction), with the moon's topocentric semi-diameter:
//               event 0 moonrise, event 1 moonset (search_moon).
//   phase       a principal phase of the moon, one event: the moment its
//               elongation from the sun is altitude[0] degrees, 0 the new
//               moon, 90 the first quarter, 180 full, 270 the last
//               quarter (next_phase).
enum class Sought { crossings, band, transit, length, moon, phase };

// EventNames: the words of one event (or of the length) of a kind.
//   key       the JSON key and the CSV column's head, "civil_dawn"; the
//             iCalendar UID writes it with '-' for '_', "civil-dawn".
//   head      the table's column head, "civil dawn".
//   name      the event's name in the notes, "civil dawn", "solar noon".
//   summary   the iCalendar event's SUMMARY, "Civil dawn"; empty where the
//             calendar has no event of it (solar noon, the length).
//   told      the event in the warning of one on the day next to the
//             date, "civil twilight begins" ("... at 0:01 on 6/17/2027").
struct EventNames {
	char key[40];
	char head[40];
	char name[40];
	char summary[48];
	char told[64];
};

// EventKind: one entry of the catalogue.
//   label        the text line's label, "Civil twilight:", padded to 19
//                columns where it is shorter.
//   sought       what is searched (Sought).
//   altitude     degrees, geometric altitude of the sun's centre:
//                crossings, [0] the one altitude; band, [0] where the
//                interval begins and [1] where it ends; phase, [0] the
//                moon's elongation from the sun; else unused.
//   direction    band: the way the sun crosses both altitudes.
//   events       how many events (columns) the kind has: 2 for crossings
//                and band, 1 for transit and length.
//   event        their words, in the order of Sought's events.
//   angle_key,   transit: the key and the table head of the altitude at
//   angle_head   the passage, "noon_altitude" and "altitude"; else empty.
//   line         the text report's order of the kinds' lines: 0 the
//                twilights, 1 solar noon, 2 the day's length, 3 the
//                others; within one the catalogue's order; -1 the
//                report's own sunrise and sunset, which the almanac never
//                prints.
struct EventKind {
	char label[32];
	Sought sought;
	double altitude[2];
	Direction direction;
	int events;
	EventNames event[2];
	char angle_key[24];
	char angle_head[16];
	int line;
};

// The last of the lines' orders (EventKind's line).
inline constexpr int last_line = 3;

// The most kinds a run asks for: three twilights, noon, the length, the
// altitudes (most_altitudes), the two intervals of golden hour and of blue hour.
inline constexpr int most_kinds = 3 + 2 + most_altitudes + 4;

// AskedKinds: the kinds a run asks for, in the order of the columns of
// the table, CSV and JSON: solar noon, the day's length, the civil,
// nautical and astronomical twilights, then each altitude in the order
// written, golden hour's morning and evening, blue hour's.
struct AskedKinds {
	EventKind kind[most_kinds];
	int count;
};

// asked_kinds: the kinds that the settings ask for.
//   Given:    s, the settings (twilights, noon, length, altitudes,
//             golden_hour, blue_hour).
//   Returned: the kinds, none where the almanac is not asked for.
AskedKinds asked_kinds(const Settings &s);

// kinds_asked: whether the settings ask for any kind, as asked_kinds
// would find; without building the kinds, which a run without the
// almanac does not pay for.
bool kinds_asked(const Settings &s);

// altitude_kind: the entry of the crossings of an altitude, as
// --altitude asks for it.
//   Given:    degrees, -18 to 60.
//   Returned: the kind, its keys "altitude_10_rise" and "altitude_10_set",
//             heads "10 deg rise" and "10 deg set", label "Above 10
//             degrees:", the number as "%g" writes it ("-4.5").
EventKind altitude_kind(double degrees);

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

// FoundEvent: an event looked up by its key.
//   found   false where no event has the key.
//   kind    its entry; event, which of its events (0 or 1).
struct FoundEvent {
	bool found;
	EventKind kind;
	int event;
};

// find_event: the event whose key is given, '-' and '_' alike, letters in
// either case.
//   Given:    key, "sunrise", "sunset", "solar_noon", "civil-dawn", any
//             key of the entries, or "altitude_DEG_rise" / "_set" with DEG
//             a number from -18 to 60 (its minus sign may be written '_').
//   Returned: the event, or not found.  "sunrise" and "sunset" are the
//             crossings of the horizon lowered by 0.835608 degrees, with
//             line -1; "day_length" is found too, though it is no moment.
FoundEvent find_event(const char *key);

// altitude_written: whether a key is written as one of an altitude's
// crossings, "altitude_DEG_rise" or "_set" as find_event reads it,
// whatever the number of degrees.
bool altitude_written(const char *key);

// EitherStart: an interval that comes in the morning and in the evening,
// named alone: the next (or last) of its two starts.
//   key      "golden_hour", '-' and '_' alike as find_event takes keys.
//   starts   the keys of its morning's and evening's starts.
struct EitherStart {
	const char *key;
	const char *starts[2];
};

// find_either: the interval of a key, or null where none has it.
const EitherStart *find_either(const char *key);

// event_names: every name of an event that --next, --wait and --last
// take, as written on the command line ("civil-dawn"): each event of the
// catalogue but the day's length, in its order (the sun's, then
// moonrise, moonset and the four principal phases), then golden-hour and
// blue-hour, then "altitude-DEG-rise" and "altitude-DEG-set", which
// stand for any DEG from -18 to 60.
//   Given:    each, called with context for each name.
void event_names(void (*each)(const char *name, void *context), void *context);

// KindAnswer: a kind's events on a date, as the careful answer gives them.
//   event     the events (crossings, band and transit), each found or not,
//             its clock time on its own day (day_offset).
//   at        crossings: [0] the crossings of the altitude; band: [0] and
//             [1] those of the altitudes where the interval begins and
//             ends, which tell why an event is missing.
//   angle     transit: the altitude at the passage, degrees.
//   minutes   length: the day's length (day_length_minutes).
//   others    crossings and band, where the whole date was searched: the
//             events the date owns beside its first pair (date_events),
//             an end's at event 1, a start's at event 0.
struct KindAnswer {
	Crossing event[2];
	Crossings at[2];
	double angle;
	int minutes;
	OtherEvent others[most_others];
	int other_count;
};

// answer_kind: a kind's events on a date.
//   Given:    kind; day, the date's careful answer; rise and set, the
//             events as the report printed them, read for the length only
//             where the careful answer has both.
//   Returned: the answer; the crossings by altitude_crossings, the passage
//             by solar_transit, the length by day_length_minutes.  Where
//             a crossing's date was searched whole, the events are the
//             ledger's of the three dates (date_events), each end of an
//             interval on the date of the start it ends.
KindAnswer answer_kind(const EventKind &kind, const SunDay &day, const PrintedEvent &rise,
    const PrintedEvent &set);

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
//   altitude        degrees; graze, as graze_at finds it.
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

// Stays: why a crossing of an altitude is missing on the date.
//   past_midnight          the sun rises through it but does not set.
//   from_before_midnight   it sets through it but does not rise.
//   above_all_night        it crosses it neither way, standing above it.
//   below_all_day          it crosses it neither way, standing below it.
enum class Stays { past_midnight, from_before_midnight, above_all_night, below_all_day };

// stays_of: why of a date's crossings of an altitude, one or both of
// them missing (both found reads as neither).
Stays stays_of(const Crossings &c);

// stays_words: why a crossing of an altitude is missing, in the words of
// the twilight lines.
//   Given:    why; altitude, degrees.
//   Returned: in out, "the sun stays above 6 degrees past midnight",
//             "... from before midnight", "the sun stays above -6 degrees
//             all night" or "the sun stays below -6 degrees all day".
void stays_words(Stays why, double altitude, char out[80]);

#endif
