// SPDX-License-Identifier: MIT
// The zone of each date of a range: a named zone's offset and label change
// with its daylight-saving time.
#ifndef DAYARC_CLI_ZONE_ON_DATE_H
#define DAYARC_CLI_ZONE_ON_DATE_H

#include <cstdint>
#include <ctime>

#include "astro/observer.h"
#include "cli/zone.h"
#include "run/request.h"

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
const char *zone_on_date(const Request &s, const SystemZone *named, Date date,
    DateZone &zone);

#endif
