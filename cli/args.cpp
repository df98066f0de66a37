// SPDX-License-Identifier: MIT
// The command line: options override the settings, left to right.  A fault
// ends the walk with the reason that names the word and what is wrong
// with it, which the run's top writes before the usage line.
#include "cli/args.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <strings.h>

#include "astro/constants.h"
#include "cli/almanac_options.h"
#include "cli/angle.h"
#include "cli/carry.h"
#include "cli/completion.h"
#include "cli/date_time.h"
#include "cli/place_option.h"
#include "cli/range_options.h"
#include "cli/sky_options.h"
#include "cli/usage.h"
#include "cli/zone.h"
#include "run/edits.h"
#include "run/escape.h"
#include "run/request.h"
#include "run/stop.h"

// Degrees from the equator to a pole.
static const double pole_latitude = 90.0;

// The option letters as refuse names them, each a string of its own.
static const char *const letter_options[] = {"-a", "-d", "-o", "-t", "-z"};

// refuse: refuse_option for the option letter (a, d, o, t or z), or '\0'
// for a word that is not the value of one.
static bool refuse(Stop &stop, char letter, const char *word, const char *reason)
{
	const char *option = nullptr;
	for (const char *o : letter_options)
		if (o[1] == letter)
			option = o;
	return refuse_option(stop, option, word, reason);
}

// next_value: the next unconsumed word, the value of option letter in
// the option word; a letter with no word left for it is a fault, told
// with its word, and null.
static const char *next_value(Stop &stop, char letter, const char *word, int argc,
    char **argv, int &next)
{
	if (next >= argc) {
		if (word[2] == '\0')
			return refuse(stop, '\0', word, "the option needs a value"), nullptr;
		char reason[64];
		std::snprintf(reason, sizeof reason, "'%c' needs a value, and no word is left for it",
		    letter);
		return refuse(stop, '\0', word, reason), nullptr;
	}
	return argv[next++];
}

// read_angle: an angle as people write it (see read_degrees), with the
// hemisphere letters keep and flip; anything else is a fault with its
// reason.
static bool read_angle(Stop &stop, char letter, const char *word, char keep, char flip,
    double &value)
{
	const char *reason = read_degrees(word, keep, flip, value);
	if (reason != nullptr)
		return refuse(stop, letter, word, reason);
	return true;
}

// read_latitude: a latitude in degrees, north positive, with its letter;
// one beyond a pole is a fault.
static bool read_latitude(Request &s, Stop &stop, const char *word)
{
	double lat;
	if (!read_angle(stop, 'a', word, 'N', 'S', lat))
		return false;
	if (std::fabs(lat) > pole_latitude)
		return refuse(stop, 'a', word, "a latitude lies within 90 degrees of the equator");
	s.where.lat = lat;
	s.reading.lat_word = word;
	return true;
}

// read_longitude: a longitude in degrees, west positive, with its letter.
// One beyond a whole turn is reduced by whole turns, exactly, so that
// every value names its meridian; within a turn it is kept as it is.
static bool read_longitude(Request &s, Stop &stop, const char *word)
{
	double lon;
	if (!read_angle(stop, 'o', word, 'W', 'E', lon))
		return false;
	if (std::fabs(lon) > degrees_per_turn) {
		lon = std::fmod(lon, degrees_per_turn);
		if (lon == 0)
			lon = 0.0;	/* no sign on a whole number of turns */
	}
	s.where.lon = lon;
	s.reading.lon_word = word;
	return true;
}

