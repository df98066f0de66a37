// SPDX-License-Identifier: MIT
// Rising and setting.
#include "riseset.h"

#include <cstdio>

#include "../front/settings.h"
#include "../front/stop.h"
#include "degrees.h"

// rise_set: given a body's right ascension ra in hours and declination
// decl in degrees, and the observer's latitude settings.lat, stores the
// local sidereal times of rising lstr (above 0, up to 24) and of setting
// lsts (0 to 24), in hours, and the azimuths of rising ar (0 to 180) and
// of setting as (180 to 360), in degrees from north through east.  It is
// the crossing of the body's centre with the geometric horizon.  A body
// that never rises or never sets ends the run.
void rise_set(double ra, double decl, double &lstr, double &lsts, double &ar,
    double &as)
{
	double q = sind(decl) / cosd(settings.lat);
	// A latitude so large that its radians overflow gives no ratio at all.
	if (!(q >= -1 && q <= 1))
		stop_run("The object is circumpolar\n");

	ar = acosd(q);
	as = 360 - ar;

	// Where q lies within rounding of -1 or 1 the product may leave the
	// domain of the arccosine by a last place.
	double cos_h = -tand(settings.lat) * tand(decl);
	if (cos_h < -1)
		cos_h = -1;
	else if (cos_h > 1)
		cos_h = 1;
	double h = acosd(cos_h) / degrees_per_hour;	/* hour angle, hours */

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
}
