// SPDX-License-Identifier: MIT
// The one step that fills the run's settings.
#ifndef DAYARC_CLI_READ_SETTINGS_H
#define DAYARC_CLI_READ_SETTINGS_H

#include <cstdio>
#include <ctime>

#include "run/request.h"
#include "run/stop.h"

// read_settings: the run's settings, filled in one step.
//   Given:    settings, the built-in defaults (a Request as made);
//             argc and argv, as main receives them; now, the system
//             clock's reading; out, the stream of --list-places' and
//             --list-events' lists;
//             err, the error stream, for warnings.
//   Returned: true, with settings from the command line (parse_args),
//             then the place of --place (settle_place), the present
//             moment and the zone's offset for the date (fill_from_clock),
//             the range and the format settled.
//             Nothing writes them after this step.  False, with stop's
//             reason, at a fault of the command line, or for a named zone
//             whose offset is no zone's; false too, with stop's whole
//             answer (status 0), for the help, the version, the list
//             of --list-places or that of --list-events.
//   Notes:    settings must stay where it is for the run: the words of
//             a place it took live in it, and lat_word, lon_word and
//             zone_name point at them.
bool read_settings(Request &settings, int argc, char **argv, time_t now, FILE *out,
    FILE *err, Stop &stop);

#endif
