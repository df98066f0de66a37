// SPDX-License-Identifier: MIT
// A zone far from the place's meridian: the usual slip is a longitude or
// a zone written east positive, as maps and zone names write them, where
// dayarc counts both west positive.
#include "front/meridian.h"

#include <cmath>
#include <cstdio>

#include "astro/degrees.h"
#include "run/settings.h"
#include "run/stop.h"

// Real zones lie within about 3 hours of their meridians; beyond this the
// zone and the place most likely do not belong together.
static const double far_hours = 4.0;
static const double hours_per_day = 24.0;

// apart: the hours from the meridian of lon_hours to the zone, counted
// round the clock, -12 to 12.
static double apart(double zone, double lon_hours)
{
	double d = std::fmod(zone - lon_hours, hours_per_day);
	if (d > hours_per_day / 2)
		d -= hours_per_day;
	if (d < -hours_per_day / 2)
		d += hours_per_day;
	return d;
}

// side: "west", "east" or nothing, for a value west positive.
static const char *side(double west)
{
	return west > 0 ? " west" : west < 0 ? " east" : "";
}

void warn_far_zone()
{
	double zone = zone_hours();
	double lon = settings.lon;
	double lon_hours = lon / degrees_per_hour;
	double d = apart(zone, lon_hours);
	if (std::fabs(d) <= far_hours)
		return;

	char fix[96] = "";
	size_t n = 0;
	if (lon != 0 && std::fabs(apart(zone, -lon_hours)) <= far_hours)
		n += (size_t)std::snprintf(fix + n, sizeof fix - n, "-o %.10g%c",
		    std::fabs(lon), lon < 0 ? 'W' : 'E');
	if (zone != 0 && std::fabs(apart(-zone, lon_hours)) <= far_hours)
		n += (size_t)std::snprintf(fix + n, sizeof fix - n, "%s-z %g",
		    n > 0 ? " or " : "", -zone);
	if (n == 0) {
		double meridian = apart(0, -lon_hours);	/* -12 to 12, west positive */
		std::snprintf(fix, sizeof fix, "-z %g", std::round(meridian) + 0.0);
	}

	char zone_text[48] = "zone 0 (Greenwich)";
	if (zone != 0)
		std::snprintf(zone_text, sizeof zone_text, "zone %g hours%s of Greenwich",
		    std::fabs(zone), side(zone));
	char text[320];
	std::snprintf(text, sizeof text, "%s%s against longitude %.10g%s, %.1f hours "
	    "from its meridian; dayarc counts both west of Greenwich positive: did you "
	    "mean %s?", zone_text,
	    settings.zone_label == zone_est || settings.zone_label == zone_edt ?
	    ", Toronto's unless -z gives another," : "",
	    std::fabs(lon), side(lon), std::fabs(d), fix);
	warn(text);
}
