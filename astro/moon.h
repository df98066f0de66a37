// SPDX-License-Identifier: MIT
// The moon at moments of universal time: its geocentric place by the main
// periodic terms of the lunar theory, its place on the observer's sky with
// the parallax of the observer's place, its phase, the moments its upper
// limb rises and sets and the moments of its principal phases.  Nothing
// here knows a zone or a local date: a moment is a Julian date of UT, as
// the sun's (astro/search.h).
#ifndef DAYARC_ASTRO_MOON_H
#define DAYARC_ASTRO_MOON_H

#include "astro/observer.h"
#include "astro/search.h"

// MoonEcliptic: the moon's geometric geocentric place.
//   lambda   ecliptic longitude, degrees, of the mean equinox of the date
//            (no nutation), 0 up to 360.
//   beta     ecliptic latitude, degrees, north positive, within +-5.3.
//   distance from the earth's centre to the moon's, km, 356,000 to
//            407,000.
struct MoonEcliptic {
	double lambda, beta, distance;
};

// moon_ecliptic: the moon's geocentric place by the main periodic terms
// of the lunar theory ELP-2000/82.
//   Given:    t, Julian centuries of 36525 days of TT (dynamical time)
//             from J2000.0, any finite value.
//   Returned: the place, as MoonEcliptic.
//   Notes:    the mean longitude, the mean elongation, the two mean
//             anomalies and the argument of latitude are polynomials in t;
//             the longitude and the distance take the 60 largest terms of
//             each, the latitude its 60 largest, each term with the sun's
//             mean anomaly scaled by the eccentricity's decrease (E, and
//             E squared for twice it), and the additive terms of Venus
//             (A1), Jupiter (A2) and the flattening of the earth (L' - F,
//             A3).  Meeus gives the accuracy as about 10" in longitude and
//             4" in latitude against the full theory; the polynomials hold
//             for some centuries either side of 2000.
//   References:
//             Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 47 (eqs. 47.1 to 47.6, tables 47.A and 47.B),
//             from Chapront-Touze, M. and Chapront, J., ELP-2000/82.
MoonEcliptic moon_ecliptic(double t);

// MoonSky: the moon on the observer's sky at a moment.
//   geocentric    apparent geocentric right ascension (hours, 0 up to 24)
//                 and declination (degrees), of the true equator and
//                 equinox of the date.
//   topocentric   the same as seen from the observer's place.
//   horizontal    the topocentric geometric altitude of the centre
//                 (degrees, -90..90, no refraction) and azimuth (degrees,
//                 0 up to 360 from north through east; 0 at the zenith or
//                 nadir).
//   distance      geocentric distance, km.
//   parallax      the equatorial horizontal parallax, degrees, 0.90..1.02.
//   semidiameter  the topocentric semi-diameter, degrees, about 0.24 to
//                 0.28 (a little larger with the moon high).
struct MoonSky {
	Equatorial geocentric, topocentric;
	Horizontal horizontal;
	double distance, parallax, semidiameter;
};

// moon_sky: the moon's place on the observer's sky.
//   Given:    site, the latitude taken as geodetic on the reference
//             ellipsoid, at sea level; jd, a moment, Julian date UT, any
//             finite value (the theory holds from 1584 to 3000).
//   Returned: the place, as MoonSky.
//   Notes:    TT = UT + dT (delta_t).  The apparent place adds the
//             nutation in longitude (nutation, as the sun has it) to the
//             longitude and turns it to the equator by the true
//             obliquity.  The observer's place is rho sin(phi') and rho
//             cos(phi') on the ellipsoid of the IAU 1976 (a = 6378.14 km,
//             b/a = 0.99664719); the moon's vector less the observer's,
//             both in the frame of the local meridian, gives the
//             topocentric hour angle, declination and distance (the
//             rigorous method of ch. 40, eqs. 40.2 and 40.3, written with
//             the vectors).  The sidereal time is gst's mean one plus the
//             equation of the equinoxes, dpsi cos(eps).  The semi-diameter
//             is k = 0.272481 earth radii seen at the topocentric
//             distance.  Light time (1.3 s, 0.0002 degrees) is left out.
//   References:
//             Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998: ch. 11 (rho sin phi', rho cos phi'), ch. 12 (the
//             apparent sidereal time), ch. 13 (the hour angle to altitude
//             and azimuth), ch. 40 (parallax), ch. 47 (the moon's place,
//             its apparent longitude and parallax) and ch. 55 (the moon's
//             semi-diameter, k = 0.272481).
MoonSky moon_sky(const Site &site, double jd);

