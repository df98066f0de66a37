// SPDX-License-Identifier: MIT
// The request: what one run is asked, a value filled in one step by
// read_settings (built-in defaults, the command line, the present moment,
// the zone's offset for the date), passed down by reference and only read
// after it.  The method never sees it: the run hands each routine the
// values it needs.
#ifndef DAYARC_RUN_REQUEST_H
#define DAYARC_RUN_REQUEST_H

#include <cstdint>

// The fixed zone labels the report can print after the sunset time:
// zone_label holds one of them, or a named zone's label, or an offset's
// as written.
extern const char zone_est[];
extern const char zone_edt[];
extern const char zone_blank[];

// The longest zone label, with its NUL: "(UTC+05:30)" and the longest
// abbreviation in parentheses.
inline constexpr unsigned zone_label_size = 24;

// How the zone was given: not at all (Toronto's, 5 or 4 by the system's
// daylight-saving state), in hours, or by a name of the zone database.
enum ZoneGiven { zone_not_given, zone_in_hours, zone_by_name };

// Format: how a run writes its days: the report, or one of the formats of
// many days.
enum Format { format_text, format_table, format_csv, format_json, format_ics, format_svg };

// The most altitudes that --altitude asks for in one run.
inline constexpr int most_altitudes = 8;
// TakenPlace: the place that --place took, as the gazetteer names it and
// as -a, -o and -z read it.  Its words live in the record itself, for as
// long as the run: lat_word, lon_word and zone_name point at them where
// the place gave them.
//   taken                --place took a place; all else is empty without.
//   name, region,        UTF-8, as the gazetteer writes them; region may
//   country              be empty.
//   lat_word, lon_word,  the place's -a, -o and -z words ("69.6489N",
//   zone                 "18.95508E", "Europe/Oslo").
//   lat_own, lon_own,    whether the run took each from the place, not
//   zone_own             from -a, -o or -z beside --place.
//   others               where the words name several places, the warning
//                        that says which was taken and how to pick the
//                        next (without its "dayarc: warning: "); else "".
struct TakenPlace {
	bool taken;
	char name[128], region[128], country[128];
	char lat_word[32], lon_word[32], zone[64];
	bool lat_own, lon_own, zone_own;
	char others[1400];
};
// WhereAsked: the place of the run on the Earth and its zone.
//   lat                  degrees, north positive.
//   lon                  degrees, WEST positive.
//   tz, tz_minute        the zone WEST of Greenwich in whole hours and the
//                        minutes beyond them, both with the zone's sign
//                        (-5 and -30 for India): universal time = local
//                        clock time + the zone; tz_minute is -59 to 59.
//   zone_given           whether -z gave the zone, and how.
//   zone_label           printed after the sunset time without -p.
//   zone_name            with zone_by_name, the zone of the system's zone
//                        database that -z names; else null.
//   place_words          the value of --place, which lives as long as the
//                        run; null without it.
//   place                the place that --place took (TakenPlace).
// The default is Toronto's, in its standard time.
struct WhereAsked {
	double lat = 43.65997;
	double lon = 79.39492;
	int16_t tz = 5;
	int16_t tz_minute = 0;
	ZoneGiven zone_given = zone_not_given;
	char zone_label[zone_label_size] = "(EST)";
	const char *zone_name = nullptr;
	const char *place_words = nullptr;
	TakenPlace place = {};
};

// WhenAsked: the date and the clock time of the run, and its dates.
//   month, day, year     the date; the year in full (1987, not 87).
//   hour, minute, second the local clock time of the present position.
//   date_given,          whether the command line gave the date, the
//   time_given           clock time; the present moment fills the others.
//   days                 how many dates from the date on (--days, --to);
//                        0 for a single date, as without them.
struct WhenAsked {
	int16_t month = 0, day = 0, year = 0;
	int16_t hour = 0, minute = 0, second = 0;
	bool date_given = false, time_given = false;
	int32_t days = 0;
};

// SkyAsk: which question of the sky a run answers, if any: the next
// event (--next), the same after waiting for it (--wait), the sky at the
// moment (--now), whether it is in a part (--is), or the last event
// before the moment (--last).
enum SkyAsk { sky_none, sky_next, sky_wait, sky_now, sky_is, sky_last };

// The longest key of an event that --next and --wait take, with its NUL.
inline constexpr unsigned sky_key_size = 48;

// AlmanacAsked: which of the almanac's events a run asks for, beside the
// report's sunrise and sunset; the catalogue's kinds are chosen by it
// (cli/catalogue.h).
//   twilights            the twilights asked for, one bit each (1 << the
//                        kind: civil, nautical, astronomical).
//   noon, length         solar noon, the day's length asked for.
//   altitudes,           the altitudes of --altitude, degrees, -18 to 60,
//   altitude_count       each once, in the order written, and how many.
//   golden_hour,         --golden-hour, --blue-hour: their morning and
//   blue_hour            evening intervals asked for.
struct AlmanacAsked {
	unsigned twilights = 0;
	bool noon = false, length = false;
	double altitudes[most_altitudes] = {};
	int altitude_count = 0;
	bool golden_hour = false, blue_hour = false;
};

