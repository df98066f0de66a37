// SPDX-License-Identifier: MIT
// The ledger of a date's crossings over the date and the two next to it.
#include "method/ledger.h"

#include "astro/constants.h"

// Every crossing of one altitude and direction over the three dates.
inline constexpr int most_timed = 3 * most_crossings;

// Timed: a crossing of the three dates, its moment in hours from 0:00 of
// the middle date's clock, and the date its moment falls on (-1, 0, 1).
struct Timed {
	Crossing at;
	double hours;
	int day;
};

struct TimedList {
	Timed at[most_timed];
	int count;
};

// Lists: every crossing of an altitude on each of the three dates.
struct Lists {
	CrossingList date[3];
	bool up_at_midnight;	/* of the middle date */
};

// same_track: whether a kept list was found on this track, for this
// altitude and with the azimuths or without them as asked: what a search
// of the track's whole date is a function of.
static bool same_track(const KeptList &k, const SunTrack &track, double altitude,
    bool azimuths)
{
	if (k.jd != track.jd || k.observer.lat != track.observer.lat ||
	    k.observer.lon != track.observer.lon ||
	    k.observer.zone_minutes != track.observer.zone_minutes ||
	    k.altitude != altitude || k.azimuths != azimuths)
		return false;
	for (int i = 0; i < 3; i++)
		if (k.node[i].ra != track.node[i].ra || k.node[i].decl != track.node[i].decl)
			return false;
	return true;
}

// list_of: the crossings of an altitude on a track's whole date, kept or
// found (and then kept).
static void list_of(const SunTrack &track, double altitude, bool azimuths,
    LedgerLists *lists, CrossingList &out, bool &up)
{
	if (lists != nullptr)
		for (int i = 0; i < lists->count; i++) {
			const KeptList &k = lists->kept[i];
			if (same_track(k, track, altitude, azimuths)) {
				out = k.list;
				up = k.up_at_midnight;
				return;
			}
		}
	out = altitude_list(track, altitude, azimuths, up);
	if (lists == nullptr)
		return;
	KeptList &k = lists->kept[lists->next];
	lists->next = (lists->next + 1) % most_kept_lists;
	if (lists->count < most_kept_lists)
		lists->count++;
	k.jd = track.jd;
	k.observer = track.observer;
	for (int i = 0; i < 3; i++)
		k.node[i] = track.node[i];
	k.altitude = altitude;
	k.azimuths = azimuths;
	k.up_at_midnight = up;
	k.list = out;
}

static void lists_of(const SunTrack tracks[3], double altitude, bool azimuths,
    LedgerLists *lists, Lists &out)
{
	for (int d = 0; d < 3; d++) {
		bool up;
		list_of(tracks[d], altitude, azimuths, lists, out.date[d], up);
		if (d == 1)
			out.up_at_midnight = up;
	}
}

// The hours beyond a date that a search of its track covers (altitude_list).
static const double searched_beyond = 1.0;

// crossings_of: the crossings of one direction among the three dates'
// lists, in time order, each given to the date whose span (start up to
// end of its track) holds its moment and read from that date's track, or,
// where its search does not reach the moment (a change of the clock of
// more than searched_beyond hours at its midnight), from the next track.
static TimedList crossings_of(const SunTrack tracks[3], const Lists &lists, bool rising)
{
	TimedList list = {};
	// Each date's clock against the middle date's, hours, and its span
	// on the middle date's clock.
	double shift[3], from[3], to[3];
	for (int d = 0; d < 3; d++) {
		shift[d] = (tracks[d].jd - tracks[1].jd) * hours_per_day +
		    (double)(tracks[d].observer.zone_minutes - tracks[1].observer.zone_minutes) /
		    minutes_per_hour;
		from[d] = shift[d] + tracks[d].start;
		to[d] = shift[d] + tracks[d].end;
	}
	// A date that the clock skips, which no moment falls on, stands for
	// the date beyond it: the date before is the one before the skip, the
	// date after the one after it.
	if (to[0] <= from[0])
		from[0] = to[0] - hours_per_day;
	if (to[2] <= from[2])
		to[2] = from[2] + hours_per_day;
	for (int d = 0; d < 3; d++) {
		const CrossingList &found = lists.date[d];
		for (int i = 0; i < found.count; i++) {
			const Crossing &c = found.at[i];
			if (found.rising[i] != rising || list.count == most_timed)
				continue;
			double hours = shift[d] + c.clock;
			int owner = -1;
			for (int k = 0; k < 3; k++)
				if (from[k] <= hours && hours < to[k])
					owner = k;
			if (owner < 0)
				continue;
			if (owner != d) {
				// Another date's track reads it where its search reaches.
				double own = hours - shift[owner];
				bool reached = own >= -searched_beyond &&
				    own < hours_per_day + searched_beyond;
				if (reached || (owner != d - 1 && owner != d + 1))
					continue;
			}
			// The clock of the moment on the track's own day, and its day.
			int over = c.clock < 0 ? -1 : c.clock >= hours_per_day ? 1 : 0;
			Timed t = {c, hours, owner - 1};
			t.at.day_offset = d - 1 + over;
			t.at.clock = c.clock - over * hours_per_day;
			int j = list.count++;
			for (; j > 0 && list.at[j - 1].hours > t.hours; j--)
				list.at[j] = list.at[j - 1];
			list.at[j] = t;
		}
	}
	return list;
}

