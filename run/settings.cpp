// SPDX-License-Identifier: MIT
// The run settings.
#include "run/settings.h"

const char zone_est[] = "(EST)";
const char zone_edt[] = "(EDT)";
const char zone_blank[] = "   ";

Settings settings;

int zone_minutes()
{
	return settings.tz * 60 + settings.tz_minute;
}

// 60 h / 60 is h exactly: whole-hour zones give the same doubles as the
// hours alone.
double zone_hours()
{
	return (double)zone_minutes() / 60.0;
}
