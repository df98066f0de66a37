// SPDX-License-Identifier: MIT
// The zone of each date of a range.  A named zone is read through the C
// library's local time, which holds the zone's rules for every date.
#include "cli/zone_on_date.h"

#include <cstdio>
#include <cstring>

#include "cli/zone.h"
#include "run/settings.h"

static const time_t seconds_per_day = 86400;

const char *zone_on_date(Date date, DateZone &zone)
{
	if (settings.zone_given != zone_by_name) {
		zone.minutes_west = zone_minutes();
		std::snprintf(zone.label, sizeof zone.label, "%s", settings.zone_label);
		zone.skipped = false;
		return nullptr;
	}
	return named_zone_on(date, zone);
}

// state_at: the zone's offset, daylight-saving state and abbreviation at t.
static bool state_at(time_t t, struct tm &local)
{
	return localtime_r(&t, &local) != nullptr;
}

static bool same_state(const struct tm &a, const struct tm &b)
{
	return a.tm_gmtoff == b.tm_gmtoff && a.tm_isdst == b.tm_isdst;
}

void zone_shifts(Date first, int32_t days, void (*each)(const ZoneShift &, void *),
    void *context)
{
	struct tm midnight = local_hour(first, 0);
	time_t t = mktime(&midnight);
	struct tm before;
	if (!state_at(t, before))
		return;
	char name[16];
	std::snprintf(name, sizeof name, "%s", before.tm_zone != nullptr ? before.tm_zone : "");
	each(ZoneShift{t, before.tm_gmtoff, before.tm_gmtoff, before.tm_isdst > 0, name},
	    context);
	for (int32_t d = 0; d <= days; d++) {
		struct tm after;
		if (!state_at(t + seconds_per_day, after))
			return;
		if (!same_state(before, after)) {
			// The first second of the new state lies in (low, high].
			time_t low = t, high = t + seconds_per_day;
			while (high - low > 1) {
				time_t mid = low + (high - low) / 2;
				struct tm m;
				if (state_at(mid, m) && same_state(m, before))
					low = mid;
				else
					high = mid;
			}
			std::snprintf(name, sizeof name, "%s",
			    after.tm_zone != nullptr ? after.tm_zone : "");
			each(ZoneShift{high, before.tm_gmtoff, after.tm_gmtoff, after.tm_isdst > 0,
			    name}, context);
		}
		before = after;
		t += seconds_per_day;
	}
}
