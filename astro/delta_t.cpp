// SPDX-License-Identifier: MIT
// dT = TT - UT by the polynomials of Espenak and Meeus; described in
// delta_t.h.
#include "astro/delta_t.h"

// The decimal year's origin, 2000 January 1 0h UT, and its length, the
// mean Gregorian year, days.
static const double jd_2000 = 2451544.5;
static const double days_per_year = 365.2425;

// Morrison and Stephenson's long-term parabola: dT is its constant plus
// its rate times the square of the centuries from its origin, seconds.
static const double parabola_origin = 1820;
static const double parabola_constant = -20;
static const double parabola_rate = 32;	/* s a century squared */
// From 2050 to 2150, Espenak and Meeus take the parabola less this many
// seconds a year before 2150, so that it meets the measured values.
static const double join_rate = 0.5628;
static const double join_end = 2150;
static const double join_start = 2050;

// One polynomial of Espenak and Meeus: from the year `from` up to the
// next one's, dT = c[0] + c[1] t + ... + c[7] t^7 seconds, where t is the
// years since `origin` divided by `scale` (1 for years, 100 for
// centuries).
struct Piece {
	double from, origin, scale;
	double c[8];
};

static const Piece pieces[] = {
	{1500, 1000, 100, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463,
	    -0.005050998, 0.0083572073, 0}},
	{1600, 1600, 1, {120, -0.9808, -0.01532, 1.0 / 7129, 0, 0, 0, 0}},
	{1700, 1700, 1, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000,
	    0, 0, 0}},
	{1800, 1800, 1, {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436,
	    0.0000121272, -0.0000001699, 0.000000000875}},
	{1860, 1860, 1, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624,
	    1.0 / 233174, 0, 0}},
	{1900, 1900, 1, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197,
	    0, 0, 0}},
	{1920, 1920, 1, {21.20, 0.84493, -0.076100, 0.0020936, 0, 0, 0, 0}},
	{1941, 1950, 1, {29.07, 0.407, -1.0 / 233, 1.0 / 2547, 0, 0, 0, 0}},
	{1961, 1975, 1, {45.45, 1.067, -1.0 / 260, -1.0 / 718, 0, 0, 0, 0}},
	{1986, 2000, 1, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814,
	    0.00002373599, 0, 0}},
	{2005, 2000, 1, {62.92, 0.32217, 0.005589, 0, 0, 0, 0, 0}},
};
static const int n_pieces = (int)(sizeof pieces / sizeof pieces[0]);

// polynomial: the piece's dT in a year, by Horner's rule from the
// highest power down.
static double polynomial(const Piece &p, double year)
{
	double t = (year - p.origin) / p.scale;
	double s = 0;
	for (int i = 7; i >= 0; i--)
		s = s * t + p.c[i];
	return s;
}

double delta_t(double jd)
{
	double year = (jd - jd_2000) / days_per_year + 2000;
	double u = (year - parabola_origin) / 100;
	double parabola = parabola_rate * u * u + parabola_constant;
	if (!(year >= pieces[0].from) || year >= join_end)
		return parabola;
	if (year >= join_start)
		return parabola - join_rate * (join_end - year);
	int i = n_pieces - 1;
	while (year < pieces[i].from)
		i--;
	return polynomial(pieces[i], year);
}
