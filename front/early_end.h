// SPDX-License-Identifier: MIT
// The run's early ends where the method has no report: a date it does not
// serve, and a sun that does not both rise and set.
#ifndef DAYARC_FRONT_EARLY_END_H
#define DAYARC_FRONT_EARLY_END_H

#include "astro/calendar.h"
#include "method/crossings.h"
#include "astro/observer.h"
#include "run/stop.h"

// refuse_date: ends the run for a date the method does not serve.
//   Given:    date, as the run asked for it (or its January 0, for the
//             year's own test); range, date_too_early or date_too_late.
//   Returned: false, with stop's end: "Can't handle dates before 1583"
//   on standard output, after a line on the error stream that names 1/1/1584 as the first date with a report
//   and, for a year below 1000, says that the year is written in full; or
//   with "Can't handle dates after 3000", after a line that says why.
//   Called:   stop_with.
bool refuse_date(Date date, DateRange range, Stop &stop);

// stop_uncrossed: ends the run where the date lacks a rising or a setting.
//   Given:    c, the careful answer's crossings, one or both missing;
//             date, named in the reason.
//   Returned: false, with stop's end: "The object is circumpolar" on
//   standard output, after one line on the error stream that says why: the sun stays below the horizon all day
//   (polar night), above it (midnight sun), or it rises and does not set
//   after it to the end of the next date, or sets and has not risen since
//   the start of the date before, each with the event's time, "the sun
//   rises at 0:59 and does not set after it on this date or the next"; or
//   its one setting is the sunset of the date before.
//   Called:   stop_with.
bool stop_uncrossed(const Crossings &c, Date date, Stop &stop);

// say_uncrossed: stop_uncrossed's two lines without the end of the run,
// for a run that goes on with the almanac's lines.
//   Given:    c and date, as stop_uncrossed; out and err, the run's
//             streams.
//   Returned: nothing; the reason on err, then "The object is
//             circumpolar" on out.
//   Called:   say_why.
void say_uncrossed(const Crossings &c, Date date, FILE *out, FILE *err);

#endif
