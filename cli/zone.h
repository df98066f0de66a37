// SPDX-License-Identifier: MIT
// Zones as people write them: hours, hours and minutes, decimal hours, or
// a zone of the system's zone database; and whether the system's own zone
// keeps daylight-saving time at present.
#ifndef DAYARC_CLI_ZONE_H
#define DAYARC_CLI_ZONE_H

#include <ctime>

#include "astro/observer.h"
#include "civil/named_zone.h"
#include "civil/tzif.h"
#include "civil/zone.h"
#include "run/settings.h"
#include "run/stop.h"

// read_zone: the value of -z.
//   Given:    word, "5", "5h", "-5:30", "5.5", "-9.5" (hours WEST of
//             Greenwich; the sign holds for the whole value; minutes 0 to
//             59; decimal hours that come to whole minutes) or a zone name
//             such as "Asia/Kolkata".
//   Returned: null when the word is a zone, else the reason it is not (a
//             text of its own, or why's).
//   Settings: s: for hours, tz and tz_minute, zone_label (three blanks, or
//             the offset's label), zone_east and zone_name (null); for a name, zone_name (the word itself,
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
const char *read_zone(Settings &s, const char *word, Reason &why);

// dst_in_force: whether the system's zone (TZ) keeps daylight-saving time
// at now: its offset then is ahead of its standard offset, the least of
// the offset its rule names standard and those it keeps in the twelve
// months around now.  Ireland, whose database marks its winter time as
// daylight-saving time with a negative shift, keeps it in summer.
//   Given:    now, the system clock's reading.
//   Notes:    the zone is the file TZ names, found where the C library
//             looks for it, else TZ read as a POSIX rule, else universal
//             time, each read by civil/: a rule's daylight-saving time runs
//             from its start to its end in local years, so that
//             "EST5EDT,0/0,J365/25" keeps it across the new year, where the
//             C library works the rule out for the year of universal time.
//   Returned: true while daylight-saving time is in force.
bool dst_in_force(time_t now);

// system_zone_fault: whether the file the C library would read for the
// system's zone (TZ, after a leading ':', in TZDIR unless it begins with
// '/'; /etc/localtime where TZ is unset; Universal where it is empty)
// exists but is no regular file: a FIFO, a device, a directory, which
// the run never opens, so that it never waits on one.
//   Returned: null where the C library may read it (a zone file, a rule
//             such as UTC0 or EST5EDT, no such file); else the warning that
//             the system's zone is taken as universal time, in why's text.
const char *system_zone_fault(Reason &why);

// system_zone_name: the zone of the database that TZ names ("Name" or
// ":Name"), a whole zone file; null for a rule, a path or nothing.
const char *system_zone_name();

// zone_dir: the directory of the system's zone database: TZDIR where it
// is set and not empty, else /usr/share/zoneinfo.
const char *zone_dir();

// zone_in_database: whether name is a whole zone file of the database.
bool zone_in_database(const char *name);

// enter_zone, leave_zone: the named zone read into system, and let go.
//   Given:    name, a zone that read_zone has accepted; system, filled.
//   Notes:    neither reads nor sets TZ: the C library's local time stays
//             the system's, and no conversion of a named zone goes through
//             it.  leave_zone has nothing to undo and is kept so that every
//             use of a zone ends where it is seen to.
void enter_zone(const char *name, SystemZone &system);
void leave_zone(const SystemZone &system);

// skipped_date_reason: the reason a date that the named zone's clock
// skips has no report.
//   Given:    name, the zone's name.
//   Returned: the reason, in why's text.
const char *skipped_date_reason(const char *name, Reason &why);

// SystemHour: the system's zone at a whole hour of a date.
//   at      the moment, seconds of the Unix epoch.
//   state   the zone's offset, flag and abbreviation then.
//   dst     daylight-saving time in force then, as dst_in_force says.
struct SystemHour {
	time_t at;
	ZoneState state;
	bool dst;
};

// system_hour: the system's zone (as dst_in_force reads it) at a whole
// hour of a date on its clock (12 for its noon).
//   Given:    date, a date of the Gregorian calendar; hour, 0 to 23.
//   Returned: the moment and the zone then: a reading the clock shows
//             twice is its first moment, one it skips the moment at which
//             the clock before the change would have shown it
//             (reading_offset), as mktime reads them.
SystemHour system_hour(Date date, int hour);

#endif
