// SPDX-License-Identifier: MIT
// Whole numbers as the command line writes them.
#ifndef DAYARC_CLI_NUMBER_H
#define DAYARC_CLI_NUMBER_H

// read_int16: a whole number as "%d" reads it: blanks, an optional sign,
// then decimal digits.
//   Given:    p, the text; form, the reason of a text that holds no
//             digits where the number should be.
//   Returned: null, with p past the last digit, value the number and
//             negative whether it was written with '-' (so that "-0" can
//             carry its sign to what follows it); else the reason of the
//             fault: form, or "a number outside -32768 to 32767", however
//             many digits it has (they saturate past the range).
const char *read_int16(const char *&p, const char *form, long &value,
    bool &negative);

#endif
