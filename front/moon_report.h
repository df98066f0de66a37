// SPDX-License-Identifier: MIT
// The moon's lines of the text report: moonrise and moonset on the date,
// their azimuths, and the moon's phase.
#ifndef DAYARC_FRONT_MOON_REPORT_H
#define DAYARC_FRONT_MOON_REPORT_H

#include <cstdio>

#include "cli/zone.h"
#include "method/day.h"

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