// last_before: the index of the last crossing of the list before a
// moment, or -1.
static int last_before(const TimedList &list, double hours)
{
	int last = -1;
	for (int i = 0; i < list.count; i++)
		if (list.at[i].hours < hours)
			last = i;
	return last;
}

// owner: the date an end belongs to (date_events).
static int owner(const TimedList &starts, const TimedList &ends, int e)
{
	const Timed &end = ends.at[e];
	int s = last_before(starts, end.hours);
	if (s < 0)
		return end.day;
	int before = last_before(ends, end.hours);
	if (before >= 0 && ends.at[before].hours > starts.at[s].hours)
		return end.day;
	int day = starts.at[s].day;
	return day == end.day || day == end.day - 1 ? day : end.day;
}

static void add_other(DateEvents &ev, const Crossing &c, bool end, bool long_)
{
	if (ev.other_count < most_others)
		ev.others[ev.other_count++] = OtherEvent{c, end, long_};
}

void bound_tracks(SunTrack tracks[3], const int midnight_west[4])
{
	for (int d = 0; d < 3; d++)
		bound_track(tracks[d], midnight_west[d], midnight_west[d + 1]);
}

DateEvents date_events(const SunTrack tracks[3], double start_altitude, bool start_rising,
    double end_altitude, bool end_rising, bool azimuths, LedgerLists *lists)
{
	DateEvents ev = {};
	// One search of each altitude: a twilight's dawn and dusk share theirs.
	Lists at_start, at_end;
	lists_of(tracks, start_altitude, azimuths, lists, at_start);
	if (end_altitude == start_altitude)
		at_end = at_start;
	else
		lists_of(tracks, end_altitude, azimuths, lists, at_end);
	TimedList starts = crossings_of(tracks, at_start, start_rising);
	TimedList ends = crossings_of(tracks, at_end, end_rising);
	ev.up_at_midnight = at_end.up_at_midnight;
	int first = -1;
	for (int i = 0; i < starts.count && first < 0; i++)
		if (starts.at[i].day == 0)
			first = i;
	if (first >= 0)
		ev.start = starts.at[first].at;
	int chosen = -1;
	for (int e = 0; e < ends.count; e++) {
		int day = owner(starts, ends, e);
		if (day != 0) {
			if (day < 0 && ends.at[e].day == 0 && !ev.day_before.found)
				ev.day_before = ends.at[e].at;
			continue;
		}
		bool follows = first < 0 || ends.at[e].hours > starts.at[first].hours;
		if (chosen < 0 && follows)
			chosen = e;
	}
	// A start whose end lies beyond the date after keeps the end the date
	// owns before it, as a date of one of each.
	for (int e = 0; e < ends.count && chosen < 0; e++)
		if (owner(starts, ends, e) == 0)
			chosen = e;
	if (chosen >= 0)
		ev.end = ends.at[chosen].at;
	// The rest, in time order: starts and ends merged.
	int i = 0, e = 0;
	while (i < starts.count || e < ends.count) {
		bool take_end = i == starts.count ||
		    (e < ends.count && ends.at[e].hours < starts.at[i].hours);
		if (take_end) {
			if (e != chosen && owner(starts, ends, e) == 0)
				add_other(ev, ends.at[e].at, true,
				    last_before(starts, ends.at[e].hours) < 0);
			e++;
		} else {
			if (i != first && starts.at[i].day == 0)
				add_other(ev, starts.at[i].at, false,
				    last_before(ends, starts.at[i].hours) < 0);
			i++;
		}
	}
	if (chosen >= 0 || first >= 0)
		ev.day_before = Crossing{};
	return ev;
}
