// SPDX-License-Identifier: MIT
// The edits between two words: how near a word written is to one meant.
#ifndef DAYARC_RUN_EDITS_H
#define DAYARC_RUN_EDITS_H

#include <cstddef>

// The most letters of a word that the edits are counted for.
inline constexpr size_t edit_letters_max = 64;

// edit_distance: the edits (a letter added, left out or changed) that
// turn the first n bytes of a into the first m bytes of b (Levenshtein's
// distance), each cut at edit_letters_max.
//   Given:    a, n; b, m; any_case, whether an ASCII letter matches its
//             other case.
//   Returned: 0 to the longer length.
size_t edit_distance(const char *a, size_t n, const char *b, size_t m, bool any_case);

#endif
