// SPDX-License-Identifier: MIT
// The printed report: the settings trace line, clock times and angles.
#ifndef DAYARC_FRONT_REPORT_H
#define DAYARC_FRONT_REPORT_H

// trace_settings: the settings as the run uses them.
//   Settings: verbose (prints the line only when it is not 0); month,
//             day, year, hour, minute, second, tz, tz_minute, lat, lon.
void trace_settings();

// print_event: prints a rising or a setting, its clock time and, with
// the position switch, its azimuth and the line end; the method's
// values or, each on its own where the method is plainly off, the careful
// ones.
//   Given:    format, a printf format of two 16-bit integers (hour and
//             minute); event, its name in the trace ("sunrise" or
//             "sunset"); answered, not 0 where the method has an answer;
//             lst, the method's local sidereal time of the event, hours;
//             az, the method's azimuth, degrees; jd, the Julian date of 0h
//             UT of the date; careful and careful_az, the careful clock
//             time (hours, 0 up to 24) and azimuth (degrees).
//   Settings: year, lon, tz, show_position; verbose (the Julian-date trace
//             line of January 0 of the year; then one line for each value
//             the careful answer gives, with the printed values, before
//             the time).
//   Ends the run for a date in 1583, before it prints, whichever answer
//   serves.
//   Called:   lst_to_clock or julian_date, split_minutes.
//   Notes:    the careful time serves where the method has no answer, or
//             where the method's printed hour and minute are more than 5
//             minutes from it, counted round the clock; the careful
//             azimuth where the method has no answer or its azimuth is
//             more than 1 degree from it round the circle.
void print_event(const char *format, const char *event, int answered,
    double lst, double az, double jd, double careful, double careful_az);

// print_angle: prints whole units and minutes.
//   Given:    format, a printf format of two 16-bit integers; value,
//             degrees or hours.
//   Called:   split_minutes.
void print_angle(const char *format, double value);

#endif
