// SPDX-License-Identifier: MIT
// A zone far from the place: the usual slip is a longitude or a zone
// written east positive, as maps and zone names write them, or a southern
// latitude written without its sign, where dayarc counts latitude north
// positive and longitude and zones west positive.
#include "cli/meridian.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "astro/degrees.h"
#include "cli/zone.h"
#include "run/safe_file.h"
#include "run/settings.h"
#include "run/stop.h"

// Real zones lie within about 3 hours of their meridians counted
// directly; those next to the date line (Kiribati's +14 at 157 W) lie a
// day from them, and within about 1 hour round the clock.
static const double far_hours = 4.0;
static const double far_round_hours = 2.0;
static const double hours_per_day = 24.0;
static const int minutes_per_hour = 60;

// A zone's place in the zone database is its principal city.  Real places
// lie within about 46 degrees of longitude of their zone's place (Kashgar
// in China's zone) but never more than about 12 on the far side of
// Greenwich or the date line from it (Tindouf in Algeria's), and within
// about 15 degrees of latitude on the far side of the equator (Bunia in
// the Congo's eastern zone), and 18 on its own side (Dikson in
// Krasnoyarsk's); a reading farther than these, with its sign turned
// round nearer the place and within 50 degrees of longitude or 20 of
// latitude of it, is most likely a slip.
static const double far_longitude = 14.0;
static const double far_latitude = 20.0;
static const double near_longitude = 50.0;
static const double half_turn = 180.0;
static const double turn = 360.0;
static const double minutes_per_degree = 60.0;
static const double seconds_per_degree = 3600.0;

// The tables of the zone database that give each zone's place: the
// newer first, then the older, which also names the zones of each
// country that the newer one merges.
static const char *const zone_tables[] = {"zone1970.tab", "zone.tab"};

// A place, degrees north and WEST positive.
struct Place {
	double lat, lon;
};

// zone_from_meridian: the hours from the meridian of lon_hours to the zone, counted
// round the clock, -12 to 12.
static double zone_from_meridian(double zone, double lon_hours)
{
	double d = std::fmod(zone - lon_hours, hours_per_day);
	if (d > hours_per_day / 2)
		d -= hours_per_day;
	if (d < -hours_per_day / 2)
		d += hours_per_day;
	return d;
}

// far_from: whether a zone, hours west, lies far from the meridian of
// lon_hours: more than 4 hours counted directly and more than 2 round the
// clock, so that only a zone next to the date line counts a day round.
static bool far_from(double zone, double lon_hours)
{
	return std::fabs(zone - lon_hours) > far_hours &&
	    std::fabs(zone_from_meridian(zone, lon_hours)) > far_round_hours;
}

// west_or_east: "west", "east" or nothing, for a value west positive.
static const char *west_or_east(double west)
{
	return west > 0 ? " west" : west < 0 ? " east" : "";
}

// lettered: whether the word of an angle ends in its hemisphere letter;
// a word that read_degrees took ends in a digit, a mark or the letter.
static bool lettered(const char *word)
{
	size_t n = std::strlen(word);
	while (n > 0 && (word[n - 1] == ' ' || word[n - 1] == '\t'))
		n--;
	if (n == 0)
		return false;
	char c = (char)std::toupper((unsigned char)word[n - 1]);
	return c == 'N' || c == 'S' || c == 'E' || c == 'W';
}

// turnable: whether the value was written by the user without a letter,
// so that its sign may be the slip.
static bool turnable(const char *word)
{
	return word != nullptr && !lettered(word);
}

// put_text: text at the end of buffer, as much as fits.
static void put_text(char *buffer, size_t size, const char *text)
{
	size_t n = std::strlen(buffer);
	if (n + 1 < size)
		std::snprintf(buffer + n, size - n, "%s", text);
}

