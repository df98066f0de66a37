// SPDX-License-Identifier: MIT
// Degree arithmetic.  Every routine here is a pure function of its
// arguments: it reads no setting, prints nothing and keeps no state.
#include "astro/degrees.h"

#include <cmath>

#include "astro/constants.h"

// The method's pi, ten significant digits, about 4.1e-10 above the true
// value, the program's one definition of it: the method's printed minutes
// are those of this value (degrees.h), and the core's sun reckons with the
// same conversions, so that the true pi there would move the last bits of
// every careful answer that the method's is checked against.
static const double method_pi = 3.141592654;

double deg_to_rad(double deg)
{
	return deg * method_pi / degrees_per_half_turn;
}

double rad_to_deg(double rad)
{
	return rad * degrees_per_half_turn / method_pi;
}

// reduce: given a value and a period p (360 or 24), returns the value
// brought into the closed interval 0..p, with the result that removing one
// period per pass would give: 0 and p are left alone, a positive whole
// multiple of p gives p, a negative one gives 0, and a tiny negative value
// rounds up to p itself.  It takes the same time whatever the magnitude.
// Below 2^56 in magnitude both periods are whole multiples of the spacing
// of the doubles, so every pass of that loop is exact but the last
// addition to a negative value, and the exact remainder plus that one
// rounded addition is the loop's result.  Beyond, where the loop would
// round at every pass or never end, the same exact remainder serves.
static double reduce(double value, double period)
{
	if (value >= 0 && value <= period)
		return value;
	double rem = std::fmod(value, period);
	if (value > period)
		return rem == 0 ? period : rem;
	if (rem == 0)
		return 0.0;
	return rem + period;
}

double range360(double angle)
{
	return reduce(angle, degrees_per_turn);
}

double range24(double hours)
{
	return reduce(hours, hours_per_day);
}

double round_the_clock(double hours)
{
	double h = std::fmod(hours, hours_per_day);
	if (h > hours_per_day / 2)
		h -= hours_per_day;
	if (h < -hours_per_day / 2)
		h += hours_per_day;
	return h;
}

double sind(double deg)
{
	return std::sin(deg_to_rad(deg));
}

double cosd(double deg)
{
	return std::cos(deg_to_rad(deg));
}

void sincosd(double deg, double &s, double &c)
{
	::sincos(deg_to_rad(deg), &s, &c);
}

double tand(double deg)
{
	return std::tan(deg_to_rad(deg));
}

double asind(double sine)
{
	return rad_to_deg(std::asin(sine));
}

double acosd(double cosine)
{
	return rad_to_deg(std::acos(cosine));
}

double atand(double tangent)
{
	return rad_to_deg(std::atan(tangent));
}

double atan2d(double y, double x)
{
	double angle;

	if (y == 0)
		angle = 0;
	else if (x == 0)
		angle = y > 0 ? 90 : -90;
	else
		angle = atand(y / x);

	if (x < 0)
		return angle + degrees_per_half_turn;
	if (y < 0)
		return angle + degrees_per_turn;
	return angle;
}
