// SPDX-License-Identifier: MIT
// The printed report: the settings trace line, clock times and angles.
#ifndef DAYARC_FRONT_REPORT_H
#define DAYARC_FRONT_REPORT_H

// trace_settings: the settings as the run uses them.
//   Settings: verbose (prints the line only when it is not 0); month,
//             day, year, hour, minute, second, tz, tz_minute, lat, lon.
void trace_settings();

// print_clock: prints the local clock time of a local sidereal time.
//   Given:    format, a printf format of two 16-bit integers (hour and
//             minute); lst, a local sidereal time, hours; jd, the Julian
//             date of 0h UT of the date.
//   Settings: year, lon, tz; verbose (the Julian-date trace line of
//             January 0 of the year, before the time).
//   Ends the run for a date in 1583, before it prints.
//   Called:   lst_to_clock.
void print_clock(const char *format, double lst, double jd);

// print_angle: prints whole units and minutes.
//   Given:    format, a printf format of two 16-bit integers; value,
//             degrees or hours.
//   Called:   split_minutes.
void print_angle(const char *format, double value);

#endif
