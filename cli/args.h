// SPDX-License-Identifier: MIT
// The command line.
#ifndef DAYARC_CLI_ARGS_H
#define DAYARC_CLI_ARGS_H

#include <cstdio>

#include "run/request.h"
#include "run/stop.h"

// parse_args: the options of the command line, left to right.
//   Given:    argc and argv, as main receives them; argv[0] is the
//             program's name and argv[argc] a null pointer.
//   Returned: the settings that the options name, overriding the clock's
//             and the built-in ones; a later option overrides an earlier.
//             A date outside its calendar ranges, or a clock time whose
//             minutes or seconds pass their ranges, is then carried, with
//             a warning (carry_date, warn_carried_clock).
//             Warnings go to err.  The walk ends at the help (-h,
//             --help) or the version (--version), when it reaches one of
//             them first, with s.reading.answer set to its text.
//   Returned: true; false at the first fault, with stop's reason that
//             names the word and what is wrong with it.
//   Notes:    option letters follow one '-', long options "--" (their
//             values after '=' or as the next word); "--" alone ends the
//             options, and a word after it is a fault, as are a '-' alone
//             and a long option that no row of the table of long options
//             names (the reason names the nearest).
//   Called:   read_degrees, read_zone, read_date_word, read_clock_word,
//             carry_date, warn_carried_clock, refuse_option.
bool parse_args(Request &s, int argc, char **argv, FILE *err, Stop &stop);

// The option letters, each with whether it takes a value: "a:d:o:t:z:phv"
// as getopt writes them.
extern const char option_letters[];

// long_option_names: every long option of the table, in its order.
//   Given:    each, called with context for each option's name (without
//             "--") and whether it takes a value.
void long_option_names(void (*each)(const char *name, bool takes_value, void *context),
    void *context);

#endif
