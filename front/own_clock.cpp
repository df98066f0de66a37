// SPDX-License-Identifier: MIT
// An event on the clock of its own moment.
#include "front/own_clock.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "civil/gregorian.h"
#include "civil/zone.h"

// The Unix epoch as a Julian date of 0h UT.
static const double unix_epoch_jd = 2440587.5;
static const int64_t seconds_per_day = 86400;
static const int seconds_per_minute = 60;
static const int minutes_per_hour = 60;
static const int minutes_per_day = 1440;

OwnTime own_time(const SystemZone *named, double jd, int noon_west, int at, int day)
{
	OwnTime own = {};
	own.belongs = true;
	own.at = at;
	own.day = day;
	int rest = at - day * minutes_per_day;
	own.hour = rest / minutes_per_hour;
	own.minute = rest % minutes_per_hour;
	own.minutes_west = noon_west;
	if (named == nullptr || named->read != tzif_whole)
		return own;
	int64_t epoch_day = (int64_t)std::llround(jd - unix_epoch_jd);
	int64_t ut_minute = (int64_t)at + noon_west;
	int64_t t = epoch_day * seconds_per_day + ut_minute * seconds_per_minute;
	DateZone zone;
	if (named_zone_at(*named, t, zone) != nullptr)
		return own;
	if (zone.minutes_west != noon_west) {
		int local = (int)(ut_minute - zone.minutes_west);
		int on = local >= 0 ? local / minutes_per_day :
		    -((minutes_per_day - 1 - local) / minutes_per_day);
		own.belongs = !(day == 0 && on < 0);
		own.at = local;
		own.day = on;
		rest = local - on * minutes_per_day;
		own.hour = rest / minutes_per_hour;
		own.minute = rest % minutes_per_hour;
		own.minutes_west = zone.minutes_west;
		std::snprintf(own.label, sizeof own.label, "%s", zone.label);
	}
	// The local date and minute the event is written as: where the clock
	// showed it twice, it names two moments.
	int64_t local_minute = ut_minute - own.minutes_west;
	int64_t local_day = epoch_day + (local_minute >= 0 ? local_minute / minutes_per_day :
	    -((minutes_per_day - 1 - local_minute) / minutes_per_day));
	int32_t second = (int32_t)(local_minute - (local_day - epoch_day) * minutes_per_day) *
	    seconds_per_minute;
	LocalMoments m = local_moments(named->zone, civil_from_days(local_day), second);
	own.repeated = m.count == 2;
	return own;
}

void midnight_offsets(const SystemZone *named, double jd, int noon_west, int west[4])
{
	int64_t epoch_day = (int64_t)std::llround(jd - unix_epoch_jd);
	for (int d = 0; d < 4; d++) {
		west[d] = noon_west;
		if (named == nullptr || named->read != tzif_whole)
			continue;
		// The clock that runs up to a 0:00 is the offset in force just
		// before it; a few steps settle it, even beside a change.
		for (int step = 0; step < 4; step++) {
			int64_t t = (epoch_day + d - 1) * seconds_per_day +
			    (int64_t)west[d] * seconds_per_minute - 1;
			DateZone zone;
			if (named_zone_at(*named, t, zone) != nullptr || zone.minutes_west == west[d])
				break;
			west[d] = zone.minutes_west;
		}
	}
}
