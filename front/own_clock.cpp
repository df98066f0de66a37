// SPDX-License-Identifier: MIT
// An event on the clock of its own moment.
#include "front/own_clock.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "astro/constants.h"
#include "astro/degrees.h"
#include "civil/gregorian.h"
#include "civil/zone.h"

// set_clock: an event's minute from 0:00 of a date and the day it falls
// on, and the clock time they make on that day.
static void set_clock(OwnTime &own, int at, int day)
{
	own.at = at;
	own.day = day;
	int rest = at - day * minutes_per_day;
	own.hour = rest / minutes_per_hour;
	own.minute = rest % minutes_per_hour;
}

OwnTime own_time(const SystemZone *named, double jd, int noon_west, int at, int day)
{
	OwnTime own = {};
	own.belongs = true;
	set_clock(own, at, day);
	own.minutes_west = noon_west;
	if (named == nullptr || named->read != tzif_whole)
		return own;
	int64_t epoch_day = (int64_t)nearest_whole(jd - unix_epoch_jd);
	int64_t ut_minute = (int64_t)at + noon_west;
	int64_t t = epoch_day * seconds_per_day + ut_minute * seconds_per_minute;
	DateZone zone;
	if (named_zone_at(*named, t, zone) != nullptr)
		return own;
	if (zone.minutes_west != noon_west) {
		int local = (int)(ut_minute - zone.minutes_west);
		int on = (int)floor_div(local, minutes_per_day);
		own.belongs = !(day == 0 && on < 0);
		set_clock(own, local, on);
		own.minutes_west = zone.minutes_west;
		std::snprintf(own.label, sizeof own.label, "%s", zone.label);
	}
	// The local date and minute the event is written as: where the clock
	// showed it twice, it names two moments.
	int64_t local_minute = ut_minute - own.minutes_west;
	int64_t local_day = epoch_day + floor_div(local_minute, minutes_per_day);
	int32_t second = (int32_t)(local_minute - (local_day - epoch_day) * minutes_per_day) *
	    seconds_per_minute;
	LocalMoments m = local_moments(named->zone, civil_from_days(local_day), second);
	own.repeated = m.count == 2;
	return own;
}

// The hours either side of a 0:00 of universal time within which the zone's
// clock reaches the same 0:00: the widest offsets are 26 hours apart.
static const int64_t midnight_reach = 27 * 3600;
// The changes of the clock looked at within them.
static const int most_pieces = 8;

// date_start: the offset, minutes west, whose 0:00 of a date is the moment
// the zone's clock first reads that date: on a piece of one offset, the
// moment that offset's 0:00 falls; at a change that jumps the clock across
// the 0:00 (a date begun by a change forward at midnight, a date skipped),
// the moment of the change, told as the minutes it lies after 0:00 of
// universal time.  fallback where the zone gives no answer.
static int date_start(const SystemZone &named, int64_t midnight, int fallback)
{
	int64_t t = midnight - midnight_reach;
	DateZone zone;
	if (named_zone_at(named, t, zone) != nullptr)
		return fallback;
	int west = zone.minutes_west;
	for (int i = 0; i < most_pieces; i++) {
		int64_t at = midnight + (int64_t)west * seconds_per_minute;
		ZoneChange change;
		bool more = zone_next_change(named.zone, t, change) &&
		    change.at < midnight + midnight_reach;
		if (at >= t && (!more || at < change.at))
			return west;
		DateZone next;
		if (!more || named_zone_at(named, change.at, next) != nullptr)
			break;
		int64_t after = midnight + (int64_t)next.minutes_west * seconds_per_minute;
		// The clock reads the date before up to the change and past the
		// date's 0:00 from it.
		if (change.at <= at && change.at > after)
			return (int)((change.at - midnight) / seconds_per_minute);
		t = change.at;
		west = next.minutes_west;
	}
	return fallback;
}

int midnight_offset(const SystemZone *named, double jd, int noon_west)
{
	int64_t epoch_day = (int64_t)nearest_whole(jd - unix_epoch_jd);
	return named == nullptr || named->read != tzif_whole ? noon_west :
	    date_start(*named, epoch_day * seconds_per_day, noon_west);
}

void midnight_offsets(const SystemZone *named, double jd, int noon_west, int west[4])
{
	for (int d = 0; d < 4; d++)
		west[d] = midnight_offset(named, jd + (d - 1), noon_west);
}

// How far around a date its readings reach, seconds.  The date's own span
// runs from its 0:00 on the day before to its end on the day after; each
// reading of a clock time looks 52 hours either way, beyond offsets of up
// to 16 hours: four days either way of every moment of the span, and five
// and six of the date's 0h UT, hold them all.
static const int64_t moment_reach = 4 * seconds_per_day;
static const int64_t date_reach_before = 5 * seconds_per_day;
static const int64_t date_reach_after = 6 * seconds_per_day;

// date_seconds: 0h UT of the date, seconds of the Unix epoch, as own_time
// reckons it.
static int64_t date_seconds(double jd)
{
	return (int64_t)nearest_whole(jd - unix_epoch_jd) * seconds_per_day;
}

bool quiet_date(ZoneWalk &walk, double jd)
{
	if (walk.named == nullptr || walk.named->read != tzif_whole)
		return false;
	int64_t d = date_seconds(jd);
	int64_t from = d - date_reach_before, to = d + date_reach_after;
	if (!walk.held || from < walk.quiet.from || to > walk.quiet.to)
		walk.held = quiet_zone(*walk.named, from, walk.quiet);
	return walk.held && walk.quiet.from <= from && to <= walk.quiet.to;
}

bool quiet_moment(const ZoneWalk &walk, double jd, int noon_west, int at)
{
	int64_t t = date_seconds(jd) + ((int64_t)at + noon_west) * seconds_per_minute;
	return t - moment_reach >= walk.quiet.from && t + moment_reach < walk.quiet.to;
}
