// SPDX-License-Identifier: MIT
// Whole numbers as the command line writes them.
#include "cli/number.h"

#include <cctype>

// The range of the 16-bit fields that take whole numbers.
static const long field_max = 32767, field_min = -32768;

const char *read_int16(const char *&p, const char *form, long &value,
    bool &negative)
{
	while (std::isspace((unsigned char)*p))
		p++;
	negative = *p == '-';
	if (*p == '-' || *p == '+')
		p++;
	if (!std::isdigit((unsigned char)*p))
		return form;
	long magnitude = 0;
	for (; std::isdigit((unsigned char)*p); p++)
		if (magnitude <= field_max + 1)	/* saturates past the range */
			magnitude = magnitude * 10 + (*p - '0');
	value = negative ? -magnitude : magnitude;
	if (value < field_min || value > field_max)
		return "a number outside -32768 to 32767";
	return nullptr;
}
