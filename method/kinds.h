// SPDX-License-Identifier: MIT
// The kinds of the almanac's events as they are sought: each kind is one
// entry of the body, the altitudes and the way of its crossings, and the
// one routine that finds a kind's events on a date.  Their altitudes are
// named here once, for every layer that bounds a part of the sky by them.
// A kind has no words: the names the command line takes are cli's
// catalogue's, the words the formats write are the writers'.
#ifndef DAYARC_METHOD_KINDS_H
#define DAYARC_METHOD_KINDS_H

#include "astro/search.h"
#include "method/almanac.h"
#include "method/crossings.h"
#include "method/day.h"
#include "method/events.h"
#include "method/ledger.h"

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

// KindId: which entry of the catalogue a kind is, in the catalogue's
// order: the report's sunrise and sunset, solar noon, the day's length,
// the civil, nautical and astronomical twilights, the morning's and the
// evening's golden hour and blue hour, moonrise and moonset, the four
// principal phases; then altitude, the crossings of any altitude that
// --altitude names (altitude_kind), which is no fixed entry.
enum class KindId {
	sun, noon, length, civil, nautical, astronomical, golden_morning, golden_evening,
	blue_morning, blue_evening, moon, new_moon, first_quarter, full_moon, last_quarter,
	altitude
};

// The fixed entries: every KindId before altitude.
inline constexpr int fixed_kinds = (int)KindId::altitude;

// The bounds of golden hour and blue hour, degrees of the centre's
// geometric altitude, as photographers' tables give them: the golden hour
// from -4 to 6 degrees, the blue hour below it, from the altitude where
// civil twilight ends, -6 degrees, up to -4.
inline constexpr double golden_low = -4.0, golden_high = 6.0;
inline constexpr double blue_low = twilight_altitudes[civil_twilight], blue_high = golden_low;

// Kind: one kind of event, as it is sought.
//   id           its entry (KindId).
//   sought       what is searched (Sought).
//   altitude     degrees, geometric altitude of the sun's centre:
//                crossings, [0] the one altitude (the report's sunrise and
//                sunset: -0.835608, the horizon lowered by the refraction
//                and the semi-diameter); band, [0] where the interval
//                begins and [1] where it ends; phase, [0] the moon's
//                elongation from the sun; else unused.
//   direction    band: the way the sun crosses both altitudes.
//   events       how many events the kind has: 2 for crossings, band and
//                moon, 1 for transit, length and phase.
struct Kind {
	KindId id;
	Sought sought;
	double altitude[2];
	Direction direction;
	int events;
};

// The fixed entries, in the order of KindId.  Golden hour's and blue
// hour's morning interval is the sun's rise from the lower altitude to the
// higher, the evening's its set from the higher to the lower.
inline constexpr Kind catalogue_kinds[fixed_kinds] = {
	{KindId::sun, Sought::crossings, {-horizon_shift, 0.0}, Direction::rising, 2},
	{KindId::noon, Sought::transit, {0.0, 0.0}, Direction::rising, 1},
	{KindId::length, Sought::length, {0.0, 0.0}, Direction::rising, 1},
	{KindId::civil, Sought::crossings, {twilight_altitudes[civil_twilight], 0.0},
	    Direction::rising, 2},
	{KindId::nautical, Sought::crossings, {twilight_altitudes[nautical_twilight], 0.0},
	    Direction::rising, 2},
	{KindId::astronomical, Sought::crossings,
	    {twilight_altitudes[astronomical_twilight], 0.0}, Direction::rising, 2},
	{KindId::golden_morning, Sought::band, {golden_low, golden_high}, Direction::rising, 2},
	{KindId::golden_evening, Sought::band, {golden_high, golden_low}, Direction::setting, 2},
	{KindId::blue_morning, Sought::band, {blue_low, blue_high}, Direction::rising, 2},
	{KindId::blue_evening, Sought::band, {blue_high, blue_low}, Direction::setting, 2},
	{KindId::moon, Sought::moon, {0.0, 0.0}, Direction::rising, 2},
	{KindId::new_moon, Sought::phase, {0.0, 0.0}, Direction::rising, 1},
	{KindId::first_quarter, Sought::phase, {90.0, 0.0}, Direction::rising, 1},
	{KindId::full_moon, Sought::phase, {180.0, 0.0}, Direction::rising, 1},
	{KindId::last_quarter, Sought::phase, {270.0, 0.0}, Direction::rising, 1},
};

// kind_of: a fixed entry.
//   Given:    id, any KindId but altitude.
constexpr const Kind &kind_of(KindId id)
{
	return catalogue_kinds[(int)id];
}

// in_kind_order: whether each entry of a table of the fixed entries (of
// Kind, or of a type built on it) stands at its KindId, as the lookups
// by KindId read such a table.
template <class Entry>
constexpr bool in_kind_order(const Entry (&table)[fixed_kinds])
{
	for (int i = 0; i < fixed_kinds; i++)
		if ((int)table[i].id != i)
			return false;
	return true;
}

// altitude_kind: the crossings of an altitude, as --altitude asks for
// them.
//   Given:    degrees, -18 to 60.
//   Returned: the kind, its id altitude.
Kind altitude_kind(double degrees);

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
//             interval on the date of the start it ends.  The moon's
//             kinds, moments of their own, have no answer of the sun's
//             day.
KindAnswer answer_kind(const Kind &kind, const SunDay &day, const PrintedEvent &rise,
    const PrintedEvent &set);

// Stays: why a crossing of an altitude is missing on the date.
//   past_midnight          the sun rises through it but does not set.
//   from_before_midnight   it sets through it but does not rise.
//   above_all_night        it crosses it neither way, standing above it.
//   below_all_day          it crosses it neither way, standing below it.
enum class Stays { past_midnight, from_before_midnight, above_all_night, below_all_day };

// stays_of: why of a date's crossings of an altitude, one or both of
// them missing (both found reads as neither).
Stays stays_of(const Crossings &c);

#endif
