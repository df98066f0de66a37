// SPDX-License-Identifier: MIT
// The system's zone: what TZ names, found where the C library looks for
// it (TZDIR, /etc/localtime), read by the civil layer's own readers, and
// its daylight-saving state.
#ifndef DAYARC_CIVIL_SYSTEM_ZONE_H
#define DAYARC_CIVIL_SYSTEM_ZONE_H

#include <ctime>

#include "civil/gregorian.h"
#include "civil/tzif.h"
#include "civil/zone.h"
#include "run/stop.h"

// read_system_zone: the system's zone as the C library takes it.
//   Given:    zone, to be filled.
//   Returned: nothing; zone holds the file TZ names (after a leading ':';
//             in the zone database unless it begins with '/';
//             /etc/localtime where TZ is unset or ':' alone, Universal
//             where it is empty) where that is a whole zone file, else a
//             zone of one type with TZ read as a POSIX rule, else
//             universal time.
//   Notes:    no FIFO or device is ever opened (read_zone_file).
void read_system_zone(Tzif &zone);

// dst_in_force: whether the system's zone keeps daylight-saving time at
// now: its offset then is ahead of its standard offset, the least of the
// offset its rule names standard and those it keeps in the twelve months
// around now.  Ireland, whose database marks its winter time as
// daylight-saving time with a negative shift, keeps it in summer.
//   Given:    now, the system clock's reading.
//   Notes:    the zone is read_system_zone's: a rule's daylight-saving time
//             runs from its start to its end in local years, so that
//             "EST5EDT,0/0,J365/25" keeps it across the new year, where the
//             C library works the rule out for the year of universal time.
//   Returned: true while daylight-saving time is in force.
bool dst_in_force(time_t now);

// SystemHour: the system's zone at a whole hour of a date.
//   at      the moment, seconds of the Unix epoch.
//   state   the zone's offset, flag and abbreviation then.
//   dst     daylight-saving time in force then, as dst_in_force says.
struct SystemHour {
	time_t at;
	ZoneState state;
	bool dst;
};

// system_hour: the system's zone (read_system_zone) at a whole hour of a
// date on its clock (12 for its noon).
//   Given:    date, a date of the Gregorian calendar; hour, 0 to 23.
//   Returned: the moment and the zone then: a reading the clock shows
//             twice is its first moment, one it skips the moment at which
//             the clock before the change would have shown it
//             (reading_offset), as mktime reads them.
SystemHour system_hour(CivilDate date, int hour);

// system_zone_fault: whether the file the C library would read for the
// system's zone (as read_system_zone finds it) exists but is no regular
// file: a FIFO, a device, a directory, which the run never opens, so that
// it never waits on one.
//   Returned: null where the C library may read it (a zone file, a rule
//             such as UTC0 or EST5EDT, no such file); else the warning that
//             the system's zone is taken as universal time, in why's text.
const char *system_zone_fault(Reason &why);

// system_zone_name: the zone of the database that TZ names ("Name" or
// ":Name"), a whole zone file; null for a rule, a path or nothing.
const char *system_zone_name();

#endif
