// SPDX-License-Identifier: MIT
// The questions of the sky: --next, --wait, --now and --is, and the
// offsets from an event as people write them.
#ifndef DAYARC_CLI_SKY_OPTIONS_H
#define DAYARC_CLI_SKY_OPTIONS_H

#include <cstdint>
#include <cstdio>

#include "run/request.h"
#include "run/stop.h"

// The widest offset from an event, seconds either way: a day.
inline constexpr int32_t most_offset_seconds = 86400;

// read_duration: an offset from an event as people write it.
//   Given:    text, NUL-ended: a sign, '+' or '-', then hours and
//             minutes as a clock writes them ("0:30", "1:15", with
//             seconds "0:00:30", minutes and seconds 00 to 59), or one
//             or more whole numbers each with its unit, hours, minutes
//             and seconds in that order, each at most once ("30m",
//             "1h", "1h15m", "90s", "2h0m30s").
//   Returned: null, with seconds the offset (negative before the
//             event), at most most_offset_seconds either way; else the
//             reason the text is no such offset.
const char *read_duration(const char *text, int32_t &seconds);

// read_sky_event: the value of --next, --wait or --last, EVENT[+-OFFSET].
//   Given:    value, NUL-ended: the key of an event of the catalogue
//             (keyed_event: '-' and '_' alike, letters in any case; a
//             moment, not the day's length) or of an interval named alone
//             (find_either: golden-hour, blue-hour), then nothing or an
//             offset that read_duration takes; each minus sign may be
//             U+2212, as a zone's offset from UTC may.
//   Returned: null, with key the event's key as written (the longest
//             head of the value that is one, U+2212 as '-') and offset its
//             seconds; else the reason (an altitude beyond -18 to 60
//             degrees has its own).
const char *read_sky_event(const char *value, char key[sky_key_size], int32_t &offset);

// read_sky_part: the value of --is: a name of sky_parts, or "above:DEG"
// or "below:DEG", DEG decimal degrees from -90 to 90.
//   Returned: null, with part the row, or -1 with altitude and above;
//             else the reason.
const char *read_sky_part(const char *value, int16_t &part, double &altitude, bool &above);

// take_next, take_wait, take_now, take_is: the values of the options as
// the table of long options hands them over.
//   Returned: null, with the settings' sky, sky_value and what the value
//             names; else the reason, or why a second of the four may
//             not be given.
const char *take_next(Request &settings, const char *value, Reason &why);
const char *take_wait(Request &settings, const char *value, Reason &why);
const char *take_now(Request &settings, const char *value, Reason &why);
const char *take_is(Request &settings, const char *value, Reason &why);
const char *take_last(Request &settings, const char *value, Reason &why);

// take_not_before, take_not_after: --not-before=H:MM and --not-after=H:MM,
// clock times of the event's date, 0:00 to 24:00.
//   Returned: null, with the bound's seconds and its word; else the
//             reason.
const char *take_not_before(Request &settings, const char *value, Reason &why);
const char *take_not_after(Request &settings, const char *value, Reason &why);

// take_list_events: --list-events, whose answer (every event's name,
// event_names) is written in place of a report.
const char *take_list_events(Request &settings, const char *value, Reason &why);

// put_event_names: --list-events' answer, every name event_names gives, one
// a line.
void put_event_names(FILE *out);

// settle_sky: the question against the other options, once they are all
// read.
//   Returned: true; false, with stop's fault (refuse_option), where a
//   bound (--not-before, --not-after) is given without --next or --wait,
//   or --not-before is later than --not-after, where --now
//   follows another of the questions, where one of them is given
//   with --days or --to, with a --format that it does not write (--is
//   writes none; the others text, csv and json), with -p or a line of
//   the almanac (the report's lines, --altitude, --golden-hour and
//   --blue-hour among them), with -v (the questions
//   have no trace), or --wait with -d or
//   -t, which set a moment other than the present one (--next and --last
//   count from theirs).
bool settle_sky(Request &settings, Stop &stop);

#endif
