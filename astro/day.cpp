// SPDX-License-Identifier: MIT
// A date's sunrise and sunset.  The method serves wherever it is within
// the printed minutes' and the azimuths' tolerances of the careful
// answer; each event on its own.
#include "astro/day.h"

#include <cmath>

#include "astro/calendar.h"
#include "astro/degrees.h"

// The method serves while it is within these of the careful answer:
// minutes of its printed clock time, and degrees of azimuth.
static const double clock_tolerance = 5.0;
static const double azimuth_tolerance = 1.0;
static const double minutes_per_day = 1440.0;
static const double degrees_per_turn = 360.0;

SunDay sun_day(Date date, const Observer &observer, const Trace *trace,
    const SunDay *previous, bool azimuths)
{
	SunDay day;
	day.date = date;
	day.observer = observer;
	day.jd = julian_date(date, trace);
	day.sun = sun_places(day.jd, trace);
	day.method = method_events(day.jd, day.sun, observer, trace);
	day.track = sun_track(day.jd, observer, previous != nullptr ? &previous->track : nullptr);
	day.careful = sun_crossings(day.track, day.method, azimuths);
	return day;
}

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

PrintedEvent chosen_event(const SunDay &day, SunEvent which, bool with_azimuth,
    const Trace *trace)
{
	const char *name = which == sunrise ? "sunrise" : "sunset";
	double lst = which == sunrise ? day.method.lst_rise : day.method.lst_set;
	double az = which == sunrise ? day.method.az_rise : day.method.az_set;
	const Crossing &careful = which == sunrise ? day.careful.rise : day.careful.set;
	bool answered = day.method.answered;

	PrintedEvent e = {0, 0, az};
	bool careful_time = true, careful_azimuth = true;
	if (answered) {
		ClockReading reading = lst_to_clock(lst, day.date, day.observer, trace);
		e.hour = reading.hour;
		e.minute = reading.minute;
		double minutes = e.hour * 60.0 + e.minute;
		careful_time = round_distance(minutes, careful.clock * 60.0,
		    minutes_per_day) > clock_tolerance;
		careful_azimuth = round_distance(az, careful.az, degrees_per_turn) >
		    azimuth_tolerance;
	} else {
		// The line that lst_to_clock's reading of the year would give.
		julian_date(Date{1, 0, day.date.year}, trace);
	}
	careful_azimuth = careful_azimuth && with_azimuth;
	if (careful_time && answered)
		trace_line(trace, "%s corrected from %f to %f \n", name,
		    e.hour + e.minute / 60.0, printed(careful.clock));
	else if (careful_time)
		trace_line(trace, "%s taken as %f \n", name, printed(careful.clock));
	if (careful_azimuth && answered)
		trace_line(trace, "%s azimuth corrected from %f to %f \n", name, printed(az),
		    printed(careful.az));
	else if (careful_azimuth)
		trace_line(trace, "%s azimuth taken as %f \n", name, printed(careful.az));

	if (careful_time) {
		int h, m;
		split_minutes(careful.clock, h, m);
		e.hour = (int16_t)h;
		e.minute = (int16_t)m;
	}
	if (careful_azimuth)
		e.az = careful.az;
	return e;
}
