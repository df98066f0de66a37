// SPDX-License-Identifier: MIT
// The sun's position.  The orbit's elements belong to the epoch 1980
// January 0.0 UT (Julian date 2444238.5) and hold for every date: the
// longitude is the geometric one of this orbit, with no nutation,
// aberration or perturbation.
#include "method/sun.h"

#include <cmath>
#include <cstdio>

#include "astro/constants.h"
#include "astro/degrees.h"

double solar_longitude(double days, const Trace *trace)
{
	static const double tropical_year = 365.2422;	  /* days */
	static const double epoch_longitude = 278.83354;  /* degrees */
	static const double perigee_longitude = 282.596403; /* degrees */
	static const double eccentricity = 0.016718;
	static const double kepler_tolerance = 1e-7;	  /* radians */
	/* sqrt((1 + e) / (1 - e)) to 8 significant digits */
	static const double anomaly_factor = 1.0168601;

	double n = range360((degrees_per_turn * days) / tropical_year);
	double m = range360((n + epoch_longitude) - perigee_longitude);
	double mr = deg_to_rad(m);

	double e = mr;		/* eccentric anomaly, radians */
	double r = (e - eccentricity * std::sin(e)) - mr;
	while (std::fabs(r) > kepler_tolerance) {
		e = e - r / (1 - eccentricity * std::cos(e));
		r = (e - eccentricity * std::sin(e)) - mr;
	}

	double v = 2 * std::atan(anomaly_factor * std::tan(e / 2));
	double lambda = range360(rad_to_deg(v) + perigee_longitude);
	trace_line(trace, "Solar Longitude for %f days is %f \n", days, lambda);
	return lambda;
}

Equatorial ecliptic_to_equatorial(double lon, const Trace *trace)
{
	static const double obliquity = 23.441884;	/* degrees */

	double lr = deg_to_rad(lon);
	double er = deg_to_rad(obliquity);
	Equatorial place;
	place.ra = atan2d(std::sin(lr) * std::cos(er), std::cos(lr)) / degrees_per_hour;
	place.decl = asind(std::sin(er) * std::sin(lr));
	trace_line(trace, "Right ascension, declination for lon %f is %f, %f \n", lon,
	    place.ra, place.decl);
	return place;
}
