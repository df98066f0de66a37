// SPDX-License-Identifier: MIT
// --precise: sunrise, sunset, their azimuths and the present position as
// the search of moments (astro/search.h) finds them, in place of the
// method's answer.
#ifndef DAYARC_FRONT_PRECISE_H
#define DAYARC_FRONT_PRECISE_H

#include "method/day.h"
#include "astro/observer.h"

// search_events: places the day's sunrise and sunset by the search of
// moments, and sets the method's answer aside.
//   Given:    day, as sun_day found it.
//   Returned: nothing; each event the careful answer has keeps its place
//             among the date's events (which date it belongs to, and
//             whether there is one: the careful answer's rules), and takes
//             its moment and azimuth from search_altitude and sun_place:
//             the crossing of the lowered horizon in its direction nearest
//             its careful moment, within 2 minutes of it.  Its clock moves
//             by as much, onto the day before or after where it crosses a
//             midnight (day_offset).  The day is marked searched, so that
//             chosen_event prints these events and their azimuths, and
//             traces them as taken; the method's answer stays as it was.
//   Notes:    the careful answer's track is within 1e-5 degrees of the
//             sun searched, so that their moments differ by a fraction of
//             a second but where the sun only just reaches the horizon;
//             where the track sees a touch that the search does not (by
//             under 1e-5 degrees), the careful moment stays.
void search_events(SunDay &day);

// searched_position: the sun's place at a clock time of the date.
//   Given:    day; clock, the local clock time, the date's zone (fields as
//             frac_hours takes them).
//   Returned: its geometric altitude and azimuth at that moment
//             (sun_place), degrees.
Horizontal searched_position(const SunDay &day, ClockTime clock);

#endif
