// SPDX-License-Identifier: MIT
// Horizon coordinates.
#include "astro/horizon.h"

#include <cmath>
#include <cstdio>

#include "astro/degrees.h"
#include "run/settings.h"

void horizon_coords_quiet(double ra, double decl, double gmt, double &alt,
    double &az)
{
	static const double pi = 3.14159265;

	double k = pi / 180.0;		/* radians per degree */
	double phi = settings.lat * k;
	double east_lon = (360.0 - settings.lon) * k;

	double alpha = (ra * degrees_per_hour) * k;
	double delta = decl * k;
	double g = (gmt * degrees_per_hour) * k;
	double h = (g - alpha) + east_lon;	/* hour angle, growing westward */

	double s = std::sin(phi) * std::sin(delta) +
	    (std::cos(phi) * std::cos(delta)) * std::cos(h);
	double c = 1.0 - s * s;
	double altitude;
	if (c > 0)
		altitude = std::atan(s / std::sqrt(c));
	else
		altitude = (s / std::fabs(s)) * (pi / 2.0);

	double n = (-std::cos(delta)) * std::sin(h);
	double d = std::cos(phi) * std::sin(delta) -
	    (std::sin(phi) * std::cos(delta)) * std::cos(h);
	double azimuth;
	if (d == 0) {
		azimuth = n == 0 ? 0 : (n / std::fabs(n)) * (pi / 2.0);
	} else {
		azimuth = std::atan(n / d);
		if (d < 0)
			azimuth = azimuth + pi;
	}
	if (azimuth < 0)
		azimuth = azimuth + 2.0 * pi;

	alt = altitude / k;
	az = azimuth / k;
}

void horizon_coords(double ra, double decl, double gmt, double &alt,
    double &az)
{
	if (settings.verbose)
		std::printf("Given R. A. = %f, DECL. = %f, gmt = %f \n", ra, decl,
		    gmt);
	horizon_coords_quiet(ra, decl, gmt, alt, az);
	if (settings.verbose)
		std::printf("alt = %f, az = %f \n", alt, az);
}
