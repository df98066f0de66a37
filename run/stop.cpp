// SPDX-License-Identifier: MIT
// A run's early end.  The routines that end a run are many calls deep, and
// their callers hold nothing that needs undoing, so the end returns
// straight to the guard around the run.  That costs nothing at start-up,
// where the C++ exception runtime would set up its pools.
#include "run/stop.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

static std::jmp_buf *innermost;

int guarded(void (*body)(void *), void *context)
{
	std::jmp_buf here;
	std::jmp_buf *outer = innermost;
	int status = 0;

	innermost = &here;
	if (setjmp(here) == 0)
		body(context);
	else
		status = 1;
	innermost = outer;
	return status;
}

void stop_run(const char *message)
{
	std::fputs(message, stdout);
	if (innermost == nullptr)
		std::exit(1);
	std::longjmp(*innermost, 1);
}

void put_visible(const char *text)
{
	for (const unsigned char *p = (const unsigned char *)text; *p != '\0'; p++) {
		if (*p < 0x20 || *p == 0x7f)
			std::fprintf(stderr, "\\%03o", *p);
		else
			std::fputc(*p, stderr);
	}
}

void say_why(const char *text)
{
	std::fputs("dayarc: ", stderr);
	put_visible(text);
	std::fputc('\n', stderr);
}

void warn(const char *text)
{
	std::fputs("dayarc: warning: ", stderr);
	put_visible(text);
	std::fputc('\n', stderr);
}
