// SPDX-License-Identifier: MIT
// The system clock's part of the settings.
#ifndef DAYARC_FRONT_CLOCK_H
#define DAYARC_FRONT_CLOCK_H

#include <ctime>

// fill_from_clock: the present local date and clock time.
//   Given:    now, the system clock's reading.
//   Returned: month, day, year, hour, minute and second of the settings,
//             from the local time of now (TZ decides it); while that local
//             time is daylight-saving time, tz one hour east (4) and the
//             label "(EDT)".  That state stays in force for any date the
//             command line asks for, unless -z replaces it.
//   Notes:    where the C library cannot break now down, the fields keep
//             their zero defaults, and the run ends as a date before 1583.
void fill_from_clock(time_t now);

#endif
