// SPDX-License-Identifier: MIT
// The run settings: one record for the whole run, filled from built-in
// defaults, the system clock and the command line, and read-only once the
// command line has been read.  Every astronomical routine reads it; none
// writes it.
#ifndef DAYARC_RUN_SETTINGS_H
#define DAYARC_RUN_SETTINGS_H

#include <cstdint>

// The fixed zone labels the report can print after the sunset time;
// zone_label points at one of them, or at the label of a named zone.
extern const char zone_est[];
extern const char zone_edt[];
extern const char zone_blank[];

// Settings: the date and clock of the run, its zone and place, and the two
// switches.
//   month, day, year     the date; the year in full (1987, not 87).
//   hour, minute, second the local clock time of the present position.
//   tz, tz_minute        the zone WEST of Greenwich in whole hours and the
//                        minutes beyond them, both with the zone's sign
//                        (-5 and -30 for India): universal time = local
//                        clock time + the zone; tz_minute is -59 to 59.
//   zone_label           printed after the sunset time without -p.
//   zone_name            the zone of the system's zone database that -z
//                        names, or null for a zone given in hours.
//   date_given,          whether the command line gave the date, the
//   time_given           clock time; the present moment fills the others.
//   lat                  degrees, north positive.
//   lon                  degrees, WEST positive.
//   verbose              not 0: the trace is on.
//   show_position        not 0: the azimuths and the present position.
// Dates, clock fields, the zone and the switches are 16-bit signed fields.
struct Settings {
	int16_t month = 0, day = 0, year = 0;
	int16_t hour = 0, minute = 0, second = 0;
	int16_t tz = 5;
	int16_t tz_minute = 0;
	const char *zone_label = zone_est;
	const char *zone_name = nullptr;
	double lat = 43.65997;
	double lon = 79.39492;
	int16_t verbose = 0;
	int16_t show_position = 0;
	bool date_given = false, time_given = false;
};

extern Settings settings;

// zone_minutes: the zone, minutes WEST of Greenwich.
int zone_minutes();

// zone_hours: the zone, hours WEST of Greenwich; exactly tz for a zone of
// whole hours.
double zone_hours();

#endif
