// SPDX-License-Identifier: MIT
// dayarc: local clock times of sunrise and sunset for one date and place,
// and on request the azimuths of rising and setting and the sun's present
// azimuth and altitude.  One run, top to bottom.
#include "front/dayarc.h"

#include <cstdio>
#include <cstdlib>

#include "astro/calendar.h"
#include "method/day.h"
#include "astro/degrees.h"
#include "method/position.h"
#include "civil/gregorian.h"
#include "civil/zone.h"
#include "front/formats/words.h"
#include "cli/meridian.h"
#include "cli/place_option.h"
#include "cli/read_settings.h"
#include "front/almanac_report.h"
#include "front/early_end.h"
#include "front/moon_report.h"
#include "front/own_clock.h"
#include "front/precise.h"
#include "front/range.h"
#include "front/report.h"
#include "front/sky.h"
#include "run/request.h"
#include "run/stop.h"

// drop_date_before: a careful event of the date that falls on the clock
// of the date before (own_time), taken as not found.
static void drop_date_before(const SystemZone *named, const SunDay &day, Crossing &c)
{
	if (named == nullptr || !c.found)
		return;
	int hour, minute;
	event_clock(c, hour, minute);
	if (!own_time(named, day.jd, day.observer.zone_minutes, event_minute(hour, minute,
	    c.day_offset), c.day_offset).belongs)
		c = Crossing{};
}

// asked_near_misses: near_misses of sunrise and sunset and of the kinds
// the settings ask for.  Out of line: the kinds take room that a run of
// sunrise and sunset alone neither clears nor touches.
[[gnu::noinline]] static int asked_near_misses(const Request &s, const SunDay &day,
    NearMiss near[most_near_misses])
{
	AskedKinds kinds = asked_kinds(s);
	return near_misses(day.track, &kinds, near);
}

// warn_near_misses: a warning for each near miss of the date's events,
// those of sunrise and sunset and of the almanac's kinds asked for:
// "6/15/2600: near miss: sunrise and sunset may be minutes off, or not
// happen: ...".
static void warn_near_misses(FILE *err, const Request &s, const SunDay &day)
{
	NearMiss near[most_near_misses];
	int n = kinds_asked(s) ? asked_near_misses(s, day, near) :
	    near_misses(day.track, nullptr, near);
	for (int i = 0; i < n; i++) {
		char words[256], text[288];
		near_miss_words(near[i], words);
		std::snprintf(text, sizeof text, "%d/%d/%d: %s", day.date.month, day.date.day,
		    day.date.year, words);
		warn(err, text);
	}
}

// on_own_clock: a printed rising or setting on the clock of its moment,
// with the warning of one on the day next to the date.
//   Given:    named, the zone or null; day; what, the event in words;
//             e, as printed on the date's noon offset; day_offset, its day;
//             label, filled with " (CET)" where its offset is not the
//             date's, else "".
//   Returned: the event as printed on its own clock.
static PrintedEvent on_own_clock(FILE *err, const SystemZone *named, const SunDay &day,
    const char *what, PrintedEvent e, int day_offset, char label[24])
{
	OwnTime own = own_time(named, day.jd, day.observer.zone_minutes,
	    event_minute(e.hour, e.minute, day_offset), day_offset);
	label[0] = '\0';
	if (own.label[0] != '\0') {
		e.hour = (int16_t)own.hour;
		e.minute = (int16_t)own.minute;
		day_offset = own.day;
		std::snprintf(label, 24, " %s", own.label);
	}
	warn_other_day(err, day, what, e.hour, e.minute, day_offset);
	return e;
}

// on_noon_clock: -t's reading of the named zone's clock, as a reading of
// the clock of the date's noon offset, which the position is worked out
// on; the reading names a moment as reading_offset says.
//   Given:    named, the zone or null; day; clock, -t's reading.
//   Returned: the reading of the same moment on the noon offset, hours
//             below 0 or from 24 on where it lies on the day next to the
//             date; clock itself for a zone in hours, a reading beyond
//             the day's, or one whose moment keeps the noon offset.
static ClockTime on_noon_clock(const SystemZone *named, const SunDay &day, ClockTime clock)
{
	int32_t reading = clock.hour * seconds_per_hour + clock.minute * seconds_per_minute +
	    clock.second;
	if (named == nullptr || named->read != tzif_whole || reading < 0 ||
	    reading >= seconds_per_day)
		return clock;
	CivilDate date = {day.date.year, day.date.month, day.date.day};
	// The offset the reading is taken on, in whole minutes, half a minute
	// away from zero, as the date's offset is.
	int32_t east = reading_offset(named->zone, date, reading);
	int32_t east_minutes = (std::abs(east) + seconds_per_minute / 2) / seconds_per_minute;
	if (east < 0)
		east_minutes = -east_minutes;
	if (east_minutes == -day.observer.zone_minutes)
		return clock;
	int32_t c = reading - (east_minutes + day.observer.zone_minutes) * seconds_per_minute;
	return ClockTime{(int16_t)(c / seconds_per_hour),
	    (int16_t)(c % seconds_per_hour / seconds_per_minute), (int16_t)(c % seconds_per_minute)};
}

