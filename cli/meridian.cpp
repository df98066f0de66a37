// SPDX-License-Identifier: MIT
// A zone far from the place: the usual slip is a longitude or a zone
// written east positive, as maps and zone names write them, or a southern
// latitude written without its sign, where dayarc counts latitude north
// positive and longitude and zones west positive.
#include "cli/meridian.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "astro/constants.h"
#include "astro/degrees.h"
#include "astro/observer.h"
#include "civil/zone_tables.h"
#include "run/request.h"
#include "run/stop.h"

// Real zones lie within about 3 hours of their meridians counted
// directly; those next to the date line (Kiribati's +14 at 157 W) lie a
// day from them, and within about 1 hour round the clock.
static const double far_hours = 4.0;
static const double far_round_hours = 2.0;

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

// zone_from_meridian: the hours from the meridian of lon_hours to the zone, counted
// round the clock, -12 to 12.
static double zone_from_meridian(double zone, double lon_hours)
{
	return round_the_clock(zone - lon_hours);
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
static void put_zone_fix(const Request &settings, char *buffer, size_t size,
    long west_minutes)
{
	long magnitude = west_minutes < 0 ? -west_minutes : west_minutes;
	long hours = magnitude / minutes_per_hour, minutes = magnitude % minutes_per_hour;
	char fix[48];
	int n;
	if (settings.reading.zone_east)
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

// degrees_apart: the angle between two longitudes, 0 to 180.
static double degrees_apart(double a, double b)
{
	double d = std::fabs(std::fmod(a - b, degrees_per_turn));
	return d > degrees_per_half_turn ? degrees_per_turn - d : d;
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
static bool lat_turn_due(const Request &settings, const ZonePlace &place)
{
	double lat = settings.where.lat;
	double written = std::fabs(lat - place.lat), turned = std::fabs(-lat - place.lat);
	return turnable(settings.reading.lat_word) && written > far_latitude && turned < written &&
	    turned <= far_latitude;
}

// A zone in hours against the zone database's reference places (the
// rows of zone1970.tab) that keep that offset on the date.  Distances are
// degrees on a flat map, the root of the squares of the latitudes' and the
// longitudes' differences, the latter counted round the circle.  A place
// more than 14 degrees from every one of them, where the longitude or the
// zone or both with their signs turned round bring it within 12 degrees
// of one and at most half as far, is most likely such a slip.  Real places
// far from their meridians mostly lie within 14 degrees of one (Iceland's
// south coast 13.6 from Danmarkshavn when summer takes the others from
// its zero); those farther have no slip so near: western China none
// within 12 degrees, Vorkuta in Moscow's zone, 16.9 from every place that
// keeps it in summer, 10.2 from one with both signs turned round, not
// half as far.  Stockholm read west, 22.9 from Paris, turned round is 7.7
// from Warsaw; Lusaka so, 11.4 from Maputo.
static const double far_reference = 14.0;
static const double near_reference = 12.0;
static const double nearer_share = 0.5;
// A zone within an hour of the meridian, round the clock, reads no table;
// of the others only the reference zones within this many degrees of the
// place or of its mirror, in longitude and on the map, have their offsets
// worked out: a slip within 12 degrees at most half as far needs the
// place's distance up to 24.
static const double near_meridian_hours = 1.0;
static const double reference_reach = near_reference / nearer_share;
// A longitude within this of Greenwich turned round is another real place.
static const double greenwich_slip = 7.0;

// Nearest: the distances, degrees, from the place (lat, lon) as written
// ([0]) and with the longitude's sign turned round, its mirror ([1]), to
// the nearest reference places that keep the zone ([.][0]) and the zone
// with its sign turned round ([.][1]) on the date; HUGE_VAL where none
// does within 24 degrees, or none was worked out.
struct Nearest {
	double d[2][2];
};

// Candidate: a reference place within reach of the place or its mirror:
// its distances from each ([0] the place, [1] the mirror), its zone, and
// once worked out (known) the zone's offset on the date and its standard
// offset then, minutes west.
struct Candidate {
	double d[2];
	char zone[64];
	bool known, valid;
	int west, standard;
};

// A zone in hours is most often a place's standard time, written all
// year (Los Angeles's -z 8 in July): a reference place keeps the zone
// where its clock shows it on the date or it is the place's standard time
// then (zone_offsets_on).

// keeps: whether a worked-out candidate keeps a zone, minutes west.
static bool keeps(const Candidate &k, long west)
{
	return k.valid && (k.west == west || k.standard == west);
}

// Lookup: the candidates of a run and the date.
struct Lookup {
	Candidate *c;
	int count;
	Date date;
};

// offset_known: whether a candidate's zone has an offset on the date,
// which is worked out once, and then noted in n against the zone's offset
// west (and its sign turned).
static bool offset_known(Lookup &l, Candidate &k, long west, Nearest &n)
{
	if (!k.known) {
		k.known = true;
		ZoneOffsets offsets;
		k.valid = zone_offsets_on(k.zone, l.date.year, l.date.month, l.date.day, offsets);
		if (k.valid) {
			k.west = offsets.west;
			k.standard = offsets.standard;
		}
		for (int side = 0; side < 2 && k.valid; side++) {
			if (keeps(k, west))
				n.d[side][0] = least_of(n.d[side][0], k.d[side]);
			if (west != 0 && keeps(k, -west))
				n.d[side][1] = least_of(n.d[side][1], k.d[side]);
		}
	}
	return k.valid;
}

// nearest_unknown: the candidate not yet worked out whose key (key[0]
// times its distance from the place, plus key[1] times that from the
// mirror, the larger where both are set) is least and at most bound; -1
// where none is.
static int nearest_unknown(const Lookup &l, const bool key[2], double bound)
{
	int best = -1;
	double least = bound;
	for (int i = 0; i < l.count; i++) {
		const Candidate &k = l.c[i];
		double distance = least_of(key[0] ? k.d[0] : HUGE_VAL, key[1] ? k.d[1] : HUGE_VAL);
		if (!k.known && distance <= least) {
			best = i;
			least = distance;
		}
	}
	return best;
}

// Collected: the rows of a table gathered into a look-up: the most it
// holds, and the place (lat, lon) whose rows within reach it takes.
struct Collected {
	Lookup *l;
	int most, before;
	double lat, lon;
};

// collect_row: a row within reach of the place or of its mirror added to
// the candidates, but for a zone that is a candidate already (zone.tab
// names the zones of zone1970.tab again); true once the look-up is full.
static bool collect_row(const ZoneRow &row, void *context)
{
	Collected &g = *static_cast<Collected *>(context);
	Lookup &l = *g.l;
	if (l.count >= g.most)
		return true;
	Candidate &k = l.c[l.count];
	double dlat = g.lat - row.place.lat;
	double apart[2] = {degrees_apart(row.place.lon, g.lon),
	    degrees_apart(row.place.lon, -g.lon)};
	if ((apart[0] > reference_reach && apart[1] > reference_reach) ||
	    std::strlen(row.zone) >= sizeof k.zone)
		return false;
	k.d[0] = std::hypot(dlat, apart[0]);
	k.d[1] = std::hypot(dlat, apart[1]);
	if (k.d[0] > reference_reach && k.d[1] > reference_reach)
		return false;
	for (int i = 0; i < g.before; i++)
		if (std::strcmp(l.c[i].zone, row.zone) == 0)
			return false;
	std::snprintf(k.zone, sizeof k.zone, "%s", row.zone);
	k.known = false;
	l.count++;
	return l.count >= g.most;
}

// collect: the rows of one table of places within reach of the place
// (lat, lon) or of its mirror added to the candidates (collect_row);
// false where the table cannot be read.
static bool collect(Lookup &l, int most, ZoneTable table, double lat, double lon)
{
	Collected g = {&l, most, l.count, lat, lon};
	return zone_rows_near(table, lat, reference_reach, collect_row, &g);
}

// The candidates a look-up holds: more than both tables' rows within
// reach of any place.
static const int most_candidates = 400;

// place_kept: the candidates nearest the place worked out, nearest first,
// until one within 14 degrees keeps the zone; whether one does.
static bool place_kept(Lookup &l, long west, Nearest &n)
{
	const bool place_side[2] = {true, false};
	for (int i; n.d[0][0] > far_reference &&
	    (i = nearest_unknown(l, place_side, far_reference)) >= 0;)
		offset_known(l, l.c[i], west, n);
	return n.d[0][0] <= far_reference;
}

// nearest_references: the distances of Nearest for a zone of west
// minutes on date, over the reference places within reach: once the
// place lies within 14 degrees of one that keeps the zone, the others are
// left unread, and zone.tab is read only where none of zone1970.tab does.
// False where zone1970.tab cannot be read.  Each reference zone is read
// from its own file for its offset.  Kept out of line, as its candidates
// on its stack would cost every run their pages.
[[gnu::noinline]] static bool nearest_references(double lat, double lon, long west, Date date, Nearest &n)
{
	n = {{{HUGE_VAL, HUGE_VAL}, {HUGE_VAL, HUGE_VAL}}};
	Candidate c[most_candidates];
	Lookup l = {c, 0, date};
	if (!collect(l, most_candidates, zone1970_tab, lat, lon))
		return false;
	for (int t = 0; t < 2; t++) {
		if (t > 0 && (place_kept(l, west, n) ||
		    !collect(l, most_candidates, (ZoneTable)t, lat, lon)))
			break;
		// Every distance, for the fixes the warning weighs.
		for (int i = 0; i < l.count && n.d[0][0] > far_reference; i++)
			offset_known(l, c[i], west, n);
	}
	return true;
}

// nearest_slips: the distances of Nearest that the slips of the place and
// zone as read need, nearest first: that of the place to a reference
// place that keeps the zone, where it is within 14 degrees (and then no
// other), else those of the possible slips (possible: the longitude
// alone, the zone, both turned round) within 12 degrees, and the place's
// again up to twice the farthest of them, or until it lies within twice
// the nearest.  The reference places are those of zone1970.tab, and of
// zone.tab too where none of the first within 14 degrees keeps the zone
// (zone.tab names a place for each country's zone, Kinshasa's and
// Antananarivo's beside Lagos's and Nairobi's).  Each other distance is
// HUGE_VAL or beyond those bounds.  False where zone1970.tab cannot be
// read.  Kept out of line, as its candidates on its stack would cost
// every run their pages.
[[gnu::noinline]] static bool nearest_slips(double lat, double lon, long west, Date date,
    const bool possible[3], Nearest &n)
{
	n = {{{HUGE_VAL, HUGE_VAL}, {HUGE_VAL, HUGE_VAL}}};
	Candidate c[most_candidates];
	Lookup l = {c, 0, date};
	if (!collect(l, most_candidates, zone1970_tab, lat, lon))
		return false;

	// The place near one that keeps its zone: no slip.
	const bool place_side[2] = {true, false};
	if (!place_kept(l, west, n) && collect(l, most_candidates, zone_tab, lat, lon))
		place_kept(l, west, n);
	if (n.d[0][0] > far_reference) {
		// Every slip within 12 degrees, nearest first.
		const bool slip_side[2] = {possible[1], possible[0] || possible[2]};
		for (int i; (i = nearest_unknown(l, slip_side, near_reference)) >= 0;)
			offset_known(l, c[i], west, n);
		// The place's distance up to twice the farthest of them, unless
		// it lies within twice the nearest, which tells none.
		double least = HUGE_VAL, most = 0;
		const double slip[3] = {n.d[1][0], n.d[0][1], n.d[1][1]};
		for (int k = 0; k < 3; k++)
			if (possible[k] && slip[k] <= near_reference) {
				least = least_of(least, slip[k]);
				most = most_of(most, slip[k]);
			}
		for (int i; least <= near_reference && n.d[0][0] > least / nearer_share &&
		    (i = nearest_unknown(l, place_side, most / nearer_share)) >= 0;)
			offset_known(l, c[i], west, n);
	}
	return true;
}

// Turn: what a slip turns round: the longitude, the zone, or both.
enum Turn { turn_none = 0, turn_lon = 1, turn_zone = 2, turn_both = 3 };

// Slips: the turns that the reference places tell, nearest first.
struct Slips {
	int count;
	Turn turn[3];
};

// slips_of: the slips that the reference places tell for the place and
// the zone as read, with the longitude's sign turned round where mirror
// and the zone's where turned: the turns that bring the place within 12
// degrees of a reference place that keeps the zone, and at most half as
// far as it lies, nearest first, where it lies more than 14 degrees from
// every one; a zone within an hour of its meridian round the clock is
// judged so only where the longitude is written without a letter (a
// longitude turned round is written with one), as a slip of a sign near
// Greenwich or the date line moves the zone by no more than that.  lon
// and zone are the values as read, west positive (degrees, hours);
// lon_turns, whether the longitude was written without a letter.
static Slips slips_of(const Nearest &n, int mirror, int turned, double lon, double zone,
    bool lon_turns)
{
	Slips found = {0, {turn_none, turn_none, turn_none}};
	double l = mirror ? -lon : lon, z = turned ? -zone : zone;
	double same = n.d[mirror][turned];
	bool unlettered = lon_turns && !mirror;
	if ((!unlettered &&
	    std::fabs(zone_from_meridian(z, l / degrees_per_hour)) <= near_meridian_hours) ||
	    same <= far_reference)
		return found;
	double distances[3];
	for (int t = turn_lon; t <= turn_both; t++) {
		bool tl = (t & turn_lon) != 0, tz = (t & turn_zone) != 0;
		// The longitude alone turned within 7 degrees of Greenwich is
		// another real place.
		if ((tl && (!lon_turns || l == 0)) || (tl && !tz && std::fabs(l) <= greenwich_slip) ||
		    (tz && z == 0))
			continue;
		double distance = n.d[mirror ^ (int)tl][turned ^ (int)tz];
		double to_lon = tl ? -l : l, to_zone = tz ? -z : z;
		if (distance <= near_reference && distance <= nearer_share * same &&
		    !far_from(to_zone, to_lon / degrees_per_hour)) {
			int at = found.count++;
			for (; at > 0 && distances[at - 1] > distance; at--) {
				distances[at] = distances[at - 1];
				found.turn[at] = found.turn[at - 1];
			}
			distances[at] = distance;
			found.turn[at] = (Turn)t;
		}
	}
	return found;
}

// slip_of: the nearest of slips_of, or none.
static Turn slip_of(const Nearest &n, int mirror, int turned, double lon, double zone,
    bool lon_turns)
{
	Slips found = slips_of(n, mirror, turned, lon, zone, lon_turns);
	return found.count > 0 ? found.turn[0] : turn_none;
}

// hours_slips: the slips that the reference places tell for the place with
// a zone in hours (zone hours, west minutes west) near its meridian, as
// nearest_slips and slips_of weigh them: none where the longitude has a
// letter, the zone lies more than an hour from its meridian round the
// clock and the longitude has none (warn_meridian's), or zone1970.tab
// cannot be read.
static Slips hours_slips(const Request &settings, double zone, long west)
{
	Slips none = {0, {turn_none, turn_none, turn_none}};
	double lon = settings.where.lon, lon_hours = lon / degrees_per_hour;
	if (!turnable(settings.reading.lon_word) || far_from(zone, lon_hours))
		return none;
	bool lon_turns = lon != 0;
	const bool possible[3] = {
	    lon_turns && std::fabs(lon) > greenwich_slip && !far_from(zone, -lon_hours),
	    west != 0 && !far_from(-zone, lon_hours),
	    lon_turns && west != 0 && !far_from(-zone, -lon_hours)};
	Nearest n;
	Date date = {settings.when.month, settings.when.day, settings.when.year};
	if (!nearest_slips(settings.where.lat, lon, west, date, possible, n))
		return none;
	return slips_of(n, 0, 0, lon, zone, true);
}

// hours_slip: the nearest of hours_slips, or none.
static Turn hours_slip(const Request &settings, double zone, long west)
{
	Slips found = hours_slips(settings, zone, west);
	return found.count > 0 ? found.turn[0] : turn_none;
}

// warn_meridian: the zone in hours, or Toronto's, or a named zone's
// offset on the date, against the meridian of the longitude.  fix_place,
// where given, is the fix for a longitude the user did not write: the
// named zone's own place.  near, where given, holds the reference places'
// distances of a zone in hours: a fix whose place and zone they would
// tell as a slip is left out.  The last fix, the whole zone nearest the
// meridian, is weighed so too (hours_slip), and where the places tell it
// as a slip their fix takes its place.
static void warn_meridian(const Request &settings, FILE *err, const ZonePlace *fix_place,
    const Nearest *near = nullptr)
{
	double zone = zone_hours(settings);
	double lon = settings.where.lon;
	double lon_hours = lon / degrees_per_hour;
	if (!far_from(zone, lon_hours))
		return;

	char fix[256] = "";
	bool named = settings.where.zone_given == zone_by_name;
	bool turn_lon = settings.reading.lon_word == nullptr ? fix_place == nullptr :
	    !lettered(settings.reading.lon_word);
	bool lon_turns = turnable(settings.reading.lon_word);
	if (turn_lon && lon != 0 && !far_from(zone, -lon_hours) &&
	    (near == nullptr || slip_of(*near, 1, 0, lon, zone, lon_turns) == turn_none)) {
		char letter = lon < 0 ? 'W' : 'E';
		if (settings.reading.lon_word != nullptr)
			put_angle_fix(fix, sizeof fix, 'o', settings.reading.lon_word, letter);
		else {
			char text[48];
			std::snprintf(text, sizeof text, "-o %.10g%c", std::fabs(lon), letter);
			put_text(fix, sizeof fix, text);
		}
	}
	if (!named && zone != 0 && !far_from(-zone, lon_hours) &&
	    (near == nullptr || slip_of(*near, 0, 1, lon, zone, lon_turns) == turn_none)) {
		if (fix[0] != '\0')
			put_text(fix, sizeof fix, " or ");
		put_zone_fix(settings, fix, sizeof fix, -zone_minutes(settings));
	}
	if (fix[0] == '\0' && fix_place != nullptr) {
		char text[96];
		if (settings.reading.lat_word == nullptr) {
			std::snprintf(text, sizeof text, "-a %.2f%c ", std::fabs(fix_place->lat),
			    fix_place->lat < 0 ? 'S' : 'N');
			put_text(fix, sizeof fix, text);
		} else if (lat_turn_due(settings, *fix_place)) {
			put_angle_fix(fix, sizeof fix, 'a', settings.reading.lat_word,
			    settings.where.lat < 0 ? 'N' : 'S');
			put_text(fix, sizeof fix, " ");
		}
		std::snprintf(text, sizeof text, "-o %.2f%c", std::fabs(fix_place->lon),
		    fix_place->lon < 0 ? 'E' : 'W');
		put_text(fix, sizeof fix, text);
	}
	if (fix[0] == '\0' && !named) {
		double meridian = zone_from_meridian(0, -lon_hours);	/* -12 to 12, west positive */
		long whole = (long)nearest_whole(meridian) * minutes_per_hour;
		// Where the reference places would tell the whole zone as a slip
		// in its turn (open sea whose mirror is land), the fix is theirs.
		Turn slip = hours_slip(settings, (double)whole / minutes_per_hour, whole);
		if (slip & turn_lon) {
			put_angle_fix(fix, sizeof fix, 'o', settings.reading.lon_word, lon < 0 ? 'W' : 'E');
			put_text(fix, sizeof fix, " ");
		}
		put_zone_fix(settings, fix, sizeof fix, (slip & turn_zone) ? -whole : whole);
	}

	char zone_text[96] = "zone 0 (Greenwich)";
	if (zone != 0) {
		char amount[32];
		zone_amount(amount, sizeof amount, zone_minutes(settings));
		std::snprintf(zone_text, sizeof zone_text, "zone %s%s of Greenwich", amount,
		    west_or_east(zone));
	}
	if (named) {
		put_text(zone_text, sizeof zone_text, " (");
		put_text(zone_text, sizeof zone_text, settings.where.zone_name);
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
		    settings.where.zone_given == zone_not_given ?
		    ", Toronto's unless -z gives another," : "",
		    std::fabs(lon), west_or_east(lon), distance, named ? "longitude" : "both");
	if (fix[0] != '\0' && n > 0 && (size_t)n < sizeof text)
		std::snprintf(text + n, sizeof text - (size_t)n, ": did you mean %s?", fix);
	warn(err, text);
}

// warn_place: a named zone against its own place in the zone database,
// or that of the zone it links to (linked, else empty).
static void warn_place(const Request &settings, FILE *err, const ZonePlace &place,
    const char *linked)
{
	double lat = settings.where.lat, lon = settings.where.lon;
	double lon_written = degrees_apart(lon, place.lon);
	double lon_turned = degrees_apart(-lon, place.lon);
	bool turn_lat = lat_turn_due(settings, place);
	bool turn_lon = turnable(settings.reading.lon_word) && lon_written > far_longitude &&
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
	put_text(text, sizeof text, settings.where.zone_name);
	put_text(text, sizeof text, "'s place in the zone database");
	if (linked[0] != '\0') {
		put_text(text, sizeof text, ", that of ");
		put_text(text, sizeof text, linked);
	}
	put_text(text, sizeof text, "; dayarc counts ");
	put_text(text, sizeof text, turn_lat && turn_lon ?
	    "latitude north and longitude west positive" :
	    turn_lat ? "latitude north positive" : "longitude west positive");
	put_text(text, sizeof text, ": did you mean ");
	if (turn_lat)
		put_angle_fix(text, sizeof text, 'a', settings.reading.lat_word, lat < 0 ? 'N' : 'S');
	if (turn_lat && turn_lon)
		put_text(text, sizeof text, " ");
	if (turn_lon)
		put_angle_fix(text, sizeof text, 'o', settings.reading.lon_word, lon < 0 ? 'W' : 'E');
	put_text(text, sizeof text, "?");
	warn(err, text);
}

// warn_hours: a zone in hours against the reference places, and against
// the meridian as warn_meridian judges it; a place within 14 degrees of a
// reference place that keeps the zone draws neither (the Aleutians west of
// the date line, a day from their meridians).
static void warn_hours(const Request &settings, FILE *err)
{
	double zone = zone_hours(settings), lon = settings.where.lon;
	double lon_hours = lon / degrees_per_hour;
	// Near the meridian only a longitude without a letter may be a slip
	// (Lisbon's zone with its sign turned, Warsaw as maps write it).
	if (std::fabs(zone_from_meridian(zone, lon_hours)) <= near_meridian_hours &&
	    !turnable(settings.reading.lon_word))
		return;
	long west = zone_minutes(settings);
	Nearest n;
	Date date = {settings.when.month, settings.when.day, settings.when.year};
	if (far_from(zone, lon_hours)) {
		if (!nearest_references(settings.where.lat, lon, west, date, n))
			warn_meridian(settings, err, nullptr);
		else if (n.d[0][0] > far_reference)
			warn_meridian(settings, err, nullptr, &n);
		return;
	}
	Slips found;
	if (turnable(settings.reading.lon_word))
		found = hours_slips(settings, zone, west);
	else {
		// A longitude with a letter: the zone alone may be turned round.
		const bool possible[3] = {false, west != 0 && !far_from(-zone, lon_hours), false};
		if (!nearest_slips(settings.where.lat, lon, west, date, possible, n))
			return;
		found = slips_of(n, 0, 0, lon, zone, false);
	}
	if (found.count == 0)
		return;

	// Each slip that the places tell, nearest first (Brest with its
	// zone's sign turned is as near Troyes as maps write it), and what
	// they turn round between them.
	char fix[512] = "";
	int slip = turn_none;
	for (int i = 0; i < found.count; i++) {
		Turn t = found.turn[i];
		slip |= t;
		if (i > 0)
			put_text(fix, sizeof fix, " or ");
		if (t & turn_lon)
			put_angle_fix(fix, sizeof fix, 'o', settings.reading.lon_word, lon < 0 ? 'W' : 'E');
		if (t == turn_both)
			put_text(fix, sizeof fix, " ");
		if (t & turn_zone)
			put_zone_fix(settings, fix, sizeof fix, -west);
	}

	char text[1024] = "zone 0 (Greenwich)";
	if (west != 0) {
		char amount[32];
		zone_amount(amount, sizeof amount, west);
		std::snprintf(text, sizeof text, "zone %s%s of Greenwich", amount,
		    west_or_east(zone));
	}
	char when[64];
	std::snprintf(when, sizeof when, " on %d/%d/%d against the place ", date.month, date.day,
	    date.year);
	put_text(text, sizeof text, when);
	put_side(text, sizeof text, settings.where.lat, latitude_sides, true);
	put_text(text, sizeof text, ", ");
	put_side(text, sizeof text, lon, longitude_sides, true);
	char far[128];
	std::snprintf(far, sizeof far, ", which lies more than %g degrees from every place of the "
	    "zone database that keeps that offset then; ", far_reference);
	put_text(text, sizeof text, far);
	if (slip == turn_lon)
		put_text(text, sizeof text, "dayarc counts longitude west positive");
	else if (slip == turn_zone && settings.reading.zone_east)
		put_text(text, sizeof text, "UTC+h is east of Greenwich");
	else if (slip == turn_zone)
		put_text(text, sizeof text, "dayarc counts zones west of Greenwich positive");
	else if (settings.reading.zone_east)
		put_text(text, sizeof text, "dayarc counts longitude west positive, and UTC+h is "
		    "east of Greenwich");
	else
		put_text(text, sizeof text, "dayarc counts longitude and zones west of Greenwich "
		    "positive");
	put_text(text, sizeof text, ": did you mean ");
	put_text(text, sizeof text, fix);
	put_text(text, sizeof text, "?");
	warn(err, text);
}

void warn_far_zone(const Request &settings, FILE *err)
{
	ZonePlace place;
	char linked[256];
	if (settings.where.zone_given == zone_by_name &&
	    zone_place(settings.where.zone_name, place, linked, sizeof linked)) {
		// A longitude not written is judged by the zone's offset alone.
		if (settings.reading.lon_word == nullptr &&
		    far_from(zone_hours(settings), settings.where.lon / degrees_per_hour))
			warn_meridian(settings, err, &place);
		else
			warn_place(settings, err, place, linked);
		return;
	}
	if (settings.where.zone_given == zone_in_hours) {
		warn_hours(settings, err);
		return;
	}
	warn_meridian(settings, err, nullptr);
}
