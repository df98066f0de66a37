// SPDX-License-Identifier: MIT
// Rising and setting.
#include "astro/riseset.h"

#include <cstdio>

#include "astro/degrees.h"
#include "run/settings.h"
#include "run/stop.h"

void stop_circumpolar()
{
	stop_run("The object is circumpolar\n");
}

double horizon_hour_angle(double decl)
{
	// Where the azimuth ratio of rise_set lies within rounding of -1 or 1
	// the product may leave the domain of the arccosine by a last place.
	double cos_h = -tand(settings.lat) * tand(decl);
	if (cos_h < -1)
		cos_h = -1;
	else if (cos_h > 1)
		cos_h = 1;
	return acosd(cos_h);
}

bool rise_set(double ra, double decl, double &lstr, double &lsts, double &ar,
    double &as)
{
	double q = sind(decl) / cosd(settings.lat);
	// A latitude so large that its radians overflow gives no ratio at all.
	if (!(q >= -1 && q <= 1))
		return false;

	ar = acosd(q);
	as = 360 - ar;

	double h = horizon_hour_angle(decl) / degrees_per_hour;	/* hours */

	lstr = (24 + ra) - h;
	if (lstr > 24)
		lstr = lstr - 24;
	lsts = ra + h;
	if (lsts > 24)
		lsts = lsts - 24;

	if (settings.verbose) {
		std::printf("For ra, decl. of %f, %f: \n", ra, decl);
		std::printf("lstr = %f, lsts = %f, \n", lstr, lsts);
		std::printf("ar =   %f, as =   %f \n", ar, as);
	}
	return true;
}