// The help: the usage line, one line for each option with its unit and
// sign, the defaults, and where the rest is told.  The example angles are
// quoted as a shell needs them.
static const char help_text[] =
    "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n"
    "  --place=NAME  the place by its name: Tromso, \"Portland, Oregon\"; its\n"
    "             latitude, longitude and zone from GeoNames' gazetteer (Debian:\n"
    "             libgeonames0); -a, -o, -z beside it replace their part\n"
    "  --list-places  with --place, every place of that name\n"
    "  -d m/d/y   date: month, day, year in full (1987), or 2027-06-21;\n"
    "             the first is 1/1/1584, the last 12/31/3000\n"
    "  -a lat     latitude, degrees NORTH positive: 43.65997, 33.87S, \"33\u00b052'S\"\n"
    "  -o lon     longitude, degrees WEST positive: 79.39492, 151.21E, \"151\u00b012'E\"\n"
    "  -z tz      zone, hours WEST of Greenwich: 5 for New York in winter, 4 in\n"
    "             summer, -5:30 for India, -9 for Tokyo; or UTC+5:30, east\n"
    "             positive; or a zone name: Asia/Kolkata, Europe/Paris\n"
    "  -p         also the azimuths of sunrise and sunset, and the sun's present\n"
    "             azimuth and altitude\n"
    "  -t h:m:s   clock time of the sun's present position, in the zone of -z:\n"
    "             24-hour, 0:00:00 to 24:00:00, or h:m\n"
    "  -v         trace every intermediate quantity\n"
    "  --twilight=KIND  also twilight's beginning and end: KIND is civil,\n"
    "             nautical, astronomical, a comma list of them, or all\n"
    "  --noon     also solar noon: its clock time and the sun's altitude\n"
    "  --length   also the day's length, from sunrise to sunset\n"
    "  --almanac  all three twilights, solar noon and the day's length\n"
    "  --altitude=DEG  also the sun's centre rising and setting through DEG\n"
    "             degrees, -18 to 60, or a comma list of them\n"
    "  --golden-hour, --blue-hour  also the morning's and evening's sun from -4\n"
    "             to 6 degrees, and from -6 to -4\n"
    "  --moon     also moonrise and moonset with their azimuths, and the moon's\n"
    "             phase, in the report and the table's columns and in every\n"
    "             format but svg; with --now, the moon's place and phase\n"
    "  --precise  sunrise, sunset, their azimuths and -p's position as the sky\n"
    "             has them, within a minute, not the method's (within 5)\n"
    "  --days=N   N dates from -d, one row each;  --to=DATE  the dates through DATE\n"
    "  --format=F text (one date), table (the default for many), csv, json, ics,\n"
    "             svg (a chart of the dates; without --days or --to, -d's year)\n"
    "  --next=EVENT[+-OFFSET]  the next event, at or after -d and -t or now:\n"
    "             sunrise, sunset, solar-noon, civil-dawn, civil-dusk, nautical-...,\n"
    "             astronomical-..., golden-hour and blue-hour (the next start,\n"
    "             morning or evening), golden-hour-morning-start ... blue-hour-\n"
    "             evening-end, altitude-DEG-rise, altitude-DEG-set, moonrise,\n"
    "             moonset, new-moon, first-quarter, full-moon, last-quarter;\n"
    "             sunset-30m\n"
    "  --list-events  every EVENT's name, one a line\n"
    "  --wait=EVENT[+-OFFSET]  sleep until then, print it and exit 0\n"
    "  --not-before=H:MM, --not-after=H:MM  with --next and --wait: an event\n"
    "             outside these clock times of its date is moved to the bound\n"
    "  --last=EVENT[+-OFFSET]  the last event before -d and -t or now, and when\n"
    "  --now      the sun now: its place, part of the day, next sunrise or sunset\n"
    "  --is=PART  status 0 if the sky is so now, 2 if not: day, night, twilight,\n"
    "             civil, nautical, astronomical, golden-hour, blue-hour,\n"
    "             above:DEG, below:DEG, moon-up; night is below -18 degrees,\n"
    "             after sunset is below:-0.835608 (the sun's centre at the\n"
    "             report's sunset)\n"
    "  cron:      0 12 * * *  dayarc --wait=sunset-30m PLACE && lights-on\n"
    "  systemd:   ExecStart=/usr/bin/dayarc --wait=sunrise+1h PLACE\n"
    "  shell:     if dayarc --is=night PLACE; then ...; fi\n"
    "             (PLACE: --place=NAME, or -a lat -o lon -z tz)\n"
    "  --completion=SHELL  the completion script of bash, zsh or fish\n"
    "  -h, --help this help;  --version  the version\n"
    "Defaults: the present moment; Toronto, 43.65997 N 79.39492 W; zone EST (5),\n"
    "or EDT (4) while the system's zone keeps daylight-saving time.\n"
    "Angles take decimal degrees, D\u00b0M'S\" or D:M:S. See man dayarc.\n";

