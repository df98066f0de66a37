// SPDX-License-Identifier: MIT
// The sky for scripts: --next, --wait, --now and --is.
#include "front/sky.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "astro/constants.h"
#include "astro/moon.h"
#include "astro/search.h"
#include "civil/gregorian.h"
#include "civil/zone.h"
#include "front/formats/words.h"
#include "cli/sky_parts.h"
#include "cli/zone.h"
#include "front/early_end.h"
#include "front/formats/row.h"
#include "front/formats/text.h"
#include "front/moon_report.h"
#include "run/escape.h"
#include "run/stop.h"

// The span searched for the next event, days: a year and a day, so that
// at a pole, where the sun rises once a year, the next sunrise is found
// from any moment.
static const double search_days = 367;
// Seconds either side of a moment over which the sun's altitude shows
// whether it is rising or setting.
static const double slope_seconds = 30;

// jd_of, unix_of: a moment as a Julian date of UT, days, and as seconds
// of the Unix epoch, each from the other (UTC taken for UT1, within a
// second).
static double jd_of(double t)
{
	return unix_epoch_jd + t / seconds_per_day;
}

static double unix_of(double jd)
{
	return (jd - unix_epoch_jd) * seconds_per_day;
}

// Clock: a moment on its zone's clock.
//   local    seconds of the zone's clock from its 1970-01-01 00:00.
//   zone     the offset and label kept at the moment.
struct Clock {
	int64_t local;
	DateZone zone;
};

// Where: the place and the zone a run reads its clock in.
//   site     the place.
//   named    the named zone, entered, or null for a zone in hours.
//   west     a zone in hours: its offset, minutes west.
//   label    its label, "(EST)", or blanks.
//   zone_name  the named zone's name, or null.
struct Where {
	Site site;
	const SystemZone *named;
	const char *zone_name;
	int west;
	const char *label;
};

// clock_at: a moment on the zone's clock.
//   Given:    where; t, seconds of the Unix epoch.
//   Returned: null with clock filled; else the reason the named zone's
//             offset is none (named_zone_at).
static const char *clock_at(const Where &where, int64_t t, Clock &clock)
{
	if (where.named != nullptr) {
		const char *fault = named_zone_at(*where.named, t, clock.zone);
		if (fault != nullptr)
			return fault;
	} else {
		clock.zone.minutes_west = where.west;
		std::snprintf(clock.zone.label, sizeof clock.zone.label, "%s", where.label);
		clock.zone.skipped = false;
	}
	clock.local = t - (int64_t)clock.zone.minutes_west * seconds_per_minute;
	return nullptr;
}

// has_label: whether a zone's label is one to print, not the blanks of a
// zone in hours.
static bool has_label(const DateZone &zone)
{
	return zone.label[0] == '(';
}

// start_moment: the moment counted from: now, or -d and -t's reading of
// the zone's clock, as the report reads it (reading_offset).
static int64_t start_moment(const Request &s, const Where &where, time_t now)
{
	if (!s.when.date_given && !s.when.time_given)
		return (int64_t)now;
	CivilDate date = {s.when.year, s.when.month, s.when.day};
	int32_t second = s.when.hour * seconds_per_hour + s.when.minute * seconds_per_minute + s.when.second;
	int64_t reading = days_from_civil(date) * seconds_per_day + second;
	if (where.named != nullptr)
		return reading - reading_offset(where.named->zone, date, second);
	return reading + (int64_t)where.west * seconds_per_minute;
}

// SkyEvent: one event as the sky's questions search it, from its entry
// in the catalogue.
//   key         the catalogue's key, "civil_dawn", as JSON writes it.
//   label       the event in words, "civil dawn".
//   transit     true for the sun's upper passage of the meridian (solar
//               noon); then altitude and direction are unused.
//   altitude    the geometric altitude of the sun's centre, degrees
//               (-0.835608 for sunrise and sunset: refraction and the
//               sun's semi-diameter, as the report's horizon).
//   direction   the way the centre crosses it (the moon's limb, for
//               moonrise and moonset).
//   body        the sun's events, the moon's rising and setting (then
//               altitude is unused: search_moon's horizon), or a principal
//               phase of the moon.
//   quarter     the phase, for a phase.
enum class Body { sun, moon, phase };
struct SkyEvent {
	const char *key;
	const char *label;
	bool transit;
	double altitude;
	Direction direction;
	Body body;
	Quarter quarter;
};

