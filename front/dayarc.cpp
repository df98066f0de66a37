// SPDX-License-Identifier: MIT
// dayarc: local clock times of sunrise and sunset for one date and place,
// and on request the azimuths of rising and setting and the sun's present
// azimuth and altitude.  One run, top to bottom.
#include "front/dayarc.h"

#include <cstdio>

#include "astro/calendar.h"
#include "astro/crossings.h"
#include "astro/events.h"
#include "astro/position.h"
#include "astro/riseset.h"
#include "front/args.h"
#include "front/clock.h"
#include "front/meridian.h"
#include "front/report.h"
#include "run/settings.h"
#include "run/stop.h"

static void run(int argc, char **argv, time_t now)
{
	settings = Settings();
	parse_args(argc, argv);
	fill_from_clock(now);
	warn_far_zone();
	trace_settings();

	double jd = julian_date(settings.month, settings.day, settings.year);
	double ra1, decl1, ra2, decl2;
	sun_places(jd, ra1, decl1, ra2, decl2);
	double decl_mean = (decl1 + decl2) / 2.0;

	// The method has no answer where either day's sun, or the lowered
	// horizon, is never crossed.
	double st1r, st1s, ar1, as1, st2r, st2s, ar2, as2;
	double lst_midnight = 0, rise = 0, set = 0, az_rise = 0, az_set = 0;
	double dt = 0, da = 0;
	int answered = rise_set(ra1, decl1, st1r, st1s, ar1, as1) &&
	    rise_set(ra2, decl2, st2r, st2s, ar2, as2);
	if (answered) {
		lst_midnight = midnight_lst(jd);
		interpolate_events(st1r, st1s, st2r, st2s, lst_midnight, rise, set);
		az_rise = interpolate_azimuth(ar1, ar2);
		az_set = interpolate_azimuth(as1, as2);
		answered = horizon_corrections(decl_mean, dt, da);
	}

	// The careful answer checks the method's, and takes its place where it
	// is plainly off or has none.
	Crossings careful;
	sun_crossings(jd, answered, lst_midnight, rise - dt, set + dt, careful);
	if (!careful.rises || !careful.sets)
		stop_uncrossed(careful);

	print_event("Sunrise: %2d:%02d\t\t", "sunrise", answered, rise - dt,
	    az_rise - da, jd, careful.rise, careful.az_rise);
	print_event("Sunset:  %2d:%02d   ", "sunset", answered, set + dt,
	    az_set + da, jd, careful.set, careful.az_set);
	if (!settings.show_position) {
		std::printf("%s\n", settings.zone_label);
		return;
	}

	double alt, az;
	present_position(jd, ra1, ra2, decl_mean, alt, az);
	std::printf("The sun is at:   ");
	print_angle("Azimuth: %3d %02d'  ", az);
	print_angle("Altitude: %3d %02d'\n", alt);
}

struct Run {
	int argc;
	char **argv;
	time_t now;
};

static void run_guarded(void *context)
{
	const Run *r = static_cast<const Run *>(context);
	run(r->argc, r->argv, r->now);
}

int dayarc(int argc, char **argv, time_t now)
{
	Run r = {argc, argv, now};
	return guarded(run_guarded, &r);
}
