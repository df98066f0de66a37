// SPDX-License-Identifier: MIT
// Whole numbers as the command line writes them.
#include "cli/number.h"

#include <cctype>

#include "run/whole_number.h"

// The range of the 16-bit fields that take whole numbers.
static const long field_max = 32767, field_min = -32768;

const char *read_int16(const char *&p, const char *form, long &value,
    bool &negative)
{
	while (std::isspace((unsigned char)*p))
		p++;
	negative = *p == '-';
	const char *first = p;
	if (*p == '-' || *p == '+')
		p++;
	if (!std::isdigit((unsigned char)*p))
		return form;
	while (std::isdigit((unsigned char)*p))
		p++;
	long long number;
	if (read_whole(first, p, field_min, field_max, number) != nullptr)
		return "a number outside -32768 to 32767";
	value = (long)number;
	return nullptr;
}
