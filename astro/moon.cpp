// SPDX-License-Identifier: MIT
// The moon at moments of universal time; described in moon.h.
//
// Why the search of the moon's rising and setting misses no crossing.  As
// for the sun (search.cpp), f(t) = sin h(t) - sin h0(t), with h the
// topocentric altitude of the centre and h0 moon_horizon's, and
//     f'' = - cos(lat) cos(decl) cos(H) H'^2 - cos(lat) cos(decl) sin(H) H''
//           + 2 cos(lat) sin(decl) sin(H) H' decl'
//           - sin(h) decl'^2 + (sin(lat) cos(decl) - cos(lat) sin(decl) cos(H)) decl''
//           - (sin h0)''
// with H and decl the topocentric hour angle and declination.  The rates,
// in radians and hours:
//   H'      the earth turns 15.041 degrees an hour; the moon's geocentric
//           right ascension grows by 0.4 to 0.8 degrees an hour, and the
//           parallax (at most 1.02 degrees) moves the topocentric one by
//           at most 1.02 x 15.1 degrees an hour in radians, 0.27 degrees
//           an hour, over cos(decl) >= 0.87: H' lies within 13.9..15.4
//           degrees an hour, below 0.2688 rad/h, H'^2 < 0.0723;
//   H''     the parallax's share, at most 0.0178 rad x H'^2 / 0.87, and
//           the geocentric rate's change (0.4 degrees an hour in a week),
//           under 0.0016 rad/h^2;
//   decl'   the geocentric declination moves at most 0.27 degrees an hour
//           and the parallax adds at most 0.27: under 0.0095 rad/h, so
//           that 2 H' decl' < 0.0052 and decl'^2 < 1e-4;
//   decl''  the parallax's 0.0178 rad x H'^2 = 0.0013, and the monthly
//           swing of 0.5 rad over 27.3 days, 5e-5: under 0.0014 rad/h^2;
//   h0      the semi-diameter changes by 0.03 degrees in a week: its
//           second derivative is under 1e-9.
// So |f''| <= M = (0.0723 + 0.0016 + 0.0052) cos(lat) + 0.0015 =
// 0.0791 cos(lat) + 0.0015; the search takes 0.09 cos(lat) + 0.005.
// The geocentric place is interpolated between nodes a day apart
// (moon_sky_on): the polynomial of each day meets the next day's at the
// node, where its slope may differ by what the interpolation misses, under
// 1" a day in the moon's place, which changes f' by under 2e-7 an hour;
// over an hour of the search that moves f from its chord by far less than
// the 1e-6 (a fifth of an arcsecond) added to the bound for it, as for
// delta_t's pieces, which meet within 0.3 s of dynamical time.
//
// Where f is not monotonic the search halves an hour as the sun's does;
// where the chord's slope exceeds M s over s hours, f' keeps its sign
// (f' equals the chord's slope somewhere within and changes by at most
// M s), so that the hour holds one crossing where its ends differ in sign
// and none where they do not: the false position then finds it in about
// six placings, where halving would take fifteen.
#include "astro/moon.h"

#include <cmath>

#include "astro/apparent_sun.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/degrees.h"	/* degrees_per_hour */
#include "astro/delta_t.h"

// The earth's equatorial radius, km, and the ratio of its polar radius to
// it (the IAU 1976 ellipsoid); the moon's radius in the earth's (k).
static const double earth_radius = 6378.14;
static const double polar_ratio = 0.99664719;
static const double moon_radius = 0.272481;
// The moon's mean distance, km, to which the periodic terms add.
static const double mean_distance = 385000.56;
// The standard refraction at the horizon, degrees (34').
static const double horizon_refraction = 34.0 / minutes_per_degree;

// The search's sampling step and narrowest bracket, hours, and its bound
// on |f''| (see above), per hour squared, and the room for the joins of
// the interpolated days.
static const double sample_step = 1.0;
static const double narrowest = 0.1 / seconds_per_hour;
static const double curvature_lat = 0.09;
static const double curvature_rest = 0.005;
static const double joins = 1e-6;

// The mean lunation, days, and the mean new moon of 2000 January 6, a
// Julian date of TT, with the terms in T of the mean phases.
static const double lunation = 29.530588861;
static const double new_moon_2000 = 2451550.09766;
static const double lunations_per_century = 1236.85;
// Newton's steps of a phase: from within 15 hours each leaves under a
// hundredth of the error before it.
static const int phase_steps = 6;
static const double phase_rate_step = 0.01;	/* days */
// The bracket of a phase's moment from the track, days (0.1 s).
static const double phase_bracket = 0.1 / seconds_per_day;

