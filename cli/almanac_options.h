// SPDX-License-Identifier: MIT
// The almanac's long options: --twilight=KIND, --noon, --length and
// --almanac, each adding its lines after the report.
#ifndef DAYARC_CLI_ALMANAC_OPTIONS_H
#define DAYARC_CLI_ALMANAC_OPTIONS_H

#include "run/settings.h"
#include "run/stop.h"

#include "method/almanac.h"

// The names of the twilights, in the order of Twilight, as --twilight
// takes them and the formats' keys write them: "civil", "nautical",
// "astronomical".
extern const char *const twilight_names[twilight_kinds];

// take_twilight, take_noon, take_length, take_almanac: the almanac's
// long options, as the table of long options hands them over.
//   Given:    value, the value of --twilight as written (the others take
//             none, and are handed null).
//   Returned: null, with the lines asked for added to the settings
//             (twilights, noon, length), so that each option adds its
//             lines to those of the others; else, for a value that is no
//             twilight, the reason.
//   Notes:    a twilight is civil, nautical, astronomical, all, or a list
//             of them joined by commas, in small letters, with no blanks.
//             --almanac asks for all three twilights, noon and length.
const char *take_twilight(Settings &s, const char *value, Reason &why);
const char *take_noon(Settings &s, const char *value, Reason &why);
const char *take_length(Settings &s, const char *value, Reason &why);
const char *take_almanac(Settings &s, const char *value, Reason &why);

#endif
