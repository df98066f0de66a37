// SPDX-License-Identifier: MIT
// A writer's text in blocks.
#include "front/formats/text.h"

void text_open(Text &t, FILE *out)
{
	t.out = out;
	t.n = 0;
}

void text_flush(Text &t)
{
	if (t.n > 0)
		std::fwrite(t.room, 1, t.n, t.out);
	t.n = 0;
}

size_t digits_text(long value, int width, char out[22])
{
	// Most are the two digits of a month, a day, an hour or a minute.
	if (value >= 10 && value < 100 && width <= 2) {
		out[0] = (char)('0' + value / 10);
		out[1] = (char)('0' + value % 10);
		out[2] = '\0';
		return 2;
	}
	char digits[20];
	int n = 0;
	unsigned long magnitude = value < 0 ? 0UL - (unsigned long)value : (unsigned long)value;
	do {
		digits[n++] = (char)('0' + magnitude % 10);
		magnitude /= 10;
	} while (magnitude > 0);
	size_t k = 0;
	if (value < 0)
		out[k++] = '-';
	// The '-' counts toward the width, as printf counts it.
	for (int pad = width - n - (int)k; pad > 0; pad--)
		out[k++] = '0';
	while (n > 0)
		out[k++] = digits[--n];
	out[k] = '\0';
	return k;
}

void text_whole(Text &t, long value)
{
	text_digits(t, value, 0);
}

void text_digits(Text &t, long value, int width)
{
	char digits[22];
	text_bytes(t, digits, digits_text(value, width, digits));
}