// event_of: the event of a key that read_sky_event has taken, as its
// entry of the catalogue searches it; found keeps the entry, whose words
// the event names.
//   Given:    key; found, filled.
//   Returned: the event: a crossing's rising (event 0) or setting (1), a
//             band's start (0) or end (1) in its one direction, the
//             transit.
static SkyEvent event_of(const char *key, FoundEvent &found)
{
	found = find_event(key);
	const EventKind &k = found.kind;
	const EventNames &words = k.event[found.event];
	SkyEvent e = {words.key, words.name, k.sought == Sought::transit, 0.0, Direction::rising,
	    Body::sun, Quarter::new_moon};
	if (k.sought == Sought::moon) {
		e.body = Body::moon;
		e.direction = found.event == 0 ? Direction::rising : Direction::setting;
	} else if (k.sought == Sought::phase) {
		e.body = Body::phase;
		e.quarter = (Quarter)((int)(k.altitude[0] / 90) & 3);
	} else if (k.sought == Sought::crossings) {
		e.altitude = k.altitude[0];
		e.direction = found.event == 0 ? Direction::rising : Direction::setting;
	} else if (k.sought == Sought::band) {
		e.altitude = k.altitude[found.event];
		e.direction = k.direction;
	}
	return e;
}

// The events --now tells the next of, in its JSON and CSV: the table's
// from sunrise to astronomical dusk.
static const char *const now_keys[] = {"sunrise", "sunset", "solar_noon", "civil_dawn",
    "civil_dusk", "nautical_dawn", "nautical_dusk", "astronomical_dawn",
    "astronomical_dusk"};
static const int now_events = (int)(sizeof now_keys / sizeof now_keys[0]);

// next_of: the first moment of an event at or after a moment.
//   Given:    site; event; jd, Julian date UT.
//   Returned: the moment, or none within search_days.
static Moment next_of(const Site &site, const SkyEvent &event, double jd)
{
	if (event.body == Body::moon)
		return search_moon(site, event.direction, jd, jd + search_days);
	if (event.body == Body::phase) {
		Moment m = next_phase(event.quarter, jd);
		return m.found && m.jd < jd + search_days ? m : Moment{false, 0.0};
	}
	if (event.transit)
		return next_transit(site, jd);
	return search_altitude(site, event.direction, jd, jd + search_days, event.altitude);
}

// Parts: a clock's date and time of day, 0:00:00 to 23:59:59.
struct Parts {
	CivilDate date;
	int hour, minute, second;
};

// parts_of: the date and time of day of a reading of a clock, seconds
// from its 1970-01-01 00:00, either sign.
static Parts parts_of(int64_t local)
{
	DaySecond s = day_second(local);
	return Parts{civil_from_days(s.day), s.hour, s.minute, s.second};
}

// iso_offset_of: an offset of minutes west as ISO 8601 writes it,
// "+01:00", east positive.
static void iso_offset_of(int minutes_west, char out[16])
{
	int east = -minutes_west;
	std::snprintf(out, 16, "%c%02d:%02d", east < 0 ? '-' : '+',
	    std::abs(east) / minutes_per_hour, std::abs(east) % minutes_per_hour);
}

// iso_local: a moment on its clock as a local date and time with its
// offset, "2027-06-21T21:21:07+01:00", to the second (truncated).
static void iso_local(const Clock &c, char out[48])
{
	Parts p = parts_of(c.local);
	char offset[16];
	iso_offset_of(c.zone.minutes_west, offset);
	std::snprintf(out, 48, "%04lld-%02d-%02dT%02d:%02d:%02d%s", (long long)p.date.year,
	    p.date.month, p.date.day, p.hour, p.minute, p.second, offset);
}

// put_json_clock: the members of a moment on its clock in JSON: its
// date, its time to the second, and its zone's name (null for a zone in
// hours), label (null for none) and offset.
static void put_json_clock(FILE *out, const Where &where, const Clock &c)
{
	Parts p = parts_of(c.local);
	char offset[16];
	iso_offset_of(c.zone.minutes_west, offset);
	std::fprintf(out, "\"date\": \"%04lld-%02d-%02d\", \"time\": \"%02d:%02d:%02d\", "
	    "\"zone\": {\"name\": ", (long long)p.date.year, p.date.month, p.date.day, p.hour,
	    p.minute, p.second);
	if (where.named != nullptr)
		put_json_string(out, where.zone_name);
	else
		std::fputs("null", out);
	std::fputs(", \"label\": ", out);
	if (has_label(c.zone))
		put_json_string(out, c.zone.label);
	else
		std::fputs("null", out);
	std::fprintf(out, ", \"offset\": \"%s\"}", offset);
}

