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

// The method serves while it is within these of the careful answer:
// minutes of its printed clock time, and degrees of azimuth.
static const double clock_tolerance = 5.0;
static const double azimuth_tolerance = 1.0;
static const double minutes_per_day = 1440.0;

// round_distance: the distance of two readings on a circle of the period.
static double round_distance(double a, double b, double period)
{
	double d = std::fmod(std::fabs(a - b), period);
	return d < period - d ? d : period - d;
}

// printed: a value as it prints, whole units and minutes.
static double printed(double value)
{
	int whole, minutes;
	split_minutes(value, whole, minutes);
	return whole + minutes / 60.0;
}

void print_event(const char *format, const char *event, int answered,
    double lst, double az, double jd, double careful, double careful_az)
{
	int16_t hour = 0, minute = 0;
	int careful_time = 1, careful_azimuth = 1;
	if (answered) {
		lst_to_clock(lst, jd, hour, minute);
		double minutes = hour * 60.0 + minute;
		careful_time = round_distance(minutes, careful * 60.0,
		    minutes_per_day) > clock_tolerance;
		careful_azimuth = round_distance(az, careful_az, 360.0) >
		    azimuth_tolerance;
	} else {
		// The year's own refusal, which lst_to_clock makes for the
		// method's times: no date of 1583 has a report either way.
		julian_date(1, 0, settings.year);
	}
	careful_azimuth = careful_azimuth && settings.show_position;
	if (settings.verbose && careful_time && answered)
		std::printf("%s corrected from %f to %f \n", event,
		    hour + minute / 60.0, printed(careful));
	else if (settings.verbose && careful_time)
		std::printf("%s taken as %f \n", event, printed(careful));
	if (settings.verbose && careful_azimuth && answered)
		std::printf("%s azimuth corrected from %f to %f \n", event,
		    printed(az), printed(careful_az));
	else if (settings.verbose && careful_azimuth)
		std::printf("%s azimuth taken as %f \n", event, printed(careful_az));

	if (careful_time) {
		int h, m;
		split_minutes(careful, h, m);
		hour = (int16_t)h;
		minute = (int16_t)m;
	}
	std::printf(format, hour, minute);
	if (settings.show_position)
		print_angle("Azimuth: %3d %02d'\n", careful_azimuth ? careful_az : az);
}

void print_angle(const char *format, double value)
{
	int whole, minutes;
	split_minutes(value, whole, minutes);
	std::printf(format, (int16_t)whole, (int16_t)minutes);
}
