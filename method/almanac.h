// SPDX-License-Identifier: MIT
// The almanac of a date beyond sunrise and sunset: the three twilights,
// solar noon and the day's length.
#ifndef DAYARC_METHOD_ALMANAC_H
#define DAYARC_METHOD_ALMANAC_H

#include "method/crossings.h"
#include "method/day.h"
#include "astro/observer.h"
#include "method/transit.h"

// The twilights, each the time the sun's centre spends between the
// horizon and an altitude below it.
enum Twilight { civil_twilight, nautical_twilight, astronomical_twilight };
inline constexpr int twilight_kinds = 3;

// The altitudes of the sun's centre that bound the twilights, degrees, in
// the order of Twilight (twilight_altitude).
inline constexpr double twilight_altitudes[twilight_kinds] = {-6.0, -12.0, -18.0};

// twilight_altitude: the altitude of the sun's centre that bounds a
// twilight, degrees: -6 (civil), -12 (nautical), -18 (astronomical).
//   References: Seidelmann, P. K. (ed.), Explanatory Supplement to the
//             Astronomical Almanac, University Science Books, 1992, ch. 9
//             (rising, setting and twilight).
double twilight_altitude(Twilight kind);

// twilight_events: a twilight's beginning (dawn) and end (dusk) on a date.
//   Given:    track, the sun's track over the date (the SunDay's); kind.
//   Returned: dawn as the crossings' rise, dusk as their set, with the
//             same rules of the date as sunrise and sunset (an event in
//             the hour after or before the date belongs to it where the
//             date has none); up_at_midnight tells, where one is missing,
//             whether the sun's centre stands above the altitude at 0:00.
//   Notes:    the careful answer's search (altitude_crossings), each
//             event to better than a second.
//   References: Seidelmann, P. K. (ed.), Explanatory Supplement to the
//             Astronomical Almanac, University Science Books, 1992, ch. 9
//             (twilight); Meeus, Astronomical Algorithms, 2nd ed., 1998,
//             ch. 15 (eq. 15.1).
Crossings twilight_events(const SunTrack &track, Twilight kind);

// day_length_minutes: the day's length from the printed sunrise to the
// printed sunset.
//   Given:    day, its careful answer; rise and set, the events as printed
//             (chosen_event), read only where the careful answer has both.
//   Returned: minutes: the printed sunset less the printed sunrise, each
//             on its own day (day_offset), so that a sunset after midnight
//             counts, up to 48 hours; where the date's one setting is the
//             sunset of the date before, from 0:00 to it; where the
//             careful answer lacks an event, 0 for a sun
//             below the lowered horizon at 0:00 of the date and 1440 for
//             one above it, the day being all night or all day; for a date
//             that only rises, from the careful rising to 24:00, and for
//             one that only sets, from 0:00 to the careful setting.
int day_length_minutes(const SunDay &day, const PrintedEvent &rise,
    const PrintedEvent &set);

#endif