// put_text_clock: "6/21/2027 at 21:21 (BST)", the minute rounded to the
// nearest; the date left out where on_date is the same date.
static void put_text_clock(FILE *out, const Clock &c, const CivilDate *on_date)
{
	Parts p = parts_of(floor_div(c.local + seconds_per_minute / 2, seconds_per_minute) *
	    seconds_per_minute);
	if (on_date == nullptr || on_date->year != p.date.year || on_date->month != p.date.month ||
	    on_date->day != p.date.day)
		std::fprintf(out, "on %d/%d/%lld at ", p.date.month, p.date.day,
		    (long long)p.date.year);
	else
		std::fputs("at ", out);
	// "%d:%02d", written by hand (digits_text).
	char clock[48];
	size_t n = digits_text(p.hour, 0, clock);
	clock[n++] = ':';
	n += digits_text(p.minute, 2, clock + n);
	std::fwrite(clock, 1, n, out);
	if (has_label(c.zone)) {
		std::fputc(' ', out);
		std::fputs(c.zone.label, out);
	}
}

// put_offset_words: "30 min before ", "1 h 15 min after ", "" for none.
static void put_offset_words(FILE *out, int32_t offset)
{
	if (offset == 0)
		return;
	int32_t a = offset < 0 ? -offset : offset;
	int h = a / seconds_per_hour, m = a % seconds_per_hour / seconds_per_minute,
	    sec = a % seconds_per_minute;
	if (h != 0)
		std::fprintf(out, "%d h ", h);
	if (m != 0)
		std::fprintf(out, "%d min ", m);
	if (sec != 0)
		std::fprintf(out, "%d s ", sec);
	std::fputs(offset < 0 ? "before " : "after ", out);
}

// Answer: an event's moment as --next, --wait or --last answers it.
//   event     the event found (for golden-hour, the start that came).
//   at        its moment with the offset, seconds of the Unix epoch;
//             where a bound held it, the bound's.
//   clock     at on the zone's clock, to the second (truncated).
//   clamp     0, or the bound that held it: 1 --not-before, 2 --not-after.
//   was       where a bound held it, the event's own moment on its clock.
struct Answer {
	SkyEvent event;
	double at;
	Clock clock;
	int clamp;
	Clock was;
};

// The words of the bounds, in the order of Answer's clamp.
static const char *const clamp_keys[] = {"", "not_before", "not_after"};
static const char *const clamp_options[] = {"", "--not-before", "--not-after"};

// put_json_moment: "moment" and "unix", a moment on its clock as ISO 8601
// writes it with its offset, and as whole seconds of the Unix epoch.
static void put_json_moment(FILE *out, const Clock &c)
{
	char iso[48];
	iso_local(c, iso);
	std::fprintf(out, ", \"moment\": \"%s\", \"unix\": %lld", iso,
	    (long long)(c.local + (int64_t)c.zone.minutes_west * seconds_per_minute));
}

// put_csv_place: the fields of the moment and of the place after a CSV
// row's own: moment, unix, latitude, longitude (north and east
// positive), zone_name (empty for a zone in hours) and place (the place
// that --place took, empty without).
static void put_csv_place(FILE *out, const Request &s, const Where &where, const Clock &c)
{
	char field[400];
	iso_local(c, field);
	put_csv_field(out, field, false);
	std::snprintf(field, sizeof field, "%lld",
	    (long long)(c.local + (int64_t)c.zone.minutes_west * seconds_per_minute));
	put_csv_field(out, field, false);
	std::snprintf(field, sizeof field, "%.10g", s.where.lat);
	put_csv_field(out, field, false);
	std::snprintf(field, sizeof field, "%.10g", 0.0 - s.where.lon);
	put_csv_field(out, field, false);
	put_csv_field(out, where.named != nullptr ? where.zone_name : "", false);
	field[0] = '\0';
	if (s.where.place.taken)
		place_words(s.where.place, field, sizeof field);
	put_csv_field(out, field, false);
}

// The heads of put_csv_place's fields.
static const char csv_place_heads[] = "moment,unix,latitude,longitude,zone_name,place";

