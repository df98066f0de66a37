// SPDX-License-Identifier: MIT
// A run of many dates, or of one date in a format other than the text.
#ifndef DAYARC_FRONT_RANGE_H
#define DAYARC_FRONT_RANGE_H

#include <cstdio>
#include <ctime>

#include "astro/trace.h"
#include "run/request.h"
#include "run/stop.h"

// run_range: the rows of the dates from the settings' date on, in the
// format asked for, each written as soon as it is computed.
//   Given:    s, the settings, days of them from the date (0 for the date
//             alone); trace, or null; now, the present moment; out, the
//             stream the document goes to.
//   Returned: true; every date has its row, a date whose sun does not
//             both rise and set among them, with notes that say why.
//             Each row holds what a single run of its date prints: the
//             zone of that date, the printed minutes and angles.
//             False, with stop's end, as refuse_date's where the range
//             leaves 1/1/1584 to 12/31/3000, before any row is written,
//             and as refuse_option's where a named zone has no offset of
//             16-bit hours on a date.
bool run_range(const Request &s, const Trace *trace, time_t now, FILE *out, Stop &stop);

#endif
