// SPDX-License-Identifier: MIT
// Text on the error stream as a terminal shows it harmlessly.
#ifndef DAYARC_RUN_ESCAPE_H
#define DAYARC_RUN_ESCAPE_H

#include <cstdio>

// put_visible: writes text on a stream (the error stream) as a terminal shows it
// harmlessly, so that a line of the error stream stays one line and reads
// as written.  Well-formed, printable UTF-8 passes as it is; every byte of
// anything else becomes a backslash and three octal digits: bytes that
// are not well-formed UTF-8 (a lone 0xC3, an overlong form, a surrogate),
// the C0 controls and DEL, the C1 controls U+0080 to U+009F, the line and
// paragraph separators U+2028 and U+2029, and every character of Unicode's
// format class Cf (as of Unicode 15): the bidirectional marks and controls
// (U+200E, U+200F, U+061C, U+202A to U+202E, U+2066 to U+2069), the
// zero-width characters (U+200B to U+200D, U+2060 to U+2064, U+FEFF), the
// soft hyphen U+00AD, the tag characters U+E0001 and U+E0020 to U+E007F,
// and the rest of the class.
void put_visible(FILE *stream, const char *text);

// utf8_length: the length of the well-formed UTF-8 sequence that begins at
// p (no overlong form, no surrogate, nothing past U+10FFFF), or 0 when the
// bytes there are not one.  A NUL ends the reading: it is no continuation.
//   Given:    p, bytes ending in a NUL.
//   Returned: 1 to 4, or 0.
int utf8_length(const unsigned char *p);

// code_point: the character of a well-formed sequence of length bytes
// (utf8_length's).
unsigned long code_point(const unsigned char *p, int length);

// shows_as_written: whether put_visible writes the character as it is:
// false for the controls, the separators and the format class above.
bool shows_as_written(unsigned long c);

#endif
