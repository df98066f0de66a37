// SPDX-License-Identifier: MIT
// One whole run of dayarc.
#ifndef DAYARC_FRONT_DAYARC_H
#define DAYARC_FRONT_DAYARC_H

int dayarc(int argc, char **argv);

#endif
