// SPDX-License-Identifier: MIT
// The trace.
#include "astro/trace.h"

#include <cstdarg>

// Passes the caller's values to vfprintf on the trace's stream; format must supply any newline.
void write_trace_line(const Trace *trace, const char *format, ...)
{
	if (trace == nullptr)
		return;
	std::va_list values;
	va_start(values, format);
	std::vfprintf(trace->stream, format, values);
	va_end(values);
}
