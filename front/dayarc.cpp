// SPDX-License-Identifier: MIT
// dayarc: local clock times of sunrise and sunset for one date and place,
// and on request the azimuths of rising and setting and the sun's present
// azimuth and altitude.
//
// The sun's place is taken at 0h UT of the date and 24 hours later; the
// rising and setting of each are interpolated to the part of the day at
// which the event falls, then corrected for a fixed lowering of the
// horizon by 0.835608 degrees (refraction and the sun's semi-diameter).
#include "dayarc.h"

#include <cmath>
#include <cstdio>

#include "../astro/calendar.h"
#include "../astro/degrees.h"
#include "../astro/horizon.h"
#include "../astro/riseset.h"
#include "../astro/sun.h"
#include "args.h"
#include "settings.h"
#include "stop.h"

// Julian date of 1980 January 0.0 UT, the epoch of the sun's orbit.
static const double orbit_epoch = 2444238.5;
// The second day's weight in the interpolation is the event's sidereal
// hours after local midnight over this many hours.
static const double interpolation_day = 24.07;
// Lowering of the horizon for refraction and semi-diameter, degrees.
static const double horizon_shift = 0.835608;
// Half a day of sidereal hours: the largest move of a day's event that is
// not a wrap past 24.
static const double half_day = 12.0;
// The linearised time correction serves while it is within a minute of
// the exact one, hours.
static const double dt_tolerance = 1.0 / 60.0;

