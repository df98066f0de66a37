// SPDX-License-Identifier: MIT
// Zones as people write them: hours, hours and minutes, decimal hours, or
// a zone of the system's zone database.  The database and the system's
// zone themselves are the civil layer's (civil/zone_database.h,
// civil/system_zone.h).
#ifndef DAYARC_CLI_ZONE_H
#define DAYARC_CLI_ZONE_H

#include "civil/named_zone.h"
#include "civil/system_zone.h"
#include "civil/zone_database.h"
#include "run/request.h"
#include "run/stop.h"

// read_zone: the value of -z.
//   Given:    word, "5", "5h", "-5:30", "5.5", "-9.5" (hours WEST of
//             Greenwich; the sign holds for the whole value; minutes 0 to
//             59; decimal hours that come to whole minutes) or a zone name
//             such as "Asia/Kolkata".
//   Returned: null when the word is a zone, else the reason it is not (a
//             text of its own, or why's).
//   Request:  s.where: for hours, tz and tz_minute, zone_label (three blanks, or
//             the offset's label), reading.zone_east and zone_name (null); for a
//             name, zone_name (the word itself,
//             which lives as long as the run); named_zone_on then
//             gives its offset and label on a date.
//             "UTC", "UTC+5:30", "UTC-5", "UTC\u22125" are offsets as ISO
//             8601 writes them, EAST of Greenwich positive, hours of one
//             or two digits and minutes of two, labelled as written,
//             "(UTC+5:30)"; ".5" is decimal hours.
//   Notes:    a name is looked up only in the zone database (TZDIR, or
//             /usr/share/zoneinfo): one that begins with "/" or holds ".."
//             is refused, and so is one that does not name a whole zone
//             file: a regular file whose headers' counts fit its size and
//             whose data hold what the C library takes from them
//             (RFC 8536).  A name that is none is told the one zone of the
//             database that matches it in another case or with blanks for
//             underscores, where exactly one does; GMT+h, which the
//             database has only as Etc/GMT+h, counted west, is told both
//             readings.
const char *read_zone(Request &s, const char *word, Reason &why);

// skipped_date_reason: the reason a date that the named zone's clock
// skips has no report.
//   Given:    name, the zone's name.
//   Returned: the reason, in why's text.
const char *skipped_date_reason(const char *name, Reason &why);

#endif
