// SPDX-License-Identifier: MIT
// The printed report.  Every printed time and angle is whole units and
// minutes, 16-bit integers each.
#include "front/report.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "astro/calendar.h"
#include "astro/degrees.h"
#include "run/settings.h"

// The zone in whole hours, "5", or in hours and minutes with the zone's
// sign, "-5:30", "-0:30".
void trace_settings()
{
	if (!settings.verbose)
		return;
	char zone[16];
	if (settings.tz_minute == 0)
		std::snprintf(zone, sizeof zone, "%d", settings.tz);
	else
		std::snprintf(zone, sizeof zone, "%s%d:%02d", settings.tz_minute < 0 ? "-" : "",
		    std::abs(settings.tz), std::abs(settings.tz_minute));
	std::printf("Date: %d/%d/%d,  Time: %d:%d:%d, Tz: %s, Lat: %f, Lon: %f \n",
	    settings.month, settings.day, settings.year, settings.hour,
	    settings.minute, settings.second, zone, settings.lat, settings.lon);
}

void print_clock(const char *format, double lst, double jd)
{
	int16_t hour, minute;
	lst_to_clock(lst, jd, hour, minute);
	std::printf(format, hour, minute);
}

void print_angle(const char *format, double value)
{
	int whole, minutes;
	split_minutes(value, whole, minutes);
	std::printf(format, (int16_t)whole, (int16_t)minutes);
}
