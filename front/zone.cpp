// SPDX-License-Identifier: MIT
// Zones: the value of -z, the zones of the system's zone database and the
// daylight-saving state of the system's zone.  The database is read only
// through the C library (TZ, tzset, localtime_r, mktime), which keeps
// each zone's rules for every date.
#include "front/zone.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "front/number.h"
#include "run/settings.h"

static const char default_zone_dir[] = "/usr/share/zoneinfo";
// Every zone file of the database begins with these bytes.
static const char zone_file_magic[] = "TZif";
static const long hours_max = 32767, hours_min = -32768;
static const int minutes_per_hour = 60;
static const int seconds_per_minute = 60;
// A twelfth of a mean Gregorian year, seconds: the offsets a zone keeps
// in a year are those at now and at eleven such steps around it, which no
// daylight-saving period of a month or more slips between.
static const time_t month_seconds = 2629746;
// The database's abbreviations are 3 to 6 letters, digits, '+' and '-'.
static const size_t abbreviation_max = 10;

static const char form_reason[] =
    "not a zone: hours west of Greenwich (5, -5:30, 5.5) or a zone name";

// The label of a named zone, "(IST)": the longest abbreviation, its
// parentheses and the end.
static char named_label[abbreviation_max + 3];

static bool is_sign(char c)
{
	return c == '-' || c == '+';
}

// read_minutes: the minutes after the colon of h:mm, one or two digits,
// 0 to 59; returns the reason of a fault, or null.
static const char *read_minutes(const char *&p, long &minutes)
{
	if (!std::isdigit((unsigned char)*p))
		return form_reason;
	for (int i = 0; i < 2 && std::isdigit((unsigned char)*p); i++, p++)
		minutes = minutes * 10 + (*p - '0');
	if (minutes >= minutes_per_hour)
		return "the minutes of a zone are 0 to 59";
	return nullptr;
}

// read_fraction: the digits after the point of decimal hours, which must
// come to whole minutes: 60 times the fraction is whole (5.33 is 319.8
// minutes).  With its trailing zeros gone a fraction of whole minutes has
// at most two digits, which also keeps the number small.
static const char *read_fraction(const char *&p, long &minutes)
{
	const char *digits = p;
	while (std::isdigit((unsigned char)*p))
		p++;
	const char *end = p;
	while (end > digits && end[-1] == '0')
		end--;
	if (end - digits > 2)
		return "not a whole number of minutes";
	long fraction = 0, scale = 1;
	for (const char *d = digits; d < end; d++) {
		fraction = fraction * 10 + (*d - '0');
		scale *= 10;
	}
	if (fraction * minutes_per_hour % scale != 0)
		return "not a whole number of minutes";
	minutes = fraction * minutes_per_hour / scale;
	return nullptr;
}

// read_hours: a zone in hours west of Greenwich: "5", "5h", "-5:30",
// "5.5", "5.5h", after blanks; nothing else may follow.
static const char *read_hours(const char *word)
{
	const char *p = word;
	long hours;
	bool negative;
	const char *fault = read_int16(p, form_reason, hours, negative);
	if (fault != nullptr)
		return fault;

	long minutes = 0;
	const char *reason = nullptr;
	if (*p == ':') {
		p++;
		reason = read_minutes(p, minutes);
	} else {
		if (*p == '.') {
			p++;
			reason = read_fraction(p, minutes);
		}
		if (reason == nullptr && *p == 'h')
			p++;
	}
	if (reason == nullptr && *p != '\0')
		reason = form_reason;
	if (reason != nullptr)
		return reason;

	settings.tz = (int16_t)hours;
	settings.tz_minute = (int16_t)(negative ? -minutes : minutes);
	settings.zone_label = zone_blank;
	settings.zone_name = nullptr;
	return nullptr;
}

// in_database: whether name is a zone file of the zone database, a
// regular file that begins as one.
static bool in_database(const char *name)
{
	const char *dir = std::getenv("TZDIR");
	if (dir == nullptr || dir[0] == '\0')
		dir = default_zone_dir;
	char path[sizeof SystemZone().tz];
	int length = std::snprintf(path, sizeof path, "%s/%s", dir, name);
	if (length < 0 || (size_t)length >= sizeof path)
		return false;

	struct stat status;
	if (stat(path, &status) != 0 || !S_ISREG(status.st_mode))
		return false;
	int fd = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY);
	if (fd < 0)
		return false;
	char head[sizeof zone_file_magic - 1];
	ssize_t got = read(fd, head, sizeof head);
	close(fd);
	return got == (ssize_t)sizeof head && std::memcmp(head, zone_file_magic, sizeof head) == 0;
}

