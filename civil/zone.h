// SPDX-License-Identifier: MIT
// A zone's clock: the offset, daylight-saving state and abbreviation at a
// moment, the moments a local date and clock time name, and the changes
// of the clocks over an interval, from a zone file's value (tzif.h).
#ifndef DAYARC_CIVIL_ZONE_H
#define DAYARC_CIVIL_ZONE_H

#include <cstdint>

#include "civil/gregorian.h"
#include "civil/tzif.h"

// ZoneState: what a zone's clock keeps at a moment.
//   offset     seconds EAST of universal time.
//   daylight   daylight-saving time, as the zone file flags it (Ireland's
//              and Morocco's winter time is theirs).
//   name       the abbreviation, "BST", "+0545", NUL-ended.
struct ZoneState {
	int32_t offset;
	bool daylight;
	char name[tzif_name_size];
};

// zone_state_at: the zone's state at a moment.
//   Given:    zone, a value parse_tzif accepted; t, seconds of the Unix
//             epoch (universal time, no leap seconds), any 64-bit value.
//   Returned: the type of the last transition at or before t; type 0
//             before the first (RFC 8536 section 3.2); after the last
//             transition the footer's rule, where the file has one, else
//             the last transition's type.
//   Notes:    the rule's daylight-saving time runs from its start to its
//             end, each worked out for the years around t, so that a
//             southern zone's summer spans the new year and a rule such as
//             "0/0,J365/25" keeps daylight-saving time all year: where an
//             end and a start fall on one moment the later year's counts.
//             A t beyond +-civil_moment_limit is taken at the limit.
//   References: RFC 8536 sections 3.2, 3.3; POSIX.1-2017 Base
//             Definitions 8.3 (TZ: the dates Jn, n, Mm.w.d and their times).
ZoneState zone_state_at(const Tzif &zone, int64_t t);

// zone_steady_until: how long the zone keeps the state it keeps at a
// moment, so that a run over many dates reads its file once a span
// instead of once a reading.
//   Given:    zone; t, seconds of the Unix epoch.
//   Returned: a moment u, not before t, such that zone_state_at gives
//             the same state (offset, daylight flag and abbreviation) at
//             every moment from t up to u, u excluded: the file's next
//             transition; past the last, the footer's rule's next start
//             or end or the new year of its standard time, whichever
//             comes first; civil_moment_limit where nothing more
//             changes.  t itself where t lies beyond +-civil_moment_limit.
//   Notes:    u may come before the next change of the clock (a
//             transition that changes nothing, a new year), never after.
int64_t zone_steady_until(const Tzif &zone, int64_t t);

// zone_clock_seconds: the zone's clock at a moment, as seconds from
// 1970-01-01 00:00 of that clock (civil_from_days and the remainder give
// its date and time).
//   Given:    zone; t, seconds of the Unix epoch, within +-civil_moment_limit.
//   Returned: t plus the offset at t, less the leap seconds inserted by t
//             where the zone file counts them (the right/ zones, whose
//             count t is then taken to be); a leap second itself reads as
//             the second after it.
int64_t zone_clock_seconds(const Tzif &zone, int64_t t);

// The moments the rule is worked out for, seconds either way: about 999
// million years, inside the calendar's civil_year_limit.
inline constexpr int64_t civil_moment_limit = 31536000000000000LL;

// ZoneChange: a change of a zone's clock.
//   at         the first second of the new state, seconds of the Unix epoch.
//   before     the state in the second before at; after, from at on.
struct ZoneChange {
	int64_t at;
	ZoneState before, after;
};

// zone_next_change: the zone's first change after a moment.
//   Given:    zone; t, seconds of the Unix epoch.
//   Returned: true with change filled for the first moment after t at
//             which the offset or the daylight flag changes (a change of
//             the abbreviation alone is not one); false where none comes
//             (a zone without a rule past its last transition, or a rule
//             without daylight-saving time).
//   Notes:    transitions of the file that change neither are passed over.
bool zone_next_change(const Tzif &zone, int64_t t, ZoneChange &change);

// zone_changes: every change of the zone's clock over an interval.
//   Given:    first, last: seconds of the Unix epoch; each, called with
//             context for each change at first <= at < last, in order.
void zone_changes(const Tzif &zone, int64_t first, int64_t last,
    void (*each)(const ZoneChange &, void *), void *context);

// LocalMoments: the moments a local date and clock time name.
//   count      1 for an ordinary time; 0 for one the clock skipped (a
//              change of the clocks forward, or a whole date the zone
//              skipped: Pacific/Apia 2011-12-30); 2 for one it showed
//              twice (a change back).
//   at         the moments, seconds of the Unix epoch, the earlier first:
//              at[0] alone for count 1; for count 0, at[0] is the moment
//              of the change that skipped the time.
//   offset     the offsets, seconds EAST: of each moment; for count 0
//              offset[0] before the change and offset[1] after it.
struct LocalMoments {
	int32_t count;
	int64_t at[2];
	int32_t offset[2];
};

// local_moments: the moments at which the zone's clock reads a date and
// a clock time.
//   Given:    zone; date, a date of the proleptic Gregorian calendar
//             within +-civil_year_limit years of 1970 (civil_from_days);
//             second, the clock time in seconds from the date's midnight,
//             0 to 86399 (others are carried into the dates around).
//   Returned: the moments, as LocalMoments says.
//   Notes:    the offsets looked at are those the zone keeps from 52 hours
//             before to 52 hours after the time read as universal time,
//             twice the widest offset RFC 8536 allows (26 hours): every
//             moment whose clock can read the time lies within it.  Three
//             moments for one reading (no zone has them) give the first two.
LocalMoments local_moments(const Tzif &zone, CivilDate date, int32_t second);

// reading_offset: the offset on which a reading of the zone's clock is
// taken as a moment.  A reading the clock showed twice names the first of
// its moments (as RFC 5545 reads a local time); one it skipped, the moment
// at which the clock before the change would have shown it (as mktime
// reads it).
//   Given:    zone; date and second, as local_moments takes them.
//   Returned: the offset, seconds EAST: the moment is the reading, as
//             seconds of the Unix epoch, less it.
int32_t reading_offset(const Tzif &zone, CivilDate date, int32_t second);

#endif
