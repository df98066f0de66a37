// SPDX-License-Identifier: MIT
// The moon's lines of the text report.
#include "front/moon_report.h"

#include <cmath>

#include "astro/constants.h"
#include "astro/moon.h"
#include "front/own_clock.h"
#include "front/report.h"

// The span searched beyond the date's own minutes on the noon offset,
// days: a change of the clock moves the date's ends by hours.
static const double margin_days = 3.0 / hours_per_day;

// The principal phases' names, in the order of Quarter.
static const char *const quarter_words[] = {"new moon", "first quarter", "full moon",
    "last quarter"};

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

// on_date: whether a moment's minute, to the nearest, falls on the date's
// own clock; own its clock time there.
static bool on_date(const SystemZone *named, const SunDay &day, double jd, OwnTime &own)
{
	int west = day.observer.zone_minutes;
	double minutes = (jd - day.jd) * minutes_per_day - west;
	if (!(std::fabs(minutes) < 3 * minutes_per_day))
		return false;
	int at = (int)std::floor(minutes + 0.5);
	int on = (int)day_minute(at).day;
	own = own_time(named, day.jd, west, at, on);
	return own.belongs && own.day == 0;
}

// events_of: the date's risings or settings, in order of their moments.
static int events_of(const SystemZone *named, const SunDay &day, Direction direction,
    MoonEvent out[most_moon_events])
{
	Site site = {day.observer.lat, day.observer.lon};
	double start = day.jd + (double)day.observer.zone_minutes / minutes_per_day - margin_days;
	double limit = start + 1 + 2 * margin_days;
	int n = 0;
	for (Moment m = search_moon(site, direction, start, limit); m.found && n < most_moon_events;
	    m = search_moon(site, direction, m.jd + 1.0 / minutes_per_day, limit)) {
		OwnTime own;
		if (on_date(named, day, m.jd, own))
			out[n++] = MoonEvent{m.jd, own, moon_sky(site, m.jd).horizontal.az};
	}
	return n;
}

void moon_date(const SystemZone *named, const SunDay &day, MoonDate &out)
{
	out.rises = events_of(named, day, Direction::rising, out.rise);
	out.sets = events_of(named, day, Direction::setting, out.set);
	double noon = day.jd + (12.0 * minutes_per_hour + day.observer.zone_minutes) / minutes_per_day;
	MoonPhase ph = moon_phase(noon);
	out.quarter = -1;
	// The elongation grows by 10 to 16 degrees in the span searched, so
	// that at most one principal phase lies in it: the quarter it passes.
	double start = day.jd + (double)day.observer.zone_minutes / minutes_per_day - margin_days;
	double end = start + 1 + 2 * margin_days;
	double e0 = moon_phase(start).elongation, e1 = moon_phase(end).elongation;
	if (e1 < e0)
		e1 += 360;
	int passed = (int)std::floor(e1 / 90) - (int)std::floor(e0 / 90);
	if (passed > 0) {
		int q = ((int)std::floor(e0 / 90) + 1) % 4;
		Moment m = next_phase((Quarter)q, start);
		if (m.found && on_date(named, day, m.jd, out.quarter_own)) {
			out.quarter = q;
			out.quarter_jd = m.jd;
		}
	}
	out.words = out.quarter >= 0 ? quarter_words[out.quarter] : moon_phase_words(ph.elongation);
	Moment new_moon = last_phase(Quarter::new_moon, noon);
	out.percent = (int)std::floor(ph.fraction * 100 + 0.5);
	out.age = new_moon.found ? noon - new_moon.jd : 0.0;
}

static void print_events(FILE *out, Direction direction, const MoonEvent *events, int n)
{
	const char *label = direction == Direction::rising ? "Moonrise:" : "Moonset:";
	if (n == 0)
		std::fprintf(out, "%-18s none: the moon does not %s on this date\n", label,
		    direction == Direction::rising ? "rise" : "set");
	for (int i = 0; i < n; i++) {
		const OwnTime &own = events[i].own;
		std::fprintf(out, "%-18s %2d:%02d%s", label, own.hour, own.minute, own.label);
		print_angle(out, "   Azimuth: %3d %02d'\n", events[i].azimuth);
	}
}

void print_moon(FILE *out, const SystemZone *named, const SunDay &day)
{
	// Moonrise and moonset, each in order; then the phase.
	MoonDate m;
	moon_date(named, day, m);
	print_events(out, Direction::rising, m.rise, m.rises);
	print_events(out, Direction::setting, m.set, m.sets);
	std::fprintf(out, "%-18s ", "Moon phase:");
	if (m.quarter >= 0)
		std::fprintf(out, "%s at %d:%02d%s", m.words, m.quarter_own.hour,
		    m.quarter_own.minute, m.quarter_own.label);
	else
		std::fputs(m.words, out);
	std::fprintf(out, ", %d%% illuminated at noon, %.1f days old\n", m.percent, m.age);
}