// put_event: --next's, --wait's and --last's answer in the run's format;
// ago, for --last, the seconds from the moment to the one counted from.
static void put_event(FILE *out, const Request &s, const Where &where, const Answer &a,
    int64_t ago)
{
	const Clock &c = a.clock;
	bool last = s.asked.sky.ask == sky_last;
	if (s.written.format == format_json) {
		std::fprintf(out, "{\"event\": \"%s\", \"offset\": %d, ", a.event.key, (int)s.asked.sky.offset);
		put_json_clock(out, where, c);
		put_json_moment(out, c);
		std::fputs(", \"place\": ", out);
		put_json_place(out, s.where.lat, 0.0 - s.where.lon, s.where.place.taken ? &s.where.place : nullptr);
		if (last)
			std::fprintf(out, ", \"ago\": %lld", (long long)ago);
		else if (a.clamp != 0)
			std::fprintf(out, ", \"clamped\": \"%s\"", clamp_keys[a.clamp]);
		else
			std::fputs(", \"clamped\": null", out);
		std::fputs("}\n", out);
		return;
	}
	if (s.written.format == format_csv) {
		Parts p = parts_of(c.local);
		char offset[16];
		iso_offset_of(c.zone.minutes_west, offset);
		std::fprintf(out, "event,offset,date,time,utc_offset,zone,%s,%s\r\n"
		    "%s,%d,%04lld-%02d-%02d,%02d:%02d:%02d,%s,%s", csv_place_heads,
		    last ? "ago" : "clamped", a.event.key, (int)s.asked.sky.offset, (long long)p.date.year,
		    p.date.month, p.date.day, p.hour, p.minute, p.second, offset,
		    has_label(c.zone) ? c.zone.label : "");
		put_csv_place(out, s, where, c);
		if (last)
			std::fprintf(out, ",%lld\r\n", (long long)ago);
		else
			std::fprintf(out, ",%s\r\n", clamp_keys[a.clamp]);
		return;
	}
	char label[64];
	std::snprintf(label, sizeof label, "%s", a.event.label);
	if (s.asked.sky.offset == 0)
		label[0] = (char)std::toupper((unsigned char)label[0]);
	else
		put_offset_words(out, s.asked.sky.offset);
	std::fprintf(out, "%s ", label);
	put_text_clock(out, c, nullptr);
	if (a.clamp != 0) {
		std::fprintf(out, ", held to %s=%s: the event is ", clamp_options[a.clamp],
		    a.clamp == 1 ? s.asked.sky.not_before_word : s.asked.sky.not_after_word);
		CivilDate on = parts_of(c.local).date;
		put_text_clock(out, a.was, &on);
	}
	if (last) {
		// How long ago, to the minute (rounded), as the clock shows it.
		int64_t minutes = (ago + seconds_per_minute / 2) / seconds_per_minute;
		std::fputs(", ", out);
		if (minutes >= minutes_per_hour)
			std::fprintf(out, "%lld h ", (long long)(minutes / minutes_per_hour));
		std::fprintf(out, "%lld min ago", (long long)(minutes % minutes_per_hour));
	}
	std::fputc('\n', out);
}

// say: the end of the run for a question it cannot answer: "dayarc:
// WORD: REASON" on the error stream, and -1, which tells sky_run's caller
// that stop holds the end.
static int say(Stop &stop, const char *word, const char *reason)
{
	stop_with_word(stop, nullptr, word, reason, nullptr);
	return -1;
}

// never_reason: why an event is not found within the span searched.
static void never_reason(const SkyEvent &e, bool before, char *out, size_t size)
{
	if (e.body != Body::sun) {
		std::snprintf(out, size, "the moon's upper limb does not %s within a year %s this "
		    "moment here: %s does not come", e.direction == Direction::rising ? "rise" : "set",
		    before ? "before" : "of", e.label);
		return;
	}
	std::snprintf(out, size, "the sun's centre does not %s through %g degrees within a year "
	    "%s this moment here: %s does not come", e.direction == Direction::rising ? "rise" :
	    "set", e.altitude, before ? "before" : "of", e.label);
}

// The sun's greatest declination, degrees: the obliquity of the ecliptic
// (23.44 degrees now, 23.49 in 1600).  At latitude L the sun's centre
// stands at most 90 - |L| + this above the horizon, at noon of a solstice.
static const double greatest_declination = 23.44;

// Events: the events a key names: one, or an interval's two starts
// (golden-hour), morning's and evening's.
struct Events {
	SkyEvent event[2];
	FoundEvent entry[2];
	int count;
};

static Events events_of(const char *key)
{
	Events e = {};
	const EitherStart *either = find_either(key);
	if (either == nullptr) {
		e.event[0] = event_of(key, e.entry[0]);
		e.count = 1;
		return e;
	}
	for (int i = 0; i < 2; i++)
		e.event[i] = event_of(either->starts[i], e.entry[i]);
	e.count = 2;
	return e;
}

// A minute, in days: a search for the event after one found starts this
// long after it; no event comes again within it.
static const double minute_days = 1.0 / minutes_per_day;

