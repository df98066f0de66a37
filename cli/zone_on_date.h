// SPDX-License-Identifier: MIT
// The zone of each date of a range: a named zone's offset and label change
// with its daylight-saving time.
#ifndef DAYARC_CLI_ZONE_ON_DATE_H
#define DAYARC_CLI_ZONE_ON_DATE_H

#include <cstdint>
#include <ctime>

#include "astro/observer.h"
#include "cli/zone.h"
#include "run/settings.h"

// zone_on_date: the run's zone on a date, as a single run of that date
// would take it.
//   Given:    s, the run's settings; named, the run's named zone, entered
//             (enter_zone), or null where the zone is given in hours;
//             date, a date of the calendar.
//   Returned: null, with zone filled: for a named zone, the offset and
//             label that named_zone_on gives for the date, and whether
//             the zone's clock skips it; else the settings' own zone and
//             label, the same for every date, and never skipped.  Or
//             the reason the named zone's offset is not a zone's.
//             Reads zone_given, tz, tz_minute and zone_label of s.
//   Called:   named_zone_on, zone_minutes.
const char *zone_on_date(const Settings &s, const SystemZone *named, Date date,
    DateZone &zone);

// ZoneShift: a change of a named zone's offset, or its first offset.
//   at             the moment of the change, seconds of the Unix epoch.
//   from, to       the offsets before and after it, seconds EAST.
//   daylight       whether the zone keeps daylight-saving time after it.
//   name           its abbreviation after it, as the database writes it.
struct ZoneShift {
	time_t at;
	long from, to;
	bool daylight;
	const char *name;
};

// zone_shifts: every change of a named zone's offset over a range.
//   Given:    named, the zone, entered (enter_zone); first, the range's
//             first date; days, how many; each, called for the zone's
//             state at 0:00 of the first date (from equal to to; where the
//             clock skips that midnight, the moment it is read as on the
//             clock before the change) and then for each change of the
//             offset or the daylight flag to the end of the day after the
//             last date, in order, with context.
//   Called:   local_moments, zone_state_at, zone_changes (civil/zone.h).
void zone_shifts(const SystemZone &named, Date first, int32_t days,
    void (*each)(const ZoneShift &, void *), void *context);

#endif
