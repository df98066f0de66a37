// SPDX-License-Identifier: MIT
// The one step that fills the run's settings.
#ifndef DAYARC_CLI_READ_SETTINGS_H
#define DAYARC_CLI_READ_SETTINGS_H

#include <ctime>

#include "run/settings.h"

// read_settings: the run's settings, filled in one step.
//   Given:    argc and argv, as main receives them; now, the system
//             clock's reading.
//   Returned: the record, from the built-in defaults, then the command
//             line (parse_args), then the present moment and the zone's
//             offset for the date (fill_from_clock).  Nothing writes it
//             after this step.
//   Ends the run through usage at a fault of the command line, or with
//   the help or the version (parse_args); through usage for a named zone
//   whose offset is no zone's (fill_from_clock).
const Settings &read_settings(int argc, char **argv, time_t now);

#endif