// last_of: the last moment of an event before a moment, within
// search_days.
//   Given:    site; event; jd, Julian date UT.
//   Returned: the moment, or none.
static Moment last_of(const Site &site, const SkyEvent &event, double jd)
{
	Moment last = {false, 0.0};
	if (event.body == Body::phase) {
		Moment m = last_phase(event.quarter, jd);
		return m.found && m.jd > jd - search_days ? m : last;
	}
	// Back a day at a time; within a day, the last of its crossings.
	for (int back = 1; back <= (int)search_days + 1; back++) {
		double from = jd - back, to = jd - (back - 1);
		Moment m = event.body == Body::moon ? search_moon(site, event.direction, from, to) :
		    event.transit ? next_transit(site, from) :
		    search_altitude(site, event.direction, from, to, event.altitude);
		while (m.found && m.jd < to) {
			last = m;
			m = event.body == Body::moon ?
			    search_moon(site, event.direction, m.jd + minute_days, to) :
			    event.transit ? next_transit(site, m.jd + minute_days) :
			    search_altitude(site, event.direction, m.jd + minute_days, to, event.altitude);
		}
		if (last.found)
			return last;
	}
	return last;
}

// moment_of_reading: the moment at which the zone's clock reads a time of
// a date: the first, where it reads it twice; where it skips it, the
// first moment after the gap.
static int64_t moment_of_reading(const Where &where, CivilDate date, int32_t second)
{
	int64_t reading = days_from_civil(date) * seconds_per_day + second;
	if (where.named == nullptr)
		return reading + (int64_t)where.west * seconds_per_minute;
	if (second >= seconds_per_day)
		return moment_of_reading(where, civil_from_days(days_from_civil(date) + 1),
		    second - seconds_per_day);
	LocalMoments m = local_moments(where.named->zone, date, second);
	return m.at[0];
}

// The first and last dates served, as clock readings' days.
static bool date_served(const CivilDate &d)
{
	return d.year >= first_year && d.year <= last_year;
}

// next_event: --next, --wait and --last.
//   Given:    s; where; now, the system clock's reading; start, the
//             moment counted from, seconds of the Unix epoch;
//             sleep_until, or null; out; word, the option as written;
//             stop, for the end of a question it cannot answer.
//   Returned: the status, as sky_run says; the line or record on out.
static int next_event(const Request &s, const Where &where, time_t now, int64_t start,
    SleepUntil sleep_until, FILE *out, const char *word, Stop &stop)
{
	Events events = events_of(s.asked.sky.key);
	char reason[240];
	const SkyEvent &first = events.event[0];
	double reach = 90 - std::fabs(where.site.lat) + greatest_declination;
	if (first.body == Body::sun && !first.transit && first.altitude > reach) {
		std::snprintf(reason, sizeof reason, "the sun's centre never climbs above %.2f "
		    "degrees at latitude %g: %s never comes", reach, where.site.lat, first.label);
		return say(stop, word, reason);
	}
	bool last = s.asked.sky.ask == sky_last;
	Answer a = {};
	double from = jd_of((double)(start - s.asked.sky.offset));
	// A bound may move an event into the past: then the next date's.
	for (int round = 0;; round++) {
		Moment m = {false, 0.0};
		int which = 0;
		for (int i = 0; i < events.count; i++) {
			Moment e = last ? last_of(where.site, events.event[i], from) :
			    next_of(where.site, events.event[i], from);
			if (e.found && (!m.found || (last ? e.jd > m.jd : e.jd < m.jd))) {
				m = e;
				which = i;
			}
		}
		if (!m.found || round > (int)search_days) {
			never_reason(events.event[0], last, reason, sizeof reason);
			return say(stop, word, reason);
		}
		a.event = events.event[which];
		a.at = unix_of(m.jd) + s.asked.sky.offset;
		// A moment on the wrong side of the one counted from by a rounding
		// of the Julian date is that moment.
		if (!last && a.at < (double)start)
			a.at = (double)start;
		if (last && a.at > (double)start)
			a.at = (double)start;
		const char *fault = clock_at(where, (int64_t)std::floor(a.at), a.clock);
		if (fault != nullptr)
			return say(stop, word, fault);
		if (s.asked.sky.not_before < 0 && s.asked.sky.not_after < 0)
			break;
		CivilDate on = parts_of(a.clock.local).date;
		a.was = a.clock;
		a.clamp = 0;
		if (s.asked.sky.not_before >= 0 && a.at < (double)moment_of_reading(where, on, s.asked.sky.not_before)) {
			a.at = (double)moment_of_reading(where, on, s.asked.sky.not_before);
			a.clamp = 1;
		}
		if (s.asked.sky.not_after >= 0 && a.at > (double)moment_of_reading(where, on, s.asked.sky.not_after)) {
			a.at = (double)moment_of_reading(where, on, s.asked.sky.not_after);
			a.clamp = 2;
		}
		if (a.clamp != 0 && (fault = clock_at(where, (int64_t)std::floor(a.at), a.clock)) !=
		    nullptr)
			return say(stop, word, fault);
		if (a.at >= (double)start)
			break;
		from = m.jd + minute_days;
	}
	CivilDate on = parts_of(a.clock.local).date;
	if (!date_served(on)) {
		std::snprintf(reason, sizeof reason, "%s %s %s, the %s date dayarc serves",
		    last ? "the last" : "the next", a.event.label, last ? "lies before 1/1/1584" :
		    "lies after 12/31/3000", last ? "first" : "last");
		return say(stop, word, reason);
	}
	if (s.asked.sky.ask == sky_wait) {
		if (a.at - (double)now > most_wait_days * seconds_per_day)
			return say(stop, word, "the moment lies more than a year ahead, further than a wait "
			    "is taken for");
		if (sleep_until == nullptr)
			return say(stop, word, "this run may not sleep");
		int64_t whole = (int64_t)std::floor(a.at);
		struct timespec when;
		when.tv_sec = (time_t)whole;
		when.tv_nsec = (long)((a.at - (double)whole) * 1e9);
		int error = sleep_until(when);
		if (error != 0)
			return say(stop, word, std::strerror(error));
	}
	put_event(out, s, where, a, last ? start - (int64_t)std::floor(a.at) : 0);
	return 0;
}


