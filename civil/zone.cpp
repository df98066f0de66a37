// SPDX-License-Identifier: MIT
// A zone's clock from its zone file's value; each routine is described in
// zone.h.
#include "civil/zone.h"

#include <cstdint>
#include <cstddef>

// The widest offset RFC 8536 section 3.2 allows, seconds either way (it
// excludes 26 hours itself): every moment whose clock shows a reading
// lies within this of the reading taken as universal time.
static const int64_t widest_offset = 26 * 3600;
// The years around a moment whose dates of the rule are worked out: a
// change's time may lie 167 hours from its date's midnight, so that the
// change of the year before may fall in this one; four years hold every
// pattern of leap years that the day counts of "n" see.
static const int64_t rule_years_before = 2, rule_years_after = 1;
static const int rule_events = 2 * (rule_years_before + rule_years_after + 1);
// The offsets looked at for one local reading: those of four days,
// far more than any zone's changes in so few.
static const int most_candidates = 16;

static int64_t clamp_moment(int64_t t)
{
	return t < -civil_moment_limit ? -civil_moment_limit :
	    t > civil_moment_limit ? civil_moment_limit : t;
}

// copy_name: an abbreviation into a state's room, cut at its last byte
// and NUL-ended; every state of every moment names one, so that it is
// copied by hand, not through the formatted output.
static void copy_name(char (&to)[tzif_name_size], const char *from)
{
	size_t n = 0;
	for (; n + 1 < sizeof to && from[n] != '\0'; n++)
		to[n] = from[n];
	to[n] = '\0';
}

static ZoneState type_state(const Tzif &zone, int32_t type)
{
	const TzifType &k = zone.type[type];
	ZoneState s{k.offset, k.daylight, {}};
	copy_name(s.name, zone.chars + k.name_at);
	return s;
}

static ZoneState rule_std(const PosixRule &rule)
{
	ZoneState s{rule.std_offset, false, {}};
	copy_name(s.name, rule.std_name);
	return s;
}

static ZoneState rule_dst(const PosixRule &rule)
{
	ZoneState s{rule.dst_offset, true, {}};
	copy_name(s.name, rule.dst_name);
	return s;
}

// rule_date_days: the day count of a rule's date in a year (POSIX 8.3: Jn
// counts 1 to 365 and never February 29; n counts 0 to 365 from 1
// January; Mm.w.d is weekday d of week w of month m, week 5 the last).
static int64_t rule_date_days(const RuleDate &date, int64_t year)
{
	int64_t new_year = days_from_civil(CivilDate{year, 1, 1});
	switch (date.kind) {
	case rule_julian:
		return new_year + date.day - 1 + (is_leap_year(year) && date.day >= 60 ? 1 : 0);
	case rule_day:
		return new_year + date.day;
	case rule_month:
		break;
	}
	int64_t first = days_from_civil(CivilDate{year, date.month, 1});
	int32_t day = 1 + (date.weekday - weekday_of_days(first) + 7) % 7 + 7 * (date.week - 1);
	while (day > month_length(year, date.month))
		day -= 7;
	return first + day - 1;
}

// RuleEvent: a start or end of the rule's daylight-saving time.
struct RuleEvent {
	int64_t at, year;
	bool start;
};

// earlier: the order of the events: by moment, then by year, then a start
// before an end, so that of an end and a start at one moment the later
// year's holds and a period that begins and ends at once keeps nothing.
static bool earlier(const RuleEvent &a, const RuleEvent &b)
{
	if (a.at != b.at)
		return a.at < b.at;
	if (a.year != b.year)
		return a.year < b.year;
	return a.start && !b.start;
}

// rule_events: the starts and ends of the years around t's, in order.
// A start is read on standard time's clock, an end on daylight-saving
// time's, each the clock in force just before it (POSIX 8.3).
static void rule_events_around(const PosixRule &rule, int64_t t, RuleEvent (&e)[rule_events])
{
	int64_t year = civil_from_days(floor_div(t + rule.std_offset, seconds_per_civil_day)).year;
	int n = 0;
	for (int64_t y = year - rule_years_before; y <= year + rule_years_after; y++) {
		e[n++] = RuleEvent{rule_date_days(rule.start, y) * seconds_per_civil_day + rule.start.time -
		    rule.std_offset, y, true};
		e[n++] = RuleEvent{rule_date_days(rule.end, y) * seconds_per_civil_day + rule.end.time -
		    rule.dst_offset, y, false};
	}
	// Insertion sort: eight events.
	for (int i = 1; i < n; i++)
		for (int j = i; j > 0 && earlier(e[j], e[j - 1]); j--) {
			RuleEvent k = e[j];
			e[j] = e[j - 1];
			e[j - 1] = k;
		}
}

