// SPDX-License-Identifier: MIT
// One whole run of dayarc.
#ifndef DAYARC_FRONT_DAYARC_H
#define DAYARC_FRONT_DAYARC_H

#include <cstdio>
#include <ctime>

#include "front/sky.h"

// dayarc: one run, from the defaults to the last line of the report.
//   Given:    argc and argv, the program's argument count and vector as
//             main receives them; now, the system clock's reading; out
//             and err, the streams of the report and of the reasons and
//             warnings.  The environment is read for TZ, TZDIR and
//             SOURCE_DATE_EPOCH; nothing else of the process is, and
//             nothing of it is changed: a run may be called any number of
//             times in one process.
//   Returned: the exit status: 0 after a complete report or the help or
//             the version, 1 after an early end (a fault on the command
//             line, a date before 1584 or after 3000, a sun that does not
//             both rise and set).  With the almanac's options a sun that
//             does not both rise and set ends no run: the status is then
//             0 where an almanac line gives an answer, else 1.  Warnings
//             on the error stream change neither.
//             With --is, sky_status_no where the sky is not so.
//   Called:   every step of the run, each with its own trace lines.
//   Notes:    sleep_until is how --wait sleeps (main passes the wall
//             clock's); without it a wait is refused.
int dayarc(int argc, char **argv, time_t now, FILE *out, FILE *err,
    SleepUntil sleep_until = nullptr);

#endif
