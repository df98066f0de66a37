// SPDX-License-Identifier: MIT
// A run's early end.  The routines that end a run are many calls deep, and
// their callers hold nothing that needs undoing (no destructor runs in any
// of their frames), so the end returns straight to the guard around the
// run.  That costs nothing at start-up, where the C++ exception runtime
// would set up its pools.
#include "stop.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

static std::jmp_buf *innermost;

// guarded: calls body with context; returns 0 when body returns, and 1
// when the run inside it was stopped by stop_run.  Guards nest.  Frames
// between the guard and stop_run must hold no objects with destructors.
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

// stop_run: given the one line that explains the stop, prints it on
// standard output and ends the run with exit status 1, through the
// innermost guard or, with none, by ending the program.  Output already
// written stays.
void stop_run(const char *message)
{
	std::fputs(message, stdout);
	if (innermost == nullptr)
		std::exit(1);
	std::longjmp(*innermost, 1);
}