// The degree arithmetic of the moon, with pi to a double's precision:
// the method's ten digits (degrees.h) are kept for the method's sake,
// and atan2d's angles run 0 up to 360, where a declination needs -90..90.
static const double pi = 3.14159265358979323846;
static const double radians = pi / 180;
static double msin(double deg) { return std::sin(deg * radians); }
static double mcos(double deg) { return std::cos(deg * radians); }
static double mtan(double deg) { return std::tan(deg * radians); }
static double masin(double x) { return std::asin(x) / radians; }
static double matan(double x) { return std::atan(x) / radians; }
static double matan2(double y, double x) { return std::atan2(y, x) / radians; }
static double macos(double x) { return std::acos(x) / radians; }

// within_turn: an angle brought within 0 to 360 degrees by one rounded
// step; the arguments run to millions of degrees.
static double within_turn(double deg)
{
	return deg - degrees_per_turn * std::floor(deg / degrees_per_turn);
}

// A term of the longitude and distance (table 47.A) or of the latitude
// (table 47.B): the multiples of D, M, M' and F, and the coefficients of
// the sine (1e-6 degrees) and, for the distance, of the cosine (1e-3 km).
struct Term {
	signed char d, m, mp, f;
	int sine, cosine;
};

static const Term longitude_distance[] = {
	{0, 0, 1, 0, 6288774, -20905355},
	{2, 0, -1, 0, 1274027, -3699111},
	{2, 0, 0, 0, 658314, -2955968},
	{0, 0, 2, 0, 213618, -569925},
	{0, 1, 0, 0, -185116, 48888},
	{0, 0, 0, 2, -114332, -3149},
	{2, 0, -2, 0, 58793, 246158},
	{2, -1, -1, 0, 57066, -152138},
	{2, 0, 1, 0, 53322, -170733},
	{2, -1, 0, 0, 45758, -204586},
	{0, 1, -1, 0, -40923, -129620},
	{1, 0, 0, 0, -34720, 108743},
	{0, 1, 1, 0, -30383, 104755},
	{2, 0, 0, -2, 15327, 10321},
	{0, 0, 1, 2, -12528, 0},
	{0, 0, 1, -2, 10980, 79661},
	{4, 0, -1, 0, 10675, -34782},
	{0, 0, 3, 0, 10034, -23210},
	{4, 0, -2, 0, 8548, -21636},
	{2, 1, -1, 0, -7888, 24208},
	{2, 1, 0, 0, -6766, 30824},
	{1, 0, -1, 0, -5163, -8379},
	{1, 1, 0, 0, 4987, -16675},
	{2, -1, 1, 0, 4036, -12831},
	{2, 0, 2, 0, 3994, -10445},
	{4, 0, 0, 0, 3861, -11650},
	{2, 0, -3, 0, 3665, 14403},
	{0, 1, -2, 0, -2689, -7003},
	{2, 0, -1, 2, -2602, 0},
	{2, -1, -2, 0, 2390, 10056},
	{1, 0, 1, 0, -2348, 6322},
	{2, -2, 0, 0, 2236, -9884},
	{0, 1, 2, 0, -2120, 5751},
	{0, 2, 0, 0, -2069, 0},
	{2, -2, -1, 0, 2048, -4950},
	{2, 0, 1, -2, -1773, 4130},
	{2, 0, 0, 2, -1595, 0},
	{4, -1, -1, 0, 1215, -3958},
	{0, 0, 2, 2, -1110, 0},
	{3, 0, -1, 0, -892, 3258},
	{2, 1, 1, 0, -810, 2616},
	{4, -1, -2, 0, 759, -1897},
	{0, 2, -1, 0, -713, -2117},
	{2, 2, -1, 0, -700, 2354},
	{2, 1, -2, 0, 691, 0},
	{2, -1, 0, -2, 596, 0},
	{4, 0, 1, 0, 549, -1423},
	{0, 0, 4, 0, 537, -1117},
	{4, -1, 0, 0, 520, -1571},
	{1, 0, -2, 0, -487, -1739},
	{2, 1, 0, -2, -399, 0},
	{0, 0, 2, -2, -381, -4421},
	{1, 1, 1, 0, 351, 0},
	{3, 0, -2, 0, -340, 0},
	{4, 0, -3, 0, 330, 0},
	{2, -1, 2, 0, 327, 0},
	{0, 2, 1, 0, -323, 1165},
	{1, 1, -1, 0, 299, 0},
	{2, 0, 3, 0, 294, 0},
	{2, 0, -1, -2, 0, 8752},
};

