// SPDX-License-Identifier: MIT
// Each event on the clock its zone keeps at the event's own moment: a
// named zone's event in the hours around a change of its clock is written
// in the offset of that moment, not in that of the date's noon.
#ifndef DAYARC_FRONT_OWN_CLOCK_H
#define DAYARC_FRONT_OWN_CLOCK_H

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

#endif
