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

// The most crossings of the span searched: two risings and two settings
// a date, a graze's pair more of each beyond 60 degrees, and the margins'.
static const int most_moon_crossings = 4 * most_moon_events;

void moon_date(const SystemZone *named, const SunDay &day, MoonTrack &track, MoonDate &out)
{
	Site site = {day.observer.lat, day.observer.lon};
	double start = day.jd + (double)day.observer.zone_minutes / minutes_per_day - margin_days;
	double end = start + 1 + 2 * margin_days;
	// Every rising and setting of the span, each kind in the order of its
	// moments, those whose minute falls on the date.
	MoonCrossing c[most_moon_crossings];
	int n = moon_crossings(track, site, start, end, c, most_moon_crossings);
	out.rises = out.sets = 0;
	for (int i = 0; i < n; i++) {
		bool rising = c[i].direction == Direction::rising;
		int &count = rising ? out.rises : out.sets;
		OwnTime own;
		if (count < most_moon_events && on_date(named, day, c[i].jd, own))
			(rising ? out.rise : out.set)[count++] =
			    MoonEvent{c[i].jd, own, moon_sky_on(track, site, c[i].jd).horizontal.az};
	}
	out.noon = day.jd + (12.0 * minutes_per_hour + day.observer.zone_minutes) / minutes_per_day;
	MoonPhase ph = moon_phase_on(track, out.noon);
	out.quarter = -1;
	// The elongation grows by 10 to 16 degrees in the span searched, so
	// that at most one principal phase lies in it: the quarter it passes.
	double e0 = moon_phase_on(track, start).elongation;
	double e1 = moon_phase_on(track, end).elongation;
	if (e1 < e0)
		e1 += 360;
	int passed = (int)std::floor(e1 / 90) - (int)std::floor(e0 / 90);
	if (passed > 0) {
		int q = ((int)std::floor(e0 / 90) + 1) % 4;
		Moment m = phase_within(track, (Quarter)q, start, end);
		if (m.found && on_date(named, day, m.jd, out.quarter_own)) {
			out.quarter = q;
			out.quarter_jd = m.jd;
		}
	}
	out.words = out.quarter >= 0 ? quarter_words[out.quarter] : moon_phase_words(ph.elongation);
	out.percent = (int)std::floor(ph.fraction * 100 + 0.5);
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
	MoonTrack track = {};
	moon_date(named, day, track, m);
	// The age, days since the last new moon, at the date's noon.
	Moment new_moon = last_phase(Quarter::new_moon, m.noon);
	double age = new_moon.found ? m.noon - new_moon.jd : 0.0;
	print_events(out, Direction::rising, m.rise, m.rises);
	print_events(out, Direction::setting, m.set, m.sets);
	std::fprintf(out, "%-18s ", "Moon phase:");
	if (m.quarter >= 0)
		std::fprintf(out, "%s at %d:%02d%s", m.words, m.quarter_own.hour,
		    m.quarter_own.minute, m.quarter_own.label);
	else
		std::fputs(m.words, out);
	std::fprintf(out, ", %d%% illuminated at noon, %.1f days old\n", m.percent, age);
}
