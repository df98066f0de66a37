// SPDX-License-Identifier: MIT
// The sky for scripts: the next event (--next), the same after waiting
// for it (--wait), the sky at a moment (--now) and whether it is in a
// part (--is), each from the search of moments (astro/search.h) and
// each moment on its zone's own clock.
#ifndef DAYARC_FRONT_SKY_H
#define DAYARC_FRONT_SKY_H

#include <cstdio>
#include <ctime>

#include "run/request.h"
#include "run/stop.h"

// SleepUntil: sleeps until the wall clock (CLOCK_REALTIME) reads a
// moment, or returns at once where it is past.
//   Given:    when, the moment, seconds and nanoseconds of the Unix epoch.
//   Returned: 0 once the moment has come; else an errno value.
typedef int (*SleepUntil)(const struct timespec &when);

// The status of --is where the sky is not in the part asked: 0 is yes,
// 1 a fault.
inline constexpr int sky_status_no = 2;

// The farthest moment a wait is taken for, days ahead: a year of 366.
inline constexpr double most_wait_days = 366;

// sky_run: the answer to the run's question of the sky.
//   Given:    s, the settings, with sky not sky_none (settle_sky has
//             judged them); now, the system clock's reading; sleep_until,
//             how --wait sleeps, or null where the run may not sleep;
//             out, the stream the answer goes to.
//   Returned: the exit status: 0 with the answer written (for --is, the
//             sky is in the part: nothing is written); sky_status_no for
//             --is where it is not.  -1, with stop's end (status 1, its
//             line "dayarc: --wait=EVENT: REASON"), where --next, --wait
//             or --last finds no such event within a year (the search
//             spans 367 days), or one at an altitude the sun never reaches
//             at the latitude, or one whose date lies beyond the dates
//             served (after 12/31/3000, or for --last before 1/1/1584), or
//             --wait's moment lies more than most_wait_days ahead, or the
//             run may not sleep, or the sleep fails.
//   Notes:    the moment counted from is now, or that of -d and -t on the
//             zone's clock (a time the clock skipped, the moment at
//             which the clock before the change would have shown it; one
//             it showed twice, the first).  --next's moment
//             is the first of the event at or after that moment less the
//             offset, so that the event plus the offset lies at or after
//             it; --last's the last before it.  golden-hour and blue-hour
//             are the first (or last) of the interval's two starts.  The
//             bounds (not_before, not_after) move a moment outside them
//             on its date to the bound (in a skipped hour the first
//             moment after it, in a repeated one its first), and one so
//             moved into the past to the next date's event.  Text gives
//             the clock to the nearest minute, csv and json to the second
//             (truncated), with the moment in ISO 8601 and seconds of the
//             epoch and the place.  A date the report refuses (beyond
//             1584 to 3000, or of 1583) is -1 with the report's end
//             (refuse_date).
int sky_run(const Request &s, time_t now, SleepUntil sleep_until, FILE *out, Stop &stop);

#endif