// report_date: the report of one date, its date in range.
//   Given:    s; named, the zone -z names, entered, or null for a zone in
//             hours; trace; out, err; stop.
//   Returned: true once the report is written; false with stop's end.
static bool report_date(const Request &s, const SystemZone *named, const Trace *trace,
    FILE *out, FILE *err, Stop &stop)
{
	Date date = {s.when.month, s.when.day, s.when.year};
	Observer observer = {s.where.lat, s.where.lon, zone_minutes(s)};
	int midnights[4];
	midnight_offsets(named, calendar_jd(date), observer.zone_minutes, midnights);
	SunDay day = sun_day(date, observer, trace, nullptr, s.asked.position != 0, midnights);
	if (s.written.precise)
		search_events(day, nullptr);
	// An event that falls on the clock of the date before is not the date's.
	drop_date_before(named, day, day.careful.rise);
	drop_date_before(named, day, day.careful.set);
	// The clock times read the sidereal time of January 0 of the year:
	// no date of 1583 has a report.  The almanac's dates are the report's.
	Date january_0 = {1, 0, s.when.year};
	bool almanac = almanac_asked(s) || s.asked.moon;
	if (almanac && date_range(january_0) != date_in_range)
		return refuse_date(january_0, date_too_early, stop);
	const EventKind &sun = sun_entry();
	const char *told[2] = {sun.event[0].told, sun.event[1].told};
	warn_others(err, named, day, told, day.others, day.other_count, true);
	warn_near_misses(err, s, day);
	if (!day.careful.rise.found || !day.careful.set.found) {
		if (!almanac)
			return stop_uncrossed(day.careful, date, stop);
		// A date without both events still has its almanac.
		say_uncrossed(day.careful, date, out, err);
		PrintedEvent none = {0, 0, 0};
		if (!print_almanac(out, err, s, named, day, none, none) && !s.asked.moon)
			return stop_with(stop, nullptr, nullptr);
		if (s.asked.moon)
			print_moon(out, named, day);
		return true;
	}
	if (date_range(january_0) != date_in_range)
		return refuse_date(january_0, date_too_early, stop);

	bool with_azimuth = s.asked.position != 0;
	PrintedEvent rise = chosen_event(day, sunrise, with_azimuth, trace);
	char label[24];
	PrintedEvent shown = on_own_clock(err, named, day, "the sun rises", rise,
	    day.careful.rise.day_offset, label);
	print_event(out, "Sunrise: %2d:%02d%s\t\t", shown, label, with_azimuth);
	PrintedEvent set = chosen_event(day, sunset, with_azimuth, trace);
	shown = on_own_clock(err, named, day, "the sun sets", set, day.careful.set.day_offset,
	    label);
	print_event(out, "Sunset:  %2d:%02d%s   ", shown, label, with_azimuth);
	if (!with_azimuth) {
		std::fprintf(out, "%s\n", s.where.zone_label);
		if (almanac)
			print_almanac(out, err, s, named, day, rise, set);
		if (s.asked.moon)
			print_moon(out, named, day);
		return true;
	}

	ClockTime clock = on_noon_clock(named, day, ClockTime{s.when.hour, s.when.minute, s.when.second});
	Horizontal seen = s.written.precise ? searched_position(day, clock) :
	    present_position(day.jd, day.sun, clock, observer, trace);
	std::fputs("The sun is at:   ", out);
	print_angle(out, "Azimuth: %3d %02d'  ", seen.az);
	print_angle(out, "Altitude: %3d %02d'\n", seen.alt);
	if (almanac)
		print_almanac(out, err, s, named, day, rise, set);
	if (s.asked.moon)
		print_moon(out, named, day);
	return true;
}

// report_named_date: report_date on the clock of the zone -z names,
// which it reads.  Out of line: the zone takes room that a run on a zone
// in hours neither reserves nor touches.
[[gnu::noinline]] static bool report_named_date(const Request &s, const Trace *trace,
    FILE *out, FILE *err, Stop &stop)
{
	SystemZone system;
	enter_zone(s.where.zone_name, system);
	return report_date(s, &system, trace, out, err, stop);
}

// report: the report of one date, or the rows of many, or the answer of
// the sky, for settings that read_settings has filled.
//   Returned: true, with status the exit status; false with stop's end
//             where the run ends early.
static bool report(const Request &s, time_t now, SleepUntil sleep_until, FILE *out,
    FILE *err, int &status, Stop &stop)
{
	// --is answers in its status alone: nothing on either stream.
	if ((s.written.format == format_text || s.written.format == format_table) && s.asked.sky.ask != sky_is)
		say_place(err, s.where.place);
	warn_place(err, s.where.place_words, s.where.place);
	warn_far_zone(s, err);
	Trace standard_output = {out};
	const Trace *trace = s.written.verbose ? &standard_output : nullptr;
	trace_settings(s, trace);
	if (s.asked.sky.ask != sky_none) {
		status = sky_run(s, now, sleep_until, out, stop);
		return status >= 0;
	}
	if (s.when.days != 0 || s.written.format != format_text)
		return run_range(s, trace, now, out, stop);

	Date date = {s.when.month, s.when.day, s.when.year};
	DateRange range = date_range(date);
	if (range != date_in_range)
		return refuse_date(date, range, stop);
	if (s.where.zone_given == zone_by_name)
		return report_named_date(s, trace, out, err, stop);
	return report_date(s, nullptr, trace, out, err, stop);
}

int dayarc(int argc, char **argv, time_t now, FILE *out, FILE *err, SleepUntil sleep_until)
{
	Request s;
	Stop stop;
	int status = 0;
	if (read_settings(s, argc, argv, now, out, err, stop) &&
	    report(s, now, sleep_until, out, err, status, stop))
		return status;
	return write_stop(stop, out, err);
}
