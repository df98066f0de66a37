// SPDX-License-Identifier: MIT
// The sun's apparent place by the theory of Meeus's chapter 25; described
// in apparent_sun.h.
#include "astro/apparent_sun.h"

#include <cmath>

#include "astro/constants.h"
#include "astro/degrees.h"
#include "astro/delta_t.h"


// within_turn: an angle brought within 0 to 360 degrees by one rounded
// step, not range360's exact remainder: the theory's arguments run to
// millions of degrees, and a last-place error here is far below its own.
static double within_turn(double deg)
{
	return deg - degrees_per_turn * std::floor(deg / degrees_per_turn);
}

// poly: c0 + c1 T + c2 T^2, by Horner's rule.
static double poly(double t, double c0, double c1, double c2)
{
	return (c2 * t + c1) * t + c0;
}

void nutation(double t, double &dpsi, double &deps)
{
	// The longitude of the Moon's mean ascending node, and the mean
	// longitudes of the sun and the Moon, degrees.
	double node = within_turn(poly(t, 125.04452, -1934.136261, 0.0020708));
	double sun = within_turn(poly(t, 280.4665, 36000.7698, 0));
	double moon = within_turn(poly(t, 218.3165, 481267.8813, 0));
	double sin_node, cos_node, sin_sun, cos_sun, sin_moon, cos_moon, sin_node2, cos_node2;
	sincosd(node, sin_node, cos_node);
	sincosd(2 * sun, sin_sun, cos_sun);
	sincosd(2 * moon, sin_moon, cos_moon);
	sincosd(2 * node, sin_node2, cos_node2);
	dpsi = ((-17.20 * sin_node - 1.32 * sin_sun)
	    - 0.23 * sin_moon) + 0.21 * sin_node2;
	deps = ((9.20 * cos_node + 0.57 * cos_sun)
	    + 0.10 * cos_moon) - 0.09 * cos_node2;
}

// perturbations: Newcomb's largest periodic terms of the sun's longitude,
// degrees; t1 is T in centuries from 1900 January 0.5.
static double perturbations(double t1)
{
	double venus1 = within_turn(poly(t1, 153.23, 22518.7541, 0));
	double venus2 = within_turn(poly(t1, 216.57, 45037.5082, 0));
	double jupiter = within_turn(poly(t1, 312.69, 32964.3577, 0));
	double moon = within_turn(poly(t1, 350.74, 445267.1142, -0.00144));
	double long_period = within_turn(poly(t1, 231.19, 20.20, 0));
	return (((0.00134 * cosd(venus1) + 0.00154 * cosd(venus2))
	    + 0.00200 * cosd(jupiter)) + 0.00179 * sind(moon))
	    + 0.00178 * sind(long_period);
}

double true_obliquity(double t, double deps)
{
	// The mean obliquity, IAU 1980: 23 deg 26' 21.448" and its rates,
	// arcseconds a century, its square and its cube.
	static const double eps0 = 23 + 26.0 / 60 + 21.448 / seconds_per_degree;
	double de = ((0.001813 * t - 0.00059) * t - 46.8150) * t;
	return eps0 + (de + deps) / seconds_per_degree;
}

// ecliptic_of: sun_ecliptic of the instant {jd, f, dt}, its fields passed
// in registers, as the struct of three doubles is not; written into each
// form that takes a moment, so that a placing of the sun costs no call
// more than one theory in one routine would.
static inline __attribute__((always_inline)) SunEcliptic ecliptic_of(double jd, double f,
    double dt)
{
	double tt = f + dt / seconds_per_day;
	double t = ((jd - j2000) + tt) / days_per_century;

	// Geometric mean longitude, mean equinox of the date, and mean
	// anomaly, degrees; eccentricity of the earth's orbit.
	double l0 = within_turn(poly(t, 280.46646, 36000.76983, 0.0003032));
	double m = within_turn(poly(t, 357.52911, 35999.05029, -0.0001537));
	double e = poly(t, 0.016708634, -0.000042037, -0.0000001267);
	// The equation of the centre, degrees.
	double c = (poly(t, 1.914602, -0.004817, -0.000014) * sind(m)
	    + poly(t, 0.019993, -0.000101, 0) * sind(2 * m))
	    + 0.000289 * sind(3 * m);
	double nu = m + c;			/* true anomaly */
	// The sun's distance, astronomical units: the semi-major axis is
	// 1.000001018.
	double r = (1.000001018 * (1 - e * e)) / (1 + e * cosd(nu));
	// Newcomb's centuries start at 1900 January 0.5, one before J2000.0.
	double longitude = (l0 + c) + perturbations(t + 1);

	double dpsi, deps;
	nutation(t, dpsi, deps);
	// The constant of aberration, arcseconds at one unit of distance.
	static const double aberration = 20.4898;
	SunEcliptic s;
	s.lambda = longitude + (dpsi - aberration / r) / seconds_per_degree;
	s.r = r;
	s.eps = true_obliquity(t, deps);
	return s;
}

SunEcliptic sun_ecliptic(double jd, double f, double dt)
{
	return ecliptic_of(jd, f, dt);
}

SunEcliptic sun_ecliptic(double jd, double f)
{
	return ecliptic_of(jd, f, delta_t(jd + f));
}

// place_of: apparent_sun of the instant {jd, f, dt}.
static Equatorial place_of(double jd, double f, double dt)
{
	SunEcliptic s = ecliptic_of(jd, f, dt);
	double sin_lambda, cos_lambda, sin_eps, cos_eps;
	sincosd(s.lambda, sin_lambda, cos_lambda);
	sincosd(s.eps, sin_eps, cos_eps);
	Equatorial p;
	p.ra = atan2d(cos_eps * sin_lambda, cos_lambda) / degrees_per_hour;
	p.decl = asind(sin_eps * sin_lambda);
	return p;
}

Equatorial apparent_sun(double jd, double f, double dt)
{
	return place_of(jd, f, dt);
}

Equatorial apparent_sun(double jd, double f)
{
	return place_of(jd, f, delta_t(jd + f));
}