static const Term latitude[] = {
	{0, 0, 0, 1, 5128122, 0},
	{0, 0, 1, 1, 280602, 0},
	{0, 0, 1, -1, 277693, 0},
	{2, 0, 0, -1, 173237, 0},
	{2, 0, -1, 1, 55413, 0},
	{2, 0, -1, -1, 46271, 0},
	{2, 0, 0, 1, 32573, 0},
	{0, 0, 2, 1, 17198, 0},
	{2, 0, 1, -1, 9266, 0},
	{0, 0, 2, -1, 8822, 0},
	{2, -1, 0, -1, 8216, 0},
	{2, 0, -2, -1, 4324, 0},
	{2, 0, 1, 1, 4200, 0},
	{2, 1, 0, -1, -3359, 0},
	{2, -1, -1, 1, 2463, 0},
	{2, -1, 0, 1, 2211, 0},
	{2, -1, -1, -1, 2065, 0},
	{0, 1, -1, -1, -1870, 0},
	{4, 0, -1, -1, 1828, 0},
	{0, 1, 0, 1, -1794, 0},
	{0, 0, 0, 3, -1749, 0},
	{0, 1, -1, 1, -1565, 0},
	{1, 0, 0, 1, -1491, 0},
	{0, 1, 1, 1, -1475, 0},
	{0, 1, 1, -1, -1410, 0},
	{0, 1, 0, -1, -1344, 0},
	{1, 0, 0, -1, -1335, 0},
	{0, 0, 3, 1, 1107, 0},
	{4, 0, 0, -1, 1021, 0},
	{4, 0, -1, 1, 833, 0},
	{0, 0, 1, -3, 777, 0},
	{4, 0, -2, 1, 671, 0},
	{2, 0, 0, -3, 607, 0},
	{2, 0, 2, -1, 596, 0},
	{2, -1, 1, -1, 491, 0},
	{2, 0, -2, 1, -451, 0},
	{0, 0, 3, -1, 439, 0},
	{2, 0, 2, 1, 422, 0},
	{2, 0, -3, -1, 421, 0},
	{2, 1, -1, 1, -366, 0},
	{2, 1, 0, 1, -351, 0},
	{4, 0, 0, 1, 331, 0},
	{2, -1, 1, 1, 315, 0},
	{2, -2, 0, -1, 302, 0},
	{0, 0, 1, 3, -283, 0},
	{2, 1, 1, -1, -229, 0},
	{1, 1, 0, -1, 223, 0},
	{1, 1, 0, 1, 223, 0},
	{0, 1, -2, -1, -220, 0},
	{2, 1, -1, -1, -220, 0},
	{1, 0, 1, 1, -185, 0},
	{2, -1, -2, -1, 181, 0},
	{0, 1, 2, 1, -177, 0},
	{4, 0, -2, -1, 176, 0},
	{4, -1, -1, -1, 166, 0},
	{1, 0, 1, -1, -164, 0},
	{4, 0, 1, -1, 132, 0},
	{1, 0, -1, -1, -119, 0},
	{4, -1, 0, -1, 115, 0},
	{2, -2, 0, 1, 107, 0},
};

// Arguments: the fundamental arguments of the theory at t, degrees, and
// the eccentricity factor E.
struct Arguments {
	double lp, d, m, mp, f, e;
};

static Arguments arguments(double t)
{
	double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
	Arguments a;
	a.lp = within_turn(218.3164477 + 481267.88123421 * t - 0.0015786 * t2 +
	    t3 / 538841 - t4 / 65194000);
	a.d = within_turn(297.8501921 + 445267.1114034 * t - 0.0018819 * t2 +
	    t3 / 545868 - t4 / 113065000);
	a.m = within_turn(357.5291092 + 35999.0502909 * t - 0.0001536 * t2 +
	    t3 / 24490000);
	a.mp = within_turn(134.9633964 + 477198.8675055 * t + 0.0087414 * t2 +
	    t3 / 69699 - t4 / 14712000);
	a.f = within_turn(93.2720950 + 483202.0175233 * t - 0.0036539 * t2 -
	    t3 / 3526000 + t4 / 863310000);
	a.e = 1 - 0.002516 * t - 0.0000074 * t2;
	return a;
}

