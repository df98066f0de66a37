// SPDX-License-Identifier: MIT
// The method's events of one date: the sun's places at 0h UT of the date
// and 24 hours later, the local sidereal times and azimuths of its rising
// and setting interpolated between the two days, and their corrections for
// the lowering of the horizon.
#ifndef DAYARC_METHOD_EVENTS_H
#define DAYARC_METHOD_EVENTS_H

#include "astro/observer.h"
#include "astro/trace.h"

// Lowering of the horizon for refraction and the sun's semi-diameter,
// degrees: sunrise and sunset are the moments at which the sun's centre
// stands this far below the geometric horizon.
inline constexpr double horizon_shift = 0.835608;

// SunPlaces: the sun's place at 0h UT of a date and 24 hours later.
struct SunPlaces {
	Equatorial day1, day2;
};

// sun_places: the sun's place on the date and the day after.
//   Given:    jd, the Julian date of 0h UT of the date (ending in .5);
//             trace, or null.
//   Returned: the two places: right ascensions in hours (0 up to 24),
//             declinations in degrees.
//   Trace:    those of solar_longitude for both days, then of
//             ecliptic_to_equatorial for both.
//   Notes:    the orbit's day count starts at 1980 January 0.0 UT, Julian
//             date 2444238.5.
//   References: Duffett-Smith, P., Practical Astronomy with your
//             Calculator, 3rd ed., Cambridge 1988, sections 46 and 49.
SunPlaces sun_places(double jd, const Trace *trace);

// mean_declination: the mean of the two days' declinations, degrees.
double mean_declination(const SunPlaces &sun);

// midnight_lst: the local sidereal time of 0h local zone time.
//   Given:    jd, the Julian date of 0h UT of the date; observer, for the
//             longitude and the zone; trace, or null.
//   Returned: the local sidereal time, hours, 0..24.
//   Trace:    that of gst, then "local sidereal time of midnight is %f \n".
//   Notes:    gst's two arguments, a noon and the time since it, add up
//             to jd + the zone / 24.
//   References: Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 12 (eq. 12.4, in the IAU 1982 form of gst; the
//             local sidereal time is it less the longitude west).
double midnight_lst(double jd, const Observer &observer, const Trace *trace);

// TwoDays: a quantity on the date and on the day after.
struct TwoDays {
	double day1, day2;
};

// EventWords: the words of an event's trace lines: its name ("dawn",
// "sunset") and that of its second-day time ("st2r", "st2s").
struct EventWords {
	const char *event;
	const char *second_day;
};

// interpolate_event: one event's local sidereal time on the date.
//   Given:    st, the event's local sidereal times on the two days,
//             hours; lst_midnight, the local sidereal time of local
//             midnight, hours; words, for the trace; trace, or null.
//   Returned: the sidereal time, hours, 0..24: the second day weighs
//             as much as the event's sidereal hours after local midnight
//             over 24.07, the sidereal hours of a solar day (24.0657) as
//             the method rounds them.
//   Trace:    "about %f hours from midnight to %s \n", "%f is how far %s
//             is into the day \n", and "%s corrected from %f to %f \n"
//             when the second day's time moves.
//   Notes:    a second-day time more than 12 hours from the first day's
//             has wrapped past 24 or below 0 and is moved by 24 hours
//             toward it; near the poles an event really moves by more
//             than an hour a day, and that move is kept.
//   References: Duffett-Smith, P., Practical Astronomy with your
//             Calculator, 3rd ed., Cambridge 1988, section 49.
double interpolate_event(TwoDays st, double lst_midnight,
    const EventWords &words, const Trace *trace);

// interpolate_azimuth: an event's azimuth on the date.
//   Given:    az, its azimuths on the two days, degrees.
//   Returned: (a1 x 360) / (360 + a1 - a2), degrees; no weight of the
//             part of the day enters.
//   References: Duffett-Smith, P., Practical Astronomy with your
//             Calculator, 3rd ed., Cambridge 1988, section 49.
double interpolate_azimuth(TwoDays az);

// Corrections: the corrections for the lowered horizon.
//   found    false where the sun stays above or below the lowered horizon
//            all day, or its path grazes the horizon so that the
//            corrections have no value; dt and da are then 0.
//   dt       hours: sunrise earlier and sunset later by dt.
//   da       degrees: the rising azimuth smaller and the setting one
//            larger by da.
struct Corrections {
	bool found;
	double dt, da;
};

// horizon_corrections: the corrections for a horizon lowered by 0.835608
// degrees for refraction and the sun's semi-diameter.
//   Given:    lat, the observer's latitude, and decl_mean, the mean
//             declination of the two days, degrees; trace, or null.
//   Returned: the corrections.
//   Trace:    "Corrections: dt = %f, da = %f \n", where found.
//   Notes:    dt is the linearised 240 seconds of time per degree of x,
//             stretched by the declination; where it is more than a
//             minute from the exact difference of the hour angles of the
//             lowered and the geometric horizon, the exact one serves.
//   References: Duffett-Smith, P., Practical Astronomy with your
//             Calculator, 3rd ed., Cambridge 1988, sections 33 and 49.
Corrections horizon_corrections(double lat, double decl_mean,
    const Trace *trace);

// MethodEvents: the method's rising and setting on a date.
//   answered       false where either day's sun, or the lowered horizon,
//                  is never crossed: the method has no answer, and the
//                  other fields are 0.
//   lst_midnight   the local sidereal time of local midnight, hours.
//   lst_rise,      the corrected local sidereal times of rising and
//   lst_set        setting, hours (not reduced: 0 less a correction may
//                  stand below 0).
//   az_rise,       the corrected azimuths, degrees.
//   az_set
struct MethodEvents {
	bool answered;
	double lst_midnight;
	double lst_rise, lst_set;
	double az_rise, az_set;
};

// method_events: the method's rising and setting on a date.
//   Given:    jd, the Julian date of 0h UT of the date; sun, its places
//             (sun_places); observer; trace, or null.
//   Returned: the events, or no answer.
//   Trace:    those of rise_set for the first day and, where it has an
//             answer, the second; where both have, those of midnight_lst,
//             interpolate_event (rising, then setting), "Uncorrected rise
//             = %f, set = %f \n" and horizon_corrections.
//   References: Duffett-Smith, P., Practical Astronomy with your
//             Calculator, 3rd ed., Cambridge 1988, sections 33 and 49.
MethodEvents method_events(double jd, const SunPlaces &sun,
    const Observer &observer, const Trace *trace);

#endif
