// SPDX-License-Identifier: MIT
// The sun's apparent place for each instant read: lines "jd f" on the
// standard input (an instant of UT, jd + f days, as apparent_sun takes
// it), one line "ra decl" (hours, degrees) out for each.  For
// sun_centuries.py, which compares them with the ephemeris.
#include <cstdio>

#include "astro/apparent_sun.h"

int main()
{
	double jd, f;
	while (std::scanf("%lf %lf", &jd, &f) == 2) {
		Equatorial p = apparent_sun(jd, f);
		std::printf("%.10f %.10f\n", p.ra, p.decl);
	}
	return 0;
}
