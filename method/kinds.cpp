// SPDX-License-Identifier: MIT
// The kinds of the almanac's events, and a kind's events on a date.
#include "method/kinds.h"

#include "method/transit.h"

static_assert(in_kind_order(catalogue_kinds), "the fixed entries stand in the order of KindId");

Kind altitude_kind(double degrees)
{
	return Kind{KindId::altitude, Sought::crossings, {degrees, 0.0}, Direction::rising, 2};
}

// ledger_kind: the events of a kind of crossings or a band as the ledger
// of the three dates gives them (date_events).
static void ledger_kind(const Kind &kind, const SunDay &day, KindAnswer &a)
{
	SunTrack own[3];
	const SunTrack *tracks = day.around;
	if (!day.ledgered) {
		own[0] = sun_track(day.jd - 1.0, day.observer, nullptr);
		own[1] = day.track;
		own[2] = sun_track(day.jd + 1.0, day.observer, &day.track);
		bound_tracks(own, day.midnights);
		tracks = own;
	}
	bool crossings = kind.sought == Sought::crossings;
	bool rising = kind.direction == Direction::rising;
	double end_altitude = kind.altitude[crossings ? 0 : 1];
	DateEvents ev = date_events(tracks, kind.altitude[0], crossings || rising,
	    end_altitude, !crossings && rising, false, day.lists);
	a.event[0] = ev.start;
	a.event[1] = ev.end;
	a.other_count = ev.other_count;
	for (int i = 0; i < ev.other_count; i++)
		a.others[i] = ev.others[i];
	if (!crossings)
		return;
	Crossings &c = a.at[0];
	c.rise = ev.start;
	c.set = ev.end;
	c.day_before_set = ev.day_before;
	c.up_at_midnight = ev.up_at_midnight;
}

KindAnswer answer_kind(const Kind &kind, const SunDay &day, const PrintedEvent &rise,
    const PrintedEvent &set)
{
	KindAnswer a = {};
	switch (kind.sought) {
	case Sought::crossings:
		// Where the date is searched whole, or its clock changes, the
		// ledger's answer replaces the search's: the search of the whole
		// date is left to the ledger, which keeps its lists.
		if (!day.shifted)
			a.at[0] = altitude_crossings(day.track, kind.altitude[0], false);
		a.event[0] = a.at[0].rise;
		a.event[1] = a.at[0].set;
		if (a.at[0].scanned || day.shifted)
			ledger_kind(kind, day, a);
		break;
	case Sought::band:
		for (int i = 0; i < 2; i++) {
			a.at[i] = altitude_crossings(day.track, kind.altitude[i]);
			a.event[i] = kind.direction == Direction::rising ? a.at[i].rise : a.at[i].set;
		}
		if (a.at[0].scanned || a.at[1].scanned || day.shifted)
			ledger_kind(kind, day, a);
		break;
	case Sought::transit: {
		Transit t = solar_transit(day.track);
		a.event[0] = Crossing{true, t.clock, 0.0, t.day_offset};
		a.angle = t.alt;
		break;
	}
	case Sought::length:
		a.minutes = day_length_minutes(day, rise, set);
		break;
	case Sought::moon:
	case Sought::phase:
		break;	/* moments of their own, not of the sun's day */
	}
	return a;
}

Stays stays_of(const Crossings &c)
{
	if (c.rise.found && !c.set.found)
		return Stays::past_midnight;
	if (c.set.found && !c.rise.found)
		return Stays::from_before_midnight;
	return c.up_at_midnight ? Stays::above_all_night : Stays::below_all_day;
}
