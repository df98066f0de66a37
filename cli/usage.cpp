// SPDX-License-Identifier: MIT
// The usage line.
#include "cli/usage.h"

#include <cstdio>

#include "run/escape.h"
#include "run/stop.h"

const char usage_line[] =
    "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n";

void usage()
{
	stop_run(usage_line);
}

void refuse_option(const char *option, const char *word, const char *reason)
{
	std::fputs("dayarc: ", stderr);
	if (option != nullptr) {
		put_visible(option);
		std::fputc(' ', stderr);
	}
	put_visible(word[0] == '\0' ? "\"\"" : word);
	std::fputs(": ", stderr);
	put_visible(reason);
	std::fputc('\n', stderr);
	usage();
}
