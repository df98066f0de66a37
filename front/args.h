// SPDX-License-Identifier: MIT
// The command line.
#ifndef DAYARC_FRONT_ARGS_H
#define DAYARC_FRONT_ARGS_H

void parse_args(int argc, char **argv);
[[noreturn]] void usage();

#endif
