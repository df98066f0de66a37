// SPDX-License-Identifier: MIT
// Rising and setting, and the clock time of a sidereal time.
#include "method/riseset.h"

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/degrees.h"
#include "method/minutes.h"

double horizon_hour_angle(double lat, double decl)
{
	// Where the azimuth ratio of rise_set lies within rounding of -1 or 1
	// the product may leave the domain of the arccosine by a last place.
	double cos_h = -tand(lat) * tand(decl);
	if (cos_h < -1)
		cos_h = -1;
	else if (cos_h > 1)
		cos_h = 1;
	return acosd(cos_h);
}

RiseSet rise_set(double lat, Equatorial body, const Trace *trace)
{
	RiseSet r = {};
	double q = sind(body.decl) / cosd(lat);
	// A latitude so large that its radians overflow gives no ratio at all.
	if (!(q >= -1 && q <= 1))
		return r;

	r.found = true;
	r.az_rise = acosd(q);
	r.az_set = 360 - r.az_rise;

	double h = horizon_hour_angle(lat, body.decl) / degrees_per_hour;	/* hours */

	r.lst_rise = (24 + body.ra) - h;
	if (r.lst_rise > 24)
		r.lst_rise = r.lst_rise - 24;
	r.lst_set = body.ra + h;
	if (r.lst_set > 24)
		r.lst_set = r.lst_set - 24;

	trace_line(trace, "For ra, decl. of %f, %f: \n", body.ra, body.decl);
	trace_line(trace, "lstr = %f, lsts = %f, \n", r.lst_rise, r.lst_set);
	trace_line(trace, "ar =   %f, as =   %f \n", r.az_rise, r.az_set);
	return r;
}

// The older sidereal time at 0h UT: the epoch 1900 January 0.5, and the
// polynomial of its value at January 0.0 of a year, hours, in centuries
// from the epoch (constant, rate, square); the sidereal hours it gains on
// 0h UT in a day.
static const double epoch_1900 = 2415020.0;
static const double sidereal_1900_0h = 6.6460656;
static const double sidereal_1900_rate = 2400.05126;
static const double sidereal_1900_t2 = 0.0000258;
static const double sidereal_gain_per_day = 0.0657098;

ClockReading lst_to_clock(double lst, Date date, const Observer &observer,
    const Trace *trace)
{
	static const double sidereal_day = solar_per_sidereal * hours_per_day; /* solar hours */

	double g = observer.lon / degrees_per_hour + lst;	/* Greenwich sidereal time */
	if (g > 24)
		g = g - 24;

	double j0 = julian_date(Date{1, 0, date.year}, trace);
	double n = calendar_jd(date) - j0;	/* day of the year */
	double t = (j0 - epoch_1900) / days_per_century;
	double r = (sidereal_1900_rate * t + sidereal_1900_0h) + sidereal_1900_t2 * t * t;
	double b = 24 - (r - (double)(24 * (date.year - 1900)));

	double t0 = sidereal_gain_per_day * n - b;	/* sidereal time at 0h UT */
	if (t0 < 0)
		t0 = t0 + 24;
	// Sidereal hours since 0h UT, for a longitude east or west.
	double u = range24(g - t0);

	// The zone moves the reading by at most 32768 hours, so the passes
	// are bounded.
	double c = solar_per_sidereal * u - zone_hours(observer);
	while (c < 0)
		c = c + sidereal_day;
	while (c >= 24)
		c = c - sidereal_day;

	int h, m;
	split_minutes(c, h, m);
	return ClockReading{(int16_t)h, (int16_t)m};
}
