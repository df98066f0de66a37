// SPDX-License-Identifier: MIT
// The almanac's long options: --twilight=KIND, --noon, --length and
// --almanac, each adding its lines after the report.
#ifndef DAYARC_CLI_ALMANAC_OPTIONS_H
#define DAYARC_CLI_ALMANAC_OPTIONS_H

#include "run/request.h"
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
const char *take_twilight(Request &s, const char *value, Reason &why);
const char *take_noon(Request &s, const char *value, Reason &why);
const char *take_length(Request &s, const char *value, Reason &why);
const char *take_almanac(Request &s, const char *value, Reason &why);

// The altitudes that --altitude takes, degrees of the sun's centre.
inline constexpr double lowest_altitude = -18.0;
inline constexpr double highest_altitude = 60.0;

// take_altitude: --altitude=DEG[,DEG...], the moments the sun's centre
// crosses each geometric altitude rising and setting.
//   Given:    value, as written: numbers of degrees from -18 to 60, an
//             optional sign, digits and at most four decimals after a
//             point, joined by commas, with no blanks.
//   Returned: null, with each altitude not asked for before added to the
//             settings' altitudes (8 at most); else the reason.
const char *take_altitude(Request &s, const char *value, Reason &why);

// take_golden_hour, take_blue_hour: --golden-hour and --blue-hour, which
// take no value (handed null).
//   Returned: null, with the interval asked for.
const char *take_golden_hour(Request &s, const char *value, Reason &why);
const char *take_blue_hour(Request &s, const char *value, Reason &why);

// take_moon: --moon, which takes no value (handed null).
//   Returned: null, with the moon's lines asked for.
const char *take_moon(Request &s, const char *value, Reason &why);

#endif