// put_angle_fix: "-o 151.2093E": the option with the user's own digits,
// the word without its blanks and sign, and the letter of the other
// side; in double quotes where a shell would read a mark or a blank.
static void put_angle_fix(char *buffer, size_t size, char option, const char *word,
    char letter)
{
	const char *p = word;
	while (std::isspace((unsigned char)*p))
		p++;
	if (*p == '-' || *p == '+')
		p++;
	size_t n = std::strlen(p);
	while (n > 0 && (p[n - 1] == ' ' || p[n - 1] == '\t'))
		n--;
	bool plain = true;
	for (size_t i = 0; i < n; i++)
		if (!std::isdigit((unsigned char)p[i]) && p[i] != '.' && p[i] != ':')
			plain = false;

	char fix[160];
	size_t at = (size_t)std::snprintf(fix, sizeof fix, "-%c %s", option, plain ? "" : "\"");
	for (size_t i = 0; i < n && at + 4 < sizeof fix; i++) {
		if (!plain && std::strchr("\"\\$`", p[i]) != nullptr)
			fix[at++] = '\\';
		fix[at++] = p[i];
	}
	fix[at++] = letter;
	if (!plain)
		fix[at++] = '"';
	fix[at] = '\0';
	put_text(buffer, size, fix);
}

// put_zone_fix: "-z -5", "-z 2:20", "-z -0:30" for a zone minutes west,
// or "UTC+5:30" where the zone was written so; whole hours as integers.
static void put_zone_fix(char *buffer, size_t size, long west_minutes)
{
	long magnitude = west_minutes < 0 ? -west_minutes : west_minutes;
	long hours = magnitude / minutes_per_hour, minutes = magnitude % minutes_per_hour;
	char fix[48];
	int n;
	if (settings.zone_east)
		n = std::snprintf(fix, sizeof fix, "-z UTC%s%ld", west_minutes > 0 ? "-" : "+",
		    hours);
	else
		n = std::snprintf(fix, sizeof fix, "-z %s%ld", west_minutes < 0 ? "-" : "", hours);
	if (minutes != 0)
		std::snprintf(fix + n, sizeof fix - (size_t)n, ":%02ld", minutes);
	put_text(buffer, size, fix);
}

// zone_amount: "5 hours", "1 hour", "5:30 hours" for the magnitude of a
// zone in minutes.
static void zone_amount(char *buffer, size_t size, long minutes)
{
	long magnitude = minutes < 0 ? -minutes : minutes;
	if (magnitude % minutes_per_hour == 0)
		std::snprintf(buffer, size, "%ld hour%s", magnitude / minutes_per_hour,
		    magnitude == minutes_per_hour ? "" : "s");
	else
		std::snprintf(buffer, size, "%ld:%02ld hours", magnitude / minutes_per_hour,
		    magnitude % minutes_per_hour);
}

// read_coordinate: one coordinate of ISO 6709 as the tables write it,
// a sign then DDMM or DDMMSS (DDDMM or DDDMMSS for a longitude), degrees
// with + north and east.
static bool read_coordinate(const char *&p, int degree_digits, double &value)
{
	if (*p != '+' && *p != '-')
		return false;
	bool negative = *p++ == '-';
	int n = 0;
	while (std::isdigit((unsigned char)p[n]))
		n++;
	if (n != degree_digits + 2 && n != degree_digits + 4)
		return false;
	long fields[3] = {0, 0, 0};
	int widths[3] = {degree_digits, 2, n - degree_digits - 2};
	for (int f = 0; f < 3; f++)
		for (int i = 0; i < widths[f]; i++)
			fields[f] = fields[f] * 10 + (*p++ - '0');
	value = (double)fields[0] + (double)fields[1] / minutes_per_degree +
	    (double)fields[2] / seconds_per_degree;
	if (negative)
		value = -value;
	return true;
}

// zone_place: the place of a named zone in the tables of the zone
// database: the row whose third field is the name.  False where neither
// table names it (links such as US/Eastern, and UTC).
static bool zone_place(const char *name, Place &place)
{
	const char *dir = zone_dir();
	size_t length = std::strlen(name);
	for (const char *table : zone_tables) {
		char path[4200];
		int n = std::snprintf(path, sizeof path, "%s/%s", dir, table);
		if (n < 0 || (size_t)n >= sizeof path)
			return false;
		FileFault fault;
		FILE *f = open_regular_stream(path, fault);
		if (f == nullptr)
			continue;
		char line[512];
		bool found = false;
		while (!found && std::fgets(line, sizeof line, f) != nullptr) {
			if (line[0] == '#')
				continue;
			const char *coordinates = std::strchr(line, '\t');
			if (coordinates == nullptr)
				continue;
			coordinates++;
			const char *zone = std::strchr(coordinates, '\t');
			if (zone == nullptr)
				continue;
			zone++;
			if (std::strncmp(zone, name, length) != 0 ||
			    (zone[length] != '\t' && zone[length] != '\n' && zone[length] != '\0'))
				continue;
			const char *p = coordinates;
			double lat, east;
			if (read_coordinate(p, 2, lat) && read_coordinate(p, 3, east)) {
				place.lat = lat;
				place.lon = -east;
				found = true;
			}
		}
		std::fclose(f);
		if (found)
			return true;
	}
	return false;
}

