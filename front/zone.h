// SPDX-License-Identifier: MIT
// Zones as people write them: hours, hours and minutes, decimal hours, or
// a zone of the system's zone database; and whether the system's own zone
// keeps daylight-saving time at present.
#ifndef DAYARC_FRONT_ZONE_H
#define DAYARC_FRONT_ZONE_H

#include <ctime>

// read_zone: the value of -z.
//   Given:    word, "5", "5h", "-5:30", "5.5", "-9.5" (hours WEST of
//             Greenwich; the sign holds for the whole value; minutes 0 to
//             59; decimal hours that come to whole minutes) or a zone name
//             such as "Asia/Kolkata".
//   Returned: null when the word is a zone, else the reason it is not.
//   Settings: for hours, tz and tz_minute, zone_label (three blanks) and
//             zone_name (null); for a name, zone_name (the word itself,
//             which lives as long as the run); settle_named_zone then
//             gives its offset and label.
//   Notes:    a name is looked up only in the zone database (TZDIR, or
//             /usr/share/zoneinfo): one that begins with "/" or holds ".."
//             is refused, and so is one that does not name a zone file.
const char *read_zone(const char *word);

// dst_in_force: whether the system's zone (TZ) keeps daylight-saving time
// at now: its offset then is ahead of its standard offset, the least of
// the offset its rule names standard and those it keeps in the twelve
// months around now.  Ireland, whose database marks its winter time as
// daylight-saving time with a negative shift, keeps it in summer.
//   Given:    now, the system clock's reading.
//   Returned: true while daylight-saving time is in force.
bool dst_in_force(time_t now);

// The system's TZ while a named zone is entered, kept by the caller: a
// large buffer in the program's data would cost every run a page.
struct SystemZone {
	bool unset, lost;
	char tz[4096];
};

// enter_zone, leave_zone: the C library's local time becomes that of the
// named zone, then the system's again, TZ as it was.
//   Given:    name, a zone that read_zone has accepted; system, where
//             enter_zone keeps the system's TZ for leave_zone.
//   Notes:    a system TZ too long to keep stays replaced.
void enter_zone(const char *name, SystemZone &system);
void leave_zone(const SystemZone &system);

// settle_named_zone: the entered zone's offset and label for the date.
//   Returned: tz and tz_minute, the offset in force at local noon of the
//             date, rounded to whole minutes (local mean times before
//             1900 have seconds); zone_label, the zone's abbreviation for
//             that date in parentheses, "(IST)", or its offset as the
//             database writes numbers, "(+0545)", where the abbreviation
//             is not one.
//             Null, or the reason the offset is not a zone's: beyond the
//             16-bit hours.
//   Settings: month, day, year.
const char *settle_named_zone();

#endif
