// SPDX-License-Identifier: MIT
// The steps of a report, in the order a run takes them.  Each reads the
// run settings, prints its own trace lines when the trace is on, and
// hands its results back; none changes a setting.
#ifndef DAYARC_FRONT_REPORT_H
#define DAYARC_FRONT_REPORT_H

// trace_settings: with the trace on, the settings as the run uses them.
void trace_settings();

// sun_places: the sun's right ascension (hours) and declination (degrees)
// at 0h UT of the date whose Julian date is jd, and 24 hours later.
void sun_places(double jd, double &ra1, double &decl1, double &ra2,
    double &decl2);

// midnight_lst: the local sidereal time of 0h local zone time on the date
// whose 0h UT has the Julian date jd, hours, 0..24.
double midnight_lst(double jd);

// interpolate_event: an event's local sidereal time on the run's date,
// hours 0..24, from its sidereal times st1 and st2 on the first and second
// day, weighted by how far after local midnight (lst_midnight) it falls.
// event and name label its trace lines ("dawn" and "st2r", or "sunset"
// and "st2s").  A second-day time more than 12 hours from the first day's
// has wrapped past 24 or below 0 and is moved by 24 hours toward it.
double interpolate_event(double st1, double st2, double lst_midnight,
    const char *event, const char *name);

// interpolate_azimuth: an event's azimuth on the run's date, degrees,
// from its azimuths a1 and a2 on the two days.
double interpolate_azimuth(double a1, double a2);

// horizon_corrections: for the mean declination decl_mean (degrees) of
// the two days, the corrections for the lowering of the horizon by
// 0.835608 degrees: dt, hours (sunrise earlier, sunset later), and da,
// degrees (the rising azimuth smaller, the setting one larger).  Ends the
// run as circumpolar where the sun stays above or below the lowered
// horizon all day, or its path grazes the horizon so that the corrections
// have no value.  Where the linearised dt is more than a minute from the
// exact difference of the hour angles of the lowered and the geometric
// horizon, the exact one serves.
void horizon_corrections(double decl_mean, double &dt, double &da);

// present_position: the sun's altitude and azimuth, degrees, at the run's
// clock time on the date whose 0h UT has the Julian date jd, from the mean
// of the two days' places (right ascensions ra1 and ra2, hours, mean
// declination decl_mean, degrees).
void present_position(double jd, double ra1, double ra2, double decl_mean,
    double &alt, double &az);

// print_clock: prints with format (two 16-bit integers) the local clock
// time at which the local sidereal time lst falls on the date jd.
void print_clock(const char *format, double lst, double jd);

// print_angle: prints with format the whole units and minutes of value.
void print_angle(const char *format, double value);

#endif