// moon_horizon: the altitude of the moon's centre at which its upper limb
// stands on the horizon of rising and setting.
//   Given:    semidiameter, the topocentric semi-diameter, degrees.
//   Returned: -34' (the standard refraction at the horizon) less it,
//             degrees, about -0.83.
double moon_horizon(double semidiameter);

// search_moon: the first rising or setting of the moon's upper limb after
// a moment and before another.
//   Given:    site; direction; start and limit, Julian dates UT, start
//             below limit, both finite (else none is found).
//   Returned: the moment at which the topocentric altitude of the centre
//             crosses moon_horizon of the moment in that direction, to
//             within 0.05 s of moon_sky_on's sky (a twentieth of a second
//             from the theory's own), or none where there is no such
//             crossing from start to limit.
//   Notes:    the first of moon_crossings' crossings in that direction,
//             two days of them at a time, on a track of its own: about 8
//             placings of the theory for the first two days and 2 more a
//             day after them.
//   References:
//             Meeus, J., Astronomical Algorithms, 2nd ed., ch. 15 (rising
//             and setting; the standard altitude of the moon) and ch. 40.
Moment search_moon(const Site &site, Direction direction, double start, double limit);

// MoonPhase: the moon's phase at a moment.
//   elongation  the moon's apparent geocentric longitude less the sun's,
//               degrees, 0 up to 360: 0 new, 90 first quarter, 180 full,
//               270 last quarter.
//   phase_angle the angle sun - moon - earth, degrees, 0 (full) to 180
//               (new).
//   fraction    the illuminated fraction of the disk, 0..1.
struct MoonPhase {
	double elongation, phase_angle, fraction;
};

// moon_phase: the moon's phase.
//   Given:    jd, a moment, Julian date UT, any finite value.
//   Returned: the phase, as MoonPhase, geocentric.
//   Notes:    the sun is sun_ecliptic's.  The geocentric elongation psi of
//             the moon from the sun has cos psi = cos(beta) cos(lambda -
//             lambda0); the phase angle i has tan i = R sin psi / (Delta -
//             R cos psi), R the sun's distance and Delta the moon's in
//             one unit; the fraction is (1 + cos i) / 2.
//   References:
//             Meeus, J., Astronomical Algorithms, 2nd ed., ch. 48 (eqs.
//             48.2, 48.3 and 48.1).
MoonPhase moon_phase(double jd);

// Quarter: the principal phases, in the order of the lunation.
enum class Quarter { new_moon, first_quarter, full_moon, last_quarter };

// next_phase: the first moment at or after start at which the moon
// reaches a principal phase.
//   Given:    quarter; start, a Julian date UT, finite.
//   Returned: the moment at which the elongation (moon_phase) is 0, 90,
//             180 or 270 degrees, within 0.1 s of the theory's own
//             elongation, from 0 to about 29.9 days after start; none where
//             start is not finite.
//   Notes:    each phase is first put at its mean moment, JDE =
//             2451550.09766 + 29.530588861 k + 0.00015437 T^2 -
//             0.000000150 T^3 + 0.00000000073 T^4 (k the lunation from the
//             new moon of 2000 January 6, plus 0.25 a quarter; T = k /
//             1236.85), within about 15 hours of the true one; Newton's
//             steps on the elongation, with its rate measured, then find
//             the true moment of the theory's sun and moon (ch. 47, 25).
//   References:
//             Meeus, J., Astronomical Algorithms, 2nd ed., ch. 49 (eqs.
//             49.1 and 49.2, the mean phases).
Moment next_phase(Quarter quarter, double start);

// last_phase: the last moment before end at which the moon reaches a
// principal phase.
//   Given:    quarter; end, a Julian date UT, finite.
//   Returned: as next_phase, the moment before end, from 0 to about 29.9
//             days before it.
Moment last_phase(Quarter quarter, double end);

