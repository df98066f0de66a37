// SPDX-License-Identifier: MIT
// The run settings and their filling from the system clock.
#include "settings.h"

#include <ctime>

const char zone_est[] = "(EST)";
const char zone_edt[] = "(EDT)";
const char zone_blank[] = "   ";

Settings settings;

// fill_from_clock: given the system clock's reading now, takes the
// present local date and clock time from it.  While the clock reports daylight-saving time the default
// zone moves one hour east and is labelled "(EDT)"; that state stays in
// force for any date the command line asks for, unless -z replaces it.
void fill_from_clock(time_t now)
{
	const struct tm *local = localtime(&now);
	if (local == nullptr)
		return;
	settings.hour = (int16_t)local->tm_hour;
	settings.minute = (int16_t)local->tm_min;
	settings.second = (int16_t)local->tm_sec;
	settings.year = (int16_t)(local->tm_year + 1900);
	settings.month = (int16_t)(local->tm_mon + 1);
	settings.day = (int16_t)local->tm_mday;
	if (local->tm_isdst != 0) {
		settings.tz--;
		settings.zone_label = zone_edt;
	}
}
