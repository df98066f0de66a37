// SPDX-License-Identifier: MIT
// The sun's present position in the sky.
#include "method/position.h"

#include <cstdio>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/horizon.h"

double frac_hours(ClockTime clock, const Trace *trace)
{
	double hours = ((double)clock.hour + (double)clock.minute / minutes_per_hour) +
	    (double)clock.second / seconds_per_hour;
	trace_line(trace, "For time %d:%d:%d frac hours are: %f \n", clock.hour,
	    clock.minute, clock.second, hours);
	return hours;
}

Horizontal present_position(double jd, const SunPlaces &sun, ClockTime clock,
    const Observer &observer, const Trace *trace)
{
	double ra1 = sun.day1.ra, ra2 = sun.day2.ra;
	double ra_mean;
	if (ra1 < ra2)
		ra_mean = (ra1 + ra2) / 2.0;
	else
		ra_mean = (ra1 + hours_per_day + ra2) / 2.0;	/* passed 24 h */
	if (ra_mean > hours_per_day)
		ra_mean = ra_mean - hours_per_day;

	// Universal time as a fraction of the date, then counted from a noon.
	double day_frac = (frac_hours(clock, trace) + zone_hours(observer)) / hours_per_day;
	if (day_frac > 0.5) {
		day_frac = day_frac - 0.5;
		jd = jd + 0.5;
	} else {
		day_frac = day_frac + 0.5;
		jd = jd - 0.5;
	}
	double gst_now = gst(jd, day_frac, trace);
	return horizon_coords(observer, Equatorial{ra_mean, mean_declination(sun)}, gst_now,
	    trace);
}