// Turns: cos and sin of the multiples -4..4 of one argument, built from
// its own by the addition formulas, so that each term of the tables is a
// product of four of them rather than a sine of its own.
struct Turns {
	double c[9], s[9];	/* index k + 4 for the multiple k */
};

static Turns turns_of(double deg)
{
	Turns t;
	t.c[4] = 1;
	t.s[4] = 0;
	double c = mcos(deg), s = msin(deg);
	for (int k = 1; k <= 4; k++) {
		t.c[4 + k] = t.c[3 + k] * c - t.s[3 + k] * s;
		t.s[4 + k] = t.s[3 + k] * c + t.c[3 + k] * s;
		t.c[4 - k] = t.c[4 + k];
		t.s[4 - k] = -t.s[4 + k];
	}
	return t;
}

// Arguments4: the turns of D, M, M' and F, and the eccentricity factor.
struct Arguments4 {
	Turns d, m, mp, f;
	double e;
};

// term_of: cos and sin of a term's argument, and its factor of E.
static void term_of(const Term &k, const Arguments4 &a, double &cosine, double &sine,
    double &scale)
{
	int m = k.m < 0 ? -k.m : k.m;
	scale = m == 2 ? a.e * a.e : m == 1 ? a.e : 1;
	double c1 = a.d.c[k.d + 4], s1 = a.d.s[k.d + 4];
	double c2 = a.m.c[k.m + 4], s2 = a.m.s[k.m + 4];
	double c12 = c1 * c2 - s1 * s2, s12 = s1 * c2 + c1 * s2;
	double c3 = a.mp.c[k.mp + 4], s3 = a.mp.s[k.mp + 4];
	double c4 = a.f.c[k.f + 4], s4 = a.f.s[k.f + 4];
	double c34 = c3 * c4 - s3 * s4, s34 = s3 * c4 + c3 * s4;
	cosine = c12 * c34 - s12 * s34;
	sine = s12 * c34 + c12 * s34;
}

MoonEcliptic moon_ecliptic(double t)
{
	Arguments a = arguments(t);
	double a1 = within_turn(119.75 + 131.849 * t);
	double a2 = within_turn(53.09 + 479264.290 * t);
	double a3 = within_turn(313.45 + 481266.484 * t);
	Arguments4 t4 = {turns_of(a.d), turns_of(a.m), turns_of(a.mp), turns_of(a.f), a.e};

	double sl = 0, sr = 0, sb = 0;
	for (const Term &k : longitude_distance) {
		double c, s, scale;
		term_of(k, t4, c, s, scale);
		sl += k.sine * scale * s;
		sr += k.cosine * scale * c;
	}
	for (const Term &k : latitude) {
		double c, s, scale;
		term_of(k, t4, c, s, scale);
		sb += k.sine * scale * s;
	}
	sl += 3958 * msin(a1) + 1962 * msin(a.lp - a.f) + 318 * msin(a2);
	sb += -2235 * msin(a.lp) + 382 * msin(a3) + 175 * msin(a1 - a.f) +
	    175 * msin(a1 + a.f) + 127 * msin(a.lp - a.mp) - 115 * msin(a.lp + a.mp);

	MoonEcliptic p;
	p.lambda = within_turn(a.lp + sl / 1e6);
	p.beta = sb / 1e6;
	p.distance = mean_distance + sr / 1000;
	return p;
}

// Apparent: the moon's apparent geocentric place and what the sky needs
// with it.
struct Apparent {
	double lambda, beta;	/* apparent longitude, latitude, degrees */
	double distance;	/* km */
	double ra, decl;	/* degrees */
	double dpsi, eps;	/* nutation in longitude, true obliquity, degrees */
	double t;		/* centuries of TT from J2000.0 */
};

// apparent_moon: the moon's apparent place at an instant (made by
// instant_at, so that jd + f is the Julian date UT itself).
static Apparent apparent_moon(Instant instant)
{
	Apparent p;
	double jd = instant.jd + instant.f;
	p.t = ((jd - j2000) + instant.dt / seconds_per_day) / days_per_century;
	MoonEcliptic g = moon_ecliptic(p.t);
	double dpsi, deps;
	nutation(p.t, dpsi, deps);
	p.dpsi = dpsi / seconds_per_degree;
	p.eps = true_obliquity(p.t, deps);
	p.lambda = g.lambda + p.dpsi;
	p.beta = g.beta;
	p.distance = g.distance;
	// Ecliptic to equator (Meeus eqs. 13.3 and 13.4).
	double se = msin(p.eps), ce = mcos(p.eps);
	double sl = msin(p.lambda), cl = mcos(p.lambda);
	double sb = msin(p.beta), cb = mcos(p.beta);
	p.ra = within_turn(matan2(sl * ce * cb - sb * se, cl * cb));
	p.decl = masin(sb * ce + cb * se * sl);
	return p;
}

