// SPDX-License-Identifier: MIT
// The careful answer: the moments at which the sun's centre crosses the
// horizon lowered by 0.835608 degrees on the local date, with the sun
// placed at each moment by a solar theory whose elements move with time.
#ifndef DAYARC_METHOD_CROSSINGS_H
#define DAYARC_METHOD_CROSSINGS_H

#include "method/events.h"
#include "astro/observer.h"
#include "method/track.h"

// Crossing: one event of the careful answer.
//   found        false where the date has no such event; then the other
//                fields are 0.
//   clock        the local clock time, hours, 0 up to 24, on the day that
//                day_offset names.
//   az           the azimuth at that moment, degrees, 0 up to 360 from
//                north through east.
//   day_offset   0 for an event on the date; 1 for a setting in the hour
//                after its midnight, -1 for a rising in the hour before
//                its first, each where the date itself has none (sun_day
//                looks further, through the next date and the date
//                before).
struct Crossing {
	bool found;
	double clock;
	double az;
	int day_offset;
};

// Crossings: the sun's first rising and first setting on the local date.
//   rise, set        the two events.
//   up_at_midnight   where the date lacks a rising or a setting: whether
//                    the sun's centre is above the lowered horizon at
//                    0:00 of the date.
//   day_before_set   where the date lacks both because its one setting
//                    ends the daylight that the date before's sunrise
//                    begins (whose sunset it is): that setting, on the
//                    date; else not found.
//   placings         how many times the sun was placed: the cost of the
//                    search, a dozen where it starts from the method's
//                    answer and a hundred or more where it searches the
//                    whole date.
//   scanned          whether the whole date was searched, so that the
//                    date may hold more than one crossing of a kind.
struct Crossings {
	Crossing rise, set;
	bool up_at_midnight;
	int placings;
	Crossing day_before_set;
	bool scanned;
};

// sun_crossings: the first rising and the first setting of the sun's
// centre at the horizon lowered by 0.835608 degrees, on the local date.
//   Given:    track, the sun's track over the date (sun_track); method,
//             the method's answer for the date, whose sidereal times,
//             where it has one, are the starts near which the events are
//             sought.
//             azimuths, whether the azimuths at the events are wanted.
//   Returned: the crossings of the date from 0:00 to 24:00 of the local
//             clock in the observer's zone, each to better than a second,
//             and the azimuths at them where wanted (else 0: each costs a
//             placing of the sun in the sky).
//   Notes:    the sun's place at each moment is the track's; the
//             sidereal time is gst of that moment; none is traced.  Within 60 degrees of the equator,
//             each event is sought first in a few minutes around its
//             start; the whole date is searched, in steps of a quarter of
//             an hour, where there is no start, the start finds no
//             crossing, the crossing found lies outside the date, in its
//             first hour (where a later one may also fall on the date,
//             just before 24:00) or in its last hour (where an earlier
//             one may),
//             and beyond 60 degrees, where an event may move by hours from
//             one day to the next.  The search looks at every turn of the
//             altitude too, so that a path that touches the horizon
//             between two steps is not missed.  A date that rises but
//             does not set before 24:00 takes the first setting within
//             the hour after, and one that sets but does not rise after
//             0:00 the last rising within the hour before (day_offset).
//   References: Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 5 (iteration: regula falsi) and ch. 15 (rising and
//             setting: the altitude of the centre).
Crossings sun_crossings(const SunTrack &track, const MethodEvents &method,
    bool azimuths);

// altitude_crossings: the first rising and the first setting of the sun's
// centre through an altitude, on the local date.
//   Given:    track, the sun's track over the date; altitude, degrees,
//             negative below the geometric horizon (-6 for civil
//             twilight).
//   Returned: the crossings, with the same rules of the date as
//             sun_crossings, their azimuths 0.
//   Notes:    within 60 degrees of the equator each is sought first near
//             where the hour angle of the altitude, at the declination of
//             the sun's passage of the meridian, puts it; the whole date
//             is searched where that angle is within about 11 degrees of
//             0 or 180 (the sun only just reaches the altitude), where a
//             crossing lies outside the date or in its first or last hour,
//             and
//             beyond 60 degrees.  With scan false the whole date is not
//             searched: such a date returns no crossings, and scanned,
//             for a caller that takes the ledger's answer there.
//   References: Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 15 (eq. 15.1, the hour angle of an altitude h0) and
//             ch. 5 (iteration: regula falsi).
Crossings altitude_crossings(const SunTrack &track, double altitude, bool scan = true);

// Uncrossed: why a date lacks a rising or a setting.
enum Uncrossed {
	rises_only,	/* the sun rises but does not set on the date */
	sets_only,	/* it sets but does not rise */
	midnight_sun,	/* it stays above the lowered horizon all day */
	polar_night,	/* it stays below it all day */
	sets_for_day_before	/* it only sets, ending the date before's daylight */
};

// CrossingList: every crossing of the lowered horizon that a search of a
// date's whole track finds, from an hour before the date to an hour after
// it.
//   at        the crossings, each found, its clock time one of the date
//             (-1 to 25), day_offset 0; its azimuth where asked, else 0.
//   rising    whether each is a rising.
//   count     how many, in no set order.
inline constexpr int most_crossings = 16;
struct CrossingList {
	Crossing at[most_crossings];
	bool rising[most_crossings];
	int count;
};

// all_crossings: every crossing of the sun's centre through the horizon
// lowered by 0.835608 degrees on a date's track.
//   Given:    track; azimuths, whether their azimuths are wanted.
//   Returned: the crossings, found as sun_crossings searches a whole date.
//   References: Meeus, J., Astronomical Algorithms, 2nd ed., Willmann-Bell,
//             1998, ch. 5 (iteration: regula falsi) and ch. 15 (rising and
//             setting).
CrossingList all_crossings(const SunTrack &track, bool azimuths);

// altitude_list: every crossing of the sun's centre through an altitude
// on a date's track, as all_crossings finds those of the lowered horizon.
//   Given:    track; altitude, degrees (-6 for civil twilight); azimuths,
//             whether their azimuths are wanted.
//             every_step, whether the sun is placed at every step of the
//             search, even within the blocks of steps that the bound on
//             the curvature shows clear of the altitude (as a test
//             compares; the answer is the same to the bit).
//   Returned: the crossings; in up_at_midnight, whether the sun's centre
//             stands above the altitude at 0:00 of the date.
CrossingList altitude_list(const SunTrack &track, double altitude, bool azimuths,
    bool &up_at_midnight,
    bool every_step = false);

// crossing_among: the first crossing of a kind from a clock time and
// before another, or with last the last one; none where there is none.
//   Given:    list; rising, the kind; from, before, clock times of the
//             list's date, hours; last.
//   Returned: the crossing as the list holds it, or one not found.
Crossing crossing_among(const CrossingList &list, bool rising, double from, double before,
    bool last);

// uncrossed: why the date lacks an event.
//   Given:    c, crossings that lack a rising or a setting or both.
//   Returned: the reason; sets_for_day_before where day_before_set is
//             found.
Uncrossed uncrossed(const Crossings &c);

#endif
