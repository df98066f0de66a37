// SPDX-License-Identifier: MIT
// The civil-time layer: the Gregorian day counts against Python's
// datetime and the calendar's own rule; TZ rules read and refused; the
// rules' moments worked by hand from the calendar (POSIX.1-2017 Base
// Definitions 8.3); local readings in a gap, a repeated hour and a
// skipped date; zone files cut, miscounted or with bad footers refused.
// The zones of the database are held against zoneinfo by civil_zones.py.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "civil/gregorian.h"
#include "civil/tzif.h"
#include "civil/zone.h"
#include "civil/zone_file.h"

namespace {

// Day counts from Python's date.toordinal() less that of 1970-01-01.
TEST(CivilCalendar, DaysOfDates)
{
	struct Case {
		CivilDate date;
		int64_t days;
		int32_t weekday;
	} cases[] = {
		{{1970, 1, 1}, 0, 4},
		{{1582, 10, 15}, -141427, 5},
		{{1584, 1, 1}, -140984, 0},
		{{1600, 2, 29}, -135081, 2},
		{{2000, 3, 1}, 11017, 3},
		{{3000, 12, 31}, 376564, 3},
	};
	for (const Case &c : cases) {
		EXPECT_EQ(days_from_civil(c.date), c.days) << c.date.year;
		CivilDate back = civil_from_days(c.days);
		EXPECT_EQ(back.year, c.date.year);
		EXPECT_EQ(back.month, c.date.month);
		EXPECT_EQ(back.day, c.date.day);
		EXPECT_EQ(weekday_of_days(c.days), c.weekday) << c.date.year;
	}
}

// Every day from 1 January 1584 to 31 December 3000 is the day after the
// one before, by the rule of the months and the leap years, and counts
// back to its own date; and at a billion years either way too.
TEST(CivilCalendar, EveryDayFollowsTheRule)
{
	CivilDate d{1584, 1, 1};
	int64_t days = days_from_civil(d);
	while (d.year <= 3000) {
		CivilDate got = civil_from_days(days);
		ASSERT_TRUE(got.year == d.year && got.month == d.month && got.day == d.day)
		    << d.year << "-" << d.month << "-" << d.day;
		ASSERT_EQ(days_from_civil(d), days);
		bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
		int32_t length = d.month == 2 ? (leap ? 29 : 28) :
		    (d.month == 4 || d.month == 6 || d.month == 9 || d.month == 11) ? 30 : 31;
		if (++d.day > length) {
			d.day = 1;
			if (++d.month > 12) {
				d.month = 1;
				d.year++;
			}
		}
		days++;
	}
	for (int64_t year : {-civil_year_limit, civil_year_limit}) {
		CivilDate far{year, 2, 29};
		CivilDate back = civil_from_days(days_from_civil(far));
		EXPECT_TRUE(back.year == year && back.month == 2 && back.day == 29) << year;
	}
	EXPECT_EQ(floor_div(-1, seconds_per_civil_day), -1);
	EXPECT_EQ(floor_mod(-1, seconds_per_civil_day), 86399);
}

TEST(CivilRule, ReadsPosixRules)
{
	PosixRule r;
	auto parse = [&r](const char *text) { return parse_posix_rule(text, std::strlen(text), r); };
	ASSERT_TRUE(parse("UTC0"));
	EXPECT_STREQ(r.std_name, "UTC");
	EXPECT_EQ(r.std_offset, 0);
	EXPECT_FALSE(r.has_dst);
	ASSERT_TRUE(parse("<+0545>-5:45"));
	EXPECT_STREQ(r.std_name, "+0545");
	EXPECT_EQ(r.std_offset, 20700);
	// Names POSIX would refuse, which zic writes from a zone's source.
	ASSERT_TRUE(parse("A2:30"));
	EXPECT_STREQ(r.std_name, "A");
	EXPECT_EQ(r.std_offset, -9000);
	ASSERT_TRUE(parse("<A_B>-3"));
	EXPECT_STREQ(r.std_name, "A_B");
	ASSERT_TRUE(parse("<-03>3"));
	EXPECT_EQ(r.std_offset, -10800);
	ASSERT_TRUE(parse("EST5EDT,M3.2.0,M11.1.0"));
	EXPECT_EQ(r.std_offset, -18000);
	EXPECT_EQ(r.dst_offset, -14400);	/* an hour ahead where none is named */
	EXPECT_EQ(r.start.kind, rule_month);
	EXPECT_EQ(r.start.month, 3);
	EXPECT_EQ(r.start.week, 2);
	EXPECT_EQ(r.start.weekday, 0);
	EXPECT_EQ(r.start.time, 7200);		/* 02:00 where none is named */
	ASSERT_TRUE(parse("<+1030>-10:30<+11>-11,M10.1.0,M4.1.0"));
	EXPECT_EQ(r.std_offset, 37800);
	EXPECT_EQ(r.dst_offset, 39600);
	ASSERT_TRUE(parse("<-02>2<-01>,M3.5.0/-1,M10.5.0/0"));
	EXPECT_EQ(r.start.time, -3600);
	EXPECT_EQ(r.end.time, 0);
	ASSERT_TRUE(parse("IST-2IDT,M3.4.4/26,M10.5.0"));
	EXPECT_EQ(r.start.time, 26 * 3600);
	ASSERT_TRUE(parse("EST5EDT,0/0,J365/167:59:59"));
	EXPECT_EQ(r.start.kind, rule_day);
	EXPECT_EQ(r.end.kind, rule_julian);
	EXPECT_EQ(r.end.day, 365);
	EXPECT_EQ(r.end.time, 167 * 3600 + 59 * 60 + 59);
	ASSERT_TRUE(parse("AAA-24BBB24,J1/-167,J2"));
	EXPECT_EQ(r.std_offset, 86400);
	EXPECT_EQ(r.dst_offset, -86400);
	EXPECT_EQ(r.start.time, -167 * 3600);
	const char *refused[] = {
		"", "<>0", "UTC", "UTC25", "UTC5:60", "UTC5:00:60", "UTC+", "5", "<+05", "<+0",
		"<+05 >-5", "ABCDEFGHIJKLMNOP5", "EST5EDT", "EST5EDT4", "EST5EDT,M3.2.0",
		"EST5EDT,M3.2.0,", "EST5EDT,M13.2.0,M11.1.0", "EST5EDT,M0.2.0,M11.1.0",
		"EST5EDT,M3.6.0,M11.1.0", "EST5EDT,M3.0.0,M11.1.0", "EST5EDT,M3.2.7,M11.1.0",
		"EST5EDT,M3.2,M11.1.0", "EST5EDT,J0,J365", "EST5EDT,366,J1", "EST5EDT,J366,J1",
		"EST5EDT,M3.2.0/168,M11.1.0", "EST5EDT,M3.2.0/-168,M11.1.0",
		"EST5EDT,M3.2.0/2:60,M11.1.0", "EST5EDT,M3.2.0,M11.1.0x", "EST5EDT,M3.2.0,M11.1.0,",
		"UTC0 ", "EST5EDT,M3.2.0/1000,M11.1.0",
	};
	for (const char *text : refused)
		EXPECT_FALSE(parse(text)) << text;
}

// A zone file, written here byte by byte as RFC 8536 sections 3.1 to 3.3
// lay it out: both blocks (the first with 32-bit times) and the footer.
struct Fixture {
	char version = '2';
	std::vector<int64_t> at;
	std::vector<uint8_t> type_of;
	struct Type {
		int32_t offset;
		uint8_t daylight, name_at;
	};
	std::vector<Type> types;
	std::string chars;
	std::string footer;
};

void put_be(std::vector<unsigned char> &out, int64_t v, int bytes)
{
	for (int i = bytes - 1; i >= 0; i--)
		out.push_back((unsigned char)((uint64_t)v >> (8 * i)));
}

void put_block(std::vector<unsigned char> &out, const Fixture &f, int time_size)
{
	out.insert(out.end(), {'T', 'Z', 'i', 'f', (unsigned char)f.version});
	out.insert(out.end(), 15, 0);
	for (size_t count : {(size_t)0, (size_t)0, (size_t)0, f.at.size(), f.types.size(),
	    f.chars.size()})
		put_be(out, (int64_t)count, 4);
	for (int64_t t : f.at)
		put_be(out, t, time_size);
	out.insert(out.end(), f.type_of.begin(), f.type_of.end());
	for (const Fixture::Type &t : f.types) {
		put_be(out, t.offset, 4);
		out.push_back(t.daylight);
		out.push_back(t.name_at);
	}
	out.insert(out.end(), f.chars.begin(), f.chars.end());
}

std::vector<unsigned char> bytes_of(const Fixture &f)
{
	std::vector<unsigned char> out;
	put_block(out, f, 4);
	if (f.version == '\0')
		return out;
	put_block(out, f, 8);
	out.push_back('\n');
	out.insert(out.end(), f.footer.begin(), f.footer.end());
	out.push_back('\n');
	return out;
}

// A zone of one type and a rule that holds for every moment.
Fixture rule_only(const char *footer)
{
	Fixture f;
	f.types = {{0, 0, 0}};
	f.chars = std::string("UTC", 4);
	f.footer = footer;
	return f;
}

// The value is large: each test holds its own on the heap.
std::unique_ptr<Tzif> parse(const Fixture &f, TzifFault want = tzif_whole)
{
	auto zone = std::make_unique<Tzif>();
	std::vector<unsigned char> b = bytes_of(f);
	EXPECT_EQ(parse_tzif(b.data(), b.size(), *zone), want) << f.footer;
	return zone;
}

// Moments below are those of the dates and times in their comments,
// universal time (Python's calendar.timegm).
TEST(CivilRule, MomentsOfTheRulesChanges)
{
	struct Case {
		const char *rule;
		int64_t start, end;	/* DST begins at start, ends at end */
		int32_t std_offset, dst_offset;
	} cases[] = {
		// Second Sunday of March 2027 (the 14th) 02:00 EST, first Sunday of
		// November (the 7th) 02:00 EDT.
		{"EST5EDT,M3.2.0,M11.1.0", 1805007600, 1825567200, -18000, -14400},
		// Last Sunday of March 2027 (the 28th) at -1:00, 23:00 of the 27th
		// at -02 = 01:00 UT; last Sunday of October (the 31st) 00:00 at -01.
		{"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", 1806195600, 1824944400, -7200, -3600},
		// Fourth Thursday of March 2027 (the 25th) at 26:00 IST, 02:00 of the
		// 26th at +2 = 00:00 UT; last Sunday of October (the 31st) 02:00 IDT.
		{"IST-2IDT,M3.4.4/26,M10.5.0", 1806019200, 1824937200, 7200, 10800},
		// 2028, a leap year: J60 is 1 March, day 59 counted from 0 is 29
		// February; J300 is 27 October (February 29 uncounted) at 00:00 +1.
		{"AAA0BBB,J60/0,J300/0", 1835481600, 1856214000, 0, 3600},
		{"AAA0BBB,59/0,J300/0", 1835395200, 1856214000, 0, 3600},
	};
	for (const Case &c : cases) {
		auto zone = parse(rule_only(c.rule));
		ZoneState s = zone_state_at(*zone, c.start - 1);
		EXPECT_TRUE(s.offset == c.std_offset && !s.daylight) << c.rule;
		s = zone_state_at(*zone, c.start);
		EXPECT_TRUE(s.offset == c.dst_offset && s.daylight) << c.rule;
		s = zone_state_at(*zone, c.end - 1);
		EXPECT_TRUE(s.offset == c.dst_offset && s.daylight) << c.rule;
		s = zone_state_at(*zone, c.end);
		EXPECT_TRUE(s.offset == c.std_offset && !s.daylight) << c.rule;
		ZoneChange change;
		ASSERT_TRUE(zone_next_change(*zone, c.start - 86400 * 20, change));
		EXPECT_EQ(change.at, c.start) << c.rule;
		ASSERT_TRUE(zone_next_change(*zone, c.start, change));
		EXPECT_EQ(change.at, c.end) << c.rule;
		EXPECT_EQ(change.before.offset, c.dst_offset);
		EXPECT_EQ(change.after.offset, c.std_offset);
	}
	// 1 March 2027, a common year: both forms name it.
	auto zone = parse(rule_only("AAA0BBB,59/0,J300/0"));
	EXPECT_FALSE(zone_state_at(*zone, 1803859200 - 1).daylight);
	EXPECT_TRUE(zone_state_at(*zone, 1803859200).daylight);
	EXPECT_STREQ(zone_state_at(*zone, 1803859200).name, "BBB");
	EXPECT_STREQ(zone_state_at(*zone, 1803859200 - 1).name, "AAA");
}

// Daylight-saving time all year (RFC 8536 section 3.3.1): its start on 1
// January 00:00 EST is the end of the year before (31 December 25:00
// EDT), so that the clock never changes; and a southern summer spans the
// new year.
TEST(CivilRule, AllYearAndSouthernDaylight)
{
	auto zone = parse(rule_only("EST5EDT,0/0,J365/25"));
	// 2027-01-01 00:00 and 05:00 (the rule's start) UT, 2027-12-31 23:59:59.
	for (int64_t t : {1798761600LL, 1798779600LL, 1798779600LL - 1, 1830297599LL}) {
		ZoneState s = zone_state_at(*zone, t);
		EXPECT_TRUE(s.offset == -14400 && s.daylight && std::strcmp(s.name, "EDT") == 0) << t;
	}
	ZoneChange change;
	EXPECT_FALSE(zone_next_change(*zone, 1798761600, change));
	auto south = parse(rule_only("<+1030>-10:30<+11>-11,M10.1.0,M4.1.0"));
	// 2027-01-15 and 2027-07-15, 00:00 UT.
	EXPECT_EQ(zone_state_at(*south, 1799971200).offset, 39600);
	EXPECT_EQ(zone_state_at(*south, 1815609600).offset, 37800);
	EXPECT_FALSE(zone_state_at(*south, 1815609600).daylight);
	// Far moments are taken at the limit, not overflowed.
	EXPECT_EQ(zone_state_at(*south, INT64_MAX).offset, zone_state_at(*south, civil_moment_limit).offset);
	EXPECT_FALSE(zone_next_change(*south, INT64_MAX, change));
	EXPECT_TRUE(zone_next_change(*south, INT64_MIN, change));
}

TEST(CivilLocal, GapRepeatAndSkippedDate)
{
	auto zone = parse(rule_only("EST5EDT,M3.2.0,M11.1.0"));
	// 2027-03-14 02:30 is skipped: the change at 07:00 UT.
	LocalMoments m = local_moments(*zone, CivilDate{2027, 3, 14}, 2 * 3600 + 1800);
	EXPECT_EQ(m.count, 0);
	EXPECT_EQ(m.at[0], 1805007600);
	EXPECT_EQ(m.offset[0], -18000);
	EXPECT_EQ(m.offset[1], -14400);
	m = local_moments(*zone, CivilDate{2027, 3, 14}, 2 * 3600 - 1);
	EXPECT_EQ(m.count, 1);
	EXPECT_EQ(m.at[0], 1805007599);
	m = local_moments(*zone, CivilDate{2027, 3, 14}, 3 * 3600);
	EXPECT_EQ(m.count, 1);
	EXPECT_EQ(m.at[0], 1805007600);
	// 2027-11-07 01:30 twice: 05:30 UT in EDT, 06:30 UT in EST.
	m = local_moments(*zone, CivilDate{2027, 11, 7}, 3600 + 1800);
	ASSERT_EQ(m.count, 2);
	EXPECT_EQ(m.at[0], 1825567200 - 1800);
	EXPECT_EQ(m.at[1], 1825567200 + 1800);
	EXPECT_EQ(m.offset[0], -14400);
	EXPECT_EQ(m.offset[1], -18000);

	// Samoa crossed the date line at 2011-12-30 10:00 UT, from -10 to +14:
	// its clocks went from the 29th's 24:00 to the 31st's 00:00.
	Fixture apia;
	apia.at = {1325239200};
	apia.type_of = {1};
	apia.types = {{-36000, 1, 0}, {50400, 1, 4}};
	apia.chars = std::string("-10\0+14\0", 8);
	apia.version = '\0';
	auto samoa = parse(apia);
	for (int32_t second : {0, 12 * 3600, 86399}) {
		m = local_moments(*samoa, CivilDate{2011, 12, 30}, second);
		EXPECT_EQ(m.count, 0) << second;
		EXPECT_EQ(m.at[0], 1325239200);
		EXPECT_EQ(m.offset[0], -36000);
		EXPECT_EQ(m.offset[1], 50400);
	}
	m = local_moments(*samoa, CivilDate{2011, 12, 29}, 86399);
	EXPECT_TRUE(m.count == 1 && m.at[0] == 1325239199);
	m = local_moments(*samoa, CivilDate{2011, 12, 31}, 0);
	EXPECT_TRUE(m.count == 1 && m.at[0] == 1325239200 && m.offset[0] == 50400);
	EXPECT_STREQ(zone_state_at(*samoa, 1325239199).name, "-10");
	EXPECT_STREQ(zone_state_at(*samoa, 1325239200).name, "+14");
	// Type 0 before the first transition; a version 1 file keeps the last
	// type for ever.
	EXPECT_EQ(zone_state_at(*samoa, INT64_MIN).offset, -36000);
	EXPECT_EQ(zone_state_at(*samoa, INT64_MAX).offset, 50400);
}

// A reading is taken on the offset of its first moment, and a skipped one
// on the offset before the change, as mktime reads it: 02:30 of the day
// New York's clocks go forward is 07:30 UT, 01:30 of the day they go back
// is 05:30 UT, in daylight time.
TEST(CivilLocal, ReadingOffset)
{
	auto zone = parse(rule_only("EST5EDT,M3.2.0,M11.1.0"));
	struct Case {
		CivilDate date;
		int32_t second, east;
	} cases[] = {
		{{2027, 3, 14}, 2 * 3600 + 1800, -18000},	/* skipped */
		{{2027, 3, 14}, 3 * 3600, -14400},
		{{2027, 11, 7}, 3600 + 1800, -14400},		/* twice */
		{{2027, 11, 7}, 2 * 3600, -18000},
		{{2027, 1, 15}, 12 * 3600, -18000},
	};
	for (const Case &c : cases)
		EXPECT_EQ(reading_offset(*zone, c.date, c.second), c.east)
		    << c.date.month << "/" << c.date.day << " " << c.second;
}

// A change that only renames (the second transition) is no change of the
// clock; the changes of an interval are those at or after its first
// moment and before its last.
// three_transitions: a zone of three transitions, the second of which
// changes the abbreviation alone, and a footer of standard time.
Fixture three_transitions()
{
	Fixture f;
	f.at = {1000, 2000, 3000};
	f.type_of = {1, 2, 0};
	f.types = {{0, 0, 0}, {3600, 1, 4}, {3600, 1, 8}};
	f.chars = std::string("AAA\0BBB\0CCC\0", 12);
	f.footer = "AAA0";
	return f;
}

TEST(CivilChanges, OverAnInterval)
{
	Fixture f = three_transitions();
	auto zone = parse(f);
	std::vector<int64_t> seen;
	auto keep = [](const ZoneChange &c, void *context) {
		static_cast<std::vector<int64_t> *>(context)->push_back(c.at);
	};
	zone_changes(*zone, 1000, 3001, keep, &seen);
	EXPECT_EQ(seen, (std::vector<int64_t>{1000, 3000}));
	seen.clear();
	zone_changes(*zone, 1001, 3000, keep, &seen);
	EXPECT_TRUE(seen.empty());
	EXPECT_STREQ(zone_state_at(*zone, 2000).name, "CCC");
	// A transition at the first moment of all ("the big bang" of zic).
	f.at[0] = INT64_MIN;
	zone = parse(f);
	seen.clear();
	zone_changes(*zone, INT64_MIN, 3001, keep, &seen);
	EXPECT_EQ(seen, (std::vector<int64_t>{3000}));
}

// The spans over which a zone keeps one state: up to its next transition,
// even one that changes the abbreviation alone; past the last, up to the
// rule's next start or end, or its new year.
TEST(CivilChanges, SteadySpans)
{
	Fixture f = three_transitions();
	auto zone = parse(f);
	EXPECT_EQ(zone_steady_until(*zone, 999), 1000);
	EXPECT_EQ(zone_steady_until(*zone, 1000), 2000);
	EXPECT_EQ(zone_steady_until(*zone, 1999), 2000);
	EXPECT_EQ(zone_steady_until(*zone, 3000), 3001);
	EXPECT_EQ(zone_steady_until(*zone, 3001), civil_moment_limit);
	EXPECT_EQ(zone_steady_until(*zone, civil_moment_limit), civil_moment_limit);
	auto rule = parse(rule_only("EST5EDT,M3.2.0,M11.1.0"));
	// 2027-01-01 00:00 UT to the new year of EST at 05:00 UT, to the
	// change of 14 March at 07:00 UT, to that of 7 November at 06:00 UT;
	// from 1 December to 2028-01-01 00:00 EST.
	EXPECT_EQ(zone_steady_until(*rule, 1798761600), 1798779600);
	EXPECT_EQ(zone_steady_until(*rule, 1798779600), 1805007600);
	EXPECT_EQ(zone_steady_until(*rule, 1805007600), 1825567200);
	EXPECT_EQ(zone_steady_until(*rule, 1827619200), 1830315600);
	// Every span holds one state and ends no later than the next change.
	const std::unique_ptr<Tzif> *zones[] = {&zone, &rule};
	for (const auto *z : zones)
		for (int64_t t = -100000; t < 4000000000; t += 3 * 86400 + 7777) {
			int64_t u = zone_steady_until(**z, t);
			ASSERT_GT(u, t);
			ZoneState a = zone_state_at(**z, t), b = zone_state_at(**z, u - 1);
			EXPECT_EQ(a.offset, b.offset) << t;
			EXPECT_EQ(a.daylight, b.daylight) << t;
			EXPECT_STREQ(a.name, b.name) << t;
			ZoneChange change;
			if (zone_next_change(**z, t, change)) {
				EXPECT_GE(change.at, u) << t;
			}
		}
}

TEST(CivilTzif, RefusesDamagedFiles)
{
	Fixture good;
	good.at = {-100, 100};
	good.type_of = {1, 0};
	good.types = {{0, 0, 0}, {3600, 1, 4}};
	good.chars = std::string("GMT\0BST\0", 8);
	good.footer = "GMT0BST,M3.5.0/1,M10.5.0";
	parse(good);
	struct Case {
		const char *what;
		void (*damage)(Fixture &);
		TzifFault want;
	} cases[] = {
		{"no type", [](Fixture &f) { f.types.clear(); f.type_of = {}; f.at = {}; }, tzif_counts},
		{"no characters", [](Fixture &f) { f.chars.clear(); }, tzif_counts},
		{"version 5", [](Fixture &f) { f.version = '5'; }, tzif_version},
		{"out of order", [](Fixture &f) { f.at = {100, -100}; }, tzif_order},
		{"same moment", [](Fixture &f) { f.at = {100, 100}; }, tzif_order},
		{"type beyond", [](Fixture &f) { f.type_of = {1, 2}; }, tzif_bad_type},
		{"type beyond before moments out of order", [](Fixture &f) {
			f.type_of = {2, 0};
			f.at = {100, -100};
		}, tzif_order},
		{"offset of 25 h", [](Fixture &f) { f.types[1].offset = -90000; }, tzif_bad_offset},
		{"offset of 26 h", [](Fixture &f) { f.types[1].offset = 93600; }, tzif_bad_offset},
		{"flag of 2", [](Fixture &f) { f.types[1].daylight = 2; }, tzif_bad_flag},
		{"name beyond", [](Fixture &f) { f.types[1].name_at = 8; }, tzif_bad_name},
		{"name unended", [](Fixture &f) { f.chars = std::string("GMT\0BST", 7); }, tzif_bad_name},
		{"footer half a rule", [](Fixture &f) { f.footer = "GMT0BST,M3.5.0/1"; }, tzif_bad_footer},
		{"footer of a space", [](Fixture &f) { f.footer = " "; }, tzif_bad_footer},
		{"footer of a NUL", [](Fixture &f) { f.footer = std::string("GMT0\0", 5); }, tzif_bad_footer},
	};
	for (const Case &c : cases) {
		Fixture f = good;
		c.damage(f);
		parse(f, c.want);
	}

	// Every cut of a whole file is refused.
	std::vector<unsigned char> b = bytes_of(good);
	auto zone = std::make_unique<Tzif>();
	for (size_t n = 0; n < b.size(); n++) {
		std::vector<unsigned char> cut(b.begin(), b.begin() + (long)n);
		TzifFault fault = parse_tzif(cut.data(), cut.size(), *zone);
		EXPECT_EQ(fault, n == 0 ? tzif_not_tzif : tzif_cut) << n << " bytes";
	}
	// Counts that announce more than the bytes hold, in either header, and
	// the largest counts of all, which no sum of sizes may wrap.
	size_t second = b.size() - (44 + 2 * 8 + 2 + 2 * 6 + 8 + good.footer.size() + 2);
	for (size_t header : {(size_t)0, second})
		for (size_t count = 0; count < 6; count++)
			for (uint32_t value : {0x7fffffffu, 0xffffffffu, 2001u, 257u}) {
				std::vector<unsigned char> bad = b;
				for (int i = 0; i < 4; i++)
					bad[header + 20 + 4 * count + (size_t)i] =
					    (unsigned char)(value >> (24 - 8 * i));
				EXPECT_NE(parse_tzif(bad.data(), bad.size(), *zone), tzif_whole)
				    << header << " " << count << " " << value;
			}
	// Indicators that are not one per type, a second header that is not
	// "TZif".
	std::vector<unsigned char> bad = b;
	bad[second + 20 + 3] = 1;
	EXPECT_EQ(parse_tzif(bad.data(), bad.size(), *zone), tzif_counts);
	bad = b;
	bad[second] = 'X';
	EXPECT_EQ(parse_tzif(bad.data(), bad.size(), *zone), tzif_counts);
	// No footer's closing newline; bytes after it are let be.
	bad = b;
	bad.back() = 'x';
	EXPECT_EQ(parse_tzif(bad.data(), bad.size(), *zone), tzif_cut);
	bad = b;
	bad.push_back('x');
	EXPECT_EQ(parse_tzif(bad.data(), bad.size(), *zone), tzif_whole);
}

// Every cut and every bit turned of a file of the database is read without
// a fault of memory (the sanitizer build checks), and a cut is refused.
TEST(CivilTzif, DatabaseFileCutAndFlipped)
{
	std::ifstream in("/usr/share/zoneinfo/Europe/London", std::ios::binary);
	std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
	    std::istreambuf_iterator<char>());
	ASSERT_FALSE(b.empty()) << "no /usr/share/zoneinfo/Europe/London (Debian: tzdata)";
	auto zone = std::make_unique<Tzif>();
	ASSERT_EQ(parse_tzif(b.data(), b.size(), *zone), tzif_whole);
	for (size_t n = 0; n < b.size(); n++)
		ASSERT_NE(parse_tzif(b.data(), n, *zone), tzif_whole) << n;
	for (size_t i = 0; i < b.size(); i++)
		for (int bit = 0; bit < 8; bit++) {
			std::vector<unsigned char> f = b;
			f[i] ^= (unsigned char)(1 << bit);
			if (parse_tzif(f.data(), f.size(), *zone) == tzif_whole) {
				(void)zone_state_at(*zone, 0);
				LocalMoments m = local_moments(*zone, CivilDate{2027, 3, 28}, 3600);
				EXPECT_LE(m.count, 2);
			}
		}
}

