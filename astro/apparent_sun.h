// SPDX-License-Identifier: MIT
// The sun's apparent place by a solar theory whose elements move with
// time, for the moments at which the place must hold for centuries.
#ifndef DAYARC_ASTRO_APPARENT_SUN_H
#define DAYARC_ASTRO_APPARENT_SUN_H

#include "astro/equatorial.h"
#include "time/instant.h"

// apparent_sun: the sun's apparent geocentric right ascension and
// declination, referred to the true equator and equinox of the date.
//   Given:    instant, a moment of universal time (UT) as jd + f days:
//             jd a Julian date, best at a noon (ending in .0) as gst takes
//             it, and f the days since it, so that the fraction keeps its
//             digits (any split serves), with dT beside it (instant_ut,
//             instant_at).
//   Returned: the place: ra in hours, 0 up to 24; decl in degrees, north
//             positive, within about +-23.5.
//   Called:   sind, cosd, asind, atan2d; instant_ut (delta_t) for the
//             form of jd and f.
//   Notes:    the theory runs on dynamical time: the instant's dT is added
//             to its fraction first, and T is the Julian centuries of 36525
//             days of TT from J2000.0 (2000 January 1.5 TT, Julian date
//             2451545.0).
//             The sun's geometric mean longitude, mean anomaly and the
//             eccentricity of the earth's orbit are polynomials in T, and
//             so is the equation of the centre, whose coefficients carry
//             the eccentricity's decrease; the longitude of perigee is
//             their difference, L0 - M.  The true longitude takes the
//             largest periodic terms of Newcomb's theory: the pulls of
//             Venus (two terms), Jupiter and the Moon, and a long-period
//             term, about 0.002 degrees each.  The apparent longitude
//             adds the nutation in longitude and the annual aberration,
//             20.4898" divided by the sun's distance in astronomical
//             units; the obliquity is the mean obliquity (IAU 1980) plus
//             the nutation in obliquity.  Nutation keeps its four
//             principal terms (the Moon's node, twice the sun's and the
//             Moon's mean longitudes, twice the node), within about 0.5"
//             of the full series.  No light-time beyond the aberration's
//             constant, no ecliptic latitude (under 1").
//             Against PyEphem's apparent place (VSOP87) over 1584 to
//             3000 the place is within 0.0047 degrees in right ascension
//             (as 15 degrees an hour) and 0.0018 in declination; without
//             Newcomb's terms, within 0.011 and 0.0035.  The polynomials
//             in T hold for several centuries either side of 2000;
//             outside 1584..3000 the error grows with T squared.  Against
//             the sky itself, after the present, the forecast of dT
//             counts most: an hour of dT is 0.04 degrees of the sun's
//             path.
//             No limit: any finite instant gives a place.
//   References:
//             Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998: ch. 22 (nutation, its four principal terms; the mean
//             obliquity, eq. 22.2) and ch. 25 (solar coordinates of low
//             accuracy, eqs. 25.2 to 25.8 and 25.10).
//             Meeus, J., Astronomical Formulae for Calculators, 4th ed.,
//             Willmann-Bell, 1988, ch. 18: the periodic terms of
//             Newcomb's theory of the sun, with T reckoned from
//             1900 January 0.5 (T + 1 here).
//             dT: as delta_t.
// apparent_sun: the same place, of the instant {jd, f, dt} as three
// doubles, which are passed in registers where the struct of them is not:
// the instant's form is written in here, so that its callers pay for no
// copy of it.
Equatorial apparent_sun(double jd, double f, double dt);

inline Equatorial apparent_sun(Instant instant)
{
	return apparent_sun(instant.jd, instant.f, instant.dt);
}

// apparent_sun: the same place, of the moment jd + f of UT (see
// apparent_sun above), the instant made by instant_ut.
Equatorial apparent_sun(double jd, double f);

// SunEcliptic: the sun's apparent ecliptic place at an instant.
//   lambda   apparent geocentric longitude, degrees, of the true equinox
//            of the date (not reduced to 0..360: within a turn of it).
//   r        the sun's distance from the earth's centre, astronomical
//            units, 0.983..1.017.
//   eps      the true obliquity of the ecliptic, degrees, about 23.44.
struct SunEcliptic {
	double lambda, r, eps;
};

// sun_ecliptic: the sun's apparent longitude, distance and the true
// obliquity, from which apparent_sun's place is made.
//   Given:    instant, a moment as apparent_sun takes it, or its three
//             fields; or jd and f, the moment jd + f of UT, the instant
//             made by instant_ut.
//   Returned: the place, as SunEcliptic.
//   Notes:    the longitude and the obliquity that apparent_sun turns into
//             right ascension and declination, the same digits; for the
//             moon's phase, which needs the sun's longitude and distance.
//   References: as apparent_sun.
SunEcliptic sun_ecliptic(double jd, double f, double dt);
SunEcliptic sun_ecliptic(double jd, double f);

inline SunEcliptic sun_ecliptic(Instant instant)
{
	return sun_ecliptic(instant.jd, instant.f, instant.dt);
}

// nutation: the nutation in longitude and in obliquity by its four
// principal terms.
//   Given:    t, Julian centuries of TT from J2000.0.
//   Returned: dpsi, the nutation in longitude, and deps, the nutation in
//             obliquity, arcseconds (dpsi within about +-17.3", deps
//             +-9.3").
//   Notes:    within about 0.5" of the full series (IAU 1980).
//   References:
//             Meeus, J., Astronomical Algorithms, 2nd ed., ch. 22 (the
//             four principal terms, with the arguments of low accuracy).
void nutation(double t, double &dpsi, double &deps);

// true_obliquity: the obliquity of the ecliptic of the date.
//   Given:    t, Julian centuries of TT from J2000.0; deps, the nutation
//             in obliquity, arcseconds.
//   Returned: the mean obliquity (IAU 1980) plus deps, degrees.
//   References:
//             Meeus, J., Astronomical Algorithms, 2nd ed., ch. 22 (eq.
//             22.2).
double true_obliquity(double t, double deps);

#endif
