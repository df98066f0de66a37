// SPDX-License-Identifier: MIT
// The printed report: the settings trace line, clock times and angles.
#ifndef DAYARC_FRONT_REPORT_H
#define DAYARC_FRONT_REPORT_H

#include "astro/day.h"
#include "astro/trace.h"
#include "run/settings.h"

// trace_settings: the settings as the run uses them.
//   Given:    s, the settings; trace, or null (then nothing is printed).
//   Trace:    "Date: %d/%d/%d,  Time: %d:%d:%d, Tz: %s, Lat: %f, Lon: %f
//             \n", the zone in whole hours ("5") or, for a zone with
//             minutes, hours and minutes with the zone's sign ("-5:30").
void trace_settings(const Settings &s, const Trace *trace);

// print_event: prints a rising or a setting, its clock time and, with the
// azimuth, the azimuth and the line end.
//   Given:    format, a printf format of two 16-bit integers (hour and
//             minute); e, the event as chosen; with_azimuth.
//   Called:   print_angle.
void print_event(const char *format, const PrintedEvent &e, bool with_azimuth);

// warn_across_midnight: a warning where the event printed lies on the day
// next to the date: a setting just after its midnight, or a rising just
// before its first.
//   Given:    day, its careful answer; which, the event; e, as printed.
//   Returned: nothing; one warning line that names the date, the event's
//             clock time and its day: "6/16/2027: the sun sets at 0:01 on
//             6/17/2027, after midnight".
//   Called:   calendar_date, warn.
void warn_across_midnight(const SunDay &day, SunEvent which, const PrintedEvent &e);

// print_angle: prints whole units and minutes.
//   Given:    format, a printf format of two 16-bit integers; value,
//             degrees or hours.
//   Called:   split_minutes.
void print_angle(const char *format, double value);

#endif
