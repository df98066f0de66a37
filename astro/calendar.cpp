// SPDX-License-Identifier: MIT
// Calendar and sidereal time; each routine is described in calendar.h.
#include "astro/calendar.h"

#include <cmath>
#include <cstdio>

#include "astro/constants.h"
#include "time/days.h"

static const int first_calendar_year = 1583;
// 1 January 1583, 0h UT: no earlier day, however its fields are written
// (a month of -32768, a day of -400), is a date of this calendar here.
static const double first_jd = 2299238.5;
// 31 December 3000, 0h UT: the last date the fixed orbit and the sidereal
// time serve; later they drift more than about 5 minutes from the sky.
static const double last_jd = 2817151.5;

void calendar_date(double jd, int32_t &month, int32_t &day, int32_t &year)
{
	// The Julian day number of 1 January 1970 (its 0h UT + 0.5), day 0 of
	// the day count.
	static const int64_t unix_epoch_day = (int64_t)(unix_epoch_jd + 0.5);
	CivilDate date = civil_from_days((int64_t)std::floor(jd + 0.5) - unix_epoch_day);
	month = date.month;
	day = date.day;
	year = (int32_t)date.year;
}

DateRange date_range(Date date)
{
	int32_t m, y;
	calendar_adjust(date.month, date.year, m, y);
	if (y < first_calendar_year)
		return date_too_early;
	double jd = adjusted_calendar_jd(m, date.day, y);
	if (jd < first_jd)
		return date_too_early;
	if (jd > last_jd)
		return date_too_late;
	return date_in_range;
}

double gst(double jd, double f, const Trace *trace)
{
	static const double sidereal_per_solar = 1.002737909;
	// The IAU 1982 polynomial of the sidereal time at 0h UT, seconds of
	// sidereal time: its constant, the rate beyond 100 days a century
	// (the whole rate is 8640000 s more), the whole rate, and the
	// quadratic and cubic terms.
	static const double gmst_0h = 24110.54841;
	static const double gmst_rate_excess = 184.812866;
	static const double gmst_rate = 8640184.812866;
	static const double gmst_t2 = 0.093104;
	static const double gmst_t3 = 0.0000062;

	double t = (jd - j2000) / days_per_century;
	double w = std::floor(t);
	double p = ((jd - (w * days_per_century + j2000)) + 0.5) / days_per_century;

	double s = gmst_rate_excess * w + gmst_0h;	/* seconds of sidereal time */
	s = gmst_rate * p + s;
	s = gmst_t2 * t * t + s;
	s = s - gmst_t3 * t * t * t;
	s = s / seconds_per_day;
	s = s - std::floor(s);			/* fraction of a sidereal day */

	double g = ((f - 0.5) * sidereal_per_solar + s) * 24;
	if (g < 0)
		g = g + 24;
	if (g > 24)
		g = g - 24;
	trace_line(trace, "For jd = %f, f = %f, gst = %f \n", jd, f, g);
	return g;
}