static const char *help(Request &s, const char *, Reason &)
{
	s.reading.answer = help_text;
	return nullptr;
}

static const char *take_precise(Request &s, const char *, Reason &)
{
	s.written.precise = true;
	return nullptr;
}

static const char version_text[] = "dayarc " DAYARC_VERSION "\n";

static const char *version(Request &s, const char *, Reason &)
{
	s.reading.answer = version_text;
	return nullptr;
}

// The long options: the name after "--", whether the option takes a value
// (after '=', "--days=30", or as the next word, "--days 30"), and what
// it does with it, which returns null or the reason why the value is
// none of the option's (a text of its own, or why's), and whether a
// refused value is shown cut where it is long (shorten_word).
struct LongOption {
	const char *name;
	bool takes_value;
	const char *(*take)(Request &s, const char *value, Reason &why);
	bool shown_short = false;
};

static const LongOption long_options[] = {
	{"help", false, help},
	{"version", false, version},
	{"days", true, take_days},
	{"to", true, take_to},
	{"format", true, take_format},
	{"twilight", true, take_twilight},
	{"noon", false, take_noon},
	{"length", false, take_length},
	{"almanac", false, take_almanac},
	{"precise", false, take_precise},
	{"altitude", true, take_altitude},
	{"golden-hour", false, take_golden_hour},
	{"blue-hour", false, take_blue_hour},
	{"moon", false, take_moon},
	{"place", true, take_place, true},
	{"list-places", false, take_list_places},
	{"next", true, take_next},
	{"wait", true, take_wait},
	{"now", false, take_now},
	{"is", true, take_is},
	{"last", true, take_last},
	{"not-before", true, take_not_before},
	{"not-after", true, take_not_after},
	{"list-events", false, take_list_events},
	{"completion", true, take_completion},
};

const char option_letters[] = "a:d:o:t:z:phv";

void long_option_names(void (*each)(const char *name, bool takes_value, void *context),
    void *context)
{
	for (const LongOption &option : long_options)
		each(option.name, option.takes_value, context);
}

// distance: the edits between the first n letters of word and name, case
// aside.
static size_t distance(const char *word, size_t n, const char *name)
{
	return edit_distance(word, n, name, std::strlen(name), true);
}

// Meant: a long option that people write for one of dayarc's options,
// and what dayarc takes for it: a long option with its value
// ("--json" is --format=json), or an option letter.
struct Meant {
	const char *written, *option, *value;
};

static const Meant meant_options[] = {
	{"json", "--format", "json"}, {"csv", "--format", "csv"}, {"ics", "--format", "ics"},
	{"table", "--format", "table"}, {"text", "--format", "text"},
	{"fmt", "--format", nullptr}, {"date", "-d", nullptr}, {"time", "-t", nullptr},
	{"lat", "-a", nullptr}, {"latitude", "-a", nullptr}, {"lon", "-o", nullptr},
	{"long", "-o", nullptr}, {"longitude", "-o", nullptr}, {"zone", "-z", nullptr},
	{"tz", "-z", nullptr}, {"timezone", "-z", nullptr}, {"position", "-p", nullptr},
	{"verbose", "-v", nullptr}, {"trace", "-v", nullptr}, {"end", "--to", nullptr},
	{"until", "--to", nullptr}, {"city", "--place", nullptr},
};

