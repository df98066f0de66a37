// SPDX-License-Identifier: MIT
// The careful answer's sun over one local date: placed by the solar theory
// that holds for centuries at three moments, and between them by
// interpolation, so that a search of the date places it cheaply.
#ifndef DAYARC_METHOD_TRACK_H
#define DAYARC_METHOD_TRACK_H

#include "astro/observer.h"

// SunTrack: the sun's path over a local date and the hours next to it.
//   jd         the Julian date of 0h UT of the date.
//   observer   the observer, whose zone sets the local clock.
//   node       the sun's apparent place (apparent_sun) at the clock times
//              0, 12 and 24 hours of the date, as apparent_sun gives it.
//   sin_lat,   the sine and cosine of the latitude.
//   cos_lat
//   start,     the clock times, hours of the track's clock, at which the
//   end        date begins and ends: 0 and 24 where the zone keeps one
//              offset through them; where it keeps another as the clock
//              reaches a 0:00, the moment of that 0:00 on the track's
//              clock (bound_track).
struct SunTrack {
	double jd;
	Observer observer;
	Equatorial node[3];
	double sin_lat, cos_lat;
	double start, end;
};

// sun_track: the sun's path over a date.
//   Given:    jd, the Julian date of 0h UT of the date (ending in .5);
//             observer; previous, the track of the date before, or null.
//   Returned: the track.
//   Notes:    three placings by apparent_sun, 12 hours apart, each at the
//             instant (jd + k / 2) + the zone / 24, so that the last of a
//             date is the first of the next to the bit: a track with the
//             date before's, in the same zone, takes that placing from it
//             instead of making it again.  Between them, and for an hour
//             beyond them, the place is the parabola through the three,
//             within 1e-5 degrees of apparent_sun's own (the sun's motion
//             on the sky changes by a few per cent a day).
//   References: Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 3 (eq. 3.3, interpolation from three tabular
//             values).
SunTrack sun_track(double jd, const Observer &observer, const SunTrack *previous);

// bound_track: the moments a track's date begins and ends.
//   Given:    track; start_west and end_west, the offsets (minutes west)
//             the zone keeps as its clock reaches 0:00 of the date and of
//             the date after.
//   Returned: in track, start and end: 0:00 and 24:00 of those offsets on
//             the track's clock (of the observer's zone).
void bound_track(SunTrack &track, int start_west, int end_west);

// CarefulSky: the careful answer's sun and sidereal time at a moment.
//   sun      the sun's right ascension (hours, 0 up to 24) and
//            declination (degrees).
//   gst      the Greenwich sidereal time, hours, 0..24.
struct CarefulSky {
	Equatorial sun;
	double gst;
};

// careful_sky: the careful answer's sky at a clock time of the date.
//   Given:    track, of the date; clock, a clock time of the date, hours,
//             -1 to 25 (below 0 or past 24 for the days next to it).
//   Returned: the sun's place on the track and gst at that moment.
//   References: Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 3 (eq. 3.3) and ch. 12 (eq. 12.4, in the IAU 1982
//             form of gst).
CarefulSky careful_sky(const SunTrack &track, double clock);

// declination_range: the least and the greatest declination of the
// track's sun over an interval of its clock.
//   Given:    track; from, to, clock times, hours, from <= to, as
//             careful_sky takes them.
//   Returned: in least and most, degrees: the parabola of careful_sky's
//             declination at from, at to and, where it turns between
//             them, at its turn (within a few units of the last bit of
//             careful_sky's own values).
void declination_range(const SunTrack &track, double from, double to, double &least,
    double &most);

// careful_sun: the careful answer's sun as the observer sees it.
//   Given:    track; clock, as careful_sky takes it.
//   Returned: its geometric altitude and azimuth (horizon_coords),
//             degrees.
//   References: Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 13 (eqs. 13.5 and 13.6).
Horizontal careful_sun(const SunTrack &track, double clock);

// sine_of_altitude: the sine of the sun's geometric altitude.
//   Given:    track; clock, as careful_sky takes it.
//   Returned: sin(alt) = sin(lat) sin(decl) + cos(lat) cos(decl) cos(H),
//             H the local hour angle: what a search for a crossing needs,
//             without the inverse functions of horizon_coords.
//   References: Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 13 (eq. 13.6).
double sine_of_altitude(const SunTrack &track, double clock);

// hour_angle: the sun's local hour angle.
//   Given:    track; clock, as careful_sky takes it.
//   Returned: hours, -12 to 12, west of the meridian positive.
//   References: Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 13 (H = theta0 - L - alpha, L west positive).
double hour_angle(const SunTrack &track, double clock);

// DayClock: a clock time on its own day.
//   clock        hours, 0 up to 24.
//   day_offset   the day: -1 before the date, 0 the date, 1 after it.
struct DayClock {
	double clock;
	int day_offset;
};

// day_of_clock: a clock time of the date or of the hours next to it as a
// clock time of its own day.
//   Given:    clock, hours of the date's clock, -1 to 25 (as careful_sky
//             takes it).
//   Returned: below 0, 24 hours later on the day before; from 24 on, 24
//             hours earlier on the day after; else as it is, on the date.
DayClock day_of_clock(double clock);

// mean_noon_clock: local mean noon, 12:00 plus the longitude (west, in
// hours) less the zone; hours of the local clock, not reduced into the day.
double mean_noon_clock(const Observer &observer);

// The Newton steps of transit_near: from local mean noon, within the
// equation of time (under 17 minutes), the first comes within a second
// of the passage, and the rest within a millisecond.
inline constexpr int transit_steps = 3;

// transit_near: the sun's passage of the meridian nearest a clock time.
//   Given:    track; clock, a clock time within a few hours of a passage.
//   Returned: the clock time of the passage, hours, as careful_sky takes
//             it: the root of hour_angle, by transit_steps Newton steps.
//   References: Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 15 (eq. 15.2 and its correction, the transit as the
//             moment of hour angle 0).
double transit_near(const SunTrack &track, double clock);

#endif
