// SPDX-License-Identifier: MIT
// A named zone's clock as the run reads it, from the zone's own file.
#include "civil/named_zone.h"

#include <cctype>
#include <cstdio>

#include "civil/zone.h"

// The database's abbreviations are 3 to 6 letters, digits, '+' and '-'.
static const size_t abbreviation_max = 10;
static const int minutes_per_zone_hour = seconds_per_civil_hour / seconds_per_civil_minute;

static bool is_sign(char c)
{
	return c == '+' || c == '-';
}

bool is_abbreviation(const char *text)
{
	size_t n = 0;
	for (; text[n] != '\0'; n++)
		if (n >= abbreviation_max ||
		    !(std::isalnum((unsigned char)text[n]) || is_sign(text[n])))
			return false;
	return n > 0;
}

// write_offset_label: the label of an offset as the database writes numbers:
// "(+05)", "(+0545)", "(-0230)".
static void write_offset_label(int east_minutes, char label[16])
{
	int magnitude = east_minutes < 0 ? -east_minutes : east_minutes;
	char sign = east_minutes < 0 ? '-' : '+';
	if (magnitude % minutes_per_zone_hour == 0)
		std::snprintf(label, 16, "(%c%02d)", sign, magnitude / minutes_per_zone_hour);
	else
		std::snprintf(label, 16, "(%c%02d%02d)", sign, magnitude / minutes_per_zone_hour,
		    magnitude % minutes_per_zone_hour);
}


// carried: a date as the civil calendar takes it, with second its noon
// on the zone's clock, seconds from midnight; a month beyond 1..12 is
// carried into the years around it, a day beyond the month's length into
// the months (days_from_civil).
static CivilDate carried(int32_t year, int32_t month, int32_t day, int32_t &second)
{
	int32_t months = month - 1;
	int32_t years = months >= 0 ? months / 12 : -((11 - months) / 12);
	second = noon_hour * seconds_per_civil_hour;
	return CivilDate{(int64_t)year + years, months - years * 12 + 1, day};
}

int whole_minutes_east(long east)
{
	long magnitude = (east < 0 ? -east : east) + seconds_per_civil_minute / 2;
	int minutes = (int)(magnitude / seconds_per_civil_minute);
	return east < 0 ? -minutes : minutes;
}

// state_on_clock: a zone's state as the run's offset and label: the offset
// to the nearest minute, the label its abbreviation or, where it is none,
// the offset in numbers; or why the offset is no zone's.
static const char *state_on_clock(const ZoneState &state, DateZone &zone)
{
	const char *abbreviation = state.name;
	int east_minutes = whole_minutes_east(state.offset);
	int west_minutes = -east_minutes;
	// A zone file may be written with any offset.
	if (west_minutes < -most_zone_minutes || west_minutes > most_zone_minutes)
		return "the zone's offset lies beyond 16 hours, wider than any zone's";
	zone.minutes_west = west_minutes;
	zone.daylight = state.daylight;
	if (is_abbreviation(abbreviation)) {
		// "(%.13s)" by hand: every date and every event reads a label.
		size_t n = 0;
		zone.label[n++] = '(';
		for (size_t i = 0; i < 13 && abbreviation[i] != '\0'; i++)
			zone.label[n++] = abbreviation[i];
		zone.label[n++] = ')';
		zone.label[n] = '\0';
	} else
		write_offset_label(east_minutes, zone.label);
	return nullptr;
}

const char *named_zone_on(const SystemZone &named, int32_t year, int32_t month, int32_t day,
    DateZone &zone)
{
	if (named.read != tzif_whole)
		return tzif_fault_text(named.read);
	const Tzif &file = named.zone;
	int32_t noon;
	CivilDate date = carried(year, month, day, noon);
	LocalMoments m = local_moments(file, date, noon);
	// A noon shown twice is the first; one skipped is read on the clock
	// before the change and lies after it, as mktime moves it.
	int64_t t = m.count > 0 ? m.at[0] :
	    days_from_civil(date) * seconds_per_civil_day + noon - m.offset[0];
	ZoneState state = zone_state_at(file, t);
	// The date is skipped whole where its first second lies in a gap of
	// the clock that lasts to the next date's; a date carried into the
	// calendar is the date it is carried to, and is never skipped.
	bool in_calendar = month >= 1 && month <= 12 && day >= 1 && day <= 31;
	if (in_calendar) {
		CivilDate back = civil_from_days(days_from_civil(date));
		in_calendar = back.month == month && back.day == day;
	}
	LocalMoments midnight = local_moments(file, date, 0);
	zone.skipped = in_calendar && midnight.count == 0 &&
	    midnight.at[0] + midnight.offset[1] >=
	    (days_from_civil(date) + 1) * seconds_per_civil_day;
	return state_on_clock(state, zone);
}

