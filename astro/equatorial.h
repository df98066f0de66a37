// SPDX-License-Identifier: MIT
// A place on the sky in equatorial coordinates.
#ifndef DAYARC_ASTRO_EQUATORIAL_H
#define DAYARC_ASTRO_EQUATORIAL_H

// Equatorial: right ascension and declination of one moment.
//   ra    right ascension, hours, 0 up to 24.
//   decl  declination, degrees, -90..90, north positive.
struct Equatorial {
	double ra, decl;
};

#endif
