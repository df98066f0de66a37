// SPDX-License-Identifier: MIT
// A date's sunrise and sunset.  The method serves wherever it is within
// the printed minutes' and the azimuths' tolerances of the careful
// answer; each event on its own.
#include "method/day.h"

#include <cmath>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/degrees.h"
#include "method/minutes.h"
#include "method/riseset.h"

// The method serves while it is within these of the careful answer:
// minutes of its printed clock time, and degrees of azimuth.
static const double clock_tolerance = 5.0;
static const double azimuth_tolerance = 1.0;
// Beyond this latitude an event may move by hours a day, and every date
// is searched whole and ledgered.
static const double beyond_starts = 60.0;

// sunset_next_day: where the date's sunrise is not followed by a setting
// before the hour after the date, the next date's first setting, which
// ends the same daylight; none where the sun stays up through that date.
static Crossing sunset_next_day(const SunDay &day, bool azimuths)
{
	SunTrack next = sun_track(day.jd + 1.0, day.observer, &day.track);
	Crossing set = crossing_among(all_crossings(next, azimuths), false, 0, hours_per_day,
	    false);
	set.day_offset = set.found ? 1 : 0;
	return set;
}

// sunrise_day_before: where the date sets but does not rise, the rising
// on the date before that begins the daylight its setting ends, unless
// that rising is the date before's sunrise, whose sunset the setting then
// is (the date then has neither, and its setting goes to day_before_set).
static void sunrise_day_before(SunDay &day, const SunDay *previous, bool azimuths)
{
	bool follows = previous != nullptr && previous->jd + 1.0 == day.jd &&
	    previous->observer.zone_minutes == day.observer.zone_minutes &&
	    previous->observer.lat == day.observer.lat &&
	    previous->observer.lon == day.observer.lon;
	SunTrack before = follows ? previous->track : sun_track(day.jd - 1.0, day.observer,
	    nullptr);
	CrossingList list = all_crossings(before, azimuths);
	Crossing first = crossing_among(list, true, 0, hours_per_day, false);
	Crossings &c = day.careful;
	if (first.found && !crossing_among(list, false, first.clock, hours_per_day,
	    false).found) {
		c.day_before_set = c.set;
		c.rise = Crossing{};
		c.set = Crossing{};
		return;
	}
	if (c.rise.found)	/* in the hour before the date */
		return;
	Crossing last = crossing_among(list, true, 0, hours_per_day, true);
	if (last.found)
		c.rise = Crossing{true, last.clock, last.az, -1};
}

// own_daylight: the date's sunset is the setting that ends the daylight
// its sunrise begins, up to the end of the next date; without a rising,
// its sunrise the rising that begins the daylight its setting ends, from
// the start of the date before; no event is two dates'.
static void own_daylight(SunDay &day, const SunDay *previous, bool azimuths)
{
	Crossings &c = day.careful;
	bool risen = c.rise.found && c.rise.day_offset == 0;
	if (risen && (!c.set.found || (c.set.day_offset == 0 && c.set.clock < c.rise.clock)))
		c.set = sunset_next_day(day, azimuths);
	else if (!risen && c.set.found)
		sunrise_day_before(day, previous, azimuths);
}

void ledger_day(SunDay &day, const SunDay *previous, bool azimuths)
{
	bool follows = previous != nullptr && previous->jd + 1.0 == day.jd &&
	    previous->observer.zone_minutes == day.observer.zone_minutes &&
	    previous->observer.lat == day.observer.lat &&
	    previous->observer.lon == day.observer.lon;
	day.around[0] = follows ? previous->track : sun_track(day.jd - 1.0, day.observer,
	    nullptr);
	day.around[1] = day.track;
	day.around[2] = sun_track(day.jd + 1.0, day.observer, &day.track);
	bound_tracks(day.around, day.midnights);
	day.ledgered = true;
	DateEvents ev = date_events(day.around, -horizon_shift, true, -horizon_shift, false,
	    azimuths, day.lists);
	Crossings &c = day.careful;
	c.rise = ev.start;
	c.set = ev.end;
	c.day_before_set = ev.day_before;
	c.up_at_midnight = ev.up_at_midnight;
	day.other_count = ev.other_count;
	for (int i = 0; i < ev.other_count; i++)
		day.others[i] = ev.others[i];
}

