// SPDX-License-Identifier: MIT
// The zone of each date of a range.  A named zone is read from its own
// zone file (civil/), which holds the zone's rules for every date.
#include "cli/zone_on_date.h"

#include <cstddef>

#include "astro/constants.h"
#include "civil/zone.h"
#include "cli/zone.h"
#include "run/request.h"


const char *zone_on_date(const Request &s, const SystemZone *named, Date date,
    DateZone &zone)
{
	if (s.where.zone_given != zone_by_name || named == nullptr) {
		zone.minutes_west = zone_minutes(s);
		// The label cut to its room, by hand: every date of a range
		// reads it.
		size_t n = 0;
		for (; n + 1 < sizeof zone.label && s.where.zone_label[n] != '\0'; n++)
			zone.label[n] = s.where.zone_label[n];
		zone.label[n] = '\0';
		zone.skipped = false;
		return nullptr;
	}
	return named_zone_on(*named, date.year, date.month, date.day, zone);
}
