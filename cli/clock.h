// SPDX-License-Identifier: MIT
// The present moment's part of the settings.
#ifndef DAYARC_CLI_CLOCK_H
#define DAYARC_CLI_CLOCK_H

#include <cstdio>
#include <ctime>

#include "run/request.h"
#include "run/stop.h"

// fill_from_clock: the present date and clock time in the report's zone,
// read once the command line is known, since -z may change the zone.
//   Given:    settings, the command line's; now, the system clock's
//             reading; err, the error stream.
//   Returned: true, with month, day, year (unless date_given) and hour, minute,
//             second (unless time_given): for a zone in hours, those of
//             now less the zone; for a named zone, those of its own
//             clock, and then tz, tz_minute and zone_label for the date
//             (named_zone_on); without -z, while the system's zone
//             (TZ) keeps daylight-saving time at now, tz one hour east
//             (4) and the label "(EDT)" first, for any date asked.
//   Request:  where (zone_name, zone_label, tz, tz_minute), when
//             (date_given, time_given).
//             Without -z, one warning where the system's zone keeps the
//             other season at local noon of the date that -d asks for
//             (1584 to 3000), naming a zone that follows each date; else
//             one where the report's season, the system's zone's at now,
//             is not the one America/Toronto's own rules (its zone file,
//             through civil/) keep at local noon of the report's date,
//             either way round, naming -z America/Toronto; none on a
//             system's zone with Toronto's rules.  Where TZ names a FIFO,
//             a device or a directory, one warning and universal time for
//             the system's zone, never opened, standard time all year.
//             With a zone in hours the system's zone is never read: the
//             clock is broken down here, not by gmtime_r, which reads TZ
//             on its first call.
//             With --format=ics, SOURCE_DATE_EPOCH and the zone's name
//             are read first (stamp_moment, calendar_name_fault).
//   Returned: false, with stop's fault (refuse_option), for a named zone
//   whose offset lies beyond the 16-bit hours; with --format=ics, where SOURCE_DATE_EPOCH is not a
//   stamp, "dayarc: SOURCE_DATE_EPOCH=VALUE: REASON", or where the zone's
//   name cannot be a TZID, "dayarc: -z NAME: REASON", each with the usage
//   line.
//   Called:   enter_zone, named_zone_on, leave_zone, dst_in_force,
//             system_zone_fault, system_zone_name, zone_in_database, warn,
//             refuse_option; with --format=ics, stamp_moment and
//             calendar_name_fault.
//   Notes:    where the C library cannot break now down, the fields keep
//             their zero defaults, and the run ends as a date before 1583.
//             A named zone's offset is that of local noon of the date; on
//             a day its clocks change, a present moment read before the
//             change takes the clock reading of the old offset.
bool fill_from_clock(Request &settings, time_t now, FILE *err, Stop &stop);

// stamp_moment: the moment an iCalendar file is stamped with:
// SOURCE_DATE_EPOCH, so that one run gives the same bytes each time, or
// now where it is unset or empty.
//   Given:    now, the system clock's reading.
//   Returned: null, with moment in seconds since 1970-01-01 00:00:00
//             UTC, 0 to 253402300799 (9999-12-31 23:59:59, the last a
//             DATE-TIME writes); or the reason SOURCE_DATE_EPOCH is no
//             such count: anything but decimal digits (a sign, a point,
//             an exponent, "0x"), or a count past that moment.
const char *stamp_moment(time_t now, long long &moment);

// universal_time: a moment broken down in universal time, as gmtime_r
// does, but without the C library's zone, which gmtime_r reads from TZ
// on its first call (a FIFO named there would hold the run).
//   Given:    seconds, since 1970-01-01 00:00:00 UTC, either sign.
//   Returned: false where the year does not fit the fields of struct tm;
//             else true with tm_year, tm_mon, tm_mday, tm_hour, tm_min,
//             tm_sec set (proleptic Gregorian calendar) and the other
//             fields 0.
bool universal_time(long long seconds, struct tm &out);

#endif
