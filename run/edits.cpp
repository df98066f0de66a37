// SPDX-License-Identifier: MIT
// The edits between two words, two rows of the table at a time.
#include "run/edits.h"

#include <algorithm>
#include <cctype>

size_t edit_distance(const char *a, size_t n, const char *b, size_t m, bool any_case)
{
	n = std::min(n, edit_letters_max);
	m = std::min(m, edit_letters_max);
	size_t rows[2][edit_letters_max + 1];	/* the row before, this row */
	for (size_t j = 0; j <= m; j++)
		rows[0][j] = j;
	for (size_t i = 1; i <= n; i++) {
		const size_t *back = rows[(i - 1) % 2];
		size_t *row = rows[i % 2];
		row[0] = i;
		char x = any_case ? (char)std::tolower((unsigned char)a[i - 1]) : a[i - 1];
		for (size_t j = 1; j <= m; j++) {
			char y = any_case ? (char)std::tolower((unsigned char)b[j - 1]) : b[j - 1];
			row[j] = std::min(std::min(back[j] + 1, row[j - 1] + 1),
			    back[j - 1] + (x == y ? 0 : 1));
		}
	}
	return rows[n % 2][m];
}