// Geocentric: the moon's apparent geocentric place as the sky needs it,
// exact (moon_sky) or interpolated (moon_sky_on).
struct Geocentric {
	double x, y, z;		/* earth radii, true equator and equinox of date */
	double equinoxes;	/* dpsi cos(eps), degrees */
};

static MoonNode node_of(const Apparent &p)
{
	double se = msin(p.eps), ce = mcos(p.eps);
	double sl = msin(p.lambda), cl = mcos(p.lambda);
	double sb = msin(p.beta), cb = mcos(p.beta);
	double r = p.distance / earth_radius;
	MoonNode n;
	n.x = r * cl * cb;
	n.y = r * (sl * cb * ce - sb * se);
	n.z = r * (sb * ce + cb * se * sl);
	n.lambda = p.lambda;
	n.beta = p.beta;
	n.distance = p.distance;
	n.equinoxes = p.dpsi * ce;
	return n;
}

static MoonNode node_at(double jd)
{
	return node_of(apparent_moon(instant_at(jd)));
}

// Observer: the place's constants of the topocentric step.
struct Observer3 {
	double lon;			/* degrees, west positive */
	double sin_lat, cos_lat;	/* of the geodetic latitude */
	double rho_sin, rho_cos;	/* earth radii (ch. 11), at sea level */
};

static Observer3 observer_of(const Site &site)
{
	Observer3 o;
	o.lon = site.lon;
	o.sin_lat = msin(site.lat);
	o.cos_lat = mcos(site.lat);
	double u = matan(polar_ratio * mtan(site.lat));
	o.rho_sin = polar_ratio * msin(u);
	o.rho_cos = mcos(u);
	if (site.lat >= 90 || site.lat <= -90) {
		o.rho_sin = site.lat > 0 ? polar_ratio : -polar_ratio;
		o.rho_cos = 0;
	}
	return o;
}

// Topocentric: the moon's vector from the observer, earth radii, in the
// frame of the meridian: x towards the equator's point on it, y towards
// the west, z north; and its length.
struct Topocentric {
	double x, y, z, distance;
	double theta;	/* the local apparent sidereal time, degrees */
};

static Topocentric topocentric(const Observer3 &o, const Geocentric &g, double jd)
{
	double noon = std::floor(jd);
	// The apparent sidereal time: the mean one and the equation of the
	// equinoxes.
	double theta = gst(noon, jd - noon, nullptr) * degrees_per_hour + g.equinoxes - o.lon;
	double st = msin(theta), ct = mcos(theta);
	Topocentric t;
	t.x = g.x * ct + g.y * st - o.rho_cos;
	t.y = g.x * st - g.y * ct;
	t.z = g.z - o.rho_sin;
	t.distance = std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z);
	t.theta = theta;
	return t;
}

// sky_of: the place on the observer's sky of the geocentric one.
static MoonSky sky_of(const Observer3 &o, const Geocentric &g, double distance, double jd)
{
	Topocentric t = topocentric(o, g, jd);
	double xy = std::sqrt(t.x * t.x + t.y * t.y);
	double topo_hour = matan2(t.y, t.x);
	MoonSky s;
	s.geocentric = Equatorial{0, 0};
	s.topocentric = Equatorial{within_turn(t.theta - topo_hour) / degrees_per_hour,
	    matan2(t.z, xy)};
	s.distance = distance;
	s.parallax = masin(earth_radius / distance);
	s.semidiameter = masin(moon_radius / t.distance);
	// Altitude and azimuth (ch. 13), the azimuth from north.
	s.horizontal.alt = masin((o.sin_lat * t.z + o.cos_lat * t.x) / t.distance);
	double n = -t.y;
	double d = o.cos_lat * t.z - o.sin_lat * t.x;
	s.horizontal.az = n == 0 && d == 0 ? 0 : within_turn(matan2(n, d));
	return s;
}

