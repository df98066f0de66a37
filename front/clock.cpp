// SPDX-License-Identifier: MIT
// The present moment's part of the settings: the date and the clock time
// that the command line did not give, as the report's zone reads them.
#include "front/clock.h"

#include <cstdio>

#include "front/args.h"
#include "front/zone.h"
#include "run/settings.h"
#include "run/stop.h"

static const time_t seconds_per_minute = 60;

// fill_present: the fields of the date and of the clock time that no
// option gave, from the present moment broken down in the report's zone.
static void fill_present(const struct tm &present)
{
	if (!settings.date_given) {
		settings.year = (int16_t)(present.tm_year + 1900);
		settings.month = (int16_t)(present.tm_mon + 1);
		settings.day = (int16_t)present.tm_mday;
	}
	if (!settings.time_given) {
		settings.hour = (int16_t)present.tm_hour;
		settings.minute = (int16_t)present.tm_min;
		settings.second = (int16_t)present.tm_sec;
	}
}

// refuse_zone: a named zone that is no zone ends the run as a fault of
// its -z, with the usage line.  The name fits the buffer, as its path did.
[[noreturn]] static void refuse_zone(const char *reason)
{
	char line[4200];
	std::snprintf(line, sizeof line, "-z %s: %s", settings.zone_name, reason);
	say_why(line);
	usage();
}

void fill_from_clock(time_t now)
{
	struct tm present;

	// A named zone's own clock gives the date, and the date its offset.
	if (settings.zone_name != nullptr) {
		SystemZone system;
		enter_zone(settings.zone_name, system);
		if (localtime_r(&now, &present) != nullptr)
			fill_present(present);
		const char *fault = settle_named_zone();
		leave_zone(system);
		if (fault != nullptr)
			refuse_zone(fault);
		return;
	}

	// Without -z the zone is 5 or, while the system's zone keeps
	// daylight-saving time, 4.
	if (settings.zone_label == zone_est && dst_in_force(now)) {
		settings.tz--;
		settings.zone_label = zone_edt;
	}
	// The zone's clock is universal time less the zone.
	time_t zone_clock = now - (time_t)zone_minutes() * seconds_per_minute;
	if (gmtime_r(&zone_clock, &present) != nullptr)
		fill_present(present);
}