static ZoneState rule_state_at(const PosixRule &rule, int64_t t)
{
	if (!rule.has_dst)
		return rule_std(rule);
	t = clamp_moment(t);
	RuleEvent e[rule_events];
	rule_events_around(rule, t, e);
	// The events of two years before t's lie wholly before t, so that one
	// at least is at or before it.
	bool in_dst = false;
	for (const RuleEvent &k : e)
		if (k.at <= t)
			in_dst = k.start;
	return in_dst ? rule_dst(rule) : rule_std(rule);
}

// last_at_or_before: the index of the last transition at or before t, or
// -1 where t is before the first.
static int32_t last_at_or_before(const Tzif &zone, int64_t t)
{
	int32_t low = 0, high = zone.transitions;	/* the answer + 1 lies in [low, high] */
	while (low < high) {
		int32_t mid = low + (high - low) / 2;
		if (zone.at[mid] <= t)
			low = mid + 1;
		else
			high = mid;
	}
	return low - 1;
}

ZoneState zone_state_at(const Tzif &zone, int64_t t)
{
	if (zone.transitions == 0)
		return zone.has_rule ? rule_state_at(zone.rule, t) : type_state(zone, 0);
	int32_t i = last_at_or_before(zone, t);
	if (i < 0)
		return type_state(zone, 0);
	if (i == zone.transitions - 1 && t > zone.at[i] && zone.has_rule)
		return rule_state_at(zone.rule, t);
	return type_state(zone, zone.type_of[i]);
}

int64_t zone_steady_until(const Tzif &zone, int64_t t)
{
	if (t < -civil_moment_limit || t >= civil_moment_limit)
		return t;
	int32_t n = zone.transitions;
	int32_t i = last_at_or_before(zone, t);
	if (i + 1 < n)
		return zone.at[i + 1];
	if (!zone.has_rule)
		return civil_moment_limit;
	// The last transition's own second keeps its type; the rule, after it.
	if (n > 0 && t <= zone.at[n - 1])
		return zone.at[n - 1] + 1;
	if (!zone.rule.has_dst)
		return civil_moment_limit;
	// Within one year of the rule's standard time the rule's events are
	// the same, and the state changes only at one of them.
	const PosixRule &rule = zone.rule;
	int64_t year = civil_from_days(floor_div(t + rule.std_offset, seconds_per_civil_day)).year;
	int64_t u = days_from_civil(CivilDate{year + 1, 1, 1}) * seconds_per_civil_day -
	    rule.std_offset;
	RuleEvent e[rule_events];
	rule_events_around(rule, t, e);
	for (const RuleEvent &k : e)
		if (k.at > t && k.at < u)
			u = k.at;
	return u < civil_moment_limit ? u : civil_moment_limit;
}

int64_t zone_clock_seconds(const Tzif &zone, int64_t t)
{
	int32_t correction = 0;
	for (int32_t i = 0; i < zone.leap_seconds && zone.leap_at[i] <= t; i++)
		correction = zone.leap_correction[i];
	return clamp_moment(t) + zone_state_at(zone, t).offset - correction;
}

static bool same_clock(const ZoneState &a, const ZoneState &b)
{
	return a.offset == b.offset && a.daylight == b.daylight;
}

// change_at: whether the clock changes at the moment at, filling change.
static bool change_at(const Tzif &zone, int64_t at, ZoneChange &change)
{
	change.at = at;
	// A transition at the very first moment has no second before it.
	change.before = zone_state_at(zone, at == INT64_MIN ? at : at - 1);
	change.after = zone_state_at(zone, at);
	return !same_clock(change.before, change.after);
}

