// SPDX-License-Identifier: MIT
// Degree arithmetic: the bridge between the degrees and decimal hours of
// the astronomical routines and the radians of the C library.  Every
// routine here is a pure function of its arguments: it reads no setting,
// prints nothing, keeps no state and never ends the run.
#ifndef DAYARC_ASTRO_DEGREES_H
#define DAYARC_ASTRO_DEGREES_H

// The earth turns 15 degrees in an hour of sidereal time: right
// ascensions, hour angles and longitudes move between degrees and hours
// by this factor.
inline constexpr double degrees_per_hour = 15.0;

// deg_to_rad, rad_to_deg: angle conversion.
//   Given:    an angle in degrees (deg_to_rad) or radians (rad_to_deg).
//   Returned: the angle in the other unit.
//   Notes:    the method's pi, 3.141592654 (ten digits, about 4.1e-10
//             above the true value, 1.3e-10 of it), and 180 for the half
//             turn; the product is formed before the division.  The C
//             library works with the true pi, so the degree forms below
//             miss their exact values slightly (cosd(90) is about
//             -2.05e-10, asind(1) 89.999999988).  The trace prints six
//             decimals of values that pass through these conversions many
//             times, and a printed minute can sit within that excess of
//             its rounding, so the method's results are those of this pi.
//             The core's sun (apparent_sun, search_altitude) reckons with
//             these same conversions, so the pi is the core's as well as
//             the method's and is named here, below both.
double deg_to_rad(double deg);
double rad_to_deg(double rad);

// range360, range24: reduction into one period.
//   Given:    any finite angle in degrees, or time in hours.
//   Returned: the value in the closed range 0..360 (0..24): both ends
//             occur, 720 gives 360, -360 gives 0, -1e-20 gives 360.
//   Notes:    the result is that of adding or removing one period per
//             pass, computed in constant time with an exact remainder.
double range360(double angle);
double range24(double hours);

// round_the_clock: hours counted round the clock from -12 to 12, as an
// hour angle or the distance of a zone from a meridian is.
//   Given:    any finite number of hours.
//   Returned: the hours less the whole days of their remainder, -12 to 12
//             (both ends occur: 12 stays 12, -12 stays -12).
double round_the_clock(double hours);

// sind, cosd, tand: trigonometry of an angle in degrees, through
// deg_to_rad; no reduction or test of the argument.  tand(90) is a large
// negative finite number (about -4.876e9).
double sind(double deg);
double cosd(double deg);
double tand(double deg);

// sincosd: sind and cosd of one angle at once, the same two values to
// the bit (the C library's sincos gives those of its sin and cos, at
// about the cost of one of them).
//   Given:    deg, an angle in degrees.
//   Returned: in s and c, sind(deg) and cosd(deg).
void sincosd(double deg, double &s, double &c);

// asind, acosd, atand: inverse trigonometry in degrees, through rad_to_deg.
//   Given:    a sine or cosine in -1..1, or any tangent.
//   Returned: -90..90 (asind, atand) or 0..180 (acosd) degrees; asind(1)
//             is about 89.999999988.  Outside -1..1, the C library's NaN:
//             callers test their ratios before they call.
double asind(double sine);
double acosd(double cosine);
double atand(double tangent);

// atan2d: full-circle arctangent.
//   Given:    the ordinate y, then the abscissa x.
//   Returned: the direction of the point (x, y) from the +x axis toward
//             the +y axis, degrees, 0 up to but excluding 360.  On the
//             axes it is one of the exact constants 0, 90, 180 and 270.
double atan2d(double y, double x);

// least_of, most_of: the lesser and the greater of two values, as the C
//   library's fmin and fmax give them, here so that the program imports
//   neither.
//   Given:    a, b, any doubles.
//   Returned: the lesser (least_of) or greater (most_of); of two equal
//             values, b (the zeros' signs, which the C library's builds
//             for the machines settle each its own way, never matter to
//             the program: its values are lengths or magnitudes); of a
//             NaN and a number, the number; of two NaNs, a NaN.
inline double least_of(double a, double b)
{
	return a < b || b != b ? a : b;
}

inline double most_of(double a, double b)
{
	return a > b || b != b ? a : b;
}

// nearest_whole: a value rounded to the nearest whole number, halves away
//   from zero, as the C library's llround gives it.
//   Given:    x, finite and of magnitude below 2^62.
//   Returned: the whole number nearest x.
//   Notes:    x less its truncation is exact below 2^52, and above it x is
//             whole and the difference is 0, so the comparison with a half
//             decides as llround does.
inline long long nearest_whole(double x)
{
	long long whole = (long long)x;
	double rest = x - (double)whole;
	return rest >= 0.5 ? whole + 1 : rest <= -0.5 ? whole - 1 : whole;
}

#endif
