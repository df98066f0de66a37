// SPDX-License-Identifier: MIT
// --place and --list-places: a place by its name, from the gazetteer.
#ifndef DAYARC_CLI_PLACE_OPTION_H
#define DAYARC_CLI_PLACE_OPTION_H

#include <cstdio>

#include "run/request.h"
#include "run/stop.h"

// take_place, take_list_places: the long options' values.
//   Given:    value, the place's words ("Tromsø", "Portland, Oregon"),
//             which live as long as the run; null for --list-places.
//   Returned: null, with place_words or list_places set; else the reason
//             the words can name no place (query_fault).
const char *take_place(Request &settings, const char *value, Reason &why);
const char *take_list_places(Request &settings, const char *value, Reason &why);

// settle_place: the place that --place names, once the walk is done, so
// that -a, -o and -z given anywhere beside it replace its parts.
//   Given:    settings, after the walk; out, the stream of --list-places.
//   Returned: true, with settings' place; lat and lat_word, lon and
//             lon_word, and the zone (read_zone of its name) where the
//             command line gave none.  False, with stop's fault (usage),
//             for --list-places without --place, a gazetteer that is not
//             installed (naming its package), a name the gazetteer lacks
//             (naming the nearest it has) or a zone that the zone
//             database lacks; false too with --list-places, after the
//             list on out, with stop's whole answer (status 0).
//             With -a, -o and -z all given (and no --list-places) the
//             name is not looked up and the library is not loaded.
//   Cost:     nothing without --place; with it the library's loading and
//             a reading of its places, and for a miss a second reading.
bool settle_place(Request &settings, FILE *out, Stop &stop);

// say_place: the place taken, on the error stream (through put_visible,
// as every line there), for the text report
// and the table: "dayarc place: Tromsø, Troms og Finnmark, Norway; -a
// 69.6489N -o 18.95508E -z Europe/Oslo", each of -a, -o and -z only
// where the place gave it.  No fault and no warning: a note of what the
// run read.
void say_place(FILE *err, const TakenPlace &place);

// warn_place: where the words of --place named several places, the
// warning that says so, in every format: "dayarc: warning: --place
// Portland: 3 places of that name; took the most populous, Portland,
// Oregon, United States of America; for Portland, State of Maine, United
// States of America, --place='Portland, State of Maine'; for ...".
//   Given:    words, the value of --place; place, the place taken.
void warn_place(FILE *err, const char *words, const TakenPlace &place);

#endif
