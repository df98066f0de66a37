// SPDX-License-Identifier: MIT
// The present moment's part of the settings: the date and the clock time
// that the command line did not give, as the report's zone reads them.
#include "cli/clock.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "astro/constants.h"
#include "civil/gregorian.h"
#include "civil/named_zone.h"
#include "civil/zone.h"
#include "cli/usage.h"
#include "cli/zone.h"
#include "cli/zone_name.h"
#include "run/request.h"
#include "run/stop.h"
#include "run/whole_number.h"

static const char toronto[] = "America/Toronto";
// The last second an iCalendar DATE-TIME writes, 9999-12-31 23:59:59 UTC.
static const long long last_stamp = 253402300799LL;

// fill_present: the fields of the date and of the clock time that no
// option gave, from the present moment broken down in the report's zone.
static void fill_present(Request &settings, const struct tm &present)
{
	if (!settings.when.date_given) {
		settings.when.year = (int16_t)(present.tm_year + 1900);
		settings.when.month = (int16_t)(present.tm_mon + 1);
		settings.when.day = (int16_t)present.tm_mday;
	}
	if (!settings.when.time_given) {
		settings.when.hour = (int16_t)present.tm_hour;
		settings.when.minute = (int16_t)present.tm_min;
		settings.when.second = (int16_t)present.tm_sec;
	}
}

bool universal_time(long long seconds, struct tm &out)
{
	DaySecond split = day_second(seconds);
	CivilDate date = civil_from_days(split.day);
	if (date.year - 1900 > INT_MAX || date.year - 1900 < INT_MIN)
		return false;
	out = {};
	out.tm_year = (int)(date.year - 1900);
	out.tm_mon = date.month - 1;
	out.tm_mday = date.day;
	out.tm_hour = split.hour;
	out.tm_min = split.minute;
	out.tm_sec = split.second;
	return true;
}

// say_season: the season's warning, for the date's noon on the local
// clock and its daylight-saving state.  Kept out of line: its buffers,
// which the stack-clash probes touch page by page on entry, would else
// cost every run without -z its pages.
[[gnu::noinline]] static void say_season(const Request &settings, FILE *err,
    const ZoneState &noon, bool dst_date)
{
	// Toronto's offsets: 5 hours west in standard time, 4 in summer.
	long toronto_east = dst_date ? -4L * seconds_per_hour : -5L * seconds_per_hour;
	const char *name = system_zone_name();
	if (name != nullptr && noon.offset != toronto_east)
		name = nullptr;
	if (name == nullptr && zone_in_database(toronto))
		name = toronto;
	char fix[4200];
	if (name != nullptr)
		std::snprintf(fix, sizeof fix, "-z %s follows each date", name);
	else
		std::snprintf(fix, sizeof fix, "-z %d gives the date's hours", dst_date ? 4 : 5);

	const char *label = settings.where.zone_label;
	size_t label_length = std::strlen(label);
	char season[64];
	if (noon.name[0] != '\0')
		std::snprintf(season, sizeof season, "%s", noon.name);
	else
		std::snprintf(season, sizeof season, "%s",
		    dst_date ? "daylight-saving time" : "standard time");
	char text[4400];
	std::snprintf(text, sizeof text, "the report is in %.*s, the zone of the present "
	    "moment; on %d/%d/%d the system's zone keeps %s (%s)", (int)(label_length - 2),
	    label + 1, settings.when.month, settings.when.day, settings.when.year, season, fix);
	warn(err, text);
}

// toronto_season: whether Toronto's own rules, read from its zone file,
// keep daylight-saving time at local noon of the report's date, and the
// abbreviation of that state (label, "EST"); false where the database
// holds no such zone or its offset is no zone's.  Kept out of line: the
// zone it reads onto its stack would else cost every run its pages.
[[gnu::noinline]] static bool toronto_season(const Request &settings, bool &keeps_dst,
    char *label, size_t size)
{
	SystemZone zone;
	enter_zone(toronto, zone);
	DateZone on_date;
	const char *fault = named_zone_on(zone, settings.when.year, settings.when.month, settings.when.day,
	    on_date);
	leave_zone(zone);
	if (fault != nullptr || on_date.skipped)
		return false;
	keeps_dst = on_date.daylight;
	size_t length = std::strlen(on_date.label);
	std::snprintf(label, size, "%.*s", (int)(length > 2 ? length - 2 : 0), on_date.label + 1);
	return true;
}

// say_toronto: the warning that the report's season, the system clock's,
// is not the one Toronto's own rules keep on the date.  Out of line for
// its buffers, as say_season.
[[gnu::noinline]] static void say_toronto(const Request &settings, FILE *err, bool dst_now,
    const char *toronto_label)
{
	const char *label = settings.where.zone_label;
	size_t label_length = std::strlen(label);
	char text[256];
	std::snprintf(text, sizeof text, "the report is in %.*s, as the system's zone keeps %s "
	    "now; on %d/%d/%d Toronto keeps %s (-z %s follows Toronto's rules)",
	    (int)(label_length - 2), label + 1,
	    dst_now ? "daylight-saving time" : "standard time", settings.when.month, settings.when.day,
	    settings.when.year, toronto_label, toronto);
	warn(err, text);
}

