// SPDX-License-Identifier: MIT
// Rising and setting of a body at a fixed place on the sky, and the local
// clock time at which a sidereal time of rising or setting falls.
#ifndef DAYARC_METHOD_RISESET_H
#define DAYARC_METHOD_RISESET_H

#include <cstdint>

#include "astro/observer.h"
#include "astro/trace.h"

// horizon_hour_angle: where a body's centre crosses the geometric horizon.
//   Given:    lat, the observer's latitude, and decl, the body's
//             declination, degrees, north positive.
//   Returned: the hour angle of the crossing, 0..180 degrees, from the
//             arccosine of -tand(lat) x tand(decl); that cosine is clamped
//             into -1..1, which it may leave by a last place where the
//             body only just rises.
//   References: Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 15 (eq. 15.1, with h0 = 0).
double horizon_hour_angle(double lat, double decl);

// RiseSet: the crossings of the geometric horizon by a body's centre.
//   found      false where the body never rises or never sets at the
//              latitude; the other fields are then 0.
//   lst_rise   local sidereal time of rising, hours, above 0 up to 24.
//   lst_set    local sidereal time of setting, hours, 0 to 24.
//   az_rise    azimuth of rising, degrees, 0..180 from north through east.
//   az_set     azimuth of setting, degrees, 180..360.
struct RiseSet {
	bool found;
	double lst_rise, lst_set;
	double az_rise, az_set;
};

// rise_set: crossings of the geometric horizon by a body's centre.
//   Given:    lat, the observer's latitude, degrees, north positive;
//             body, its right ascension (hours, 0 up to 24) and
//             declination (degrees); trace, or null.
//   Returned: the crossings; not found, with no trace line, where the
//             azimuth ratio sind(decl) / cosd(lat) lies beyond -1..1 or
//             is not a number (a body that never sets and one that never
//             rises alike).
//   Trace:    "For ra, decl. of %f, %f: \n", "lstr = %f, lsts = %f, \n"
//             and "ar =   %f, as =   %f \n".
//   Notes:    the hour angle is that of horizon_hour_angle.  Each wrap is
//             one strict test, so exactly 24 stays 24.
//   References: Duffett-Smith, P., Practical Astronomy with your
//             Calculator, 3rd ed., Cambridge 1988, section 33.
RiseSet rise_set(double lat, Equatorial body, const Trace *trace);

// The solar hours in an hour of sidereal time, to five digits: the
// sidereal day is 0.99727 solar days.
inline constexpr double solar_per_sidereal = 0.99727;

// ClockReading: a printed clock time, whole hours and minutes.
struct ClockReading {
	int16_t hour, minute;
};

// lst_to_clock: the local clock time of a local sidereal time on a date.
//   Given:    lst, a local sidereal time in hours; date, the date (its
//             January 0 within range, so from 1584 on); observer, for the
//             longitude and the zone; trace, or null.
//   Returned: hour and minute of the local clock (the observer's zone) at
//             which that sidereal time falls on the date, 0:00 up to
//             24:00, through split_minutes.
//   Trace:    the line of julian_date for January 0 of the year.
//   Notes:    the sidereal time at 0h UT comes from the older expression
//             referred to 1900 January 0.5 (Julian date 2415020.0): its
//             value at January 0.0 of the year, 6.6460656 + 2400.05126 T
//             + 0.0000258 T^2 hours less whole days (T in Julian centuries
//             from that epoch), and 0.0657098 sidereal hours a day after
//             it; sidereal hours then become solar ones at 0.99727 each.
//             These differ from gst's by up to about a second, enough to
//             move a printed minute, so the report keeps them here, as
//             the method's own, and the core has gst alone.  The same
//             sidereal time comes round again after 0.99727 x 24 solar
//             hours, so a reading outside the day moves by whole sidereal
//             days until it is within it (at most 1,371 passes, bounded by
//             the 16-bit zone).
//   References: Duffett-Smith, P., Practical Astronomy with your
//             Calculator, 3rd ed., Cambridge 1988, sections 12 and 13.
ClockReading lst_to_clock(double lst, Date date, const Observer &observer,
    const Trace *trace);

#endif
