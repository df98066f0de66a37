// SPDX-License-Identifier: MIT
// The events of one date: the sun's places at 0h UT of the date and 24
// hours later, the local sidereal times and azimuths of its rising and
// setting interpolated between the two days, and their corrections for
// the lowering of the horizon.
#ifndef DAYARC_ASTRO_EVENTS_H
#define DAYARC_ASTRO_EVENTS_H

// Lowering of the horizon for refraction and the sun's semi-diameter,
// degrees: sunrise and sunset are the moments at which the sun's centre
// stands this far below the geometric horizon.
inline constexpr double horizon_shift = 0.835608;

// sun_places: the sun's place on the date and the day after.
//   Given:    jd, the Julian date of 0h UT of the date (ending in .5).
//   Returned: ra1, decl1 at jd and ra2, decl2 24 hours later: right
//             ascensions in hours (0 up to 24), declinations in degrees.
//   Settings: verbose (the trace lines of the routines called).
//   Called:   solar_longitude, ecliptic_to_equatorial.
//   Notes:    the orbit's day count starts at 1980 January 0.0 UT, Julian
//             date 2444238.5.
void sun_places(double jd, double &ra1, double &decl1, double &ra2,
    double &decl2);

// midnight_lst: the local sidereal time of 0h local zone time.
//   Given:    jd, the Julian date of 0h UT of the date.
//   Returned: the local sidereal time, hours, 0..24.
//   Settings: tz and tz_minute, lon; verbose (one trace line).
//   Called:   gst (with its trace line), range24.
//   Notes:    gst's two arguments, a noon and the time since it, add up
//             to jd + zone_hours() / 24.
double midnight_lst(double jd);

// interpolate_event: one event's local sidereal time on the date.
//   Given:    st1, st2, the event's local sidereal times on the first and
//             the second day, hours; lst_midnight, the local sidereal
//             time of local midnight, hours; event and name, the words of
//             its trace lines ("dawn" and "st2r", or "sunset" and "st2s").
//   Returned: the sidereal time, hours, 0..24: the second day weighs
//             as much as the event's sidereal hours after local midnight
//             over 24.07.
//   Settings: verbose (two trace lines, and a third when st2 moves).
//   Notes:    a second-day time more than 12 hours from the first day's
//             has wrapped past 24 or below 0 and is moved by 24 hours
//             toward it; near the poles an event really moves by more
//             than an hour a day, and that move is kept.
double interpolate_event(double st1, double st2, double lst_midnight,
    const char *event, const char *name);

// interpolate_events: rising and setting on the date, uncorrected.
//   Given:    st1r, st1s, st2r, st2s, the sidereal times of rising and
//             setting on the first day, then on the second, hours;
//             lst_midnight, the local sidereal time of local midnight.
//   Returned: rise and set, local sidereal times, hours, 0..24.
//   Settings: verbose (the lines of interpolate_event for each, then one
//             trace line of both).
//   Called:   interpolate_event.
void interpolate_events(double st1r, double st1s, double st2r, double st2s,
    double lst_midnight, double &rise, double &set);

// interpolate_azimuth: an event's azimuth on the date.
//   Given:    a1, a2, its azimuths on the two days, degrees.
//   Returned: (a1 x 360) / (360 + a1 - a2), degrees; no weight of the
//             part of the day enters.
double interpolate_azimuth(double a1, double a2);

// horizon_corrections: the corrections for the lowered horizon.
//   Given:    decl_mean, the mean declination of the two days, degrees.
//   Returned: dt, hours (sunrise earlier and sunset later by dt), and da,
//             degrees (the rising azimuth smaller and the setting one
//             larger by da), for a horizon lowered by 0.835608 degrees
//             for refraction and the sun's semi-diameter.
//             The return value is true; it is false, with no trace line
//             and dt and da not written, where the sun stays above or
//             below the lowered horizon all day, or its path grazes the
//             horizon so that the corrections have no value.
//   Settings: lat; verbose (one trace line).
//   Called:   horizon_hour_angle.
//   Notes:    dt is the linearised 240 seconds of time per degree of x,
//             stretched by the declination; where it is more than a
//             minute from the exact difference of the hour angles of the
//             lowered and the geometric horizon, the exact one serves.
bool horizon_corrections(double decl_mean, double &dt, double &da);

#endif
