// SPDX-License-Identifier: MIT
// The trace: where the method writes its intermediate quantities, one
// line each, as it computes them.
#ifndef DAYARC_ASTRO_TRACE_H
#define DAYARC_ASTRO_TRACE_H

#include <cstdio>

// Trace: the stream that takes the trace lines.  A routine is handed a
// pointer to one, or null where no trace is wanted; the routines that
// search or repeat (the careful answer) are always handed null.
struct Trace {
	std::FILE *stream;
};

// trace_line: one trace line, printf's format and values.
//   Given:    trace, the trace or null (then nothing is written); format
//             and its values, as printf takes them.
//   Notes:    numbers are written with "%f" (six decimals) and "%d"; each
//             routine's own formats are given in its header.
//             Without a trace the values are not even computed: a range
//             of dates calls it some thirty times a date, and passing the
//             values to a call that drops them cost more than the call.
void write_trace_line(const Trace *trace, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
#define trace_line(trace, ...) \
	((trace) != nullptr ? write_trace_line((trace), __VA_ARGS__) : (void)0)

#endif
