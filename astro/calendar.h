// SPDX-License-Identifier: MIT
// Calendar and sidereal time: Julian dates of the Gregorian calendar,
// decimal clock hours, Greenwich mean sidereal time, and the clock time of
// a local sidereal time on the run's date.
#ifndef DAYARC_ASTRO_CALENDAR_H
#define DAYARC_ASTRO_CALENDAR_H

#include <cstdint>

double julian_date(int16_t month, int16_t day, int16_t year);
double frac_hours(int16_t hour, int16_t minute, int16_t second);
double gst(double jd, double f);
void lst_to_clock(double lst, double jd, int16_t *hour, int16_t *minute);

#endif