bool zone_next_change(const Tzif &zone, int64_t t, ZoneChange &change)
{
	if (t >= civil_moment_limit)
		return false;
	int32_t n = zone.transitions;
	for (int32_t i = last_at_or_before(zone, t) + 1; i < n; i++)
		if (change_at(zone, zone.at[i], change))
			return true;
	if (!zone.has_rule)
		return false;
	// Past the last transition the rule holds from its next second.
	if (n > 0 && t < zone.at[n - 1] + 1 && change_at(zone, zone.at[n - 1] + 1, change))
		return true;
	if (!zone.rule.has_dst)
		return false;
	int64_t from = clamp_moment(n > 0 && zone.at[n - 1] > t ? zone.at[n - 1] : t);
	// The rule repeats every year; four years without a change (a period
	// of daylight-saving time that begins and ends at once) have none.
	RuleEvent e[rule_events];
	for (int round = 0; round < 2; round++) {
		rule_events_around(zone.rule, from, e);
		for (const RuleEvent &k : e)
			if (k.at > from && k.at < civil_moment_limit && change_at(zone, k.at, change))
				return true;
		from = e[rule_events - 1].at;
	}
	return false;
}

void zone_changes(const Tzif &zone, int64_t first, int64_t last,
    void (*each)(const ZoneChange &, void *), void *context)
{
	ZoneChange change;
	first = clamp_moment(first);
	int64_t t = first - 1;
	while (t < last && zone_next_change(zone, t, change) && change.at < last) {
		each(change, context);
		t = change.at;
	}
}

LocalMoments local_moments(const Tzif &zone, CivilDate date, int32_t second)
{
	int64_t reading = days_from_civil(date) * seconds_per_civil_day + second;
	int64_t from = reading - 2 * widest_offset, to = reading + 2 * widest_offset;
	// Most readings lie between two transitions of the file, more than
	// the window away from each: the one type between them holds for the
	// whole window, and its offset gives the one moment.  Past the last
	// transition, where the footer's rule takes over, the window is
	// read in full below.
	int32_t last = last_at_or_before(zone, from);
	if (last + 1 < zone.transitions && zone.at[last + 1] > to) {
		int32_t offset = zone.type[last < 0 ? 0 : zone.type_of[last]].offset;
		return LocalMoments{1, {reading - offset, 0}, {offset, offset}};
	}
	// The offsets kept around the reading: each is tried in turn.
	int32_t offsets[most_candidates];
	int n = 0;
	offsets[n++] = zone_state_at(zone, from).offset;
	ZoneChange change;
	for (int64_t t = from; n < most_candidates && zone_next_change(zone, t, change) &&
	    change.at <= to; t = change.at)
		offsets[n++] = change.after.offset;
	LocalMoments m{0, {0, 0}, {0, 0}};
	for (int i = 0; i < n; i++) {
		int64_t at = reading - offsets[i];
		if (zone_state_at(zone, at).offset != offsets[i])
			continue;
		bool seen = false;
		for (int32_t k = 0; k < m.count; k++)
			seen = seen || m.at[k] == at;
		if (seen || m.count == 2)
			continue;
		m.at[m.count] = at;
		m.offset[m.count] = offsets[i];
		m.count++;
	}
	if (m.count == 2 && m.at[1] < m.at[0]) {
		int64_t a = m.at[0];
		m.at[0] = m.at[1];
		m.at[1] = a;
		int32_t o = m.offset[0];
		m.offset[0] = m.offset[1];
		m.offset[1] = o;
	}
	if (m.count > 0) {
		if (m.count == 1)
			m.offset[1] = m.offset[0];
		return m;
	}
	// Skipped: the change forward whose gap on the clock holds the reading.
	for (int64_t t = from; zone_next_change(zone, t, change) && change.at <= to;
	    t = change.at)
		if (change.at + change.before.offset <= reading &&
		    reading < change.at + change.after.offset) {
			m.at[0] = change.at;
			m.offset[0] = change.before.offset;
			m.offset[1] = change.after.offset;
			return m;
		}
	m.offset[0] = m.offset[1] = zone_state_at(zone, reading).offset;
	return m;
}

int32_t reading_offset(const Tzif &zone, CivilDate date, int32_t second)
{
	return local_moments(zone, date, second).offset[0];
}