// NowMoon: the moon at a moment, as --now --moon tells it.
//   sky      its place (moon_sky); up, its upper limb above the horizon
//            of its rising and setting.
//   phase    its phase (moon_phase); words, the phase's name: a principal
//            phase's within 12 hours of its moment, else moon_phase_words'.
//   age      days since the last new moon.
struct NowMoon {
	MoonSky sky;
	bool up;
	MoonPhase phase;
	const char *words;
	double age;
};

static NowMoon now_moon(const Site &site, double jd)
{
	static const char *const quarter_words[] = {"new moon", "first quarter", "full moon",
	    "last quarter"};
	NowMoon m = {};
	m.sky = moon_sky(site, jd);
	m.up = m.sky.horizontal.alt > moon_horizon(m.sky.semidiameter);
	m.phase = moon_phase(jd);
	m.words = moon_phase_words(m.phase.elongation);
	for (int q = 0; q < 4; q++) {
		Moment near = next_phase((Quarter)q, jd - 0.5);
		if (near.found && near.jd < jd + 0.5)
			m.words = quarter_words[q];
	}
	Moment new_moon = last_phase(Quarter::new_moon, jd);
	m.age = new_moon.found ? jd - new_moon.jd : 0.0;
	return m;
}

// put_angle_words: degrees and minutes of arc, "301 30'", to the nearest
// minute, the sign before the degrees; with turn, an azimuth, 360 00' is
// written 0 00'.
static void put_angle_words(FILE *out, double degrees, bool turn)
{
	const long per_degree = (long)minutes_per_degree;
	// Half a minute up, as lround rounds a value of either sign's size:
	// the part below the whole is exact, so that the test is.  Written
	// out, so that no routine of the maths library is bound for it at
	// every start.
	double size = std::fabs(degrees) * minutes_per_degree;
	long minutes = (long)size;
	if (size - (double)minutes >= 0.5)
		minutes++;
	if (turn && minutes == (long)degrees_per_turn * per_degree)
		minutes = 0;
	// "%s%ld %02ld'", written by hand (digits_text).
	char text[48];
	size_t n = 0;
	if (degrees < 0 && minutes != 0)
		text[n++] = '-';
	n += digits_text(minutes / per_degree, 0, text + n);
	text[n++] = ' ';
	n += digits_text(minutes % per_degree, 2, text + n);
	text[n++] = '\'';
	std::fwrite(text, 1, n, out);
}