// The most edits between a word and a long option's name that are a
// slip of the keys: one for each three letters of the name, at least one
// (--to 1, --days 2, --twilight 3).
static size_t slip_edits(size_t letters)
{
	return (letters + 2) / 3;
}

// meant_for: the option a person most likely meant by the long option's
// name, of n letters, as dayarc writes it: a word people use for one of
// its options (--json), the one long option the name begins (--twi), or
// the nearest by a slip of the keys (--twilite); null where none is near.
// Given the word's value (after '='), or null, it is kept where the
// option meant takes one.
static void meant_for(const char *name, size_t n, char *out, size_t size, const char *value)
{
	out[0] = '\0';
	for (const Meant &m : meant_options)
		if (std::strlen(m.written) == n && distance(name, n, m.written) == 0) {
			const char *v = m.value != nullptr ? m.value : value;
			bool letter = m.option[1] != '-';
			if (v == nullptr)
				std::snprintf(out, size, "%s", m.option);
			else
				std::snprintf(out, size, "%s%s%.64s", m.option, letter ? " " : "=", v);
			return;
		}
	const LongOption *found = nullptr;
	int begun = 0;
	for (const LongOption &option : long_options)
		if (n > 0 && n < std::strlen(option.name) && strncasecmp(option.name, name, n) == 0) {
			found = &option;
			begun++;
		}
	if (begun != 1) {
		found = nullptr;
		size_t best = 0;
		for (const LongOption &option : long_options) {
			size_t d = distance(name, n, option.name);
			if (d <= slip_edits(std::strlen(option.name)) && (found == nullptr || d < best)) {
				found = &option;
				best = d;
			}
		}
	}
	if (found == nullptr)
		return;
	if (value != nullptr && found->takes_value)
		std::snprintf(out, size, "--%s=%.64s", found->name, value);
	else
		std::snprintf(out, size, "--%s", found->name);
}

// read_long: the option word "--name" or "--name=value"; a name that no
// long option has is a fault that names what was most likely meant.
static bool read_long(Request &s, Stop &stop, Reason &why, const char *word, int argc,
    char **argv, int &next)
{
	const char *name = word + 2;
	const char *equals = std::strchr(name, '=');
	size_t n = equals != nullptr ? (size_t)(equals - name) : std::strlen(name);
	for (const LongOption &option : long_options) {
		if (std::strlen(option.name) != n || std::strncmp(option.name, name, n) != 0)
			continue;
		const char *value = nullptr;
		if (!option.takes_value && equals != nullptr)
			return refuse(stop, '\0', word, "the option takes no value");
		if (option.takes_value && equals != nullptr)
			value = equals + 1;
		else if (option.takes_value && next >= argc)
			return refuse(stop, '\0', word, "the option needs a value");
		else if (option.takes_value)
			value = argv[next++];
		const char *fault = option.take(s, value, why);
		if (fault != nullptr) {
			refuse_option(stop, equals != nullptr ? nullptr : word,
			    equals != nullptr ? word : value, fault);
			if (option.shown_short)
				shorten_word(stop);
			return false;
		}
		return true;
	}
	const char *value = equals != nullptr ? equals + 1 : nullptr;
	char meant[96];
	if (n == 0 && value != nullptr && value[0] != '\0' &&
	    value[std::strspn(value, "0123456789")] == '\0')
		std::snprintf(meant, sizeof meant, "--days=%.64s", value);	/* "--=3" */
	else
		meant_for(name, std::min(n, edit_letters_max), meant, sizeof meant, value);
	char reason[192];
	if (meant[0] != '\0')
		std::snprintf(reason, sizeof reason,
		    "not an option (did you mean %s?); see dayarc --help or man dayarc", meant);
	else
		std::snprintf(reason, sizeof reason, "not an option; see dayarc --help or man dayarc");
	return refuse(stop, '\0', word, reason);
}

