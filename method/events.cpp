// SPDX-License-Identifier: MIT
// The method's events of one date.  The sun's place is taken at 0h UT of
// the date and 24 hours later; the rising and setting of each are
// interpolated to the part of the day at which the event falls, then
// corrected for a fixed lowering of the horizon by 0.835608 degrees
// (refraction and the sun's semi-diameter).
#include "method/events.h"

#include <cmath>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/degrees.h"
#include "method/riseset.h"
#include "method/sun.h"

// The second day's weight in the interpolation is the event's sidereal
// hours after local midnight over the sidereal hours of a solar day,
// 24.0657, which the method rounds to this; the printed minutes follow
// the rounded value.
static const double sidereal_hours_per_day = 24.07;
// Half a day of sidereal hours: the largest move of a day's event that is
// not a wrap past 24.  Near the poles an event really moves by more than
// an hour a day.
static const double half_day = 12.0;
// Seconds of time for each degree of hour angle.
static const double time_seconds_per_degree = 240.0;
// The linearised time correction serves while it is within a minute of
// the exact one, hours.
static const double dt_tolerance = 1.0 / 60.0;

SunPlaces sun_places(double jd, const Trace *trace)
{
	double days = jd - orbit_epoch;
	double lambda1 = solar_longitude(days, trace);
	double lambda2 = solar_longitude(days + 1.0, trace);
	SunPlaces sun;
	sun.day1 = ecliptic_to_equatorial(lambda1, trace);
	sun.day2 = ecliptic_to_equatorial(lambda2, trace);
	return sun;
}

double mean_declination(const SunPlaces &sun)
{
	return (sun.day1.decl + sun.day2.decl) / 2.0;
}

double midnight_lst(double jd, const Observer &observer, const Trace *trace)
{
	double lst_midnight = range24(gst(jd - 0.5, zone_hours(observer) / hours_per_day + 0.5, trace) -
	    observer.lon / degrees_per_hour);
	trace_line(trace, "local sidereal time of midnight is %f \n", lst_midnight);
	return lst_midnight;
}

double interpolate_event(TwoDays st, double lst_midnight,
    const EventWords &words, const Trace *trace)
{
	double hours_from_midnight = range24(st.day1 - lst_midnight);
	trace_line(trace, "about %f hours from midnight to %s \n", hours_from_midnight,
	    words.event);
	double frac_of_day = hours_from_midnight / sidereal_hours_per_day;
	trace_line(trace, "%f is how far %s is into the day \n", frac_of_day, words.event);
	double unwrapped = st.day2;
	if (st.day2 < st.day1 - half_day)
		unwrapped = st.day2 + hours_per_day;
	else if (st.day2 > st.day1 + half_day)
		unwrapped = st.day2 - hours_per_day;
	if (unwrapped != st.day2) {
		trace_line(trace, "%s corrected from %f to %f \n", words.second_day, st.day2,
		    unwrapped);
		st.day2 = unwrapped;
	}
	return range24((1.0 - frac_of_day) * st.day1 + frac_of_day * st.day2);
}

double interpolate_azimuth(TwoDays az)
{
	return (az.day1 * degrees_per_turn) / (degrees_per_turn + az.day1 - az.day2);
}

Corrections horizon_corrections(double lat, double decl_mean,
    const Trace *trace)
{
	// The sun may cross the geometric horizon on both days and still stay
	// above (or below) the lowered one all day, where the hour angle H0 of
	// the lowered horizon does not exist; and where its path grazes the
	// horizon the corrections have no value.  Either way it does not both
	// rise and set.  Every test is false for a NaN.
	Corrections c = {};
	// Each sine and cosine once: the same values wherever they enter.
	double sin_lat = sind(lat), cos_decl = cosd(decl_mean);
	double cos_h0 = (sind(-horizon_shift) - sin_lat * sind(decl_mean)) /
	    (cosd(lat) * cos_decl);
	double psi = acosd(sin_lat / cos_decl);
	double x_ratio = sind(horizon_shift) / sind(psi);
	double da_ratio = tand(horizon_shift) / tand(psi);
	if (!(cos_h0 >= -1 && cos_h0 <= 1) || !(std::fabs(x_ratio) <= 1) ||
	    !(std::fabs(da_ratio) <= 1))
		return c;
	double x = asind(x_ratio);
	c.found = true;
	c.da = asind(da_ratio);
	// 240 seconds of time for each degree of x, stretched by the
	// declination, then in hours.
	c.dt = ((time_seconds_per_degree * x) / cos_decl) / seconds_per_hour;

	// That linearisation fails where the sun's path meets the horizon at
	// a grazing angle; there the exact difference of the hour angles of
	// the lowered and the geometric horizon serves, in sidereal hours.
	double dt_exact = (acosd(cos_h0) - horizon_hour_angle(lat, decl_mean)) /
	    degrees_per_hour;
	if (std::fabs(c.dt - dt_exact) > dt_tolerance)
		c.dt = dt_exact;
	trace_line(trace, "Corrections: dt = %f, da = %f \n", c.dt, c.da);
	return c;
}

MethodEvents method_events(double jd, const SunPlaces &sun,
    const Observer &observer, const Trace *trace)
{
	static const EventWords dawn = {"dawn", "st2r"};
	static const EventWords sunset = {"sunset", "st2s"};

	MethodEvents m = {};
	RiseSet day1 = rise_set(observer.lat, sun.day1, trace);
	if (!day1.found)
		return m;
	RiseSet day2 = rise_set(observer.lat, sun.day2, trace);
	if (!day2.found)
		return m;

	double lst_midnight = midnight_lst(jd, observer, trace);
	double rise = interpolate_event(TwoDays{day1.lst_rise, day2.lst_rise}, lst_midnight,
	    dawn, trace);
	double set = interpolate_event(TwoDays{day1.lst_set, day2.lst_set}, lst_midnight,
	    sunset, trace);
	trace_line(trace, "Uncorrected rise = %f, set = %f \n", rise, set);
	double az_rise = interpolate_azimuth(TwoDays{day1.az_rise, day2.az_rise});
	double az_set = interpolate_azimuth(TwoDays{day1.az_set, day2.az_set});

	Corrections c = horizon_corrections(observer.lat, mean_declination(sun), trace);
	if (!c.found)
		return m;
	m.answered = true;
	m.lst_midnight = lst_midnight;
	m.lst_rise = rise - c.dt;
	m.lst_set = set + c.dt;
	m.az_rise = az_rise - c.da;
	m.az_set = az_set + c.da;
	return m;
}