// SkyAsked: the question of the sky asked (cli/sky_options.h), if any.
//   ask                  which question.
//   value                its value as written; null for --now.
//   key, offset          --next, --wait and --last: the event's key as
//                        written (the catalogue's, keyed_event) and the
//                        offset from it, seconds, either sign.
//   part, altitude       --is: the row of sky_parts, or -1 for above
//                        (above) or below an altitude, degrees.
//   moon_up              --is=moon-up: the moon's upper limb above the
//                        horizon of its rising and setting.
//   not_before,          --not-before and --not-after: clock times of the
//   not_after            event's date, seconds from its midnight, 0 to
//                        86400; -1 where not given.
//   not_before_word,     their values as written, which live as long as
//   not_after_word       the run; null without them.
struct SkyAsked {
	SkyAsk ask = sky_none;
	const char *value = nullptr;
	char key[sky_key_size] = "";
	int32_t offset = 0;
	int16_t part = -1;
	double altitude = 0;
	bool above = false;
	bool moon_up = false;
	int32_t not_before = -1, not_after = -1;
	const char *not_before_word = nullptr, *not_after_word = nullptr;
};

// EventsAsked: which events a run asks for and which question it answers.
//   position             not 0: the azimuths and the present position.
//   almanac              which of the almanac's events are asked for
//                        (AlmanacAsked).
//   moon                 --moon: the moon's rising, setting and phase
//                        after the report's lines, and its place and
//                        phase in --now's answer.
//   sky                  the question of the sky (SkyAsked).
struct EventsAsked {
	int16_t position = 0;
	AlmanacAsked almanac;
	bool moon = false;
	SkyAsked sky;
};

// HowWritten: how a run writes its answer.
//   format, format_given how the days are written, and whether --format
//                        said so.
//   verbose              not 0: the trace is on.
//   precise              --precise: sunrise, sunset, their azimuths and the
//                        present position by the search of moments.
struct HowWritten {
	Format format = format_text;
	bool format_given = false;
	int16_t verbose = 0;
	bool precise = false;
};

// CommandLineRead: what cli/ keeps while it reads the command line and
// settles it, and the answers that take the place of a report; the run
// below the command line never reads it (tests/check_layers.sh holds it so).
//   answer               the help or the version, which ends the walk of
//                        the command line and is the whole answer; null
//                        for a report.
//   completion           --completion: the shell whose completion script
//                        is written instead of a report, or null.
//   list_places          --list-places: the places of that name instead of
//                        a report.
//   list_events          --list-events: every event's name instead of a
//                        report.
//   lat_word, lon_word   the words of the last -a and -o as written, which
//                        live as long as the run; null for the defaults.
//   zone_east            the zone was written as UTC+h or UTC-h, east of
//                        Greenwich positive.
//   last_month, last_day, last_year  the date of --to while the command line is read
//                        (days is then -1); settle_range turns it into
//                        days.
//   sky_again            --now after another of the questions, which
//                        settle_sky refuses.
//   date_skipped         the named zone's clock skips the date: no moment
//                        of the zone lies on it.
struct CommandLineRead {
	const char *answer = nullptr;
	const char *completion = nullptr;
	bool list_places = false;
	bool list_events = false;
	const char *lat_word = nullptr, *lon_word = nullptr;
	bool zone_east = false;
	int16_t last_month = 0, last_day = 0, last_year = 0;
	bool sky_again = false;
	bool date_skipped = false;
};

// Request: the run's question, its parts grouped by what they are for.
//   where                the place and its zone (WhereAsked).
//   when                 the date, the clock time and the dates (WhenAsked).
//   asked                which events and which questions (EventsAsked).
//   written              how the answer is written (HowWritten).
//   reading              the command line's own record of its words
//                        (CommandLineRead), which only cli/ reads.
// A run makes its record once and hands it down by reference, never a
// copy: reading's lat_word and lon_word and where's zone_name may point
// into its place.
// Dates, clock fields, the zone and the switches are 16-bit signed fields.
struct Request {
	WhereAsked where;
	WhenAsked when;
	EventsAsked asked;
	HowWritten written;
	CommandLineRead reading;
};

// set_zone_label: the label printed after the sunset time, cut to its
// field where it is longer.
void set_zone_label(Request &s, const char *label);

// zone_minutes: the zone, minutes WEST of Greenwich.
int zone_minutes(const Request &s);

// zone_hours: the zone, hours WEST of Greenwich; exactly tz for a zone of
// whole hours.
double zone_hours(const Request &s);

#endif
