// SPDX-License-Identifier: MIT
// Text on the error stream as a terminal shows it harmlessly: what the
// user typed is named in reason lines, and a control character in it must
// neither act on the terminal nor split the line.
#include "run/escape.h"

#include <cstdio>

int utf8_length(const unsigned char *p)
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
unsigned long code_point(const unsigned char *p, int length)
{
	static const unsigned char lead_bits[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
	unsigned long c = p[0] & lead_bits[length];
	for (int i = 1; i < length; i++)
		c = (c << 6) | (p[i] & 0x3f);
	return c;
}

// The characters of Unicode's format class (Cf, as of Unicode 15), first
// and last of each run: the soft hyphen, the Arabic, Syriac and Mongolian
// marks, the zero-width characters, the bidirectional marks, embeddings,
// overrides and isolates, the invisible operators, the byte order mark,
// the interlinear annotations, the Kaithi, Egyptian, shorthand and
// musical format controls, and the tag characters.  A terminal draws
// them invisibly or lets them reorder the rest of the line.
static const unsigned long format_class[][2] = {
	{0x00ad, 0x00ad}, {0x0600, 0x0605}, {0x061c, 0x061c}, {0x06dd, 0x06dd},
	{0x070f, 0x070f}, {0x0890, 0x0891}, {0x08e2, 0x08e2}, {0x180e, 0x180e},
	{0x200b, 0x200f}, {0x202a, 0x202e}, {0x2060, 0x2064}, {0x2066, 0x206f},
	{0xfeff, 0xfeff}, {0xfff9, 0xfffb}, {0x110bd, 0x110bd}, {0x110cd, 0x110cd},
	{0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a},
	{0xe0001, 0xe0001}, {0xe0020, 0xe007f},
};
static const unsigned long line_separator = 0x2028, paragraph_separator = 0x2029;

// acts_on_terminal: the characters a terminal acts on, or draws as
// nothing, instead of showing: the C0 controls and DEL, the C1 controls,
// the line and paragraph separators, which end a line for some viewers,
// and the format class.
static bool acts_on_terminal(unsigned long c)
{
	if (c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == line_separator ||
	    c == paragraph_separator)
		return true;
	for (const auto &run : format_class)
		if (c >= run[0] && c <= run[1])
			return true;
	return false;
}

void put_visible(FILE *stream, const char *text)
{
	const unsigned char *p = (const unsigned char *)text;
	while (*p != '\0') {
		int length = utf8_length(p);
		bool shown = length > 0 && !acts_on_terminal(code_point(p, length));
		int bytes = length > 0 ? length : 1;
		for (int i = 0; i < bytes; i++, p++) {
			if (shown)
				std::fputc(*p, stream);
			else
				std::fprintf(stream, "\\%03o", *p);
		}
	}
}


bool shows_as_written(unsigned long c)
{
	return !acts_on_terminal(c);
}
