// SPDX-License-Identifier: MIT
// The run settings.
#include "run/request.h"

#include <cstdio>

const char zone_est[] = "(EST)";
const char zone_edt[] = "(EDT)";
const char zone_blank[] = "   ";

void set_zone_label(Request &s, const char *label)
{
	std::snprintf(s.where.zone_label, sizeof s.where.zone_label, "%s", label);
}

int zone_minutes(const Request &s)
{
	return s.where.tz * 60 + s.where.tz_minute;
}

// 60 h / 60 is h exactly: whole-hour zones give the same doubles as the
// hours alone.
double zone_hours(const Request &s)
{
	return (double)zone_minutes(s) / 60.0;
}
