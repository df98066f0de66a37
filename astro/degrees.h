// SPDX-License-Identifier: MIT
// Degree arithmetic: the bridge between the degrees and decimal hours of
// the astronomical routines and the radians of the C library.
#ifndef DAYARC_ASTRO_DEGREES_H
#define DAYARC_ASTRO_DEGREES_H

double deg_to_rad(double deg);
double rad_to_deg(double rad);
double range360(double angle);
double range24(double hours);
double sind(double deg);
double cosd(double deg);
double tand(double deg);
double asind(double sine);
double acosd(double cosine);
double atand(double tangent);
double atan2d(double y, double x);
void split_minutes(double value, int &whole, int &minutes);

#endif