const char *named_zone_at(const SystemZone &named, int64_t t, DateZone &zone)
{
	if (named.read != tzif_whole)
		return tzif_fault_text(named.read);
	zone.skipped = false;
	return state_on_clock(zone_state_at(named.zone, t), zone);
}

bool quiet_zone(const SystemZone &named, int64_t t, QuietZone &quiet)
{
	if (named_zone_at(named, t, quiet.zone) != nullptr)
		return false;
	quiet.from = t;
	quiet.to = zone_steady_until(named.zone, t);
	return true;
}

// Shifts: the caller's routine and context, and the abbreviation of the
// latest change, which each change's ZoneShift names.
struct Shifts {
	void (*each)(const ZoneShift &, void *);
	void *context;
	char name[tzif_name_size];
};

static void each_change(const ZoneChange &change, void *context)
{
	Shifts &s = *static_cast<Shifts *>(context);
	std::snprintf(s.name, sizeof s.name, "%s", change.after.name);
	s.each(ZoneShift{(time_t)change.at, change.before.offset, change.after.offset,
	    change.after.daylight, s.name}, s.context);
}

void zone_shifts(const SystemZone &named, CivilDate first, int32_t days,
    void (*each)(const ZoneShift &, void *), void *context)
{
	if (named.read != tzif_whole)
		return;
	const Tzif &zone = named.zone;
	const CivilDate &day = first;
	LocalMoments midnight = local_moments(zone, day, 0);
	int64_t t = midnight.count > 0 ? midnight.at[0] :
	    days_from_civil(day) * seconds_per_civil_day - midnight.offset[0];
	ZoneState before = zone_state_at(zone, t);
	Shifts s{each, context, {}};
	std::snprintf(s.name, sizeof s.name, "%s", before.name);
	each(ZoneShift{(time_t)t, before.offset, before.offset, before.daylight, s.name}, context);
	// The changes after that midnight up to a day past the last date's.
	zone_changes(zone, t + 1, t + ((int64_t)days + 1) * seconds_per_civil_day + 1, each_change, &s);
}

// A year and a day, so that a window of the search back always holds a
// whole year of a rule's changes.
static const int64_t search_window = 366 * seconds_per_civil_day;

// LastStandard: the latest change into standard time seen so far.
struct LastStandard {
	bool found;
	ZoneChange change;
};

static void keep_standard(const ZoneChange &change, void *context)
{
	LastStandard &s = *static_cast<LastStandard *>(context);
	if (!change.after.daylight) {
		s.found = true;
		s.change = change;
	}
}

bool standard_before(const SystemZone &named, int64_t t, ZoneShift &shift,
    char name[tzif_name_size])
{
	if (named.read != tzif_whole)
		return false;
	const Tzif &zone = named.zone;
	// Before its first transition a zone keeps one state, and a footer's
	// rule repeats each year: two years more than the first transition
	// see them all.
	int64_t floor = zone.transitions > 0 && zone.at[0] < t ? zone.at[0] : t;
	floor -= 2 * search_window;
	LastStandard s{false, {}};
	int64_t end = t;
	for (int year = 0; !s.found && end > floor && year < standard_years_back; year++) {
		zone_changes(zone, end - search_window, end, keep_standard, &s);
		end -= search_window;
	}
	if (s.found) {
		std::snprintf(name, tzif_name_size, "%s", s.change.after.name);
		shift = ZoneShift{(time_t)s.change.at, s.change.before.offset,
		    s.change.after.offset, false, name};
		return true;
	}
	ZoneState first = zone_state_at(zone, end);
	if (first.daylight)
		return false;
	std::snprintf(name, tzif_name_size, "%s", first.name);
	shift = ZoneShift{(time_t)end, first.offset, first.offset, false, name};
	return true;
}