// answer_now: --now.
//   Given:    s; where; start, the moment, seconds of the Unix epoch;
//             out; word, "--now"; stop.
//   Returned: 0 with the line or record on out; -1, with stop's end,
//             where the named zone's offset at the moment is none.
static int answer_now(const Request &s, const Where &where, int64_t start, FILE *out,
    const char *word, Stop &stop)
{
	double jd = jd_of((double)start);
	Horizontal here = sun_place(where.site, jd);
	double before = sun_place(where.site, jd - slope_seconds / seconds_per_day).alt;
	double after = sun_place(where.site, jd + slope_seconds / seconds_per_day).alt;
	bool rising = after > before;
	const SkyPart *part = &sky_parts[0];
	for (size_t i = 0; i < sky_part_count; i++)
		if (!sky_parts[i].beside && in_part(sky_parts[i], here.alt)) {
			part = &sky_parts[i];
			break;
		}
	// Golden and blue hour are among the parts beside the five.
	bool golden = false, blue = false;
	for (size_t i = 0; i < sky_part_count; i++) {
		if (!sky_parts[i].beside)
			continue;
		if (std::strcmp(sky_parts[i].name, "golden-hour") == 0)
			golden = in_part(sky_parts[i], here.alt);
		else if (std::strcmp(sky_parts[i].name, "blue-hour") == 0)
			blue = in_part(sky_parts[i], here.alt);
	}
	NowMoon moon = {};
	if (s.asked.moon)
		moon = now_moon(where.site, jd);
	Clock now_clock;
	const char *fault = clock_at(where, start, now_clock);
	if (fault != nullptr)
		return say(stop, word, fault);
	// The line tells one event, the next sunrise below the horizon, else
	// the next sunset; the records tell them all.  Each is a search of up
	// to a year: only those written are searched.
	bool below = !in_part(sky_parts[0], here.alt);
	bool line = s.written.format != format_json && s.written.format != format_csv;
	Clock next[now_events];
	bool found[now_events] = {}, beyond[now_events] = {};
	FoundEvent entry[now_events];
	SkyEvent events[now_events];
	for (int k = 0; k < now_events; k++) {
		if (line && k != (below ? 0 : 1))
			continue;
		events[k] = event_of(now_keys[k], entry[k]);
		Moment m = next_of(where.site, events[k], jd);
		found[k] = m.found && clock_at(where, (int64_t)std::floor(unix_of(m.jd)), next[k]) ==
		    nullptr;
		// An event after the last date served is not written.
		beyond[k] = found[k] && !date_served(parts_of(next[k].local).date);
		found[k] = found[k] && !beyond[k];
	}
	if (s.written.format == format_json) {
		std::fputs("{", out);
		put_json_clock(out, where, now_clock);
		put_json_moment(out, now_clock);
		std::fputs(", \"place\": ", out);
		put_json_place(out, s.where.lat, 0.0 - s.where.lon, s.where.place.taken ? &s.where.place : nullptr);
		std::fprintf(out, ", \"azimuth\": %.2f, \"altitude\": %.2f, \"part\": \"%s\", "
		    "\"golden_hour\": %s, \"blue_hour\": %s, \"direction\": \"%s\", ",
		    here.az, here.alt, part->name, golden ? "true" : "false", blue ? "true" : "false",
		    rising ? "rising" : "setting");
		if (s.asked.moon)
			std::fprintf(out, "\"moon\": {\"azimuth\": %.2f, \"altitude\": %.2f, \"up\": %s, "
			    "\"phase\": \"%s\", \"fraction\": %.3f, \"age\": %.2f}, ", moon.sky.horizontal.az,
			    moon.sky.horizontal.alt, moon.up ? "true" : "false", moon.words,
			    moon.phase.fraction, moon.age);
		std::fputs("\"next\": {", out);
		for (int k = 0; k < now_events; k++) {
			std::fprintf(out, "%s\"%s\": ", k == 0 ? "" : ", ", events[k].key);
			char iso[48];
			if (found[k]) {
				iso_local(next[k], iso);
				std::fprintf(out, "\"%s\"", iso);
			} else {
				std::fputs("null", out);
			}
		}
		std::fputs("}}\n", out);
		return 0;
	}
	if (s.written.format == format_csv) {
		Parts p = parts_of(now_clock.local);
		char offset[16];
		iso_offset_of(now_clock.zone.minutes_west, offset);
		std::fputs("date,time,utc_offset,zone,azimuth,altitude,part,golden_hour,blue_hour,"
		    "direction", out);
		if (s.asked.moon)
			std::fputs(",moon_azimuth,moon_altitude,moon_up,moon_phase,moon_fraction,moon_age",
			    out);
		for (int k = 0; k < now_events; k++)
			std::fprintf(out, ",%s", events[k].key);
		std::fprintf(out, ",%s\r\n%04lld-%02d-%02d,%02d:%02d:%02d,%s,%s,%.2f,%.2f,%s,%s,%s,%s",
		    csv_place_heads, (long long)p.date.year, p.date.month, p.date.day, p.hour, p.minute, p.second,
		    offset, has_label(now_clock.zone) ? now_clock.zone.label : "", here.az, here.alt,
		    part->name, golden ? "true" : "false", blue ? "true" : "false",
		    rising ? "rising" : "setting");
		if (s.asked.moon)
			std::fprintf(out, ",%.2f,%.2f,%s,%s,%.3f,%.2f", moon.sky.horizontal.az,
			    moon.sky.horizontal.alt, moon.up ? "true" : "false", moon.words,
			    moon.phase.fraction, moon.age);
		for (int k = 0; k < now_events; k++) {
			char iso[48] = "";
			if (found[k])
				iso_local(next[k], iso);
			std::fprintf(out, ",%s", iso);
		}
		put_csv_place(out, s, where, now_clock);
		std::fputs("\r\n", out);
		return 0;
	}
	// The line: the part, the sun's place and way, and the next sunrise
	// below the horizon, else the next sunset.
	std::fputs(part->words, out);
	if (golden)
		std::fputs(", golden hour", out);
	if (blue)
		std::fputs(", blue hour", out);
	std::fputs(rising ? "; the sun rising at azimuth " : "; the sun setting at azimuth ", out);
	put_angle_words(out, here.az, true);
	std::fputs(", altitude ", out);
	put_angle_words(out, here.alt, false);
	int k = below ? 0 : 1;
	std::fputs(below ? "; the sun rises " : "; the sun sets ", out);
	if (found[k]) {
		CivilDate today = parts_of(now_clock.local).date;
		put_text_clock(out, next[k], &today);
	} else {
		std::fputs(beyond[k] ? "not by 12/31/3000, the last date served" : "not within a year",
		    out);
	}
	if (s.asked.moon) {
		std::fprintf(out, "; the moon %s at azimuth ", moon.up ? "up" : "down");
		put_angle_words(out, moon.sky.horizontal.az, true);
		std::fputs(", altitude ", out);
		put_angle_words(out, moon.sky.horizontal.alt, false);
		std::fprintf(out, ", %s, %d%% illuminated, %.1f days old", moon.words,
		    (int)std::floor(moon.phase.fraction * 100 + 0.5), moon.age);
	}
	std::fputc('\n', out);
	return 0;
}

