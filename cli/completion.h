// SPDX-License-Identifier: MIT
// The shells' completion of the command line: scripts for bash, zsh and
// fish, written from the table of options and the catalogue of events,
// so that they name what this dayarc takes and nothing else.
#ifndef DAYARC_CLI_COMPLETION_H
#define DAYARC_CLI_COMPLETION_H

#include <cstdio>

#include "run/request.h"
#include "run/stop.h"

// take_completion: --completion=SHELL, bash, zsh or fish, whose script
// is written in place of a report (put_completion).
//   Returned: null, with the settings' completion and answer; else the
//             reason.
const char *take_completion(Request &settings, const char *value, Reason &why);

// put_completion: a shell's completion script.
//   Given:    out; shell, "bash", "zsh" or "fish" (take_completion's).
//   Returned: on out, the script: every option letter and long option,
//             and the values of those that take a value from a list
//             (--next, --wait and --last the events of event_names,
//             --format the formats, --twilight the twilights and all,
//             --is the parts of the sky and above: and below:,
//             --completion the shells).  bash's defines _dayarc for
//             complete -F; zsh's is the body of _dayarc, as its
//             completion system autoloads it from the fpath; fish's is a
//             list of complete commands.
void put_completion(FILE *out, const char *shell);

#endif
