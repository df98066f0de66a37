// SPDX-License-Identifier: MIT
// Horizon coordinates.
#include "astro/horizon.h"

#include <cmath>
#include <cstdio>

#include "astro/constants.h"
#include "astro/degrees.h"

Horizontal horizon_coords(const Observer &observer, Equatorial body,
    double gmt, const Trace *trace)
{
	// The horizon's own pi, nine digits, defined here alone: the method's
	// altitudes and azimuths are those of this value, and the core's
	// sun_place turns its sky through this routine too (horizon.h).
	static const double horizon_pi = 3.14159265;

	trace_line(trace, "Given R. A. = %f, DECL. = %f, gmt = %f \n", body.ra, body.decl,
	    gmt);
	double k = horizon_pi / degrees_per_half_turn;		/* radians per degree */
	double phi = observer.lat * k;
	double east_lon = (degrees_per_turn - observer.lon) * k;

	double alpha = (body.ra * degrees_per_hour) * k;
	double delta = body.decl * k;
	double g = (gmt * degrees_per_hour) * k;
	double h = (g - alpha) + east_lon;	/* hour angle, growing westward */

	double s = std::sin(phi) * std::sin(delta) +
	    (std::cos(phi) * std::cos(delta)) * std::cos(h);
	double c = 1.0 - s * s;
	double altitude;
	if (c > 0)
		altitude = std::atan(s / std::sqrt(c));
	else
		altitude = (s / std::fabs(s)) * (horizon_pi / 2.0);

	double n = (-std::cos(delta)) * std::sin(h);
	double d = std::cos(phi) * std::sin(delta) -
	    (std::sin(phi) * std::cos(delta)) * std::cos(h);
	double azimuth;
	if (d == 0) {
		azimuth = n == 0 ? 0 : (n / std::fabs(n)) * (horizon_pi / 2.0);
	} else {
		azimuth = std::atan(n / d);
		if (d < 0)
			azimuth = azimuth + horizon_pi;
	}
	if (azimuth < 0)
		azimuth = azimuth + 2.0 * horizon_pi;

	Horizontal place = {altitude / k, azimuth / k};
	trace_line(trace, "alt = %f, az = %f \n", place.alt, place.az);
	return place;
}
