// SPDX-License-Identifier: MIT
// Horizon coordinates of a body from its equatorial coordinates.
#ifndef DAYARC_ASTRO_HORIZON_H
#define DAYARC_ASTRO_HORIZON_H

void horizon_coords(double ra, double decl, double gmt, double &alt,
    double &az);

#endif