SunDay sun_day(Date date, const Observer &observer, const Trace *trace,
    const SunDay *previous, bool azimuths, const int midnight_west[4], LedgerLists *lists)
{
	SunDay day;
	day.date = date;
	day.observer = observer;
	day.lists = lists;
	for (int i = 0; i < 4; i++) {
		day.midnights[i] = midnight_west != nullptr ? midnight_west[i] :
		    observer.zone_minutes;
		day.shifted = day.shifted || day.midnights[i] != observer.zone_minutes;
	}
	day.jd = julian_date(date, trace);
	day.sun = sun_places(day.jd, trace);
	day.method = method_events(day.jd, day.sun, observer, trace);
	day.track = sun_track(day.jd, observer, previous != nullptr ? &previous->track : nullptr);
	day.careful = sun_crossings(day.track, day.method, azimuths);
	own_daylight(day, previous, azimuths);
	if (day.careful.scanned || day.shifted || std::fabs(observer.lat) > beyond_starts)
		ledger_day(day, previous, azimuths);
	return day;
}

// round_distance: the distance of two readings on a circle of the period.
static double round_distance(double a, double b, double period)
{
	double d = std::fmod(std::fabs(a - b), period);
	return d < period - d ? d : period - d;
}

// printed: a value as it prints, whole units and minutes.
static double printed(double value)
{
	int whole, minutes;
	split_minutes(value, whole, minutes);
	return whole + minutes / 60.0;
}

void event_clock(const Crossing &c, int &hour, int &minute)
{
	split_minutes(c.clock, hour, minute);
	if (hour == 24 && c.day_offset != 0) {
		hour = 23;
		minute = 59;
	}
}

PrintedEvent chosen_event(const SunDay &day, SunEvent which, bool with_azimuth,
    const Trace *trace)
{
	const char *name = which == sunrise ? "sunrise" : "sunset";
	double lst = which == sunrise ? day.method.lst_rise : day.method.lst_set;
	double az = which == sunrise ? day.method.az_rise : day.method.az_set;
	const Crossing &careful = which == sunrise ? day.careful.rise : day.careful.set;
	// The searched events stand without the method's answer.
	bool answered = day.method.answered && !day.searched;

	PrintedEvent e = {0, 0, az};
	bool careful_time = true, careful_azimuth = true;
	if (answered) {
		ClockReading reading = lst_to_clock(lst, day.date, day.observer, trace);
		e.hour = reading.hour;
		e.minute = reading.minute;
		double minutes = e.hour * 60.0 + e.minute;
		careful_time = round_distance(minutes, careful.clock * 60.0,
		    minutes_per_day) > clock_tolerance;
		// The printed minute stands for the careful moment nearest it,
		// whose day is the event's: it is a minute of that day, 0:00 to
		// 24:00, or the careful minute serves.
		double at = minutes;
		for (int k = -1; k <= 1; k += 2)
			if (std::fabs(minutes + k * minutes_per_day - careful.clock * 60.0) <
			    std::fabs(at - careful.clock * 60.0))
				at = minutes + k * minutes_per_day;
		if (at < 0 || at > minutes_per_day ||
		    (at == minutes_per_day && careful.day_offset != 0))
			careful_time = true;
		else if (!careful_time) {
			// The minute of the careful event's day: 24:00 read as the
			// 0:00 that follows it, and 0:00 as the 24:00 before it.
			e.hour = (int16_t)(at / 60);
			e.minute = (int16_t)(at - e.hour * 60);
			if (at == minutes_per_day)
				e.hour = 24, e.minute = 0;
		}
		careful_azimuth = round_distance(az, careful.az, degrees_per_turn) >
		    azimuth_tolerance;
	} else {
		// The line that lst_to_clock's reading of the year would give.
		julian_date(Date{1, 0, day.date.year}, trace);
	}
	careful_azimuth = careful_azimuth && with_azimuth;
	if (careful_time && answered)
		trace_line(trace, "%s corrected from %f to %f \n", name,
		    e.hour + e.minute / 60.0, printed(careful.clock));
	else if (careful_time)
		trace_line(trace, "%s taken as %f \n", name, printed(careful.clock));
	if (careful_azimuth && answered)
		trace_line(trace, "%s azimuth corrected from %f to %f \n", name, printed(az),
		    printed(careful.az));
	else if (careful_azimuth)
		trace_line(trace, "%s azimuth taken as %f \n", name, printed(careful.az));

	if (careful_time) {
		int h, m;
		event_clock(careful, h, m);
		e.hour = (int16_t)h;
		e.minute = (int16_t)m;
	}
	if (careful_azimuth)
		e.az = careful.az;
	return e;
}
