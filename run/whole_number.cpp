// SPDX-License-Identifier: MIT
// Whole numbers in decimal, read within bounds.
#include "run/whole_number.h"

#include <climits>

const char *read_whole(const char *first, const char *last, long long lowest,
    long long highest, long long &value)
{
	const char *p = first;
	bool negative = p < last && *p == '-';
	if (p < last && (*p == '-' || *p == '+'))
		p++;
	if (p == last)
		return "not a number";
	// One past the magnitude of the most negative 64-bit value: a number
	// that reaches it is beyond both bounds, whatever digits follow.
	const unsigned long long beyond = (unsigned long long)LLONG_MAX + 2;
	unsigned long long magnitude = 0;
	for (; p < last; p++) {
		if (*p < '0' || *p > '9')
			return "not a number";
		unsigned digit = (unsigned)(*p - '0');
		magnitude = magnitude > (beyond - digit) / 10 ? beyond : magnitude * 10 + digit;
	}
	const unsigned long long most_negative = (unsigned long long)LLONG_MAX + 1;
	if (negative ? magnitude > most_negative : magnitude > (unsigned long long)LLONG_MAX)
		return negative ? "too small" : "too large";
	long long v = !negative ? (long long)magnitude :
	    magnitude == most_negative ? LLONG_MIN : -(long long)magnitude;
	if (v < lowest)
		return "too small";
	if (v > highest)
		return "too large";
	value = v;
	return nullptr;
}
