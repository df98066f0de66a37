// SPDX-License-Identifier: MIT
// The events that --next, --wait and --now look for, and the parts of
// the sky that --is and --now name: each an altitude of the sun's centre
// crossed in a direction, or its passage of the meridian, and each part a
// band of altitudes.  One table each, so that a catalogue of events can
// take their place.
#ifndef DAYARC_CLI_SKY_EVENTS_H
#define DAYARC_CLI_SKY_EVENTS_H

#include <cstddef>

#include "astro/search.h"

// SkyEvent: one kind of event.
//   key         its name on the command line and in JSON, words joined
//               by '_' ("civil_dawn"); '-' is read for '_'.
//   label       the event in words, "civil dawn".
//   transit     true for the sun's upper passage of the meridian (solar
//               noon); then altitude and direction are unused.
//   altitude    the geometric altitude of the sun's centre, degrees
//               (-0.835608 for sunrise and sunset: refraction and the
//               sun's semi-diameter, as the report's horizon).
//   direction   the way the centre crosses it.
struct SkyEvent {
	const char *key;
	const char *label;
	bool transit;
	double altitude;
	Direction direction;
};

// sky_events: the table, and how many rows it has.
extern const SkyEvent sky_events[];
extern const size_t sky_event_count;

// SkyPart: a part of the sky, lowest <= h < highest for the geometric
// altitude h of the sun's centre, degrees.
//   name        its name for --is and in JSON, "golden-hour".
//   words       as a person reads it, "golden hour".
//   lowest, highest  the band; -90 and 90 stand for no bound (the sun's
//               centre at the zenith counts as day).
//   beside      false for the five parts that partition the sky (day,
//               the three twilights, night), true for those named
//               beside them (twilight as a whole, golden and blue hour).
struct SkyPart {
	const char *name;
	const char *words;
	double lowest, highest;
	bool beside;
};

extern const SkyPart sky_parts[];
extern const size_t sky_part_count;

// in_part: whether an altitude lies in a part.
//   Given:    part; h, degrees.
//   Returned: lowest <= h < highest, with h = 90 in a part up to 90.
bool in_part(const SkyPart &part, double h);

// find_sky_event: the event whose key the text begins.
//   Given:    text, NUL-ended.
//   Returned: the index of the longest key that text begins with ('-'
//             and '_' alike, letters in any case), followed by the end,
//             '+' or '-'; -1 where none is; length, the letters the key
//             takes.
int find_sky_event(const char *text, size_t &length);

#endif
