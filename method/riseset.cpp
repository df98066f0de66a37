// SPDX-License-Identifier: MIT
// Rising and setting.
#include "method/riseset.h"

#include "astro/degrees.h"

double horizon_hour_angle(double lat, double decl)
{
	// Where the azimuth ratio of rise_set lies within rounding of -1 or 1
	// the product may leave the domain of the arccosine by a last place.
	double cos_h = -tand(lat) * tand(decl);
	if (cos_h < -1)
		cos_h = -1;
	else if (cos_h > 1)
		cos_h = 1;
	return acosd(cos_h);
}

RiseSet rise_set(double lat, Equatorial body, const Trace *trace)
{
	RiseSet r = {};
	double q = sind(body.decl) / cosd(lat);
	// A latitude so large that its radians overflow gives no ratio at all.
	if (!(q >= -1 && q <= 1))
		return r;

	r.found = true;
	r.az_rise = acosd(q);
	r.az_set = 360 - r.az_rise;

	double h = horizon_hour_angle(lat, body.decl) / degrees_per_hour;	/* hours */

	r.lst_rise = (24 + body.ra) - h;
	if (r.lst_rise > 24)
		r.lst_rise = r.lst_rise - 24;
	r.lst_set = body.ra + h;
	if (r.lst_set > 24)
		r.lst_set = r.lst_set - 24;

	trace_line(trace, "For ra, decl. of %f, %f: \n", body.ra, body.decl);
	trace_line(trace, "lstr = %f, lsts = %f, \n", r.lst_rise, r.lst_set);
	trace_line(trace, "ar =   %f, as =   %f \n", r.az_rise, r.az_set);
	return r;
}
