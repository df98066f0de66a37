// SPDX-License-Identifier: MIT
// The system clock's part of the settings.
#include "front/clock.h"

#include "run/settings.h"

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
