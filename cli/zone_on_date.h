// SPDX-License-Identifier: MIT
// The zone of each date of a range: a named zone's offset and label change
// with its daylight-saving time.
#ifndef DAYARC_CLI_ZONE_ON_DATE_H
#define DAYARC_CLI_ZONE_ON_DATE_H

#include <cstdint>
#include <ctime>

#include "astro/observer.h"
#include "cli/zone.h"

// zone_on_date: the run's zone on a date, as a single run of that date
// would take it.
//   Given:    date, a date of the calendar.  A named zone must be entered
//             (enter_zone) while this is called.
//   Returned: null, with zone filled: for a named zone, the offset and
//             label that named_zone_on gives for the date, and whether
//             the zone's clock skips it; else the settings' own zone and
//             label, the same for every date, and never skipped.  Or
//             the reason the named zone's offset is not a zone's.
//   Settings: reads zone_given, tz, tz_minute and zone_label.
//   Called:   named_zone_on, zone_minutes.
const char *zone_on_date(Date date, DateZone &zone);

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

// zone_shifts: every change of the entered zone's offset over a range.
//   Given:    first, the range's first date; days, how many; each, called
//             for the zone's state at 0:00 of the first date (from equal
//             to to) and then for each change to the end of the last date,
//             in order, with context.
//   Notes:    the zone is looked at once a day and each change found to
//             the second between the two looks; a zone that changes and
//             changes back within a day is not seen.
void zone_shifts(Date first, int32_t days, void (*each)(const ZoneShift &, void *),
    void *context);

#endif