TEST(CivilTzif, ReadsFilesSafely)
{
	auto zone = std::make_unique<Tzif>();
	FileFault fault;
	// The right/ zones count the 27 leap seconds from 1972 to 2016: their
	// clock at 1800000000 (2027-01-15 08:00:00 UT, London's winter) reads
	// them as 07:59:33, as the C library does.
	if (read_zone_file("/usr/share/zoneinfo/right/Europe/London", *zone, fault) == tzif_whole) {
		EXPECT_EQ(zone->leap_seconds, 27);
		EXPECT_EQ(zone_clock_seconds(*zone, 1800000000), 1800000000 - 27);
	} else {
		EXPECT_EQ(fault, file_missing);
	}
	if (read_zone_file("/usr/share/zoneinfo/Asia/Kolkata", *zone, fault) == tzif_whole) {
		EXPECT_EQ(zone_clock_seconds(*zone, 1800000000), 1800000000 + 19800);
	}
	EXPECT_EQ(read_zone_file("/nonexistent/zone", *zone, fault), tzif_cut);
	EXPECT_EQ(fault, file_missing);
	EXPECT_EQ(read_zone_file("/usr/share/zoneinfo", *zone, fault), tzif_cut);
	EXPECT_EQ(fault, file_directory);
	EXPECT_EQ(read_zone_file("/dev/null", *zone, fault), tzif_cut);
	EXPECT_EQ(fault, file_not_regular);
}

