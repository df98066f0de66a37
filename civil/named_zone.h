// SPDX-License-Identifier: MIT
// A named zone's clock as the run reads it: its offset and label on a
// date and at a moment, and its changes over a range of dates, from the
// zone's own file, never through TZ.
#ifndef DAYARC_CIVIL_NAMED_ZONE_H
#define DAYARC_CIVIL_NAMED_ZONE_H

#include <cstdint>
#include <ctime>

#include "civil/gregorian.h"
#include "civil/tzif.h"

// The widest offset a zone may have, minutes either way: 16 hours.  The
// zone database's widest is Manila's local mean time before 1845, 15:56
// west; today's are 14:00 east (Kiritimati) and 12:00 west.
inline constexpr long most_zone_minutes = 16 * 60;

// DateZone: the zone of one date.
//   minutes_west   the offset, minutes WEST of Greenwich.
//   label          the label the report prints after the sunset time.
//   skipped        the zone's clock skips the date whole: no moment of
//                  the zone lies on it (Pacific/Apia 12/30/2011, when
//                  Samoa crossed the date line); the offset and label then
//                  are none of the date's.
//   daylight       the zone file flags the state as daylight-saving time.
struct DateZone {
	int minutes_west;
	char label[16];
	bool skipped;
	bool daylight;
};

// SystemZone: a named zone as the run reads it, from its own zone file:
// kept by the caller, on its stack (a large buffer in the program's data
// would cost every run a page).
//   zone       the zone file's value.
//   read       tzif_whole where the file was read whole; else why not.
struct SystemZone {
	Tzif zone;
	TzifFault read;
};

// is_abbreviation: whether text is a zone's abbreviation as the
// database writes them, which a label shows as it is: 1 to 10 letters,
// digits, '+' and '-' ("EST", "+0545"); else the label is the offset.
bool is_abbreviation(const char *text);

// whole_minutes_east: an offset of seconds east in whole minutes east,
// to the nearest, half a minute away from zero, as every output writes a
// local mean time's offset (-3:51:24 is -3:51).
int whole_minutes_east(long east);

// named_zone_on: the named zone's offset and label on a date.
//   Given:    named, read (enter_zone); year, month, day, a date of the
//             calendar; a day or month beyond its range is carried into
//             the years and months around it.
//   Returned: null, with zone filled: the offset in force at local noon
//             of the date, rounded to whole minutes (local mean times
//             before 1900 have seconds), and the zone's abbreviation for
//             that date in parentheses, "(IST)", or its offset as the
//             database writes numbers, "(+0545)", where the abbreviation
//             is not one; skipped where the zone's clock never shows
//             the date, when the zone moved across the date line.  A noon
//             shown twice takes the first; a noon the clock skipped, the
//             state after the change, as mktime moves it.  Or the reason
//             the offset is not a zone's: beyond 16 hours, or a zone file
//             that read_zone took but whose data or footer no zone has.
//   References: RFC 8536; POSIX.1-2017 Base Definitions 8.3 (through
//             zone_state_at).
const char *named_zone_on(const SystemZone &named, int32_t year, int32_t month, int32_t day,
    DateZone &zone);

// named_zone_at: the named zone's offset and label at a moment, as
// named_zone_on gives them for a date.
//   Given:    named, entered; t, seconds of the Unix epoch.
//   Returned: null, with zone filled (never skipped), or the reason the
//             offset is not a zone's, as named_zone_on.
const char *named_zone_at(const SystemZone &named, int64_t t, DateZone &zone);

// QuietZone: a span of moments over which a named zone keeps one state.
//   from, to   the span, seconds of the Unix epoch, to excluded.
//   zone       the zone at every moment of it, as named_zone_at gives it.
struct QuietZone {
	int64_t from, to;
	DateZone zone;
};

// quiet_zone: the named zone from a moment on, for as long as it keeps
// that state (zone_steady_until).
//   Given:    named, entered; t, seconds of the Unix epoch.
//   Returned: true with quiet filled, from t; false where named_zone_at
//             gives a reason at t.
bool quiet_zone(const SystemZone &named, int64_t t, QuietZone &quiet);

// A date's offset and season are those in force at its noon, the middle
// of its day, clear of the changes of the clocks in the small hours.
inline constexpr int noon_hour = 12;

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
//   Called:   local_moments, zone_state_at, zone_changes.
void zone_shifts(const SystemZone &named, CivilDate first, int32_t days,
    void (*each)(const ZoneShift &, void *), void *context);

// standard_before: the named zone's last change into standard time
// before a moment, for a description of the zone over a range that keeps
// only daylight-saving time (Paris in July, Dublin in winter, whose
// GMT the zone file flags as Ireland's daylight-saving time).
//   Given:    named, entered; t, seconds of the Unix epoch, within
//             +-civil_moment_limit; name, room for the abbreviation.
//   Returned: true with shift filled: the last change before t whose
//             state after it is standard time, or, where the zone's file
//             holds none up to two years before its first transition
//             (sought back at most standard_years_back years), the
//             standard state it begins with, at that moment, from equal
//             to to; its abbreviation copied into name.  False where the
//             zone keeps daylight-saving time over all of that, or the
//             file was not read.
//   Called:   zone_changes, zone_state_at.
inline constexpr int standard_years_back = 1500;
bool standard_before(const SystemZone &named, int64_t t, ZoneShift &shift,
    char name[tzif_name_size]);

#endif
