// SPDX-License-Identifier: MIT
// The printed report: the settings trace line, clock times and angles.
#ifndef DAYARC_FRONT_REPORT_H
#define DAYARC_FRONT_REPORT_H

#include <cstdio>

#include "method/day.h"
#include "astro/trace.h"
#include "run/request.h"

// trace_settings: the settings as the run uses them.
//   Given:    s, the settings; trace, or null (then nothing is printed).
//   Trace:    "Date: %d/%d/%d,  Time: %d:%d:%d, Tz: %s, Lat: %f, Lon: %f
//             \n", the zone in whole hours ("5") or, for a zone with
//             minutes, hours and minutes with the zone's sign ("-5:30").
void trace_settings(const Request &s, const Trace *trace);

// print_event: prints a rising or a setting, its clock time and, with the
// azimuth, the azimuth and the line end.
//   Given:    out, the stream; format, a printf format of two 16-bit
//             integers (hour and
//             minute) and a string, the label; e, the event as chosen;
//             label, " (CET)" for an event whose offset is not the
//             date's, else ""; with_azimuth.
//   Called:   print_angle.
void print_event(FILE *out, const char *format, const PrintedEvent &e, const char *label,
    bool with_azimuth);

// event_minute: a printed clock time counted from 0:00 of the date.
//   Given:    hour, minute, the clock time as printed on the event's own
//             day, 0:00 to 24:00; day_offset, that day (-1, 0 or 1 from
//             the date), the day of the event's moment.
//   Returned: minutes from 0:00 of the date: below 0 on the day before,
//             from 1440 on the day after, or for 24:00 of the date.
int event_minute(int hour, int minute, int day_offset);

// warn_other_day: the warning for an event of the date that falls on the
// day next to it.
//   Given:    err, the error stream; day; what, the event in words ("the sun sets", "civil
//             twilight ends"); hour, minute, its clock time as printed;
//             day_offset, its day (-1, 0 or 1 from the date).
//   Returned: nothing; for day_offset 0 no warning, else one line that
//             names the date, the event, its clock time and its day:
//             "6/16/2027: the sun sets at 0:01 on 6/17/2027, after
//             midnight".
//   Called:   calendar_date, warn.
void warn_other_day(FILE *err, const SunDay &day, const char *what, int hour, int minute,
    int day_offset);

// print_angle: prints whole units and minutes.
//   Given:    out, the stream; format, a printf format of two 16-bit
//             integers; value,
//             degrees or hours.
//   Called:   split_minutes.
void print_angle(FILE *out, const char *format, double value);

#endif
