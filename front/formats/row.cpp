// SPDX-License-Identifier: MIT
// What the formats share: dates and offsets as ISO 8601 writes them, and
// the notes of a row in words.
#include "front/formats/row.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "astro/calendar.h"
#include "time/clock.h"

CivilTime civil_time(double jd, long minutes)
{
	CivilTime t;
	DayMinute clock = day_minute(minutes);
	t.hour = clock.hour;
	t.minute = clock.minute;
	calendar_date(jd + (double)clock.day, t.month, t.day, t.year);
	return t;
}

// write_four_digit_date: a date of a four-digit year as "YYYY-MM-DD",
// ten bytes without a NUL, by hand, as a year of rows spends much of its
// writing in the formatted output.
static char *write_four_digit_date(const CivilTime &t, char *p)
{
	int fields[3] = {(int)t.year, (int)t.month, (int)t.day};
	int digits[3] = {4, 2, 2};
	for (int i = 0; i < 3; i++) {
		if (i > 0)
			*p++ = '-';
		for (int d = digits[i] - 1, v = fields[i]; d >= 0; d--, v /= 10)
			p[d] = (char)('0' + v % 10);
		p += digits[i];
	}
	return p;
}

void iso_date(double jd, int days_after, char out[16])
{
	CivilTime t = civil_time(jd, (long)days_after * minutes_per_day);
	if (t.year < 1000 || t.year > 9999) {
		std::snprintf(out, 16, "%04d-%02d-%02d", (int)t.year, (int)t.month, (int)t.day);
		return;
	}
	*write_four_digit_date(t, out) = '\0';
}

void iso_offset(int minutes_west, char out[16])
{
	int east = -minutes_west;
	int hours = std::abs(east) / 60, minutes = std::abs(east) % 60;
	// The sign comes from the whole offset, before the split into hours: 30 minutes west has 0
	// hours and still gives "-00:30".
	char sign = east < 0 ? '-' : '+';
	if (hours > 99) {
		std::snprintf(out, 16, "%c%02d:%02d", sign, hours, minutes);
		return;
	}
	// Written by hand, as a year of rows spends much of its writing in the
	// formatted output.
	out[0] = sign;
	out[1] = (char)('0' + hours / 10);
	out[2] = (char)('0' + hours % 10);
	out[3] = ':';
	out[4] = (char)('0' + minutes / 10);
	out[5] = (char)('0' + minutes % 10);
	out[6] = '\0';
}

void iso_date_time(const DayRow &row, const RowEvent &e, char out[40])
{
	CivilTime t = civil_time(row.jd, e.at);
	char offset[16];
	iso_offset(e.minutes_west, offset);
	if (t.year < 1000 || t.year > 9999 || t.hour < 0 || t.hour > 99 || t.minute < 0 ||
	    t.minute > 99) {
		std::snprintf(out, 40, "%04d-%02d-%02dT%02d:%02d:00%s", (int)t.year, (int)t.month,
		    (int)t.day, t.hour, t.minute, offset);
		return;
	}
	// By hand, as iso_date writes the date: every event of every row is
	// written so.
	char *p = write_four_digit_date(t, out);
	*p++ = 'T';
	*p++ = (char)('0' + t.hour / 10);
	*p++ = (char)('0' + t.hour % 10);
	*p++ = ':';
	*p++ = (char)('0' + t.minute / 10);
	*p++ = (char)('0' + t.minute % 10);
	*p++ = ':';
	*p++ = '0';
	*p++ = '0';
	for (const char *o = offset; *o != '\0'; o++)
		*p++ = *o;
	*p = '\0';
}

bool blank_label(const DateZone &zone)
{
	// An empty label counts as blank too, since both lengths are then 0.
	return std::strspn(zone.label, " ") == std::strlen(zone.label);
}

double printed_degrees(const RowEvent &e)
{
	// Both parts carry the sign, so a plain sum holds below zero: -5 and -30 give -5.5.
	return e.whole + e.part / 60.0;
}

