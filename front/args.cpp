// SPDX-License-Identifier: MIT
// The command line: options override the settings, left to right.
#include "args.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "settings.h"
#include "stop.h"

// next_value: the next unconsumed word, the value of an option letter; a
// letter with no word left for it is a fault.
static const char *next_value(int argc, char **argv, int &next)
{
	if (next >= argc)
		usage();
	return argv[next++];
}

// read_int16s: converts a value of count decimal integers joined by sep
// (as "%d:%d:%d" reads them: blanks before each number, an optional sign,
// digits, then the separator at once) into the fields, all or none.  Text
// after the last number is ignored, so "0x10" is 0 and "5.5" is 5.  A
// number outside the 16-bit range of the fields is a fault, however many
// digits it has.
static void read_int16s(const char *word, char sep, int16_t *fields[], int count)
{
	static const long field_max = 32767, field_min = -32768;
	const char *p = word;
	long values[3];

	for (int i = 0; i < count; i++) {
		if (i > 0 && *p++ != sep)
			usage();
		while (std::isspace((unsigned char)*p))
			p++;
		bool negative = *p == '-';
		if (*p == '-' || *p == '+')
			p++;
		if (!std::isdigit((unsigned char)*p))
			usage();
		long magnitude = 0;
		for (; std::isdigit((unsigned char)*p); p++)
			if (magnitude <= field_max + 1)	/* saturates past the range */
				magnitude = magnitude * 10 + (*p - '0');
		values[i] = negative ? -magnitude : magnitude;
		if (values[i] < field_min || values[i] > field_max)
			usage();
	}
	for (int i = 0; i < count; i++)
		*fields[i] = (int16_t)values[i];
}

// read_double: converts a value as "%lf" reads it; a value that is not a
// finite number (inf, nan, or past the range of double) is a fault.
static void read_double(const char *word, double &field)
{
	double value;
	if (std::sscanf(word, "%lf", &value) != 1 || !std::isfinite(value))
		usage();
	field = value;
}

static void read_zone(const char *word)
{
	int16_t *fields[] = {&settings.tz};
	read_int16s(word, '\0', fields, 1);
	settings.zone_label = zone_blank;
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
// sets both.  Any fault ends the run through usage.  Values are not
// range-tested here, beyond the 16-bit range of the integer fields and
// the finiteness of the angles.
void parse_args(int argc, char **argv)
{
	int next = 1;

	while (next < argc) {
		const char *word = argv[next++];
		if (word[0] != '-')
			usage();
		for (const char *letter = word + 1; *letter != '\0'; letter++) {
			switch (*letter) {
			case 'p':
				count(settings.show_position);
				break;
			case 'v':
				count(settings.verbose);
				break;
			case 'a':
				read_double(next_value(argc, argv, next), settings.lat);
				break;
			case 'o':
				read_double(next_value(argc, argv, next), settings.lon);
				break;
			case 'z':
				read_zone(next_value(argc, argv, next));
				break;
			case 't': {
				int16_t *clock[] = {&settings.hour, &settings.minute,
				    &settings.second};
				read_int16s(next_value(argc, argv, next), ':', clock, 3);
				break;
			}
			case 'd': {
				int16_t *date[] = {&settings.month, &settings.day,
				    &settings.year};
				read_int16s(next_value(argc, argv, next), '/', date, 3);
				break;
			}
			default:
				usage();
			}
		}
	}
}

void usage()
{
	stop_run("Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n");
}
