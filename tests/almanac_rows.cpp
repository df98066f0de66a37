// SPDX-License-Identifier: MIT
// The rows of many dates with the almanac's columns, whatever options ask
// for them: the first word names the columns ("n" solar noon, "l" the
// day's length, "c", "u", "a" the civil, nautical and astronomical
// twilights), the rest is dayarc's command line.  For formats_e2e.py,
// which checks the columns against the ephemeris and the schema.
#include <cstdio>
#include <cstring>
#include <ctime>

#include "cli/read_settings.h"
#include "front/range.h"
#include "run/settings.h"
#include "run/stop.h"

struct Call {
	const char *columns;
	int argc;
	char **argv;
};

static void rows(void *context)
{
	const Call *c = static_cast<const Call *>(context);
	read_settings(c->argc, c->argv, time(nullptr));
	settings.noon = std::strchr(c->columns, 'n') != nullptr;
	settings.length = std::strchr(c->columns, 'l') != nullptr;
	const char kinds[] = "cua";
	for (unsigned k = 0; k < 3; k++)
		if (std::strchr(c->columns, kinds[k]) != nullptr)
			settings.twilights |= 1u << k;
	run_range(settings, nullptr, time(nullptr));
}

int main(int argc, char **argv)
{
	if (argc < 2) {
		std::fputs("usage: almanac_rows COLUMNS [dayarc's options]\n", stderr);
		return 2;
	}
	// The columns' word stands where dayarc's name would.
	Call c = {argv[1], argc - 1, argv + 1};
	int status = guarded(rows, &c);
	return std::fflush(stdout) == 0 ? status : 1;
}
