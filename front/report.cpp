// SPDX-License-Identifier: MIT
// The printed report.  Every printed time and angle is whole units and
// minutes, 16-bit integers each.
#include "front/report.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "astro/calendar.h"
#include "astro/degrees.h"
#include "run/stop.h"

static const double hours_per_day = 24.0;
static const double minutes_per_hour = 60.0;
static const double minutes_per_day = 1440.0;

void trace_settings(const Settings &s, const Trace *trace)
{
	char zone[16];
	if (s.tz_minute == 0)
		std::snprintf(zone, sizeof zone, "%d", s.tz);
	else
		std::snprintf(zone, sizeof zone, "%s%d:%02d", s.tz_minute < 0 ? "-" : "",
		    std::abs(s.tz), std::abs(s.tz_minute));
	trace_line(trace, "Date: %d/%d/%d,  Time: %d:%d:%d, Tz: %s, Lat: %f, Lon: %f \n",
	    s.month, s.day, s.year, s.hour, s.minute, s.second, zone, s.lat, s.lon);
}

void print_event(const char *format, const PrintedEvent &e, bool with_azimuth)
{
	std::printf(format, e.hour, e.minute);
	if (with_azimuth)
		print_angle("Azimuth: %3d %02d'\n", e.az);
}

void warn_across_midnight(const SunDay &day, SunEvent which, const PrintedEvent &e)
{
	// The printed minute stands for the careful moment nearest it, the
	// method's as well: its day is that moment's.
	const Crossing &c = which == sunrise ? day.careful.rise : day.careful.set;
	double careful = (c.clock + hours_per_day * c.day_offset) * minutes_per_hour;
	double printed = e.hour * minutes_per_hour + e.minute;
	double nearest = printed + minutes_per_day *
	    std::floor((careful - printed) / minutes_per_day + 0.5);
	int day_offset = (int)std::floor(nearest / minutes_per_day);
	if (day_offset == 0)
		return;
	int32_t month, dd, year;
	calendar_date(day.jd + day_offset, month, dd, year);
	char text[128];
	std::snprintf(text, sizeof text, "%d/%d/%d: the sun %s at %d:%02d on %d/%d/%d, %s",
	    day.date.month, day.date.day, day.date.year, which == sunrise ? "rises" : "sets",
	    e.hour, e.minute, (int)month, (int)dd, (int)year,
	    day_offset > 0 ? "after midnight" : "before midnight");
	warn(text);
}

void print_angle(const char *format, double value)
{
	int whole, minutes;
	split_minutes(value, whole, minutes);
	std::printf(format, (int16_t)whole, (int16_t)minutes);
}