void degrees_text(const RowEvent &e, char out[24])
{
	long minutes = (long)e.whole * 60 + e.part;
	long all = minutes < 0 ? -minutes : minutes;
	long whole = all / 60, rest = all % 60;
	if (whole >= 1000000 || e.whole < -1000000 || e.whole > 1000000) {
		std::snprintf(out, 24, "%.10g", printed_degrees(e));
		return;
	}
	char *p = out;
	if (minutes < 0)
		*p++ = '-';
	// Ten significant digits: those of the whole degrees, then decimals;
	// below one degree the first decimal that is not 0 counts first.
	char digits[8];
	int n = 0;
	for (long w = whole; w > 0; w /= 10)
		digits[n++] = (char)('0' + w % 10);
	int decimals = 10 - n;
	if (whole == 0)
		decimals = rest * 10 >= 60 ? 10 : 11;	/* 0.1 or more; a sixtieth is 0.0166... */
	// The decimals of rest / 60 by long division, the last rounded by
	// what is left: never a half (see row.h).
	char fraction[12];
	long left = rest;
	for (int i = 0; i < decimals; i++) {
		left *= 10;
		fraction[i] = (char)('0' + left / 60);
		left %= 60;
	}
	if (left * 2 >= 60) {
		int i = decimals - 1;
		for (; i >= 0 && fraction[i] == '9'; i--)
			fraction[i] = '0';
		if (i < 0) {
			// Carried into the degrees: not a sixtieth's decimals.
			std::snprintf(out, 24, "%.10g", printed_degrees(e));
			return;
		}
		fraction[i]++;
	}
	while (decimals > 0 && fraction[decimals - 1] == '0')
		decimals--;
	if (n == 0)
		*p++ = '0';
	while (n > 0)
		*p++ = digits[--n];
	if (decimals > 0) {
		*p++ = '.';
		for (int i = 0; i < decimals; i++)
			*p++ = fraction[i];
	}
	*p = '\0';
}

// note_missing: why a pair of events lacks one or both.
static void note_missing(Note note, const char *rising, const char *setting,
    const char *below, Uncrossed why)
{
	switch (why) {
	case rises_only:
		// sizeof names the type because the parameter note is only a pointer here.
		std::snprintf(note, sizeof(Note), "no %s: %s on this date but not %s", setting,
		    rising, setting);
		break;
	case sets_only:
		std::snprintf(note, sizeof(Note), "no %s: %s on this date but not %s", rising,
		    setting, rising);
		break;
	case midnight_sun:
		std::snprintf(note, sizeof(Note), "%s all day, no %s or %s",
		    below == nullptr ? "midnight sun: the sun stays above the horizon" : below,
		    rising, setting);
		break;
	case polar_night:
		std::snprintf(note, sizeof(Note), "%s all day, no %s or %s",
		    below == nullptr ? "polar night: the sun stays below the horizon" : below,
		    rising, setting);
		break;
	case sets_for_day_before:
		std::snprintf(note, sizeof(Note), "no %s or %s: the %s on this date is the date "
		    "before's", rising, setting, setting);
		break;
	}
}

// note_across: an event of the date on the day before or after it.
static bool note_across(Note note, const DayRow &row, const RowEvent &e, const char *name)
{
	int after = e.day;
	// On false nothing is written, so the caller's n stays and the next note takes the same slot.
	if (!e.found || after == 0)
		return false;
	char date[16];
	iso_date(row.jd, after, date);
	std::snprintf(note, sizeof(Note), "%s %s midnight, on %s", name,
	    after > 0 ? "after" : "before", date);
	return true;
}

void moon_fraction(const MoonRow &moon, char out[16])
{
	std::snprintf(out, 16, "%d.%02d", moon.percent / 100, moon.percent % 100);
}

