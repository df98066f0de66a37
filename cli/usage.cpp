// SPDX-License-Identifier: MIT
// The usage line.
#include "cli/usage.h"

// Turns a command-line fault into a stop carrying this usage text, and returns the stop helper's
// result straight to the caller.
const char usage_line[] =
    "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n";

bool usage(Stop &stop, const char *why)
{
	return stop_with(stop, why, usage_line);
}

bool refuse_option(Stop &stop, const char *option, const char *word, const char *reason)
{
	return stop_with_word(stop, option, word, reason, usage_line);
}