// MoonTrack: the moon's apparent geocentric place at the moments of 0h
// UT, a day apart, kept by its caller from one question to the next, so
// that the dates of a range that follow each other place the moon once
// a day.  A value the caller declares empty ({}) and hands to each call;
// the calls fill it as they need, and its nodes are the theory's own.
//   first     the node of node[0], days from the Julian date 0.5;
//   count     how many follow it, 0 where none is known.
inline constexpr int moon_track_nodes = 10;
struct MoonNode {
	double x, y, z;		/* earth radii, the true equator and equinox of the date */
	double lambda, beta;	/* apparent longitude and latitude, degrees */
	double distance;	/* km */
	double equinoxes;	/* the equation of the equinoxes, dpsi cos(eps), degrees */
};
struct MoonTrack {
	double first;
	int count;
	MoonNode node[moon_track_nodes];
};

// moon_sky_on: the moon's place on the observer's sky, as moon_sky's,
// from the place interpolated between the track's nodes.
//   Given:    track, filled as needed; site; jd, as moon_sky's.
//   Returned: the place, as MoonSky, but for its geocentric right
//             ascension and declination, which are 0.
//   Notes:    the geocentric vector, its longitude, latitude and distance
//             and the equation of the equinoxes are interpolated by
//             Lagrange's polynomial through the six nodes around the
//             moment (two before the day that holds it, three after):
//             the error of the moon's place is under 1" (about 0.6" at
//             most, midway between nodes: tests/moon_test.cpp measures it
//             against moon_sky from 1584 to 3000), a twentieth of a
//             second in the moon's rising, against the theory's own 10".  The sidereal
//             time and the topocentric step are taken at the moment
//             itself.  Each node costs as much as a moon_sky; the
//             interpolation a twentieth of it.
//   References:
//             Meeus, J., Astronomical Algorithms, 2nd ed., ch. 3
//             (interpolation), and as moon_sky.
MoonSky moon_sky_on(MoonTrack &track, const Site &site, double jd);

// MoonCrossing: a rising or a setting of the moon's upper limb.
struct MoonCrossing {
	double jd;
	Direction direction;
};

// moon_crossings: every rising and setting of the moon's upper limb from
// a moment to another, in the order of their moments.
//   Given:    track; site; start and limit, Julian dates UT, start below
//             limit, both finite (else none is found); out, room for
//             most crossings.
//   Returned: how many crossings are in out, up to most, each the moment
//             at which the topocentric altitude of the centre (of
//             moon_sky_on's place) crosses moon_horizon of the moment, to
//             within 0.05 s, with its direction.
//   Notes:    the span is sampled an hour apart; an hour whose ends lie
//             far enough on one side of the horizon that the bound on the
//             curvature of f = sin h - sin h0 (moon.cpp) leaves no room
//             for a crossing holds none; one whose chord is steeper than
//             the bound lets f's slope change holds one crossing where
//             the ends are on either side, found by the false position
//             with the Illinois step, and none else; any other is split
//             in halves and each judged again, down to 0.1 s.  So a
//             crossing is missed only where the limb goes past the
//             horizon and back within 0.1 s.  The cost is about 24
//             placings a day and 6 more for each crossing.
//   References:
//             Meeus, J., Astronomical Algorithms, 2nd ed., ch. 15 and 40;
//             Dowell, M. and Jarratt, P., "A modified regula falsi method
//             for computing the root of an equation", BIT 11 (1971),
//             168-174 (the Illinois step).
int moon_crossings(MoonTrack &track, const Site &site, double start, double limit,
    MoonCrossing *out, int most);

// moon_phase_on: the moon's phase, as moon_phase's, from the place
// interpolated between the track's nodes (moon_sky_on); the sun is
// sun_ecliptic's at the moment.
MoonPhase moon_phase_on(MoonTrack &track, double jd);

// phase_within: the moment of a principal phase from a moment to
// another, from the track's moon.
//   Given:    track; quarter; start and end, Julian dates UT, start below
//             end, at most 2 days apart.
//   Returned: the moment at which the elongation (moon_phase_on) is the
//             quarter's, within 0.1 s of it, where it lies from start up
//             to end; else none.
Moment phase_within(MoonTrack &track, Quarter quarter, double start, double end);

#endif
