// SPDX-License-Identifier: MIT
// Whole numbers in decimal, read within bounds, as every reader of the
// command line, the environment and the zone files reads them.
#ifndef DAYARC_RUN_WHOLE_NUMBER_H
#define DAYARC_RUN_WHOLE_NUMBER_H

// read_whole: the whole number that the text from first to last writes,
// if it lies from lowest to highest, in the manner of the BSDs' strtonum:
// the caller picks the digits out of its own text and keeps its own
// words for the faults.
//   Given:    first and last, the text (last past its end; no NUL needed);
//             lowest and highest, the bounds, each allowed.
//   Returned: null, with value the number; else the reason, value
//             untouched: "not a number" where the text is not an optional
//             '+' or '-' followed by one or more decimal digits and nothing
//             else (no blank is passed over, an empty text is none),
//             "too small" or "too large" where the number lies below
//             lowest or above highest, however many digits it has (they
//             saturate past any 64-bit value, so none overflows).
//             Leading zeros count for nothing; "-0" is 0.
const char *read_whole(const char *first, const char *last, long long lowest,
    long long highest, long long &value);

#endif
