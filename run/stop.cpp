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

// utf8_length: the length of the well-formed UTF-8 sequence that begins at
// p (no overlong form, no surrogate, nothing past U+10FFFF), or 0 when the
// bytes there are not one.  A NUL ends the reading: it is no continuation.
static int utf8_length(const unsigned char *p)
{
	int length;
	unsigned char low = 0x80, high = 0xbf;	/* the second byte's range */
	if (p[0] < 0x80)
		return 1;
	if (p[0] >= 0xc2 && p[0] <= 0xdf)
		length = 2;
	else if (p[0] >= 0xe0 && p[0] <= 0xef)
		length = 3;
	else if (p[0] >= 0xf0 && p[0] <= 0xf4)
		length = 4;
	else
		return 0;
	if (p[0] == 0xe0)
		low = 0xa0;
	else if (p[0] == 0xed)
		high = 0x9f;
	else if (p[0] == 0xf0)
		low = 0x90;
	else if (p[0] == 0xf4)
		high = 0x8f;
	if (p[1] < low || p[1] > high)
		return 0;
	for (int i = 2; i < length; i++)
		if ((p[i] & 0xc0) != 0x80)
			return 0;
	return length;
}

// code_point: the character of a well-formed sequence of length bytes.
static unsigned long code_point(const unsigned char *p, int length)
{
	static const unsigned char lead_bits[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
	unsigned long c = p[0] & lead_bits[length];
	for (int i = 1; i < length; i++)
		c = (c << 6) | (p[i] & 0x3f);
	return c;
}

// acts_on_terminal: the characters a terminal acts on instead of showing:
// the C0 controls and DEL, the C1 controls, and the bidirectional
// embeddings, overrides and isolates, which reorder the rest of the line.
static bool acts_on_terminal(unsigned long c)
{
	return c < 0x20 || (c >= 0x7f && c <= 0x9f) ||
	    (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

void put_visible(const char *text)
{
	const unsigned char *p = (const unsigned char *)text;
	while (*p != '\0') {
		int length = utf8_length(p);
		bool shown = length > 0 && !acts_on_terminal(code_point(p, length));
		int bytes = length > 0 ? length : 1;
		for (int i = 0; i < bytes; i++, p++) {
			if (shown)
				std::fputc(*p, stderr);
			else
				std::fprintf(stderr, "\\%03o", *p);
		}
	}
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