// degrees_apart: the angle between two longitudes, 0 to 180.
static double degrees_apart(double a, double b)
{
	double d = std::fabs(std::fmod(a - b, turn));
	return d > half_turn ? turn - d : d;
}

// Sides: the words of an axis's two sides, the positive one first.
struct Sides {
	const char *positive, *negative;
};
static const Sides latitude_sides = {" north", " south"};
static const Sides longitude_sides = {" west", " east"};

// put_side: "33.87 south": the user's own value in all its digits, the
// database's to two places.
static void put_side(char *buffer, size_t size, double value, Sides sides, bool user)
{
	char text[64];
	const char *side = value == 0 ? "" : value > 0 ? sides.positive : sides.negative;
	if (user)
		std::snprintf(text, sizeof text, "%.10g%s", std::fabs(value), side);
	else
		std::snprintf(text, sizeof text, "%.2f%s", std::fabs(value), side);
	put_text(buffer, size, text);
}

// lat_turn_due: whether the latitude, written without a letter, lies far
// from the zone's place and near it with its sign turned round.
static bool lat_turn_due(const Place &place)
{
	double lat = settings.lat;
	double written = std::fabs(lat - place.lat), turned = std::fabs(-lat - place.lat);
	return turnable(settings.lat_word) && written > far_latitude && turned < written &&
	    turned <= far_latitude;
}

// warn_meridian: the zone in hours, or Toronto's, or a named zone's
// offset on the date, against the meridian of the longitude.  fix_place,
// where given, is the fix for a longitude the user did not write: the
// named zone's own place.
static void warn_meridian(const Place *fix_place)
{
	double zone = zone_hours();
	double lon = settings.lon;
	double lon_hours = lon / degrees_per_hour;
	if (!far_from(zone, lon_hours))
		return;

	char fix[256] = "";
	bool named = settings.zone_given == zone_by_name;
	bool turn_lon = settings.lon_word == nullptr ? fix_place == nullptr :
	    !lettered(settings.lon_word);
	if (turn_lon && lon != 0 && !far_from(zone, -lon_hours)) {
		char letter = lon < 0 ? 'W' : 'E';
		if (settings.lon_word != nullptr)
			put_angle_fix(fix, sizeof fix, 'o', settings.lon_word, letter);
		else {
			char text[48];
			std::snprintf(text, sizeof text, "-o %.10g%c", std::fabs(lon), letter);
			put_text(fix, sizeof fix, text);
		}
	}
	if (!named && zone != 0 && !far_from(-zone, lon_hours)) {
		if (fix[0] != '\0')
			put_text(fix, sizeof fix, " or ");
		put_zone_fix(fix, sizeof fix, -zone_minutes());
	}
	if (fix[0] == '\0' && fix_place != nullptr) {
		char text[96];
		if (settings.lat_word == nullptr) {
			std::snprintf(text, sizeof text, "-a %.2f%c ", std::fabs(fix_place->lat),
			    fix_place->lat < 0 ? 'S' : 'N');
			put_text(fix, sizeof fix, text);
		} else if (lat_turn_due(*fix_place)) {
			put_angle_fix(fix, sizeof fix, 'a', settings.lat_word,
			    settings.lat < 0 ? 'N' : 'S');
			put_text(fix, sizeof fix, " ");
		}
		std::snprintf(text, sizeof text, "-o %.2f%c", std::fabs(fix_place->lon),
		    fix_place->lon < 0 ? 'E' : 'W');
		put_text(fix, sizeof fix, text);
	}
	if (fix[0] == '\0' && !named) {
		double meridian = zone_from_meridian(0, -lon_hours);	/* -12 to 12, west positive */
		put_zone_fix(fix, sizeof fix, (long)std::round(meridian) * minutes_per_hour);
	}

	char zone_text[96] = "zone 0 (Greenwich)";
	if (zone != 0) {
		char amount[32];
		zone_amount(amount, sizeof amount, zone_minutes());
		std::snprintf(zone_text, sizeof zone_text, "zone %s%s of Greenwich", amount,
		    west_or_east(zone));
	}
	if (named) {
		put_text(zone_text, sizeof zone_text, " (");
		put_text(zone_text, sizeof zone_text, settings.zone_name);
		put_text(zone_text, sizeof zone_text, " on the date)");
	}
	// Next to the date line the two counts differ by a day.
	double round = std::fabs(zone_from_meridian(zone, lon_hours));
	char distance[80];
	if (round <= far_hours)
		std::snprintf(distance, sizeof distance, "%.1f hours from its meridian round "
		    "the clock and %.1f counted directly", round, std::fabs(zone - lon_hours));
	else
		std::snprintf(distance, sizeof distance, "%.1f hours from its meridian", round);
	char text[640];
	int n;
	if (fix_place != nullptr)
		n = std::snprintf(text, sizeof text, "%s against longitude %.10g%s, Toronto's "
		    "unless -o gives another, %s", zone_text, std::fabs(lon), west_or_east(lon), distance);
	else
		n = std::snprintf(text, sizeof text, "%s%s against longitude %.10g%s, %s; dayarc "
		    "counts %s west of Greenwich positive", zone_text,
		    settings.zone_given == zone_not_given ?
		    ", Toronto's unless -z gives another," : "",
		    std::fabs(lon), west_or_east(lon), distance, named ? "longitude" : "both");
	if (fix[0] != '\0' && n > 0 && (size_t)n < sizeof text)
		std::snprintf(text + n, sizeof text - (size_t)n, ": did you mean %s?", fix);
	warn(text);
}