// count: one more occurrence of a switch; the count stops at its limit
// rather than wrap to 0.
static void count(int16_t &field)
{
	if (field < INT16_MAX)
		field++;
}

// parse_args: walks the words after the program's name.  Every word is an
// option word ('-' and letters, or "--" and a long option's name) or the
// value of an option before it; a letter that takes a value consumes the
// next unconsumed word whatever it starts with, so "-o -2.35" is a
// longitude east of Greenwich and "-ao 1 2" sets both.  "--" ends the
// options, and a word after it is a fault, as is a '-' alone.  Any fault
// ends the run through usage.  Beyond the checks above (16-bit integers,
// dates as m/d/y or ISO 8601, clock times within their date, angles as
// people write them, zones in hours and minutes or by name, latitudes up
// to the poles) values are not range-tested here; a date outside its
// calendar ranges, or a clock time whose minutes or seconds pass 59, is
// carried, with a warning, once the walk is done.  -h (a letter of any
// option word) and the words --help and --version end the run with their
// answer, status 0, when the walk reaches them: what comes after them is
// not read, and a fault before them ends the run first.
bool parse_args(Request &s, int argc, char **argv, FILE *err, Stop &stop)
{
	int next = 1;
	bool options_ended = false;
	Reason why;

	while (next < argc && s.reading.answer == nullptr) {
		const char *word = argv[next++];
		if (options_ended)
			return refuse(stop, '\0', word, "a word after '--', which ends the options; dayarc "
			    "takes no other words");
		if (word[0] != '-')
			return refuse(stop, '\0', word, "not an option: options begin with '-'");
		if (word[1] == '\0')
			return refuse(stop, '\0', word, "not an option: a '-' alone names no option "
			    "letter");
		if (word[1] == '-' && word[2] == '\0') {
			options_ended = true;
			continue;
		}
		if (word[1] == '-') {
			if (!read_long(s, stop, why, word, argc, argv, next))
				return false;
			continue;
		}
		for (const char *letter = word + 1; *letter != '\0'; letter++) {
			char l = *letter;
			const char *value = nullptr;
			if (std::strchr("aotdz", l) != nullptr) {
				value = next_value(stop, l, word, argc, argv, next);
				if (value == nullptr)
					return false;
			}
			const char *fault = nullptr;
			switch (l) {
			case 'h':
				s.reading.answer = help_text;
				return true;
			case 'p':
				count(s.asked.position);
				break;
			case 'v':
				count(s.written.verbose);
				break;
			case 'a':
				if (!read_latitude(s, stop, value))
					return false;
				break;
			case 'o':
				if (!read_longitude(s, stop, value))
					return false;
				break;
			case 'z':
				fault = read_zone(s, value, why);
				break;
			case 't':
				fault = read_clock_word(value, why, s.when.hour, s.when.minute, s.when.second);
				s.when.time_given = fault == nullptr;
				break;
			case 'd':
				fault = read_date_word(value, why, s.when.month, s.when.day, s.when.year);
				s.when.date_given = fault == nullptr;
				break;
			default: {
				// A letter outside ASCII is named whole, all its bytes.
				int length = 1;
				while (length < 4 && ((unsigned char)l & 0xc0) == 0xc0 &&
				    ((unsigned char)letter[length] & 0xc0) == 0x80)
					length++;
				char reason[64];
				std::snprintf(reason, sizeof reason,
				    "'%.*s' is not an option letter; see dayarc --help or man dayarc", length,
				    letter);
				return refuse(stop, '\0', word, reason);
			}
			}
			if (fault != nullptr)
				return refuse(stop, l, value, fault);
		}
	}
	if (s.reading.answer != nullptr)
		return true;
	// Only the last -d and -t count, so their carries come after the walk.
	if (s.when.date_given && !carry_date(s, err, stop))
		return false;
	if (s.when.time_given)
		warn_carried_clock(s, err);
	return true;
}
