// SPDX-License-Identifier: MIT
// Whether a zone's name can be written as a name.
#include "cli/zone_name.h"

#include "run/escape.h"

static const unsigned char delete_byte = 0x7f;

// has_control: whether text holds a C0 control or DEL.
static bool has_control(const unsigned char *p)
{
	for (; *p != '\0'; p++)
		if (*p < 0x20 || *p == delete_byte)
			return true;
	return false;
}

const char *zone_name_fault(const char *name)
{
	if (has_control((const unsigned char *)name))
		return "a control character (a line end, a tab) in a zone name, which no "
		    "format can write";
	return nullptr;
}

const char *calendar_name_fault(const char *name)
{
	const unsigned char *p = (const unsigned char *)name;
	if (has_control(p))
		return zone_name_fault(name);
	for (; *p != '\0'; p++) {
		int length = utf8_length(p);
		if (length == 0)
			return "not UTF-8, which an iCalendar TZID must be; --format=json "
			    "writes its bytes as escapes";
		if (*p == '"')
			return "a double quote in a zone name, which an iCalendar TZID cannot hold";
		p += length - 1;
	}
	return nullptr;
}
