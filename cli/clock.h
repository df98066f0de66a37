// SPDX-License-Identifier: MIT
// The present moment's part of the settings.
#ifndef DAYARC_CLI_CLOCK_H
#define DAYARC_CLI_CLOCK_H

#include <ctime>

// fill_from_clock: the present date and clock time in the report's zone,
// read once the command line is known, since -z may change the zone.
//   Given:    now, the system clock's reading.
//   Returned: month, day, year (unless date_given) and hour, minute,
//             second (unless time_given): for a zone in hours, those of
//             now less the zone; for a named zone, those of its own
//             clock, and then tz, tz_minute and zone_label for the date
//             (named_zone_on); without -z, while the system's zone
//             (TZ) keeps daylight-saving time at now, tz one hour east
//             (4) and the label "(EDT)" first, for any date asked.
//   Settings: zone_name, zone_label, tz, tz_minute, date_given,
//             time_given.
//             Without -z, one warning where the system's zone keeps the
//             other season at local noon of the date that -d asks for
//             (1584 to 3000), naming a zone that follows each date; and
//             where TZ names a FIFO, a device or a directory, one warning
//             and universal time for the system's zone, never opened.
//             With a zone in hours the system's zone is never read: the
//             clock is broken down here, not by gmtime_r, which reads TZ
//             on its first call.
//   Ends the run through usage for a named zone whose offset lies beyond
//   the 16-bit hours, after one line on the error stream.
//   Called:   enter_zone, named_zone_on, leave_zone, dst_in_force,
//             system_zone_fault, system_zone_name, zone_in_database, warn,
//             refuse_option.
//   Notes:    where the C library cannot break now down, the fields keep
//             their zero defaults, and the run ends as a date before 1583.
//             A named zone's offset is that of local noon of the date; on
//             a day its clocks change, a present moment read before the
//             change takes the clock reading of the old offset.
void fill_from_clock(time_t now);

#endif