// answer_is: --is.
//   Given:    s; where; start, the moment, seconds of the Unix epoch.
//   Returned: 0 where the sun's centre is in the part (or at or above,
//             or below, the altitude), else sky_status_no.
static int answer_is(const Request &s, const Where &where, int64_t start)
{
	if (s.asked.sky.moon_up) {
		MoonSky moon = moon_sky(where.site, jd_of((double)start));
		return moon.horizontal.alt > moon_horizon(moon.semidiameter) ? 0 : sky_status_no;
	}
	double h = sun_place(where.site, jd_of((double)start)).alt;
	bool yes;
	if (s.asked.sky.part >= 0)
		yes = in_part(sky_parts[s.asked.sky.part], h);
	else
		yes = s.asked.sky.above ? h >= s.asked.sky.altitude : h < s.asked.sky.altitude;
	return yes ? 0 : sky_status_no;
}

int sky_run(const Request &s, time_t now, SleepUntil sleep_until, FILE *out, Stop &stop)
{
	// The report's dates: its own range, and the sidereal time of January
	// 0 of the year, so that no date of 1583 is served.
	Date date = {s.when.month, s.when.day, s.when.year};
	DateRange range = date_range(date);
	Date january_0 = {1, 0, s.when.year};
	if (range != date_in_range) {
		refuse_date(date, range, stop);
		return -1;
	}
	if (date_range(january_0) != date_in_range) {
		refuse_date(january_0, date_too_early, stop);
		return -1;
	}
	SystemZone system;
	Where where = {{s.where.lat, s.where.lon}, nullptr, nullptr, s.where.tz * minutes_per_hour + s.where.tz_minute,
	    s.where.zone_label};
	if (s.where.zone_given == zone_by_name) {
		enter_zone(s.where.zone_name, system);
		where.named = &system;
		where.zone_name = s.where.zone_name;
	}
	char word[128];
	if (s.asked.sky.value != nullptr)
		std::snprintf(word, sizeof word, "--%s=%.100s", s.asked.sky.ask == sky_next ? "next" :
		    s.asked.sky.ask == sky_wait ? "wait" : s.asked.sky.ask == sky_last ? "last" : "is", s.asked.sky.value);
	else
		std::memcpy(word, "--now", sizeof "--now");
	int64_t start = start_moment(s, where, now);
	int status;
	if (s.asked.sky.ask == sky_now)
		status = answer_now(s, where, start, out, word, stop);
	else if (s.asked.sky.ask == sky_is)
		status = answer_is(s, where, start);
	else
		status = next_event(s, where, now, start, sleep_until, out, word, stop);
	if (where.named != nullptr)
		leave_zone(system);
	return status;
}
