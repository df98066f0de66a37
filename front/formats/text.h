// SPDX-License-Identifier: MIT
// A writer's text: gathered in a room of its own and handed to the stream
// in blocks, with the whole numbers written by hand.  A year of rows
// writes some hundred thousand strings and numbers; the stream's calls,
// each taking its lock, and printf's reading of its format cost more than
// the bytes.
#ifndef DAYARC_FRONT_FORMATS_TEXT_H
#define DAYARC_FRONT_FORMATS_TEXT_H

#include <cstddef>
#include <cstdio>
#include <cstring>

// Text: the room and the stream it goes to.
//   out    the stream.
//   n      the bytes held in room.
struct Text {
	FILE *out;
	size_t n;
	char room[8192];
};

// The most bytes a writer puts into the room at once by hand, after
// text_room.
inline constexpr size_t text_step = 8;

// text_open: an empty text for a stream.
void text_open(Text &t, FILE *out);

// text_flush: the bytes held written to the stream, and the room emptied.
void text_flush(Text &t);

// text_room: room for text_step bytes more, the bytes held written first
// where they would not fit.
inline void text_room(Text &t)
{
	if (t.n + text_step > sizeof t.room)
		text_flush(t);
}

// text_char: one byte.
inline void text_char(Text &t, char c)
{
	text_room(t);
	t.room[t.n++] = c;
}

// text_bytes: bytes as they are, copied in a block; a block larger than
// the room goes to the stream at once.
inline void text_bytes(Text &t, const char *bytes, size_t n)
{
	if (t.n + n > sizeof t.room) {
		text_flush(t);
		if (n > sizeof t.room) {
			std::fwrite(bytes, 1, n, t.out);
			return;
		}
	}
	// Most pieces are a few bytes: a call of memcpy costs more.
	char *to = t.room + t.n;
	if (n <= 16)
		for (size_t i = 0; i < n; i++)
			to[i] = bytes[i];
	else
		std::memcpy(to, bytes, n);
	t.n += n;
}

// text_add: a string, up to its NUL.
inline void text_add(Text &t, const char *s)
{
	text_bytes(t, s, std::strlen(s));
}

// digits_text: a whole number as "%0*ld" writes it, at least width
// digits, zeros before them, and a '-' before a negative one.
//   Given:    value; width, 0 to 20; out, room for 22 bytes.
//   Returned: the bytes written, without the NUL that ends them.
size_t digits_text(long value, int width, char out[22]);

// text_whole: a whole number as "%ld" writes it.
void text_whole(Text &t, long value);

// text_digits: a whole number as "%0*ld" writes it (digits_text).
void text_digits(Text &t, long value, int width);

#endif
