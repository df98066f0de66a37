// SPDX-License-Identifier: MIT
// The instant: one moment as the core's theories take it, universal time
// with dynamical time beside it.
#ifndef DAYARC_TIME_INSTANT_H
#define DAYARC_TIME_INSTANT_H

// Instant: a moment of universal time and the dynamical time of it.
//   jd    a Julian date of universal time (UT1), days; best at a noon
//         (ending in .0), as the sidereal time takes it.
//   f     days of UT since jd: the moment is jd + f, split so that the
//         fraction keeps its digits (a Julian date near 2.4e6 holds a
//         moment to about 40 microseconds, a fraction to nanoseconds).
//   dt    TT - UT at the moment, seconds: terrestrial (dynamical) time is
//         jd + (f + dt / 86400) days, as the solar theory reckons it.
//   Notes:    the instant carries no zone and no local date.  astro/
//             makes it from UT (instant_ut, instant_at in
//             astro/delta_t.h), where dT is known.
//   References: Urban, S. E. and Seidelmann, P. K. (eds.), Explanatory
//             Supplement to the Astronomical Almanac, 3rd ed., 2013, ch. 3
//             (universal and terrestrial time).
struct Instant {
	double jd;
	double f;
	double dt;
};

#endif
