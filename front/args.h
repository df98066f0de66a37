// SPDX-License-Identifier: MIT
// The command line.
#ifndef DAYARC_FRONT_ARGS_H
#define DAYARC_FRONT_ARGS_H

// parse_args: the options of the command line, left to right.
//   Given:    argc and argv, as main receives them; argv[0] is the
//             program's name and argv[argc] a null pointer.
//   Returned: the settings that the options name, overriding the clock's
//             and the built-in ones; a later option overrides an earlier.
//             A date or clock time outside its calendar ranges is then
//             carried, with a warning (carry_date, carry_time).
//   Ends the run through usage at the first fault, after one line on the
//   error stream that names the word and what is wrong with it; with the
//   help (-h, --help) or the version (--version) on standard output and
//   status 0 when the walk reaches one of them first.
//   Called:   read_degrees, carry_date, carry_time, finish_run, usage.
void parse_args(int argc, char **argv);

// usage: ends the run with the usage line on standard output.
//   Ends the run with status 1.
//   Called:   stop_run.
[[noreturn]] void usage();

#endif
