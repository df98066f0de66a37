// SPDX-License-Identifier: MIT
// The run settings: one record for the whole run, filled from built-in
// defaults, the system clock and the command line, read-only afterwards.
#ifndef DAYARC_FRONT_SETTINGS_H
#define DAYARC_FRONT_SETTINGS_H

#include <cstdint>
#include <ctime>

extern const char zone_est[];
extern const char zone_edt[];
extern const char zone_blank[];

// Dates, clock fields, the zone and the switches are 16-bit signed fields.
// tz counts whole hours WEST of Greenwich (universal time = local clock
// time + tz); lat is degrees north positive, lon degrees WEST positive.
struct Settings {
	int16_t month = 0, day = 0, year = 0;
	int16_t hour = 0, minute = 0, second = 0;
	int16_t tz = 5;
	const char *zone_label = zone_est;
	double lat = 43.65997;
	double lon = 79.39492;
	int16_t verbose = 0;
	int16_t show_position = 0;
};

extern Settings settings;

void fill_from_clock(time_t now);

#endif
