// SPDX-License-Identifier: MIT
// Each event on the clock its zone keeps at the event's own moment: a
// named zone's event in the hours around a change of its clock is written
// in the offset of that moment, not in that of the date's noon.
#ifndef DAYARC_FRONT_OWN_CLOCK_H
#define DAYARC_FRONT_OWN_CLOCK_H

#include "civil/named_zone.h"
#include "cli/zone.h"

// OwnTime: an event's minute on the clock of its moment.
//   belongs        false where the event, which the noon offset puts on
//                  the date itself, falls on the clock of the date before
//                  (the first hours of a date whose clocks go forward,
//                  which the date before holds as its own): the date does
//                  not have it, but for its solar noon, which is its own
//                  wherever it falls and is then told as on the date
//                  before; the other fields are set all the same.
//   at, day        minutes from 0:00 of the date, and the day they fall
//                  on (-1, 0, 1), on that clock.
//   hour, minute   the clock time on that day, 0:00 to 23:59; 24:00 only
//                  where the offset is the noon's and the event was so.
//   minutes_west   the offset at the moment.
//   label          its label, "(CET)", where it is not the noon's; else
//                  empty.
//   repeated       the clock showed the minute twice (a change back).
struct OwnTime {
	bool belongs;
	int at, day;
	int hour, minute;
	int minutes_west;
	char label[16];
	bool repeated;
};

// own_time: an event's minute on the clock of its own moment.
//   Given:    named, the run's named zone, entered, or null for a zone in
//             hours; jd, the Julian date of 0h UT of the date; noon_west,
//             the date's offset (that of its noon), minutes west; at and
//             day, the printed minute from 0:00 of the date and its day
//             (event_minute), on the noon offset.
//   Returned: the event as OwnTime says; for a zone in hours, or where
//             the offset at the moment is the noon's, the same minute.
//   Notes:    the moment is that of the printed minute: a change of the
//             clock falls on a whole minute, so that the minute and its
//             offset name one moment.
OwnTime own_time(const SystemZone *named, double jd, int noon_west, int at, int day);

// midnight_offsets: the offsets the zone keeps as its clock reaches 0:00
// of the date before, the date, the date after and the one after that:
// each date runs from the moment its 0:00 is reached to the moment the
// next date's is, so that no moment lies between two dates nor in two.
//   Given:    named, as own_time; jd, the Julian date of 0h UT of the
//             date; noon_west, the date's noon offset, minutes west.
//   Returned: in west, the four offsets, minutes west: the offset in
//             force in the second before each 0:00 is reached; for a
//             zone in hours, noon_west four times.
void midnight_offsets(const SystemZone *named, double jd, int noon_west, int west[4]);

// midnight_offset: the offset the zone keeps as its clock reaches 0:00 of
// one date, as midnight_offsets gives it.
//   Given:    named; jd, the Julian date of 0h UT of the date; noon_west,
//             the offset a zone in hours keeps, minutes west.
//   Returned: the offset, minutes west.
int midnight_offset(const SystemZone *named, double jd, int noon_west);

// ZoneWalk: a range's walk over its named zone's states, date after
// date, so that a date far from every change of the clock reads the zone
// once, not at its noon, its midnights and each of its events.
//   named   the zone, or null for a zone in hours (no date is then quiet).
//   held    whether quiet holds a span.
//   quiet   the span of one state that the walk stands in.
struct ZoneWalk {
	const SystemZone *named;
	bool held;
	QuietZone quiet;
};

// quiet_date: whether a date lies so far inside one span of its zone's
// state that every reading of it gives that state: its noon, its four
// midnights and each moment within four days of them, with the window of
// 52 hours either way that local_moments reads around a clock time.  Its
// zone is then the span's (as zone_on_date gives it, not skipped), its
// midnights (midnight_offsets) are all its offset, and an event of it
// whose moment lies in the span as well (quiet_moment) is on that clock
// (own_time gives the same minute, no label, not repeated).
//   Given:    walk, moved on to the span of the date where the date lies
//             outside its span; jd, the Julian date of 0h UT of the date.
//   Returned: whether the date is quiet, with its zone in walk.quiet.zone.
bool quiet_date(ZoneWalk &walk, double jd);

// quiet_moment: whether an event of a quiet date lies deep enough in the
// walk's span that own_time would find its clock the date's.
//   Given:    walk, in the span of the date (quiet_date true); jd,
//             noon_west, at, as own_time takes them.
bool quiet_moment(const ZoneWalk &walk, double jd, int noon_west, int at);

#endif
