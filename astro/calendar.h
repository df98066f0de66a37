// SPDX-License-Identifier: MIT
// Calendar and sidereal time: Julian dates of the Gregorian calendar,
// decimal clock hours, Greenwich mean sidereal time, and the clock time of
// a local sidereal time on the run's date.
#ifndef DAYARC_ASTRO_CALENDAR_H
#define DAYARC_ASTRO_CALENDAR_H

#include <cstdint>

// julian_date: Julian date of 0h UT of a Gregorian date.
//   Given:    month (1..12; any value is taken as the formulas take it),
//             day of the month (0 is the last day of the month before),
//             year in full (1987, not 87).
//   Returned: the Julian date, days; it ends in .5.
//   Settings: verbose (one trace line, with the adjusted month and year:
//             January and February count as months 13 and 14 of the year
//             before).
//   Ends the run with "Can't handle dates before 1583" when the adjusted
//   year is before 1583, or the Julian date before 2299238.5 (1 January
//   1583), before any trace line, after a line on the error stream that
//   names 1/1/1584 as the first date with a report and, for a year below
//   1000, says that the year is written in full.  For a date in range
//   (the run carries its date into range first) 1 January 1584 is then
//   the first with a report: lst_to_clock's call for January 0 of 1583
//   is refused.  Ends the run with "Can't handle dates after 3000" when
//   the Julian date is after 2817151.5 (31 December 3000), after a line on
//   the error stream that says why.
//   Called:   say_why, stop_run.
//   Notes:    the day count of the months uses 30.6001, not 30.6, so that
//             truncation gives whole days; the Gregorian correction is
//             applied to every date.
double julian_date(int16_t month, int16_t day, int16_t year);

// calendar_jd: the Julian date that the calendar formulas of julian_date
// give for any fields, without its limit and its trace.
//   Given:    month, day and year, each taken as the formulas take it: a
//             month of 13 is January of the next year, a day of 0 the
//             last day of the month before, a day of 30 in February a day
//             of March.
//   Returned: the Julian date of 0h UT, days; it ends in .5.  For a date
//             of the Gregorian calendar from the year 1 on it is the
//             date's own.
double calendar_jd(int16_t month, int16_t day, int16_t year);

// calendar_date: the Gregorian date of a Julian date.
//   Given:    jd, a Julian date, days (0h UT ends in .5).
//   Returned: month (1..12), day (1..31) and year of the civil day at
//             Greenwich that holds jd, in the proleptic Gregorian calendar
//             for every date, astronomical years (0 is 1 BC); 32-bit
//             fields, so that every date the formulas can give fits.
void calendar_date(double jd, int32_t &month, int32_t &day, int32_t &year);

// frac_hours: a clock time in decimal hours.
//   Given:    hour, minute and second; no field is range-tested.
//   Returned: (hour + minute / 60) + second / 3600, hours.
//   Settings: verbose (one trace line).
double frac_hours(int16_t hour, int16_t minute, int16_t second);

// gst: Greenwich mean sidereal time, IAU 1982, epoch J2000.0.
//   Given:    jd, a Julian date at a noon (ending in .0), and f, the time
//             since that noon in days; the instant is jd + f.
//   Returned: the sidereal time in hours, 0..24 for f in 0..1.
//   Settings: verbose (one trace line).
//   Notes:    1.002737909 sidereal days to the solar day.  The centuries
//             of the day's 0h UT are split into whole ones W and the rest
//             P, so that the large rate multiplies only P: 8640000 s
//             times W is exactly 100 W days and drops out with the whole
//             sidereal days.
double gst(double jd, double f);

// gst_quiet: gst without its trace line.
//   Given, Returned: as gst.
//   Settings: none.
double gst_quiet(double jd, double f);

// Solar hours in a sidereal hour, by the older constants that
// lst_to_clock keeps.
inline constexpr double solar_per_sidereal = 0.99727;

// lst_to_clock: the local clock time of a local sidereal time.
//   Given:    lst, a local sidereal time in hours; jd, the Julian date of
//             0h UT of the run's date.
//   Returned: hour and minute of the local clock (the zone of
//             zone_hours) at which that sidereal time falls on the date,
//             0:00 up to 24:00.
//   Settings: lon, tz and tz_minute, year; verbose (the trace line of
//             julian_date for January 0 of the year).
//   Ends the run through julian_date for years up to 1583.
//   Called:   julian_date (with its trace line), range24, split_minutes.
//   Notes:    the older sidereal constants referred to 1900 January 0.5
//             (2415020.0), kept as they are: 0.0657098 sidereal hours a
//             day and 0.99727 solar hours to the sidereal hour.  The same
//             sidereal time comes round again after 0.99727 x 24 solar
//             hours, so a reading outside the day moves by whole sidereal
//             days until it is within it (at most 1,371 passes, bounded by
//             the 16-bit zone).
void lst_to_clock(double lst, double jd, int16_t &hour, int16_t &minute);

#endif
