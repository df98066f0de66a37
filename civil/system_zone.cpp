// SPDX-License-Identifier: MIT
// The system's zone; described in system_zone.h.  TZ is looked up as the
// C library looks it up, and read by the same civil layer as a named zone,
// so that its daylight-saving state is its rule's in every year.
#include "civil/system_zone.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "civil/zone_database.h"
#include "civil/zone_file.h"

// A twelfth of a mean Gregorian year, seconds: the offsets a zone keeps
// in a year are those at now and at eleven such steps around it, which no
// daylight-saving period of a month or more slips between.
static const time_t month_seconds = 2629746;
// The build asks every target for a 64-bit time_t (_TIME_BITS=64), so
// that the system's zone's moments of every date of 16-bit fields fit.
static_assert(sizeof(time_t) >= 8, "the system zone's dates need a 64-bit time_t");

// Where the C library looks for the system's zone when TZ is unset, and
// the name it reads when TZ is empty.
static const char default_local_zone[] = "/etc/localtime";
static const char empty_tz_zone[] = "Universal";

// system_zone_path: the path of the file TZ names, as the C library looks
// for it: unset (or ':' alone), /etc/localtime; empty, Universal; a name
// without '/', in the zone directory; a leading ':' dropped.
static void system_zone_path(const char *tz, char (&path)[zone_path_size + 8])
{
	const char *name = tz == nullptr ? default_local_zone : tz[0] == '\0' ? empty_tz_zone :
	    tz[0] == ':' ? tz + 1 : tz;
	if (name[0] == '\0')
		name = default_local_zone;
	if (name[0] == '/')
		std::snprintf(path, sizeof path, "%s", name);
	else
		std::snprintf(path, sizeof path, "%s/%s", zone_dir(), name);
}

void read_system_zone(Tzif &zone)
{
	const char *tz = std::getenv("TZ");
	char path[zone_path_size + 8];
	system_zone_path(tz, path);
	FileFault fault;
	if (read_zone_file(path, zone, fault) == tzif_whole)
		return;
	// A zone of one type and the rule, if any.  Only what the readings
	// of a zone without transitions look at is set: the whole value is
	// some 12 KiB, and every run without -z reads it twice.
	zone.version = 0;
	zone.transitions = 0;
	zone.leap_seconds = 0;
	zone.types = 1;
	zone.type[0] = TzifType{};
	zone.chars[0] = '\0';
	zone.rule = PosixRule{};
	const char *rule = tz == nullptr ? "" : tz[0] == ':' ? tz + 1 : tz;
	zone.has_rule = parse_posix_rule(rule, std::strlen(rule), zone.rule);
	if (zone.has_rule)
		zone.type[0].offset = zone.rule.std_offset;
}

// standard_offset: the offset, seconds east, that the zone's rule names
// standard time; without a rule, that of its last transition to a type
// of standard time, else its first type's.
static int32_t standard_offset(const Tzif &zone)
{
	if (zone.has_rule)
		return zone.rule.std_offset;
	for (int32_t i = zone.transitions - 1; i >= 0; i--)
		if (!zone.type[zone.type_of[i]].daylight)
			return zone.type[zone.type_of[i]].offset;
	return zone.type[0].offset;
}

// zone_dst_at: dst_in_force's rule, on a zone read.
static bool zone_dst_at(const Tzif &zone, time_t now)
{
	int64_t least = standard_offset(zone);
	for (int step = -6; step < 6; step++) {
		int64_t east = zone_state_at(zone, (int64_t)now + step * (int64_t)month_seconds).offset;
		if (step != 0 && east < least)
			least = east;
	}
	return zone_state_at(zone, (int64_t)now).offset > least;
}

// The zone stands on these routines' own stacks, out of line, so that its
// pages are touched only where the system's zone is read.
[[gnu::noinline]] bool dst_in_force(time_t now)
{
	Tzif zone;
	read_system_zone(zone);
	return zone_dst_at(zone, now);
}

[[gnu::noinline]] SystemHour system_hour(CivilDate date, int hour)
{
	Tzif zone;
	read_system_zone(zone);
	int32_t second = hour * seconds_per_civil_hour;
	SystemHour h;
	h.at = (time_t)(days_from_civil(date) * seconds_per_civil_day + second -
	    reading_offset(zone, date, second));
	h.state = zone_state_at(zone, (int64_t)h.at);
	h.dst = zone_dst_at(zone, h.at);
	return h;
}

const char *system_zone_fault(Reason &why)
{
	const char *tz = std::getenv("TZ");
	char path[zone_path_size + 8];
	system_zone_path(tz, path);
	struct stat status;
	if (stat(path, &status) != 0 || S_ISREG(status.st_mode))
		return nullptr;
	const char *kind = S_ISFIFO(status.st_mode) ? "a FIFO" :
	    S_ISDIR(status.st_mode) ? "a directory" :
	    S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? "a device" :
	    S_ISSOCK(status.st_mode) ? "a socket" : "no regular file";
	if (tz == nullptr)
		std::snprintf(why.text, sizeof why.text, "%s is %s, not a zone file: "
		    "the system's zone is taken as universal time", path, kind);
	else
		std::snprintf(why.text, sizeof why.text, "TZ=%.4096s names %s, not a "
		    "zone file: the system's zone is taken as universal time", tz, kind);
	return why.text;
}

const char *system_zone_name()
{
	const char *tz = std::getenv("TZ");
	if (tz == nullptr)
		return nullptr;
	if (tz[0] == ':')
		tz++;
	return tz[0] != '\0' && zone_in_database(tz) ? tz : nullptr;
}
