// SPDX-License-Identifier: MIT
// The command line: options override the settings, left to right.  A fault
// ends the run through usage, after one line on the error stream that
// names the word and what is wrong with it.
#include "front/args.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "front/angle.h"
#include "front/carry.h"
#include "front/number.h"
#include "front/zone.h"
#include "run/settings.h"
#include "run/stop.h"

// Degrees from the equator to a pole, and in a whole turn of longitude.
static const double pole_latitude = 90.0;
static const double turn_degrees = 360.0;

// refuse: given the option letter (or '\0' for a word that is not the
// value of one), the word and the reason, writes "dayarc: -L WORD: REASON"
// (or "dayarc: WORD: REASON") as one line on the error stream and ends the
// run through usage.
[[noreturn]] static void refuse(char letter, const char *word, const char *reason)
{
	std::fputs("dayarc: ", stderr);
	if (letter != '\0') {
		const char option[] = {'-', letter, ' ', '\0'};
		put_visible(option);
	}
	put_visible(word[0] == '\0' ? "\"\"" : word);
	std::fputs(": ", stderr);
	put_visible(reason);
	std::fputc('\n', stderr);
	usage();
}

// next_value: the next unconsumed word, the value of an option letter; a
// letter with no word left for it is a fault.
static const char *next_value(char letter, int argc, char **argv, int &next)
{
	if (next >= argc) {
		const char option[] = {'-', letter, '\0'};
		refuse('\0', option, "the option needs a value");
	}
	return argv[next++];
}

// read_int16s: converts the value word of option letter into count decimal
// integers joined by sep (as "%d:%d:%d" reads them: blanks before each
// number, an optional sign, digits, then the separator at once) and stores
// them in the fields, all or none; form names the expected shape for the
// reason of a fault.  Returns the text after the last number, which the
// caller may look at and is otherwise ignored, so "0x10" is 0.  A number
// outside the 16-bit range of the fields is a fault, however many digits
// it has.
static const char *read_int16s(char letter, const char *word, char sep,
    int16_t *fields[], int count, const char *form)
{
	const char *p = word;
	long values[3];

	for (int i = 0; i < count; i++) {
		if (i > 0 && *p++ != sep)
			refuse(letter, word, form);
		bool negative;
		const char *fault = read_int16(p, form, values[i], negative);
		if (fault != nullptr)
			refuse(letter, word, fault);
	}
	for (int i = 0; i < count; i++)
		*fields[i] = (int16_t)values[i];
	return p;
}

// read_angle: an angle as people write it (see read_degrees), with the
// hemisphere letters keep and flip; anything else is a fault with its
// reason.
static double read_angle(char letter, const char *word, char keep, char flip)
{
	double value;
	const char *reason = read_degrees(word, keep, flip, value);
	if (reason != nullptr)
		refuse(letter, word, reason);
	return value;
}

// read_latitude: a latitude in degrees, north positive, with its letter;
// one beyond a pole is a fault.
static void read_latitude(const char *word)
{
	double lat = read_angle('a', word, 'N', 'S');
	if (std::fabs(lat) > pole_latitude)
		refuse('a', word, "a latitude lies within 90 degrees of the equator");
	settings.lat = lat;
}

// read_longitude: a longitude in degrees, west positive, with its letter.
// One beyond a whole turn is reduced by whole turns, exactly, so that
// every value names its meridian; within a turn it is kept as it is.
static void read_longitude(const char *word)
{
	double lon = read_angle('o', word, 'W', 'E');
	if (std::fabs(lon) > turn_degrees) {
		lon = std::fmod(lon, turn_degrees);
		if (lon == 0)
			lon = 0.0;	/* no sign on a whole number of turns */
	}
	settings.lon = lon;
}

// The help: the usage line, one line for each option with its unit and
// sign, and where the rest is told.
static const char help_text[] =
    "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n"
    "  -d m/d/y   date: month, day, year in full (1987); the first is 1/1/1584\n"
    "  -a lat     latitude, degrees NORTH positive: 43.65997, 33.87S, 33\u00b052'S\n"
    "  -o lon     longitude, degrees WEST positive: 79.39492, 151.21E, 151\u00b012'E\n"
    "  -z tz      zone, hours WEST of Greenwich: 5 for New York, -5:30 for India,\n"
    "             -9 for Tokyo; or a zone name: Asia/Kolkata, Europe/Paris\n"
    "  -p         also the azimuths of sunrise and sunset, and the sun's present\n"
    "             azimuth and altitude\n"
    "  -t h:m:s   clock time of the sun's present position, in the zone of -z\n"
    "  -v         trace every intermediate quantity\n"
    "  -h, --help this help;  --version  the version\n"
    "Angles take decimal degrees, D\u00b0M'S\" or D:M:S. See man dayarc.\n";

[[noreturn]] static void help()
{
	finish_run(help_text);
}

[[noreturn]] static void version()
{
	finish_run("dayarc " DAYARC_VERSION "\n");
}

// count: one more occurrence of a switch; the count stops at its limit
// rather than wrap to 0.
static void count(int16_t &field)
{
	if (field < INT16_MAX)
		field++;
}

// parse_args: walks the words after the program's name.  Every word is an
// option word ('-' and letters) or the value of a letter before it; a
// letter that takes a value consumes the next unconsumed word whatever it
// starts with, so "-o -2.35" is a longitude east of Greenwich and "-ao 1 2"
// sets both.  Any fault ends the run through usage.  Beyond the checks
// above (16-bit integers, angles as people write them, zones in hours and minutes or by name,
// latitudes up to the poles) values are not range-tested here; a date or
// clock time outside its calendar ranges is carried, with a warning, once
// the walk is done.  -h (a letter of any option word) and the words
// --help and --version end the run with their answer, status 0, when the
// walk reaches them: what comes after them is not read, and a fault
// before them ends the run first.
void parse_args(int argc, char **argv)
{
	int next = 1;

	while (next < argc) {
		const char *word = argv[next++];
		if (word[0] != '-')
			refuse('\0', word, "not an option: options begin with '-'");
		if (std::strcmp(word, "--help") == 0)
			help();
		if (std::strcmp(word, "--version") == 0)
			version();
		for (const char *letter = word + 1; *letter != '\0'; letter++) {
			char l = *letter;
			switch (l) {
			case 'h':
				help();
			case 'p':
				count(settings.show_position);
				break;
			case 'v':
				count(settings.verbose);
				break;
			case 'a':
				read_latitude(next_value(l, argc, argv, next));
				break;
			case 'o':
				read_longitude(next_value(l, argc, argv, next));
				break;
			case 'z': {
				const char *zone = next_value(l, argc, argv, next);
				const char *fault = read_zone(zone);
				if (fault != nullptr)
					refuse(l, zone, fault);
				break;
			}
			case 't': {
				int16_t *clock[] = {&settings.hour, &settings.minute,
				    &settings.second};
				read_int16s(l, next_value(l, argc, argv, next), ':', clock, 3,
				    "not a clock time h:m:s");
				settings.time_given = true;
				break;
			}
			case 'd': {
				int16_t *date[] = {&settings.month, &settings.day,
				    &settings.year};
				read_int16s(l, next_value(l, argc, argv, next), '/', date, 3,
				    "not a date m/d/y");
				settings.date_given = true;
				break;
			}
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
				refuse('\0', word, reason);
			}
			}
		}
	}
	// Only the last -d and -t count, so their carries come after the walk.
	if (settings.date_given)
		carry_date();
	if (settings.time_given)
		carry_time();
}

void usage()
{
	stop_run("Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n");
}
