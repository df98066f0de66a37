// SPDX-License-Identifier: MIT
// The printed report.  Every printed time and angle is whole units and
// minutes, 16-bit integers each.
#include "front/report.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "astro/calendar.h"
#include "astro/degrees.h"
#include "method/minutes.h"
#include "run/stop.h"

#include "astro/constants.h"

// Writes single pieces of the printed report: print_event and print_angle to the caller's stream,
// the settings line through trace_line, the other-day notice through warn. An event's azimuth goes
// through print_angle, so it is split into whole units and minutes as other angles are. No state
// is kept between calls.
void trace_settings(const Request &s, const Trace *trace)
{
	char zone[16];
	// The sign comes from tz_minute, since an hour part of 0 cannot carry it: 0 and -30 give
	// "-0:30".
	if (s.where.tz_minute == 0)
		std::snprintf(zone, sizeof zone, "%d", s.where.tz);
	else
		std::snprintf(zone, sizeof zone, "%s%d:%02d", s.where.tz_minute < 0 ? "-" : "",
		    std::abs(s.where.tz), std::abs(s.where.tz_minute));
	trace_line(trace, "Date: %d/%d/%d,  Time: %d:%d:%d, Tz: %s, Lat: %f, Lon: %f \n",
	    s.when.month, s.when.day, s.when.year, s.when.hour, s.when.minute, s.when.second, zone, s.where.lat, s.where.lon);
}

void print_event(FILE *out, const char *format, const PrintedEvent &e, const char *label,
    bool with_azimuth)
{
	std::fprintf(out, format, e.hour, e.minute, label);
	if (with_azimuth)
		print_angle(out, "Azimuth: %3d %02d'\n", e.az);
}

int event_minute(int hour, int minute, int day_offset)
{
	// 23:50 on the day before gives -1440 + 1430 = -10.
	return day_offset * minutes_per_day + hour * minutes_per_hour + minute;
}

void warn_other_day(FILE *err, const SunDay &day, const char *what, int hour, int minute,
    int day_offset)
{
	if (day_offset == 0)
		return;
	// Adding the offset to the Julian date carries over month and year ends: 6/30 plus 1 is 7/1.
	int32_t month, dd, year;
	calendar_date(day.jd + day_offset, month, dd, year);
	char text[128];
	std::snprintf(text, sizeof text, "%d/%d/%d: %s at %d:%02d on %d/%d/%d, %s",
	    day.date.month, day.date.day, day.date.year, what, hour, minute, (int)month,
	    (int)dd, (int)year, day_offset > 0 ? "after midnight" : "before midnight");
	warn(err, text);
}

void print_angle(FILE *out, const char *format, double value)
{
	int whole, minutes;
	split_minutes(value, whole, minutes);
	std::fprintf(out, format, (int16_t)whole, (int16_t)minutes);
}