// interpolate: given an event's local sidereal times on the first and
// second day and the local sidereal time of local midnight, returns the
// event's sidereal time on the run's date.  The second-day time is moved
// by 24 hours toward the first day's when it lies more than 12 hours from
// it: it has wrapped past 24 (or below 0) between the days.  Near the
// poles an event really moves by more than an hour a day, so nothing
// smaller than half a day counts as a wrap.
static double interpolate(double st1, double st2, double lst_midnight,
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

static void print_angle(const char *format, double value)
{
	int whole, minutes;
	split_minutes(value, whole, minutes);
	std::printf(format, (int16_t)whole, (int16_t)minutes);
}

static void print_clock(const char *format, double lst, double jd)
{
	int16_t hour, minute;
	lst_to_clock(lst, jd, &hour, &minute);
	std::printf(format, hour, minute);
}

static void run(int argc, char **argv)
{
	settings = Settings();
	fill_from_clock();
	parse_args(argc, argv);
	if (settings.verbose)
		std::printf("Date: %d/%d/%d,  Time: %d:%d:%d, Tz: %d, Lat: %f, Lon: %f \n",
		    settings.month, settings.day, settings.year, settings.hour,
		    settings.minute, settings.second, settings.tz, settings.lat,
		    settings.lon);

	double jd = julian_date(settings.month, settings.day, settings.year);
	double days = jd - orbit_epoch;
	double lambda1 = solar_longitude(days);
	double lambda2 = solar_longitude(days + 1.0);
	double ra1, decl1, ra2, decl2;
	ecliptic_to_equatorial(lambda1, ra1, decl1);
	ecliptic_to_equatorial(lambda2, ra2, decl2);
	double st1r, st1s, ar1, as1, st2r, st2s, ar2, as2;
	rise_set(ra1, decl1, st1r, st1s, ar1, as1);
	rise_set(ra2, decl2, st2r, st2s, ar2, as2);

	// gst's two arguments add up to 0h local zone time on the date.
	double lst_midnight = range24(gst(jd - 0.5, (double)settings.tz / 24.0 + 0.5) -
	    settings.lon / 15.0);
	if (settings.verbose)
		std::printf("local sidereal time of midnight is %f \n", lst_midnight);

	double rise = interpolate(st1r, st2r, lst_midnight, "dawn", "st2r");
	double set = interpolate(st1s, st2s, lst_midnight, "sunset", "st2s");
	if (settings.verbose)
		std::printf("Uncorrected rise = %f, set = %f \n", rise, set);

	double az_rise = (ar1 * 360.0) / (360.0 + ar1 - ar2);
	double az_set = (as1 * 360.0) / (360.0 + as1 - as2);

	double decl_mean = (decl1 + decl2) / 2.0;
	// The sun may cross the geometric horizon on both days and still stay
	// above (or below) the lowered one all day, where the hour angle H0 of
	// the lowered horizon does not exist; and where its path grazes the
	// horizon the corrections have no value.  Either way it does not both
	// rise and set.
	double cos_h0 = (sind(-horizon_shift) - sind(settings.lat) * sind(decl_mean)) /
	    (cosd(settings.lat) * cosd(decl_mean));
	double psi = acosd(sind(settings.lat) / cosd(decl_mean));
	double x_ratio = sind(horizon_shift) / sind(psi);
	double da_ratio = tand(horizon_shift) / tand(psi);
	if (!(cos_h0 >= -1 && cos_h0 <= 1) || !(std::fabs(x_ratio) <= 1) ||
	    !(std::fabs(da_ratio) <= 1))
		stop_run("The object is circumpolar\n");
	double x = asind(x_ratio);
	double da = asind(da_ratio);
	// 240 seconds of time for each degree of x, stretched by the
	// declination, then in hours.
	double dt = ((240.0 * x) / cosd(decl_mean)) / 3600.0;
	// That linearisation fails where the sun's path meets the horizon at
	// a grazing angle; there the exact difference of the hour angles of
	// the lowered and the geometric horizon serves, in sidereal hours.
	double cos_hg = -tand(settings.lat) * tand(decl_mean);
	if (cos_hg < -1)
		cos_hg = -1;
	else if (cos_hg > 1)
		cos_hg = 1;
	double dt_exact = (acosd(cos_h0) - acosd(cos_hg)) / 15.0;
	if (std::fabs(dt - dt_exact) > dt_tolerance)
		dt = dt_exact;
	if (settings.verbose)
		std::printf("Corrections: dt = %f, da = %f \n", dt, da);

	print_clock("Sunrise: %2d:%02d\t\t", rise - dt, jd);
	if (settings.show_position)
		print_angle("Azimuth: %3d %02d'\n", az_rise - da);
	print_clock("Sunset:  %2d:%02d   ", set + dt, jd);
	if (!settings.show_position) {
		std::printf("%s\n", settings.zone_label);
		return;
	}
	print_angle("Azimuth: %3d %02d'\n", az_set + da);

	// The present position takes the mean of the two days' places; only
	// the sidereal time follows the clock time.
	double ra_mean;
	if (ra1 < ra2)
		ra_mean = (ra1 + ra2) / 2.0;
	else
		ra_mean = (ra1 + 24.0 + ra2) / 2.0;	/* passed 24 h */
	if (ra_mean > 24.0)
		ra_mean = ra_mean - 24.0;

	// Universal time as a fraction of the date, then counted from a noon.
	double day_frac = (frac_hours(settings.hour, settings.minute,
	    settings.second) + settings.tz) / 24.0;
	if (day_frac > 0.5) {
		day_frac = day_frac - 0.5;
		jd = jd + 0.5;
	} else {
		day_frac = day_frac + 0.5;
		jd = jd - 0.5;
	}
	double gst_now = gst(jd, day_frac);
	double alt, az;
	horizon_coords(ra_mean, decl_mean, gst_now, alt, az);
	std::printf("The sun is at:   ");
	print_angle("Azimuth: %3d %02d'  ", az);
	print_angle("Altitude: %3d %02d'\n", alt);
}

struct Arguments {
	int argc;
	char **argv;
};

static void run_arguments(void *context)
{
	const Arguments *args = static_cast<const Arguments *>(context);
	run(args->argc, args->argv);
}

// dayarc: one whole run with the program's argument count and vector;
// returns the exit status, 0 after a complete report and 1 after a stop.
int dayarc(int argc, char **argv)
{
	Arguments args = {argc, argv};
	return guarded(run_arguments, &args);
}