// A file is read whole whatever its size up to the most taken, on either
// side of the room of the usual file (4 KiB) and of the most (20 KiB):
// the bytes after the footer's newline are ignored, so a padded London
// reads as London, and one byte more than the most is too large.
TEST(CivilTzif, ReadsFilesOfEverySize)
{
	Fixture london;
	london.at = {1616893200, 1635642000};	/* 2021-03-28 01:00, 2021-10-31 01:00 UT */
	london.type_of = {1, 0};
	london.types = {{0, 0, 0}, {3600, 1, 4}};
	london.chars = std::string("GMT\0BST\0", 8);
	london.footer = "GMT0BST,M3.5.0/1,M10.5.0";
	std::vector<unsigned char> b = bytes_of(london);
	char dir[] = "/tmp/dayarc-zone-file-XXXXXX";
	ASSERT_NE(mkdtemp(dir), nullptr);
	std::string path = std::string(dir) + "/zone";
	auto zone = std::make_unique<Tzif>();
	const long most = (long)zone_file_most_bytes;
	for (long size : {(long)b.size(), 4095L, 4096L, 4097L, 8192L, most - 1, most, most + 1,
	    most + 5000}) {
		std::vector<unsigned char> f = b;
		f.resize((size_t)size, '#');
		{
			std::ofstream out(path, std::ios::binary);
			out.write((const char *)f.data(), (std::streamsize)f.size());
		}
		FileFault fault;
		TzifFault got = read_zone_file(path.c_str(), *zone, fault);
		EXPECT_EQ(fault, file_opened) << size;
		if (size > most) {
			EXPECT_EQ(got, tzif_too_large) << size;
			continue;
		}
		ASSERT_EQ(got, tzif_whole) << size;
		EXPECT_EQ(zone->transitions, 2) << size;
		EXPECT_EQ(zone_clock_seconds(*zone, 1625097600), 1625097600 + 3600) << size;
		EXPECT_EQ(zone_clock_seconds(*zone, 1640995200), 1640995200) << size;
	}
	std::remove(path.c_str());
	rmdir(dir);
}

}  // namespace