// note_other: an event of the date beside the first of its kind.
static void note_other(Note note, const DayRow &row, const OtherRow &o)
{
	char on[32] = "";
	if (o.e.day != 0) {
		char date[16];
		iso_date(row.jd, o.e.day, date);
		std::snprintf(on, sizeof on, " on %s", date);
	}
	const char *ending = "";
	if (o.sun && o.long_)
		ending = o.names == &sun_entry().event[1] ? ", ending the midnight sun" :
		    ", ending the polar night";
	std::snprintf(note, sizeof(Note), "another %s at %d:%02d%s%s%s%s", o.names->name, o.e.hour,
	    o.e.minute, o.e.label[0] != '\0' ? " " : "", o.e.label, on, ending);
}

int row_notes(const RangeHead &head, const DayRow &row, Note notes[most_notes])
{
	int n = 0;
	const EventKind &sun = sun_entry();
	if (row.zone.skipped) {
		std::snprintf(notes[n++], sizeof(Note), "no such date in the zone, whose clocks "
		    "skipped it: no %s or %s", sun.event[0].name, sun.event[1].name);
		// Then each event the range asks for, by its kind.
		for (int i = 0; i < head.kinds.count; i++) {
			const EventKind &kind = head.kinds.kind[i];
			if (kind.sought == Sought::length)
				continue;
			if (kind.events == 1)
				std::snprintf(notes[n++], sizeof(Note), "no %s", kind.event[0].name);
			else
				std::snprintf(notes[n++], sizeof(Note), "no %s or %s", kind.event[0].name,
				    kind.event[1].name);
		}
		if (head.moon)
			std::snprintf(notes[n++], sizeof(Note), "no %s or %s",
			    moon_entry().event[0].name, moon_entry().event[1].name);
		return n;
	}
	if (!row.rise.found || !row.set.found)
		note_missing(notes[n++], sun.event[0].name, sun.event[1].name, nullptr,
		    row.sun_missing);
	// Most dates have both on the date itself.
	if ((row.rise.day | row.set.day) != 0) {
		n += note_across(notes[n], row, row.rise, sun.event[0].name);
		n += note_across(notes[n], row, row.set, sun.event[1].name);
	}
	for (int i = 0; i < head.kinds.count; i++) {
		const EventKind &kind = head.kinds.kind[i];
		const KindRow &r = row.kinds[i];
		const char *first = kind.event[0].name, *second = kind.event[1].name;
		char stays[80];
		switch (kind.sought) {
		case Sought::length:
			continue;
		case Sought::transit:
			break;
		case Sought::crossings:
			if (!r.event[0].found || !r.event[1].found) {
				bool above = r.missing == midnight_sun;
				std::snprintf(stays, sizeof stays, "the sun stays %s %g degrees",
				    above ? "above" : "below", kind.altitude[0]);
				note_missing(notes[n++], first, second, stays, r.missing);
			}
			break;
		case Sought::band:
			for (int e = 0; e < 2; e++) {
				if (r.event[e].found)
					continue;
				stays_words(r.stays[e], kind.altitude[e], stays);
				std::snprintf(notes[n++], sizeof(Note), "no %s: %s", kind.event[e].name,
				    stays);
			}
			break;
		case Sought::moon:
		case Sought::phase:
			break;	/* never among the rows' kinds */
		}
		for (int e = 0; e < kind.events; e++)
			n += note_across(notes[n], row, r.event[e], kind.event[e].name);
	}
	// A date the moon does not rise on, or set on, as it comes about once
	// a month.
	if (head.moon && !(row.moon.rise.found && row.moon.set.found)) {
		const EventKind &moon = moon_entry();
		if (!row.moon.rise.found && !row.moon.set.found)
			std::snprintf(notes[n++], sizeof(Note), "no %s or %s on this date",
			    moon.event[0].name, moon.event[1].name);
		else
			std::snprintf(notes[n++], sizeof(Note), "no %s on this date",
			    moon.event[row.moon.rise.found ? 1 : 0].name);
	}
	for (int i = 0; i < row.other_count; i++)
		note_other(notes[n++], row, row.others[i]);
	for (int i = 0; i < row.near_count; i++)
		near_miss_words(row.near[i], notes[n++]);
	return n;
}
