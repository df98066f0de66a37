// SPDX-License-Identifier: MIT
// The one step that fills the run's settings: the command line first,
// since -d, -t and -z decide what the present moment and the zone give.
#include "cli/read_settings.h"

#include "cli/args.h"
#include "cli/clock.h"
#include "cli/completion.h"
#include "cli/place_option.h"
#include "cli/range_options.h"
#include "cli/sky_options.h"

bool read_settings(Request &settings, int argc, char **argv, time_t now, FILE *out,
    FILE *err, Stop &stop)
{
	if (!parse_args(settings, argc, argv, err, stop))
		return false;
	if (settings.reading.list_events)
		put_event_names(out);
	if (settings.reading.completion != nullptr)
		put_completion(out, settings.reading.completion);
	if (settings.reading.answer != nullptr)
		return answer_with(stop, settings.reading.answer);
	return settle_sky(settings, stop) && settle_place(settings, out, stop) &&
	    fill_from_clock(settings, now, err, stop) && settle_range(settings, stop) &&
	    settle_format(settings, stop);
}
