// SPDX-License-Identifier: MIT
// A run's early end.  The routines that end a run are many calls deep, and
// their callers hold nothing that needs undoing, so the end returns
// straight to the guard around the run.  That costs nothing at start-up,
// where the C++ exception runtime would set up its pools.
#include "run/stop.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include "run/escape.h"

static std::jmp_buf *innermost;
// The status of the run that the innermost guard was left with.
static int stop_status;

int guarded(void (*body)(void *), void *context)
{
	std::jmp_buf here;
	std::jmp_buf *outer = innermost;
	int status = 0;

	innermost = &here;
	if (setjmp(here) == 0)
		body(context);
	else
		status = stop_status;
	innermost = outer;
	return status;
}

// leave: ends the run with status after text on standard output.
[[noreturn]] static void leave(const char *text, int status)
{
	std::fputs(text, stdout);
	if (innermost == nullptr)
		std::exit(status);
	stop_status = status;
	std::longjmp(*innermost, 1);
}

void stop_run(const char *message)
{
	leave(message, 1);
}

void finish_run(const char *text)
{
	leave(text, 0);
}

// put_line: one line of the error stream, its head as it is and its text
// through put_visible.
static void put_line(const char *head, const char *text)
{
	std::fputs(head, stderr);
	put_visible(text);
	std::fputc('\n', stderr);
}

void say_why(const char *text)
{
	put_line("dayarc: ", text);
}

void warn(const char *text)
{
	put_line("dayarc: warning: ", text);
}
