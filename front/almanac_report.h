// SPDX-License-Identifier: MIT
// The almanac's lines after the report: the twilights, solar noon and the
// day's length.
#ifndef DAYARC_FRONT_ALMANAC_REPORT_H
#define DAYARC_FRONT_ALMANAC_REPORT_H

#include <cstdio>

#include "cli/zone.h"
#include "method/day.h"
#include "run/request.h"

// almanac_asked: whether the settings ask for any line of the almanac.
bool almanac_asked(const Request &s);

// print_almanac: the lines asked for, in this order whatever the order of
// the options: civil, nautical and astronomical twilight, solar noon, the
// day's length, each altitude of --altitude as written, golden hour's
// morning and evening, blue hour's (the catalogue's lines).
//   Given:    out and err, the run's streams; s, the settings; named,
//             the run's named zone or null; day,
//             the date's careful answer; rise and
//             set, the events as the report printed them, read only where
//             the careful answer has both.
//   Returned: whether some line gives an answer: a twilight's beginning
//             or end, solar noon, the day's length; a twilight that
//             neither begins nor ends on the date ("none: ...") gives
//             none.
//   Lines:    each begins with its label, padded to 19 columns; times are
//             "%2d:%02d" in the report's zone, rounded as the report's,
//             or where the named zone's offset at the event is not the
//             date's, in that offset and followed by its label, " 0:32
//             (CET)" (own_time; one that falls on the date before's clock
//             is not the date's);
//             "Civil twilight:     3:55 to 22:09", or, where the sun's
//             centre does not cross the altitude both ways on the date,
//             " 1:23 to no end: the sun stays above -6 degrees past
//             midnight", "ends  0:02, begins again  0:29: the sun stays
//             above -18 degrees past midnight" (a dusk before the dawn),
//             "no start to 22:41: the sun stays above -6
//             degrees from before midnight", "none: the sun stays below -6
//             degrees all day", "none: the sun stays above -6 degrees all
//             night", "none: the civil dusk at 18:13 is the date before's"
//             (the date's one crossing ends the date before's dawn); "Solar noon:        13:02   Altitude:  61 57'";
//             "Day length:        16:38", 0:00 to 24:00;
//             "Above 10 degrees:   6:12 to 19:40", as a twilight's line;
//             "Golden hour (am):   4:10 to  5:02", or " 4:10 to no end:
//             the sun stays below 6 degrees all day", "no start to ...",
//             "none: ...", the missing end's or start's reason in a
//             twilight's words, and "all day: the sun stays between -4
//             and 6 degrees".  An event that
//             belongs to the date but falls in the hour next to it prints
//             its clock time, with a warning that names its day.
//   Called:   asked_kinds, answer_kind,
//             print_angle, warn.
// warn_others: a warning for each other event of a date (date_events),
// on the clock of its moment: "7/27/2027: the sun also sets at 0:18 on
// 7/27/2027, ending the midnight sun" (a setting with no rising before it
// in the dates searched; "ending the polar night" for such a rising, of
// the sun alone).
//   Given:    err; named, the zone or null; day; told, the words of the
//             start and of the end (EventNames' told); others, count;
//             sun, whether they are the sun's.
void warn_others(FILE *err, const SystemZone *named, const SunDay &day,
    const char *const told[2], const OtherEvent *others, int count, bool sun);

bool print_almanac(FILE *out, FILE *err, const Request &s, const SystemZone *named,
    const SunDay &day, const PrintedEvent &rise, const PrintedEvent &set);

#endif