// warn_season: without -z, the report's zone is that of the present
// moment; a warning where the system's zone keeps the other season on the
// date asked, naming a zone that follows each date for the default place:
// the system's own where it names one with Toronto's offsets on the date,
// else Toronto's, else the hours of the date's season.  Where the system's
// zone keeps the report's season on the date, one warning where Toronto's
// own rules keep the other: a machine on another zone's clock (Sydney in
// January, universal time in July).  A zone with Toronto's rules keeps
// its season on every date, and draws neither.
static void warn_season(const Request &settings, FILE *err, bool system_read, bool dst_now)
{
	// The season is judged on no date but those the report serves.
	if (settings.when.year < first_year || settings.when.year > last_year)
		return;
	// A system's zone taken as universal time keeps standard time, and
	// is never read.
	SystemHour noon = {};
	if (system_read)
		noon = system_hour(CivilDate{settings.when.year, settings.when.month, settings.when.day}, noon_hour);
	bool dst_date = system_read && noon.dst;
	if (dst_date != dst_now) {
		// Without -d the date is the present one: only its clock's change
		// parts the two.
		if (settings.when.date_given)
			say_season(settings, err, noon.state, dst_date);
		return;
	}
	bool toronto_dst;
	char toronto_label[16];
	if (toronto_season(settings, toronto_dst, toronto_label, sizeof toronto_label) &&
	    toronto_dst != dst_now)
		say_toronto(settings, err, dst_now, toronto_label);
}

// fill_from_named_zone: a named zone's own clock gives the date, and the
// date its offset.  Kept out of line, as the system's TZ that it keeps on
// the stack would else cost every run its pages.
[[gnu::noinline]] static bool fill_from_named_zone(Request &settings, time_t now,
    Stop &stop)
{
	struct tm present;
	SystemZone system;
	enter_zone(settings.where.zone_name, system);
	if (system.read == tzif_whole &&
	    universal_time((time_t)zone_clock_seconds(system.zone, now), present))
		fill_present(settings, present);
	DateZone zone;
	const char *fault = named_zone_on(system, settings.when.year, settings.when.month, settings.when.day,
	    zone);
	leave_zone(system);
	if (fault != nullptr)
		return refuse_option(stop, "-z", settings.where.zone_name, fault);
	settings.where.tz = (int16_t)(zone.minutes_west / minutes_per_hour);
	settings.where.tz_minute = (int16_t)(zone.minutes_west % minutes_per_hour);
	set_zone_label(settings, zone.label);
	settings.reading.date_skipped = zone.skipped;
	return true;
}

const char *stamp_moment(time_t now, long long &moment)
{
	moment = (long long)now;
	const char *epoch = std::getenv("SOURCE_DATE_EPOCH");
	if (epoch == nullptr || epoch[0] == '\0')
		return nullptr;
	size_t digits = std::strspn(epoch, "0123456789");
	if (epoch[digits] != '\0')
		return "not a count of seconds since 1970 in decimal digits alone";
	// Digits alone, so that the one fault left is a count too large.
	if (read_whole(epoch, epoch + digits, 0, last_stamp, moment) != nullptr)
		return "seconds past 9999-12-31 23:59:59 UTC, the last moment an iCalendar "
		    "DTSTAMP can write";
	return nullptr;
}

// settle_calendar: an iCalendar run's stamp and TZID, which must be
// writable before the first line is.
static bool settle_calendar(const Request &settings, time_t now, Stop &stop)
{
	long long moment;
	const char *fault = stamp_moment(now, moment);
	if (fault != nullptr) {
		// The variable as the environment holds it, its value cut at
		// 100 bytes.
		const char *value = std::getenv("SOURCE_DATE_EPOCH");
		char word[128];
		std::snprintf(word, sizeof word, "SOURCE_DATE_EPOCH=%.100s%s", value,
		    std::strlen(value) > 100 ? "..." : "");
		return refuse_option(stop, nullptr, word, fault);
	}
	if (settings.where.zone_given == zone_by_name) {
		fault = calendar_name_fault(settings.where.zone_name);
		if (fault != nullptr)
			return refuse_option(stop, "-z", settings.where.zone_name, fault);
	}
	return true;
}

bool fill_from_clock(Request &settings, time_t now, FILE *err, Stop &stop)
{
	if (settings.written.format_given && settings.written.format == format_ics &&
	    !settle_calendar(settings, now, stop))
		return false;
	if (settings.where.zone_given == zone_by_name)
		return fill_from_named_zone(settings, now, stop);

	// Without -z the zone is 5 or, while the system's zone keeps
	// daylight-saving time, 4.  The system's zone is read only here, and
	// a FIFO or a device in its place never.
	bool system_read = false, dst_now = false;
	if (settings.where.zone_given == zone_not_given) {
		Reason why;
		const char *fault = system_zone_fault(why);
		if (fault != nullptr)
			warn(err, fault);
		else {
			system_read = true;
			dst_now = dst_in_force(now);
			if (dst_now) {
				settings.where.tz--;
				set_zone_label(settings, zone_edt);
			}
		}
	}
	// The zone's clock is universal time less the zone.
	struct tm present;
	time_t zone_clock = now - (time_t)zone_minutes(settings) * seconds_per_minute;
	if (universal_time(zone_clock, present))
		fill_present(settings, present);
	// The date's season needs the date, so the clock's comes first.
	if (settings.where.zone_given == zone_not_given)
		warn_season(settings, err, system_read, dst_now);
	return true;
}
