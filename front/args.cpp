// The command line: options override the settings, left to right.
#include "args.h"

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

// read_triple: converts a value of three integers joined by the separators
// of format (as "%d:%d:%d") into the three fields, all or none.
static void read_triple(const char *word, const char *format, int16_t &first,
    int16_t &second, int16_t &third)
{
	int a, b, c;
	if (std::sscanf(word, format, &a, &b, &c) != 3)
		usage();
	first = (int16_t)a;
	second = (int16_t)b;
	third = (int16_t)c;
}

static void read_double(const char *word, double &field)
{
	if (std::sscanf(word, "%lf", &field) != 1)
		usage();
}

static void read_zone(const char *word)
{
	int tz;
	if (std::sscanf(word, "%d", &tz) != 1)
		usage();
	settings.tz = (int16_t)tz;
	settings.zone_label = zone_blank;
}

// parse_args: walks the words after the program's name.  Every word is an
// option word ('-' and letters) or the value of a letter before it; a
// letter that takes a value consumes the next unconsumed word whatever it
// starts with, so "-o -2.35" is a longitude east of Greenwich and "-ao 1 2"
// sets both.  Any fault ends the run through usage.  Values are not
// range-tested here.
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
				settings.show_position++;
				break;
			case 'v':
				settings.verbose++;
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
			case 't':
				read_triple(next_value(argc, argv, next), "%d:%d:%d",
				    settings.hour, settings.minute, settings.second);
				break;
			case 'd':
				read_triple(next_value(argc, argv, next), "%d/%d/%d",
				    settings.month, settings.day, settings.year);
				break;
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
