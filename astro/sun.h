// SPDX-License-Identifier: MIT
// The sun's position: ecliptic longitude from a fixed Keplerian orbit, and
// right ascension and declination from the ecliptic longitude.
#ifndef DAYARC_ASTRO_SUN_H
#define DAYARC_ASTRO_SUN_H

double solar_longitude(double days);
void ecliptic_to_equatorial(double lon, double &ra, double &decl);

#endif