// warn_place: a named zone against its own place in the zone database.
static void warn_place(const Place &place)
{
	double lat = settings.lat, lon = settings.lon;
	double lon_written = degrees_apart(lon, place.lon);
	double lon_turned = degrees_apart(-lon, place.lon);
	bool turn_lat = lat_turn_due(place);
	bool turn_lon = turnable(settings.lon_word) && lon_written > far_longitude &&
	    lon_turned < lon_written && lon_turned <= near_longitude;
	if (!turn_lat && !turn_lon)
		return;

	char text[768] = "the place ";
	put_side(text, sizeof text, lat, latitude_sides, true);
	put_text(text, sizeof text, ", ");
	put_side(text, sizeof text, lon, longitude_sides, true);
	put_text(text, sizeof text, " lies far from ");
	put_side(text, sizeof text, place.lat, latitude_sides, false);
	put_text(text, sizeof text, ", ");
	put_side(text, sizeof text, place.lon, longitude_sides, false);
	put_text(text, sizeof text, ", ");
	put_text(text, sizeof text, settings.zone_name);
	put_text(text, sizeof text, "'s place in the zone database; dayarc counts ");
	put_text(text, sizeof text, turn_lat && turn_lon ?
	    "latitude north and longitude west positive" :
	    turn_lat ? "latitude north positive" : "longitude west positive");
	put_text(text, sizeof text, ": did you mean ");
	if (turn_lat)
		put_angle_fix(text, sizeof text, 'a', settings.lat_word, lat < 0 ? 'N' : 'S');
	if (turn_lat && turn_lon)
		put_text(text, sizeof text, " ");
	if (turn_lon)
		put_angle_fix(text, sizeof text, 'o', settings.lon_word, lon < 0 ? 'W' : 'E');
	put_text(text, sizeof text, "?");
	warn(text);
}

void warn_far_zone()
{
	Place place;
	if (settings.zone_given == zone_by_name && zone_place(settings.zone_name, place)) {
		// A longitude not written is judged by the zone's offset alone.
		if (settings.lon_word == nullptr &&
		    far_from(zone_hours(), settings.lon / degrees_per_hour))
			warn_meridian(&place);
		else
			warn_place(place);
		return;
	}
	warn_meridian(nullptr);
}