MoonSky moon_sky(const Site &site, double jd)
{
	Apparent p = apparent_moon(instant_at(jd));
	MoonNode n = node_of(p);
	MoonSky s = sky_of(observer_of(site), Geocentric{n.x, n.y, n.z, n.equinoxes}, n.distance, jd);
	s.geocentric = Equatorial{p.ra / degrees_per_hour, p.decl};
	return s;
}

double moon_horizon(double semidiameter)
{
	return -horizon_refraction - semidiameter;
}

// The nodes around a moment that interpolation takes: two before the day
// that holds it and three after, the day's own at its start.
static const int nodes_before = 2;
static const int interpolated = 6;
// The nodes the track keeps before the first that a moment needs.
static const int track_behind = 2;

// Interpolated: the track's place at a moment.
struct Interpolated {
	Geocentric g;
	double lambda, beta, distance;
};

// nodes_for: the track's nodes from first to first + interpolated - 1,
// placing those it lacks; those it has it keeps.
static const MoonNode *nodes_for(MoonTrack &track, double first)
{
	if (track.count > 0 && first >= track.first &&
	    first + interpolated <= track.first + track.count)
		return &track.node[(int)(first - track.first)];
	// Start again a little before first, where a date's questions come
	// back to, keeping the nodes known there.
	MoonNode kept[moon_track_nodes];
	double from = first - track_behind;
	for (int i = 0; i < moon_track_nodes; i++) {
		double k = from + i;
		double at = k - track.first;
		if (track.count > 0 && at >= 0 && at < track.count)
			kept[i] = track.node[(int)at];
		else
			kept[i] = node_at(k + 0.5);
	}
	for (int i = 0; i < moon_track_nodes; i++)
		track.node[i] = kept[i];
	track.first = from;
	track.count = moon_track_nodes;
	return &track.node[(int)(first - from)];
}

// interpolate: the place at jd, by Lagrange's polynomial through the six
// nodes around it.
static Interpolated interpolate(MoonTrack &track, double jd)
{
	double u = jd - 0.5;
	double day = std::floor(u);
	double p = u - day;
	const MoonNode *n = nodes_for(track, day - nodes_before);
	double w[interpolated];
	for (int j = 0; j < interpolated; j++) {
		double num = 1, den = 1;
		for (int m = 0; m < interpolated; m++) {
			if (m == j)
				continue;
			num *= p - (m - nodes_before);
			den *= j - m;
		}
		w[j] = num / den;
	}
	Interpolated r = {};
	double lambda0 = n[0].lambda;
	for (int j = 0; j < interpolated; j++) {
		// The longitude runs on through 360 degrees.
		double lambda = n[j].lambda - degrees_per_turn *
		    std::floor((n[j].lambda - lambda0) / degrees_per_turn + 0.5);
		r.g.x += w[j] * n[j].x;
		r.g.y += w[j] * n[j].y;
		r.g.z += w[j] * n[j].z;
		r.g.equinoxes += w[j] * n[j].equinoxes;
		r.lambda += w[j] * lambda;
		r.beta += w[j] * n[j].beta;
		r.distance += w[j] * n[j].distance;
	}
	r.lambda = within_turn(r.lambda);
	return r;
}

MoonSky moon_sky_on(MoonTrack &track, const Site &site, double jd)
{
	Interpolated i = interpolate(track, jd);
	return sky_of(observer_of(site), i.g, i.distance, jd);
}

// The sines and cosine of the standard refraction at the horizon, which
// the horizon of the limb adds the semi-diameter to.
struct Scan {
	MoonTrack *track;
	Observer3 observer;
	double curvature;	/* M, per hour squared */
	double base;		/* the Julian date that hours count from */
	double sin_refraction, cos_refraction;
};

// height: f at t hours after the base: sin h - sin h0, with sin h0 =
// sin(-34' - s) and sin s = k / distance.
static double height(const Scan &scan, double t)
{
	double jd = scan.base + t / hours_per_day;
	Topocentric p = topocentric(scan.observer, interpolate(*scan.track, jd).g, jd);
	double sin_alt = (scan.observer.sin_lat * p.z + scan.observer.cos_lat * p.x) / p.distance;
	double k = moon_radius / p.distance;
	return sin_alt + scan.sin_refraction * std::sqrt(1 - k * k) + scan.cos_refraction * k;
}

// The most steps of the false position, far more than it takes (about 6
// from an hour to 0.1 s).
static const int most_steps = 100;

