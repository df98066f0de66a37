// SPDX-License-Identifier: MIT
// The moon's lines of the text report: moonrise and moonset on the date,
// their azimuths, and the moon's phase.
#ifndef DAYARC_FRONT_MOON_REPORT_H
#define DAYARC_FRONT_MOON_REPORT_H

#include <cstdio>

#include "astro/moon.h"
#include "cli/zone.h"
#include "front/own_clock.h"
#include "method/day.h"

// The most events of a kind on one date: the moon rises about 50 minutes
// later each day, so two at most; beyond 60 degrees a graze adds a pair.
inline constexpr int most_moon_events = 8;

// MoonEvent: a moonrise or a moonset of the date.
//   jd        its moment, Julian date of UT.
//   own       its minute on the clock of its moment (own_time).
//   azimuth   the moon's azimuth then, degrees east of north.
struct MoonEvent {
	double jd;
	OwnTime own;
	double azimuth;
};

// MoonDate: the moon on a date, as the report and the formats tell it.
//   rise, rises   the date's moonrises, in the order of their moments,
//                 and how many (0 up to most_moon_events); set, sets the
//                 same of its moonsets.
//   quarter       the principal phase whose moment falls on the date
//                 (Quarter), or -1; quarter_jd its moment, quarter_own
//                 its minute on the clock of that moment.
//   words         the phase's name: the principal phase's, "full moon",
//                 on its date, else moon_phase_words' at the date's noon.
//   percent       the illuminated fraction at the date's noon on its
//                 clock, per cent, to the nearest.
//   noon          that noon, a Julian date of UT.
struct MoonDate {
	MoonEvent rise[most_moon_events], set[most_moon_events];
	int rises, sets;
	int quarter;
	double quarter_jd;
	OwnTime quarter_own;
	const char *words;
	int percent;
	double noon;
};

// moon_date: the moon on a date.
//   Given:    named, the run's named zone or null; day, the date's careful
//             answer (its date, place, Julian date of 0h UT and the noon's
//             offset); track, the moon's place as the date before left it
//             (MoonTrack, empty for the first date), which the dates of a
//             range that follow each other share, so that each places the
//             moon about once.
//   Returned: in out, every rising and setting of the upper limb whose
//             minute, to the nearest, falls on the date's own clock, once,
//             and the phase, as MoonDate says, all of the track's moon
//             (moon_crossings, moon_phase_on, phase_within).
void moon_date(const SystemZone *named, const SunDay &day, MoonTrack &track, MoonDate &out);

// moon_phase_words: the name of the moon's phase between its principal
// phases.
//   Given:    elongation, the moon's from the sun, degrees, 0 up to 360
//             (moon_phase).
//   Returned: "waxing crescent" (0 up to 90), "waxing gibbous" (90 up to
//             180), "waning gibbous" (180 up to 270) or "waning crescent"
//             (270 up to 360); the principal phases' names are given to
//             the date, or the moment, that holds them (print_moon).
const char *moon_phase_words(double elongation);

// print_moon: the moon's lines, after the report's and the almanac's.
//   Given:    out, the run's standard output; named, the run's named zone
//             or null; day, the date's careful answer (its date, place,
//             Julian date of 0h UT and the noon's offset).
//   Lines:    one for each moonrise of the date, then one for each
//             moonset, each kind in the order of its moments, "Moonrise:           6:46   Azimuth: 121 30'", the
//             label padded to 19 columns, the time "%2d:%02d" on the clock
//             of the event's own moment (own_time), followed by its
//             label where the offset is not the date's, " 0:32 (CET)";
//             a date with none of a kind says so, "Moonrise:
//             none: the moon does not rise on this date" (and "set");
//             then "Moon phase:         waxing gibbous, 68% illuminated
//             at noon, 9.3 days old", or, on the date of a principal phase,
//             "full moon at 12:17, ...": the fraction and the age (days
//             since the last new moon) at the date's noon on its clock.
//   Notes:    every rising and setting of the upper limb whose minute, to
//             the nearest, falls on the date's own clock is printed, once:
//             a date can have two of a kind, or none.
void print_moon(FILE *out, const SystemZone *named, const SunDay &day);

#endif
