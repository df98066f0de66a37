// SPDX-License-Identifier: MIT
// The events of one date.  The sun's place is taken at 0h UT of the date
// and 24 hours later; the rising and setting of each are interpolated to
// the part of the day at which the event falls, then corrected for a
// fixed lowering of the horizon by 0.835608 degrees (refraction and the
// sun's semi-diameter).
#include "astro/events.h"

#include <cmath>
#include <cstdio>

#include "astro/calendar.h"
#include "astro/degrees.h"
#include "astro/riseset.h"
#include "astro/sun.h"
#include "run/settings.h"

// The second day's weight in the interpolation is the event's sidereal
// hours after local midnight over this many hours: a little more than a
// day, kept as it is.
static const double interpolation_day = 24.07;
// Half a day of sidereal hours: the largest move of a day's event that is
// not a wrap past 24.  Near the poles an event really moves by more than
// an hour a day.
static const double half_day = 12.0;
// Seconds of time for each degree of hour angle, and in an hour.
static const double seconds_per_degree = 240.0;
static const double seconds_per_hour = 3600.0;
// The linearised time correction serves while it is within a minute of
// the exact one, hours.
static const double dt_tolerance = 1.0 / 60.0;

void sun_places(double jd, double &ra1, double &decl1, double &ra2,
    double &decl2)
{
	double days = jd - orbit_epoch;
	double lambda1 = solar_longitude(days);
	double lambda2 = solar_longitude(days + 1.0);
	ecliptic_to_equatorial(lambda1, ra1, decl1);
	ecliptic_to_equatorial(lambda2, ra2, decl2);
}

double midnight_lst(double jd)
{
	double lst_midnight = range24(gst(jd - 0.5, zone_hours() / 24.0 + 0.5) -
	    settings.lon / degrees_per_hour);
	if (settings.verbose)
		std::printf("local sidereal time of midnight is %f \n", lst_midnight);
	return lst_midnight;
}

double interpolate_event(double st1, double st2, double lst_midnight,
    const char *event, const char *name)
{
	double hours_from_midnight = range24(st1 - lst_midnight);
	if (settings.verbose)
		std::printf("about %f hours from midnight to %s \n",
		    hours_from_midnight, event);
	double frac_of_day = hours_from_midnight / interpolation_day;
	if (settings.verbose)
		std::printf("%f is how far %s is into the day \n", frac_of_day,
		    event);
	double unwrapped = st2;
	if (st2 < st1 - half_day)
		unwrapped = st2 + 24.0;
	else if (st2 > st1 + half_day)
		unwrapped = st2 - 24.0;
	if (unwrapped != st2) {
		if (settings.verbose)
			std::printf("%s corrected from %f to %f \n", name, st2,
			    unwrapped);
		st2 = unwrapped;
	}
	return range24((1.0 - frac_of_day) * st1 + frac_of_day * st2);
}

void interpolate_events(double st1r, double st1s, double st2r, double st2s,
    double lst_midnight, double &rise, double &set)
{
	rise = interpolate_event(st1r, st2r, lst_midnight, "dawn", "st2r");
	set = interpolate_event(st1s, st2s, lst_midnight, "sunset", "st2s");
	if (settings.verbose)
		std::printf("Uncorrected rise = %f, set = %f \n", rise, set);
}

double interpolate_azimuth(double a1, double a2)
{
	return (a1 * 360.0) / (360.0 + a1 - a2);
}

bool horizon_corrections(double decl_mean, double &dt, double &da)
{
	// The sun may cross the geometric horizon on both days and still stay
	// above (or below) the lowered one all day, where the hour angle H0 of
	// the lowered horizon does not exist; and where its path grazes the
	// horizon the corrections have no value.  Either way it does not both
	// rise and set.  Every test is false for a NaN.
	double cos_h0 = (sind(-horizon_shift) - sind(settings.lat) * sind(decl_mean)) /
	    (cosd(settings.lat) * cosd(decl_mean));
	double psi = acosd(sind(settings.lat) / cosd(decl_mean));
	double x_ratio = sind(horizon_shift) / sind(psi);
	double da_ratio = tand(horizon_shift) / tand(psi);
	if (!(cos_h0 >= -1 && cos_h0 <= 1) || !(std::fabs(x_ratio) <= 1) ||
	    !(std::fabs(da_ratio) <= 1))
		return false;
	double x = asind(x_ratio);
	da = asind(da_ratio);
	// 240 seconds of time for each degree of x, stretched by the
	// declination, then in hours.
	dt = ((seconds_per_degree * x) / cosd(decl_mean)) / seconds_per_hour;

	// That linearisation fails where the sun's path meets the horizon at
	// a grazing angle; there the exact difference of the hour angles of
	// the lowered and the geometric horizon serves, in sidereal hours.
	double dt_exact = (acosd(cos_h0) - horizon_hour_angle(decl_mean)) /
	    degrees_per_hour;
	if (std::fabs(dt - dt_exact) > dt_tolerance)
		dt = dt_exact;
	if (settings.verbose)
		std::printf("Corrections: dt = %f, da = %f \n", dt, da);
	return true;
}