// false_position: the root within a..b of a monotonic g, where g(a) = ga
// and g(b) = gb lie on either side of 0 (one above it, the other not):
// the middle of a bracket of at most width, by the false position with
// the Illinois step; each new point is kept a fraction of the bracket
// within its ends, so that the bracket closes from both sides.
template <class G>
static double false_position(const G &g, double a, double ga, double b, double gb,
    double width)
{
	bool up_a = ga > 0;
	int kept = 0;	/* which end stayed at the last step: -1 a, 1 b */
	double room = width * 0.4;
	for (int i = 0; i < most_steps && b - a > width; i++) {
		double x = a + (b - a) * ga / (ga - gb);
		if (!(x >= a + room))
			x = a + room;
		if (x > b - room)
			x = b - room;
		double gx = g(x);
		if ((gx > 0) == up_a) {
			a = x;
			ga = gx;
			if (kept == 1)
				gb /= 2;
			kept = 1;
		} else {
			b = x;
			gb = gx;
			if (kept == -1)
				ga /= 2;
			kept = -1;
		}
	}
	return (a + b) / 2;
}

// root_within: the crossing within a..b, hours, where f is monotonic and
// f(a) = fa and f(b) = fb lie on either side of 0.
static double root_within(const Scan &scan, double a, double fa, double b, double fb)
{
	return false_position([&](double t) { return height(scan, t); }, a, fa, b, fb, narrowest);
}

// Found: the crossings found so far.
struct Found {
	MoonCrossing *out;
	int count, most;
};

static void found(const Scan &scan, Found &f, double t, bool rising)
{
	if (f.count < f.most)
		f.out[f.count++] = MoonCrossing{scan.base + t / hours_per_day,
		    rising ? Direction::rising : Direction::setting};
}

// crossings_within: every crossing within a..b, hours, with f(a) = fa and
// f(b) = fb, in order.  f' changes by at most M s over s hours and equals
// the chord's slope somewhere within: a chord steeper than M s, with
// room for delta_t's joins, leaves f monotonic.
static void crossings_within(const Scan &scan, Found &f, double a, double fa, double b,
    double fb)
{
	if (f.count >= f.most)
		return;
	bool up_a = fa > 0, up_b = fb > 0;
	double s = b - a;
	double room = chord_room(scan.curvature, s, joins);
	if (up_a == up_b && std::fabs(fa) > room && std::fabs(fb) > room)
		return;	/* f keeps its sign within */
	if (std::fabs(fb - fa) > scan.curvature * s * s + 2 * joins) {
		if (up_a != up_b)
			found(scan, f, root_within(scan, a, fa, b, fb), up_b);
		return;	/* monotonic: one crossing where the signs differ */
	}
	if (s <= narrowest) {
		if (up_a != up_b)
			found(scan, f, (a + b) / 2, up_b);
		return;
	}
	double m = (a + b) / 2;
	double fm = height(scan, m);
	crossings_within(scan, f, a, fa, m, fm);
	crossings_within(scan, f, m, fm, b, fb);
}

int moon_crossings(MoonTrack &track, const Site &site, double start, double limit,
    MoonCrossing *out, int most)
{
	Scan scan;
	scan.track = &track;
	scan.observer = observer_of(site);
	scan.curvature = curvature_lat * std::fabs(scan.observer.cos_lat) + curvature_rest;
	scan.base = start;
	scan.sin_refraction = msin(horizon_refraction);
	scan.cos_refraction = mcos(horizon_refraction);
	Found f = {out, 0, most};
	double span = (limit - start) * hours_per_day;
	if (!(span > 0) || !std::isfinite(span))
		return 0;
	double a = 0, fa = height(scan, a);
	while (a < span && f.count < f.most) {
		double b = a + sample_step < span ? a + sample_step : span;
		double fb = height(scan, b);
		crossings_within(scan, f, a, fa, b, fb);
		a = b;
		fa = fb;
	}
	return f.count;
}

// The span that search_moon scans at a time, days.
static const double search_piece = 2.0;
static const int piece_crossings = 16;

Moment search_moon(const Site &site, Direction direction, double start, double limit)
{
	if (!(limit > start) || !std::isfinite(start) || !std::isfinite(limit))
		return Moment{false, 0};
	MoonTrack track = {};
	for (double from = start; from < limit; from += search_piece) {
		double to = from + search_piece < limit ? from + search_piece : limit;
		MoonCrossing c[piece_crossings];
		int n = moon_crossings(track, site, from, to, c, piece_crossings);
		for (int i = 0; i < n; i++)
			if (c[i].direction == direction)
				return Moment{true, c[i].jd};
	}
	return Moment{false, 0};
}

