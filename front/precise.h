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
//   Given:    day, as sun_day found it; previous, as sun_day takes it.
//   Returned: nothing; the date's events are found on the track of the
//             whole date, from the moment its clock reaches 0:00 to the
//             moment the next date's does, whatever the careful answer
//             found near the method's answer: a date of one offset within
//             60 degrees of the equator whose track is down at both ends
//             and crosses the lowered horizon once each way, the rising
//             first, has those two; any other takes the ledger of its
//             track and those of the dates beside it (ledger_day: which
//             date each crossing belongs to, whether the date has one, and
//             the others it owns).  Each sunrise and sunset then takes its
//             moment and azimuth from the sun itself (sun_place): the
//             crossing within the track's bracket, by Newton's steps from
//             the track's root, else by search_altitude; for the ledger's,
//             the crossing in its direction nearest the track's, within
//             0.5 s of it, else within 2 minutes.  Its clock moves by as
//             much, onto the day before or after where it crosses a
//             midnight (day_offset).  The day is marked searched, so that
//             chosen_event prints these events and their azimuths, and
//             traces them as taken; the method's answer stays as it was.
//   Notes:    the track is within 1e-5 degrees of the sun searched, so
//             that their moments differ by a fraction of a second but
//             where the sun only just reaches the horizon; where the
//             track sees a touch that the search does not (by under 1e-5
//             degrees), the track's moment stays.  The others keep the
//             track's moments.  A year's dates at a middle latitude cost
//             some 30 placings of the track and 4 of the sun each.
void search_events(SunDay &day, const SunDay *previous);

// searched_position: the sun's place at a clock time of the date.
//   Given:    day; clock, the local clock time, the date's zone (fields as
//             frac_hours takes them).
//   Returned: its geometric altitude and azimuth at that moment
//             (sun_place), degrees.
Horizontal searched_position(const SunDay &day, ClockTime clock);

#endif