// read_name: a zone of the database, never a path.
static const char *read_name(const char *word)
{
	if (word[0] == '/' || std::strstr(word, "..") != nullptr)
		return "a zone name of the system's zone database, not a path";
	if (!in_database(word))
		return "no such zone in the system's zone database";
	settings.zone_name = word;
	return nullptr;
}

// A word that begins with a digit, a sign or a blank is hours; any other
// is a name.
const char *read_zone(const char *word)
{
	unsigned char first = (unsigned char)word[0];
	if (first == '\0' || std::isdigit(first) || is_sign((char)first) || std::isspace(first))
		return read_hours(word);
	return read_name(word);
}

// offset_at: the zone's offset at t, seconds east; false where the C
// library cannot break t down.
static bool offset_at(time_t t, long &east)
{
	struct tm local;
	if (localtime_r(&t, &local) == nullptr)
		return false;
	east = local.tm_gmtoff;
	return true;
}

// The C library breaks down only times whose year fits an int, far from
// the ends of time_t: the steps from such a now cannot overflow.
bool dst_in_force(time_t now)
{
	tzset();
	long present;
	if (!offset_at(now, present))
		return false;
	long least = -timezone;		/* the standard offset of the zone's rule */
	for (int step = -6; step < 6; step++) {
		long east;
		if (step != 0 && offset_at(now + step * month_seconds, east) && east < least)
			least = east;
	}
	return present > least;
}

void enter_zone(const char *name, SystemZone &system)
{
	const char *tz = std::getenv("TZ");
	system.unset = tz == nullptr;
	system.lost = tz != nullptr && std::strlen(tz) >= sizeof system.tz;
	if (tz != nullptr && !system.lost)
		std::strcpy(system.tz, tz);

	// The colon makes the C library read the name as a file of the
	// database and never as a rule written out.
	char value[sizeof system.tz + 1];
	std::snprintf(value, sizeof value, ":%s", name);
	setenv("TZ", value, 1);
	tzset();
}

void leave_zone(const SystemZone &system)
{
	if (system.unset)
		unsetenv("TZ");
	else if (!system.lost)
		setenv("TZ", system.tz, 1);
	tzset();
}

// is_abbreviation: whether text is a label as the database writes them.
static bool is_abbreviation(const char *text)
{
	size_t n = 0;
	for (; text[n] != '\0'; n++)
		if (n >= abbreviation_max ||
		    !(std::isalnum((unsigned char)text[n]) || is_sign(text[n])))
			return false;
	return n > 0;
}

// put_offset: the label of an offset as the database writes numbers:
// "(+05)", "(+0545)", "(-0230)".
static void put_offset(int east_minutes)
{
	int magnitude = east_minutes < 0 ? -east_minutes : east_minutes;
	char sign = east_minutes < 0 ? '-' : '+';
	if (magnitude % minutes_per_hour == 0)
		std::snprintf(named_label, sizeof named_label, "(%c%02d)", sign,
		    magnitude / minutes_per_hour);
	else
		std::snprintf(named_label, sizeof named_label, "(%c%02d%02d)", sign,
		    magnitude / minutes_per_hour, magnitude % minutes_per_hour);
}

const char *settle_named_zone()
{
	struct tm noon = {};
	noon.tm_year = settings.year - 1900;
	noon.tm_mon = settings.month - 1;
	noon.tm_mday = settings.day;
	noon.tm_hour = 12;
	noon.tm_isdst = -1;
	// With a 64-bit time_t every date of 16-bit fields is in range.
	mktime(&noon);
	long east = noon.tm_gmtoff;
	const char *abbreviation = noon.tm_zone;

	// To the nearest minute, half a minute away from zero.
	long magnitude = (east < 0 ? -east : east) + seconds_per_minute / 2;
	int east_minutes = (int)(magnitude / seconds_per_minute);
	if (east < 0)
		east_minutes = -east_minutes;
	int west_minutes = -east_minutes;
	// A zone file may be written with any offset; the zone's hours are
	// 16-bit.
	if (west_minutes / minutes_per_hour < hours_min ||
	    west_minutes / minutes_per_hour > hours_max)
		return "the zone's offset lies beyond 32767 hours";
	settings.tz = (int16_t)(west_minutes / minutes_per_hour);
	settings.tz_minute = (int16_t)(west_minutes % minutes_per_hour);

	if (abbreviation != nullptr && is_abbreviation(abbreviation))
		std::snprintf(named_label, sizeof named_label, "(%s)", abbreviation);
	else
		put_offset(east_minutes);
	settings.zone_label = named_label;
	return nullptr;
}
