// SPDX-License-Identifier: MIT
// The usage line: the answer to every fault of the command line.
#ifndef DAYARC_CLI_USAGE_H
#define DAYARC_CLI_USAGE_H

#include "run/stop.h"

// The usage line, with its line end.
extern const char usage_line[];

// usage: a fault of the command line whose reason is told whole.
//   Given:    why, the error stream's line (null for none).
//   Returned: false; stop ends the run with status 1, the line, and the
//             usage line on standard output.
bool usage(Stop &stop, const char *why);

// refuse_option: a fault of the command line: "dayarc: OPTION WORD:
// REASON" as one line on the error stream ("dayarc: WORD: REASON" where
// option is null, for a word that is no option's value; an empty word
// shows as ""), each part as a terminal shows it, then the usage line.
//   Given:    option, the option as written ("-z", "--to") or null; word,
//             the value or word at fault; reason, why.
//   Returned: false; stop ends the run with status 1.
bool refuse_option(Stop &stop, const char *option, const char *word, const char *reason);

#endif