// phase_of_place: the phase of the moon's apparent place (longitude and
// latitude, degrees; distance, km) at an instant.
static MoonPhase phase_of_place(double lambda, double beta, double distance, Instant instant)
{
	SunEcliptic sun = sun_ecliptic(instant);
	MoonPhase ph;
	ph.elongation = within_turn(lambda - sun.lambda);
	// The elongation psi, 0..180, and the phase angle (eqs. 48.2, 48.3),
	// the two distances in km.
	static const double km_per_au = 149597870.7;
	double cos_psi = mcos(beta) * mcos(lambda - sun.lambda);
	double psi = macos(cos_psi < -1 ? -1 : cos_psi > 1 ? 1 : cos_psi);
	double r = sun.r * km_per_au;
	ph.phase_angle = matan2(r * msin(psi), distance - r * mcos(psi));
	ph.fraction = (1 + mcos(ph.phase_angle)) / 2;
	return ph;
}

MoonPhase moon_phase(double jd)
{
	// The moon and the sun at one instant: one dT for both.
	Instant instant = instant_at(jd);
	Apparent p = apparent_moon(instant);
	return phase_of_place(p.lambda, p.beta, p.distance, instant);
}

MoonPhase moon_phase_on(MoonTrack &track, double jd)
{
	Interpolated i = interpolate(track, jd);
	return phase_of_place(i.lambda, i.beta, i.distance, instant_at(jd));
}

Moment phase_within(MoonTrack &track, Quarter quarter, double start, double end)
{
	if (!(end > start) || !(end - start <= 2))
		return Moment{false, 0};
	double target = (double)(int)quarter * 90;
	// The elongation less the quarter's, -180 up to 180, at both ends:
	// it grows by 11 to 16 degrees a day, so that it passes the quarter
	// within the span where it goes from below 0 to 0 or above.
	auto offset = [&](double jd) {
		double e = moon_phase_on(track, jd).elongation - target;
		return e - degrees_per_turn * std::floor(e / degrees_per_turn + 0.5);
	};
	double a = start, fa = offset(start), b = end, fb = offset(end);
	if (!(fa < 0 && fb >= 0 && fb - fa < 90))
		return Moment{false, 0};
	return Moment{true, false_position(offset, a, fa, b, fb, phase_bracket)};
}

// offset_from: the elongation at jd less the quarter's, degrees, -180 up
// to 180.
static double offset_from(double jd, double target)
{
	double e = moon_phase(jd).elongation - target;
	return e - degrees_per_turn * std::floor(e / degrees_per_turn + 0.5);
}

// phase_of: the true moment of lunation k (k + 0.25 a quarter), a Julian
// date UT.
static double phase_of(double k, double target)
{
	double t = k / lunations_per_century;
	double jde = new_moon_2000 + lunation * k +
	    ((0.00000000073 * t - 0.000000150) * t + 0.00015437) * t * t;
	double jd = jde - delta_t(jde) / seconds_per_day;
	for (int i = 0; i < phase_steps; i++) {
		double off = offset_from(jd, target);
		double rate = (offset_from(jd + phase_rate_step, target) - off) / phase_rate_step;
		if (!(rate > 5))
			rate = degrees_per_turn / lunation + degrees_per_turn / 365.25;
		double step = off / rate;
		jd -= step;
		if (std::fabs(step) < 1e-7)
			break;
	}
	return jd;
}

Moment next_phase(Quarter quarter, double start)
{
	if (!std::isfinite(start))
		return Moment{false, 0};
	double q = (double)(int)quarter;
	double target = q * 90;
	double k = std::floor((start - new_moon_2000) / lunation) - 1 + q / 4;
	for (int i = 0; i < 4; i++, k += 1) {
		double jd = phase_of(k, target);
		if (jd >= start)
			return Moment{true, jd};
	}
	return Moment{false, 0};
}

Moment last_phase(Quarter quarter, double end)
{
	if (!std::isfinite(end))
		return Moment{false, 0};
	double q = (double)(int)quarter;
	double target = q * 90;
	double k = std::floor((end - new_moon_2000) / lunation) + 1 + q / 4;
	for (int i = 0; i < 4; i++, k -= 1) {
		double jd = phase_of(k, target);
		if (jd < end)
			return Moment{true, jd};
	}
	return Moment{false, 0};
}
