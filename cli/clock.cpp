// SPDX-License-Identifier: MIT
// The present moment's part of the settings: the date and the clock time
// that the command line did not give, as the report's zone reads them.
#include "cli/clock.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "civil/zone.h"
#include "cli/usage.h"
#include "cli/zone.h"
#include "run/settings.h"
#include "run/stop.h"

static const time_t seconds_per_minute = 60;
static const long long seconds_per_day = 86400;
static const int seconds_per_hour = 3600;
// The civil calendar from a day count (H. Hinnant, "chrono-compatible
// low-level date algorithms"): days from 0000-03-01 to 1970-01-01, and
// the days of a 400-year era of the Gregorian calendar.
static const long long unix_epoch_from_march_0000 = 719468;
static const long long days_per_era = 146097;
// The dates the report serves; the season is judged on no other.
static const int first_year = 1584, last_year = 3000;
static const char toronto[] = "America/Toronto";
static const int minutes_per_hour = 60;
// The label of a named zone on the run's date, which the report prints.
static char named_zone_label[sizeof DateZone().label];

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

// universal_time: t broken down in universal time, as gmtime_r does, but
// without the C library's zone, which gmtime_r reads from TZ on its first
// call; false where the year does not fit the fields of struct tm.
static bool universal_time(time_t t, struct tm &out)
{
	long long seconds = (long long)t;
	long long days = seconds / seconds_per_day, rest = seconds % seconds_per_day;
	if (rest < 0) {
		rest += seconds_per_day;
		days--;
	}
	long long z = days + unix_epoch_from_march_0000;
	long long era = (z >= 0 ? z : z - (days_per_era - 1)) / days_per_era;
	long long doe = z - era * days_per_era;			/* 0 to 146096 */
	long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
	long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);	/* from 1 March */
	long long mp = (5 * doy + 2) / 153;
	long long day = doy - (153 * mp + 2) / 5 + 1;
	long long month = mp < 10 ? mp + 3 : mp - 9;
	long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
	if (year - 1900 > INT_MAX || year - 1900 < INT_MIN)
		return false;
	out = {};
	out.tm_year = (int)(year - 1900);
	out.tm_mon = (int)(month - 1);
	out.tm_mday = (int)day;
	out.tm_hour = (int)(rest / seconds_per_hour);
	out.tm_min = (int)(rest % seconds_per_hour / seconds_per_minute);
	out.tm_sec = (int)(rest % seconds_per_minute);
	return true;
}

// say_season: the season's warning, for the date's noon on the local
// clock and its daylight-saving state.  Kept out of line: its buffers,
// which the stack-clash probes touch page by page on entry, would else
// cost every run without -z its pages.
[[gnu::noinline]] static void say_season(const struct tm &noon, bool dst_date)
{
	// Toronto's offsets: 5 hours west in standard time, 4 in summer.
	long toronto_east = dst_date ? -4L * seconds_per_hour : -5L * seconds_per_hour;
	const char *name = system_zone_name();
	if (name != nullptr && noon.tm_gmtoff != toronto_east)
		name = nullptr;
	if (name == nullptr && zone_in_database(toronto))
		name = toronto;
	char fix[4200];
	if (name != nullptr)
		std::snprintf(fix, sizeof fix, "-z %s follows each date", name);
	else
		std::snprintf(fix, sizeof fix, "-z %d gives the date's hours", dst_date ? 4 : 5);

	const char *label = settings.zone_label;
	size_t label_length = std::strlen(label);
	char season[64];
	if (noon.tm_zone != nullptr && noon.tm_zone[0] != '\0')
		std::snprintf(season, sizeof season, "%s", noon.tm_zone);
	else
		std::snprintf(season, sizeof season, "%s",
		    dst_date ? "daylight-saving time" : "standard time");
	char text[4400];
	std::snprintf(text, sizeof text, "the report is in %.*s, the zone of the present "
	    "moment; on %d/%d/%d the system's zone keeps %s (%s)", (int)(label_length - 2),
	    label + 1, settings.month, settings.day, settings.year, season, fix);
	warn(text);
}

// warn_season: without -z, the report's zone is that of the present
// moment; a warning where the system's zone keeps the other season on the
// date asked, naming a zone that follows each date for the default place:
// the system's own where it names one with Toronto's offsets on the date,
// else Toronto's, else the hours of the date's season.
static void warn_season(bool dst_now)
{
	if (!settings.date_given || settings.year < first_year || settings.year > last_year)
		return;
	struct tm noon = local_hour(Date{settings.month, settings.day, settings.year}, noon_hour);
	time_t t = mktime(&noon);
	if (t == (time_t)-1)
		return;
	bool dst_date = dst_in_force(t);
	if (dst_date != dst_now)
		say_season(noon, dst_date);
}

// fill_from_named_zone: a named zone's own clock gives the date, and the
// date its offset.  Kept out of line, as the system's TZ that it keeps on
// the stack would else cost every run its pages.
[[gnu::noinline]] static void fill_from_named_zone(time_t now)
{
	struct tm present;
	SystemZone system;
	enter_zone(settings.zone_name, system);
	if (system.read == tzif_whole &&
	    universal_time((time_t)zone_clock_seconds(system.zone, now), present))
		fill_present(present);
	DateZone zone;
	const char *fault = named_zone_on(system, Date{settings.month, settings.day, settings.year},
	    zone);
	leave_zone(system);
	if (fault != nullptr)
		refuse_option("-z", settings.zone_name, fault);
	settings.tz = (int16_t)(zone.minutes_west / minutes_per_hour);
	settings.tz_minute = (int16_t)(zone.minutes_west % minutes_per_hour);
	std::snprintf(named_zone_label, sizeof named_zone_label, "%s", zone.label);
	settings.zone_label = named_zone_label;
	settings.date_skipped = zone.skipped;
}

void fill_from_clock(time_t now)
{
	if (settings.zone_given == zone_by_name) {
		fill_from_named_zone(now);
		return;
	}

	// Without -z the zone is 5 or, while the system's zone keeps
	// daylight-saving time, 4.  The system's zone is read only here, and
	// a FIFO or a device in its place never.
	bool season = false, dst_now = false;
	if (settings.zone_given == zone_not_given) {
		const char *fault = system_zone_fault();
		if (fault != nullptr)
			warn(fault);
		else {
			season = true;
			dst_now = dst_in_force(now);
			if (dst_now) {
				settings.tz--;
				settings.zone_label = zone_edt;
			}
		}
	}
	// The zone's clock is universal time less the zone.
	struct tm present;
	time_t zone_clock = now - (time_t)zone_minutes() * seconds_per_minute;
	if (universal_time(zone_clock, present))
		fill_present(present);
	// The date's season needs the date, so the clock's comes first.
	if (season)
		warn_season(dst_now);
}
