// SPDX-License-Identifier: MIT
// The one step that fills the run's settings: the command line first,
// since -d, -t and -z decide what the present moment and the zone give.
#include "cli/read_settings.h"

#include "cli/args.h"
#include "cli/clock.h"
#include "cli/range_options.h"
#include "cli/sky_options.h"

const Settings &read_settings(int argc, char **argv, time_t now)
{
	settings = Settings();
	parse_args(argc, argv);
	settle_sky();
	fill_from_clock(now);
	settle_range();
	settle_format();
	return settings;
}
