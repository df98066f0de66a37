// SPDX-License-Identifier: MIT
// The trace as the run gives it: on standard output, where printed_by
// captures it.
#ifndef DAYARC_TESTS_STDOUT_TRACE_H
#define DAYARC_TESTS_STDOUT_TRACE_H

#include <cstdio>

#include "astro/trace.h"

inline const Trace *stdout_trace()
{
	static Trace trace;
	trace.stream = stdout;
	return &trace;
}

#endif
