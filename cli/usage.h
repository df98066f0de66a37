// SPDX-License-Identifier: MIT
// The usage line: the answer to every fault of the command line.
#ifndef DAYARC_CLI_USAGE_H
#define DAYARC_CLI_USAGE_H

// The usage line, with its line end.
extern const char usage_line[];

// usage: ends the run with the usage line on standard output.
//   Ends the run with status 1.
//   Called:   stop_run.
[[noreturn]] void usage();

// refuse_option: a fault of the command line ends the run: "dayarc:
// OPTION WORD: REASON" as one line on the error stream ("dayarc: WORD:
// REASON" where option is null, for a word that is no option's value;
// an empty word shows as ""), each part as a terminal shows it, then the
// usage line.
//   Given:    option, the option as written ("-z", "--to") or null; word,
//             the value or word at fault; reason, why.
//   Called:   put_visible, usage.
[[noreturn]] void refuse_option(const char *option, const char *word, const char *reason);

#endif
