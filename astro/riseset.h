// SPDX-License-Identifier: MIT
// Rising and setting of a body at a fixed place on the sky.
#ifndef DAYARC_ASTRO_RISESET_H
#define DAYARC_ASTRO_RISESET_H

void rise_set(double ra, double decl, double &lstr, double &lsts, double &ar,
    double &as);

#endif
