// SPDX-License-Identifier: MIT
// The moon's lines of the text report.
#include "front/moon_report.h"

#include <cmath>

#include "astro/constants.h"
#include "astro/moon.h"
#include "front/own_clock.h"
#include "front/report.h"

// The most events of a kind on one date: the moon rises about 50 minutes
// later each day, so two at most; beyond 60 degrees a graze adds a pair.
static const int most_events = 8;
// The span searched beyond the date's own minutes on the noon offset,
// days: a change of the clock moves the date's ends by hours.
static const double margin_days = 3.0 / hours_per_day;

const char *moon_phase_words(double elongation)
{
	if (elongation < 90)
		return "waxing crescent";
	if (elongation < 180)
		return "waxing gibbous";
	if (elongation < 270)
		return "waning gibbous";
	return "waning crescent";
}

// Event: a moon's event of the date on its own clock.
struct Event {
	double jd;
	OwnTime own;
};

// on_date: whether a moment's minute, to the nearest, falls on the date's
// own clock; own its clock time there.
static bool on_date(const SystemZone *named, const SunDay &day, double jd, OwnTime &own)
{
	int west = day.observer.zone_minutes;
	double minutes = (jd - day.jd) * minutes_per_day - west;
	if (!(std::fabs(minutes) < 3 * minutes_per_day))
		return false;
	int at = (int)std::floor(minutes + 0.5);
	int on = at >= 0 ? at / minutes_per_day : -((minutes_per_day - 1 - at) / minutes_per_day);
	own = own_time(named, day.jd, west, at, on);
	return own.belongs && own.day == 0;
}

// events_of: the date's risings or settings, in order of their moments.
static int events_of(const SystemZone *named, const SunDay &day, Direction direction,
    Event out[most_events])
{
	Site site = {day.observer.lat, day.observer.lon};
	double start = day.jd + (double)day.observer.zone_minutes / minutes_per_day - margin_days;
	double limit = start + 1 + 2 * margin_days;
	int n = 0;
	for (Moment m = search_moon(site, direction, start, limit); m.found && n < most_events;
	    m = search_moon(site, direction, m.jd + 1.0 / minutes_per_day, limit)) {
		OwnTime own;
		if (on_date(named, day, m.jd, own))
			out[n++] = Event{m.jd, own};
	}
	return n;
}

static void print_events(FILE *out, const SystemZone *named, const SunDay &day,
    Direction direction)
{
	Event events[most_events];
	int n = events_of(named, day, direction, events);
	const char *label = direction == Direction::rising ? "Moonrise:" : "Moonset:";
	if (n == 0)
		std::fprintf(out, "%-18s none: the moon does not %s on this date\n", label,
		    direction == Direction::rising ? "rise" : "set");
	Site site = {day.observer.lat, day.observer.lon};
	for (int i = 0; i < n; i++) {
		const OwnTime &own = events[i].own;
		std::fprintf(out, "%-18s %2d:%02d%s", label, own.hour, own.minute, own.label);
		print_angle(out, "   Azimuth: %3d %02d'\n", moon_sky(site, events[i].jd).horizontal.az);
	}
}

// The principal phases' names, in the order of Quarter.
static const char *const quarter_words[] = {"new moon", "first quarter", "full moon",
    "last quarter"};

void print_moon(FILE *out, const SystemZone *named, const SunDay &day)
{
	// Moonrise and moonset, each in order; then the phase.
	print_events(out, named, day, Direction::rising);
	print_events(out, named, day, Direction::setting);
	double noon = day.jd + (12.0 * minutes_per_hour + day.observer.zone_minutes) / minutes_per_day;
	MoonPhase ph = moon_phase(noon);
	std::fprintf(out, "%-18s ", "Moon phase:");
	// The elongation grows by 10 to 16 degrees in the span searched, so
	// that at most one principal phase lies in it: the quarter it passes.
	double start = day.jd + (double)day.observer.zone_minutes / minutes_per_day - margin_days;
	double end = start + 1 + 2 * margin_days;
	double e0 = moon_phase(start).elongation, e1 = moon_phase(end).elongation;
	if (e1 < e0)
		e1 += 360;
	bool told = false;
	int passed = (int)std::floor(e1 / 90) - (int)std::floor(e0 / 90);
	if (passed > 0) {
		int q = ((int)std::floor(e0 / 90) + 1) % 4;
		Moment m = next_phase((Quarter)q, start);
		OwnTime own;
		if (m.found && on_date(named, day, m.jd, own)) {
			std::fprintf(out, "%s at %d:%02d%s", quarter_words[q], own.hour, own.minute,
			    own.label);
			told = true;
		}
	}
	if (!told)
		std::fputs(moon_phase_words(ph.elongation), out);
	Moment new_moon = last_phase(Quarter::new_moon, noon);
	std::fprintf(out, ", %d%% illuminated at noon, %.1f days old\n",
	    (int)std::floor(ph.fraction * 100 + 0.5), new_moon.found ? noon - new_moon.jd : 0.0);
}
