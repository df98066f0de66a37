// SPDX-License-Identifier: MIT
// A date's sunrise and sunset: the method's answer, the careful answer
// that checks it, and the rule that picks what is printed.
#ifndef DAYARC_METHOD_DAY_H
#define DAYARC_METHOD_DAY_H

#include <cstdint>

#include "method/crossings.h"
#include "method/events.h"
#include "method/ledger.h"
#include "astro/observer.h"
#include "astro/trace.h"
#include "method/track.h"

// SunDay: everything the method and the careful answer find for a date.
//   date, observer   what it was given.
//   jd               the Julian date of 0h UT of the date.
//   sun              the sun's places on the date and the day after.
//   method           the method's rising and setting, or no answer.
//   track            the careful answer's sun over the date.
//   careful          the careful answer's crossings of the date.
//   around           where the whole date was searched: the tracks of
//                    the date before, the date and the date after, which
//                    the ledger of every altitude reads (date_events);
//                    ledgered says whether they are there.
//   others           the risings and settings that the date owns beside
//                    its sunrise and sunset (date_events), in time order.
//   midnights        the offsets (minutes west) its zone keeps as the
//                    clock reaches 0:00 of the date before, the date, the
//                    date after and the one after that (bound_tracks);
//                    shifted, whether any is not the date's noon offset,
//                    so that the date or one beside it does not run from
//                    0:00 to 24:00 of that clock: its events are then the
//                    ledger's of the three dates, which gives each
//                    crossing by those spans to one date.
//   lists            the ledger's lists kept over a range (LedgerLists),
//                    which every ledger of the date reads and adds to, or
//                    null.
struct SunDay {
	Date date;
	Observer observer;
	double jd;
	SunPlaces sun;
	MethodEvents method;
	SunTrack track;
	Crossings careful;
	bool searched = false;
	bool ledgered = false;
	SunTrack around[3];
	OtherEvent others[most_others];
	int other_count = 0;
	int midnights[4] = {};
	bool shifted = false;
	LedgerLists *lists = nullptr;
};

// sun_day: the method's and the careful answer's events of a date.
//   Given:    date, within range (date_range); observer; trace, or null;
//             previous, the day before's, whose sun's track this date's
//             may continue (sun_track), or null; azimuths, whether the
//             events' azimuths will be asked for (chosen_event);
//             midnight_west, the offsets its zone keeps at the four
//             midnights (SunDay's midnights), or null for a zone of one
//             offset; lists, the ledger's lists kept over a range, or
//             null.
//   Returned: the day, the same whether previous or lists is given or
//             not.  Its
//             careful sunrise is the date's first rising and its sunset
//             the setting that ends the daylight that rising begins, to
//             the end of the next date (day_offset 1), else none; a date
//             that sets but does not rise takes the rising on the date
//             before that begins the daylight its setting ends
//             (day_offset -1), unless that rising is the date before's
//             sunrise: then the setting is the date before's sunset, and
//             the date has neither (day_before_set).  An event's day is
//             that of its moment, not of its printed minute.
//             Where the whole date is searched (beyond 60 degrees, or
//             where the method's answer is no start), the events are the
//             ledger's of the three dates (date_events): each rising and
//             setting belongs to one date alone, a setting to the date of
//             the rising it ends, and the date's others are kept.
//   Trace:    those of julian_date, sun_places and method_events, in that
//             order; the careful answer traces nothing.
//   Notes:    the date next to it is searched only where its events lie
//             beyond the hour after or before it: the track of the date
//             before is previous's where it is of the same place and
//             zone.
SunDay sun_day(Date date, const Observer &observer, const Trace *trace,
    const SunDay *previous, bool azimuths, const int midnight_west[4],
    LedgerLists *lists = nullptr);

// ledger_day: a date's sunrise, sunset and others as the ledger of the
// three dates gives them, from the track of each whole date.
//   Given:    day, as sun_day found it; previous, as sun_day takes it;
//             azimuths, whether the crossings' azimuths are wanted.
//   Returned: in day, around (the tracks of the date before, the date and
//             the date after, bounded by its midnights) and ledgered; in
//             careful, rise, set, day_before_set and up_at_midnight, and
//             the others, as date_events gives them for the sun rising
//             and setting through the lowered horizon.
void ledger_day(SunDay &day, const SunDay *previous, bool azimuths);

// SunEvent: which of the two events.
enum SunEvent { sunrise, sunset };

// PrintedEvent: an event as the report prints it.
//   hour, minute   the local clock time on the event's own day (the
//                  careful answer's day_offset), 0:00 up to 24:00: a
//                  moment of the last half-minute of a day is 24:00 of
//                  that day.
//   az             the azimuth, degrees, 0 up to 360.
struct PrintedEvent {
	int16_t hour, minute;
	double az;
};

// event_clock: a careful event's printed clock time on its own day.
//   Given:    c, found.
//   Returned: in hour and minute, its clock rounded to the minute
//             (split_minutes), 0:00 up to 24:00; a moment of the last
//             half-minute of a day next to the date, which would read
//             24:00 of that day, reads 23:59, as 24:00 is written only for
//             the end of the date itself.
void event_clock(const Crossing &c, int &hour, int &minute);

// chosen_event: the method's event or, where it is plainly off, the
// careful one.
//   Given:    day, whose careful answer has both events, and whose year's
//             January 0 lies in range (from 1584 on); which, the event;
//             with_azimuth, whether its azimuth is printed (the day's
//             azimuths asked for, sun_day); trace, or null.
//   Returned: the event as printed, a clock time of the careful event's
//             day (0:00 for a method's 24:00 whose careful moment falls
//             after the midnight that ends the date, 24:00 only for the
//             date's own end, as event_clock).  The careful time serves where the
//             method has no answer, where the careful events were placed
//             by the search of moments (searched, as for --precise), or
//             where the method's printed hour
//             and minute are more than 5 minutes from it, counted round
//             the clock, or, placed nearest it, are no minute of its day;
//             the careful azimuth, where it is printed, serves
//             where the method has no answer or its azimuth is more than 1
//             degree from it round the circle, and wherever searched.
//   Trace:    that of lst_to_clock where the method's answer is weighed, else
//             julian_date's line for January 0 of the year; then, for each
//             value the careful answer gives, "%s corrected from %f to %f
//             \n" ("sunrise", "sunset azimuth", ...) or, where the method
//             has none or searched, "%s taken as %f \n", with the printed values
//             (whole units + minutes / 60).
PrintedEvent chosen_event(const SunDay &day, SunEvent which, bool with_azimuth,
    const Trace *trace);

#endif
