// SPDX-License-Identifier: MIT
// The command line: options override the settings, left to right.  A fault
// ends the run through usage, after one line on the error stream that
// names the word and what is wrong with it.
#include "front/args.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

static bool is_blank(char c)
{
	return c == ' ' || c == '\t';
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
	static const long field_max = 32767, field_min = -32768;
	const char *p = word;
	long values[3];

	for (int i = 0; i < count; i++) {
		if (i > 0 && *p++ != sep)
			refuse(letter, word, form);
		while (std::isspace((unsigned char)*p))
			p++;
		bool negative = *p == '-';
		if (*p == '-' || *p == '+')
			p++;
		if (!std::isdigit((unsigned char)*p))
			refuse(letter, word, form);
		long magnitude = 0;
		for (; std::isdigit((unsigned char)*p); p++)
			if (magnitude <= field_max + 1)	/* saturates past the range */
				magnitude = magnitude * 10 + (*p - '0');
		values[i] = negative ? -magnitude : magnitude;
		if (values[i] < field_min || values[i] > field_max)
			refuse(letter, word, "a number outside -32768 to 32767");
	}
	for (int i = 0; i < count; i++)
		*fields[i] = (int16_t)values[i];
	return p;
}

// read_angle: converts the value word of option letter as "%lf" reads it,
// then reads an optional hemisphere letter: the first character after the
// number that is not a blank, the number ending where strtod ends it (so
// the E of "139.69E" is a letter, not an exponent).  keep leaves the value
// as it is and flip negates it (N and S after -a, W and E after -o, in
// either case).  A hemisphere letter of the other axis, or any after a
// number written with a sign, is a fault, and so is a value that is not a
// finite number; any other text after the number is ignored.
static double read_angle(char letter, const char *word, char keep, char flip)
{
	double value;
	if (std::sscanf(word, "%lf", &value) != 1)
		refuse(letter, word, "not a number");
	if (!std::isfinite(value))
		refuse(letter, word, "not a finite number");

	char *end;
	std::strtod(word, &end);
	const char *p = end;
	while (is_blank(*p))
		p++;
	char hemisphere = (char)std::toupper((unsigned char)*p);
	if (hemisphere != 'N' && hemisphere != 'S' && hemisphere != 'E' &&
	    hemisphere != 'W')
		return value;

	const char *first = word;
	while (std::isspace((unsigned char)*first))
		first++;
	if (*first == '-' || *first == '+')
		refuse(letter, word, "a number with a sign takes no hemisphere letter");
	if (hemisphere != keep && hemisphere != flip)
		refuse(letter, word, keep == 'N' ?
		    "a latitude is north (N) or south (S)" :
		    "a longitude is west (W) or east (E)");
	// 0 stays +0, so that the trace shows no sign for it.
	if (hemisphere == flip && value != 0)
		value = -value;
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
// above (16-bit integers, finite angles, hemisphere letters, zones,
// latitudes up to the poles) values are not range-tested here.
void parse_args(int argc, char **argv)
{
	int next = 1;

	while (next < argc) {
		const char *word = argv[next++];
		if (word[0] != '-')
			refuse('\0', word, "not an option: options begin with '-'");
		for (const char *letter = word + 1; *letter != '\0'; letter++) {
			char l = *letter;
			switch (l) {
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
				char reason[64];
				std::snprintf(reason, sizeof reason,
				    "'%c' is not an option letter; see man dayarc", l);
				refuse('\0', word, reason);
			}
			}
		}
	}
}

void usage()
{
	stop_run("Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n");
}
