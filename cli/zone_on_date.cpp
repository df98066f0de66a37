// SPDX-License-Identifier: MIT
// The zone of each date of a range.  A named zone is read from its own
// zone file (civil/), which holds the zone's rules for every date.
#include "cli/zone_on_date.h"

#include <cstdio>
#include <cstring>

#include "astro/constants.h"
#include "civil/zone.h"
#include "cli/zone.h"
#include "run/settings.h"


const char *zone_on_date(const Settings &s, const SystemZone *named, Date date,
    DateZone &zone)
{
	if (s.zone_given != zone_by_name || named == nullptr) {
		zone.minutes_west = zone_minutes(s);
		std::snprintf(zone.label, sizeof zone.label, "%.*s", (int)sizeof zone.label - 1,
		    s.zone_label);
		zone.skipped = false;
		return nullptr;
	}
	return named_zone_on(*named, date, zone);
}

// Shifts: the caller's routine and context, and the abbreviation of the
// latest change, which each change's ZoneShift names.
struct Shifts {
	void (*each)(const ZoneShift &, void *);
	void *context;
	char name[tzif_name_size];
};

static void each_change(const ZoneChange &change, void *context)
{
	Shifts &s = *static_cast<Shifts *>(context);
	std::snprintf(s.name, sizeof s.name, "%s", change.after.name);
	s.each(ZoneShift{(time_t)change.at, change.before.offset, change.after.offset,
	    change.after.daylight, s.name}, s.context);
}

void zone_shifts(const SystemZone &named, Date first, int32_t days,
    void (*each)(const ZoneShift &, void *), void *context)
{
	if (named.read != tzif_whole)
		return;
	const Tzif &zone = named.zone;
	CivilDate day{first.year, first.month, first.day};
	LocalMoments midnight = local_moments(zone, day, 0);
	int64_t t = midnight.count > 0 ? midnight.at[0] :
	    days_from_civil(day) * seconds_per_day - midnight.offset[0];
	ZoneState before = zone_state_at(zone, t);
	Shifts s{each, context, {}};
	std::snprintf(s.name, sizeof s.name, "%s", before.name);
	each(ZoneShift{(time_t)t, before.offset, before.offset, before.daylight, s.name}, context);
	// The changes after that midnight up to a day past the last date's.
	zone_changes(zone, t + 1, t + ((int64_t)days + 1) * seconds_per_day + 1, each_change, &s);
}
