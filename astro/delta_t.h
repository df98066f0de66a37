// SPDX-License-Identifier: MIT
// The difference between dynamical time and universal time.
#ifndef DAYARC_ASTRO_DELTA_T_H
#define DAYARC_ASTRO_DELTA_T_H

#include <cmath>

#include "time/instant.h"

// delta_t: dT = TT - UT, the amount by which terrestrial (dynamical) time
// runs ahead of universal time.
//   Given:    jd, a Julian date in UT, days (fractional).
//   Returned: dT in seconds of time (not days); positive when TT is
//             ahead of UT, as it is from 1584 to 3000 but for 1871 to
//             1902 (about -3 s in 1900).
//   Notes:    the decimal year of jd is 2000.0 at 2000 January 1, 0h UT
//             (Julian date 2451544.5) and runs on by 365.2425 days (the
//             mean Gregorian year) a year; it is the argument of the
//             polynomials of Espenak and Meeus, one for each span of years
//             from 1500 to 2150.  From 2150 on it is the long-term
//             parabola of Morrison and Stephenson, -20 + 32 u^2 s with
//             u = (year - 1820) / 100 centuries, as Espenak and Meeus take
//             it there; between 2050 and 2150 a linear term joins the
//             polynomials to it.  Before 1500, outside the span served,
//             it is the same parabola, a rough guess (Espenak and Meeus
//             give other polynomials there).  The pieces meet within
//             0.3 s; none is smoothed into the next.
//             Up to the present the values follow the record of
//             observations (about 120 s in 1600, 9 s in 1700, 14 s in
//             1800, -3 s in 1900, 64 s in 2000); after it they are a
//             forecast, uncertain by minutes in 2500 and by an hour or
//             more in 3000, where the parabola gives about 4436 s.
//             PyEphem's own dT follows the same parabola from 2200 on and
//             keeps within 23 s of these values from 1584 (18 s near
//             1670, 23 s near 2100, under 1 s from 1700 to 2000), so that
//             the sun, which moves 0.01 degrees in 14 minutes, is placed
//             within 0.0003 degrees of where the ephemeris's dT puts it;
//             no formula can make the forecast itself true.
//             No limit: any finite date gives a number.
//   References:
//             Espenak, F. and Meeus, J., "Polynomial expressions for Delta
//             T", NASA Eclipse Web Site, from the Five Millennium Canon of
//             Solar Eclipses (NASA/TP-2006-214141), 2006.
//             Morrison, L. V. and Stephenson, F. R., "Historical values of
//             the Earth's clock error dT and the calculation of eclipses",
//             Journal for the History of Astronomy 35, 327-336, 2004.
double delta_t(double jd);

// instant_ut: the instant of a moment of universal time.
//   Given:    jd and f, the moment jd + f of UT as apparent_sun takes it
//             (jd best at a noon, f the days since it).
//   Returned: the instant {jd, f, delta_t(jd + f)}: the split is kept as
//             given, so that every theory forms its time from the same
//             digits.
inline Instant instant_ut(double jd, double f)
{
	return Instant{jd, f, delta_t(jd + f)};
}

// instant_at: the instant of a Julian date of universal time, split at
// the noon before it.
//   Given:    jd, a Julian date UT, days, finite.
//   Returned: the instant {floor(jd), jd - floor(jd), delta_t(jd)}; the
//             fraction is exact, so that jd + f is jd itself.
inline Instant instant_at(double jd)
{
	double noon = std::floor(jd);	/* a Julian date at noon ends in .0 */
	return Instant{noon, jd - noon, delta_t(jd)};
}

#endif
