// SPDX-License-Identifier: MIT
// The ledger of a date's crossings: every crossing of an altitude over
// three dates given to the one date it belongs to, so that a range of
// dates prints each once.
#ifndef DAYARC_METHOD_LEDGER_H
#define DAYARC_METHOD_LEDGER_H

#include "method/crossings.h"
#include "method/track.h"

// The most events a date may own beyond its first start and its end: the
// sun's altitude turns at most twice a day, and a grazing path a few more.
inline constexpr int most_others = 6;

// OtherEvent: an event that a date owns beside its first pair.
//   at      the crossing: its clock time on its own day, day_offset.
//   end     whether it ends the interval (a setting of a twilight, the
//           end of a golden hour), else it begins one.
//   long_   whether the crossing before it of the other kind lies before
//           the dates searched: an end of a midnight sun, a start that
//           ends a polar night.
struct OtherEvent {
	Crossing at;
	bool end;
	bool long_;
};

// DateEvents: what a date owns of an interval's starts and ends.
//   start          the first start on the date, or none.
//   end            the first end the date owns after start, or, without
//                  one, the first end the date owns; none where it owns
//                  none.
//   others         every other event the date owns, in time order.
//   day_before     where the date owns nothing: an end on the date that
//                  belongs to the date before; else none.
//   up_at_midnight whether the sun's centre stands above the end's
//                  altitude at 0:00 of the date.
struct DateEvents {
	Crossing start, end;
	OtherEvent others[most_others];
	int other_count;
	Crossing day_before;
	bool up_at_midnight;
};

// KeptList: the crossings of one altitude that a search of a track's
// whole date found (altitude_list), with what they were found on: the
// track's date, place, zone and placings of the sun, the altitude and
// whether the azimuths were asked for.
struct KeptList {
	double jd;
	Observer observer;
	Equatorial node[3];
	double altitude;
	bool azimuths;
	bool up_at_midnight;
	CrossingList list;
};

// LedgerLists: the lists that the ledgers of a range's dates found, kept
// so that the next date's ledger takes those of the two tracks it shares
// with the date before (its own and the date before's) instead of
// searching them again, and that the altitudes of several kinds (civil
// twilight's -6 degrees, blue hour's) are searched once.  A date's
// ledger adds its three tracks' lists for each altitude; the oldest give
// way, so that every kept list is the same that a new search would find.
inline constexpr int most_kept_lists = 64;
struct LedgerLists {
	KeptList kept[most_kept_lists];
	int count = 0;
	int next = 0;
};

// date_events: the events that a date owns.
//   Given:    tracks, the sun's tracks of the date before, the date and
//             the date after, each in its own zone; start_altitude and
//             start_rising, the crossing that begins the interval (the
//             sun rising through -0.835608 degrees for the day, rising
//             through -6 for civil twilight, rising through -4 for the
//             morning's golden hour); end_altitude and end_rising, the
//             crossing that ends it; azimuths, whether the crossings'
//             azimuths are wanted; lists, the lists kept so far, which it
//             reads and adds to, or null.
//   Returned: the date's events.  A start belongs to the date its moment
//             falls on; an end to the date of the start it ends (the last
//             start before it, with no end between them) where that start
//             falls on its own date or the date before, and else to its
//             own date.  Each crossing of the three dates thus belongs
//             to one date alone.  Clock times are of the date's zone.
//   Notes:    each date's crossings are those of its span, from its
//             track's start up to its end (bound_tracks): from 0:00 up to
//             24:00 of its clock where the zone keeps one offset, else from
//             the moment its 0:00 is reached, in the offset of that
//             moment, to the moment the next date's is, so that no moment
//             falls between two dates or into two.  A crossing's clock is
//             of the middle date's zone, on the day of its moment on that
//             clock (day_offset -1 to 1), whichever date owns it.
DateEvents date_events(const SunTrack tracks[3], double start_altitude, bool start_rising,
    double end_altitude, bool end_rising, bool azimuths, LedgerLists *lists);

// bound_tracks: the spans of the dates of three tracks.
//   Given:    tracks, of the date before, the date and the date after;
//             midnight_west, the offsets (minutes west) the zone keeps as
//             its clock reaches 0:00 of each of them and of the date after
//             the last.
//   Returned: in tracks, their start and end (bound_track).
void bound_tracks(SunTrack tracks[3], const int midnight_west[4]);

#endif
