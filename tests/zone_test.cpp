// SPDX-License-Identifier: MIT
// Zones as people write them, the zones of the system's zone database and
// its tables of places and links, the daylight-saving state of the
// system's zone, and the present moment in the report's zone, in process
// with the clock fixed.  Offsets and
// abbreviations are those of the zone database (tzdata); the present
// moments are worked by hand; the sun's altitudes are PyEphem's.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "front/dayarc.h"
#include "civil/zone_tables.h"
#include "cli/zone.h"
#include "cli/zone_on_date.h"
#include "run/request.h"
#include "capture.h"

namespace {

// 2026-12-22 17:03:00 UTC, the moment of the Tokyo and Toronto examples.
const time_t december_1703 = 1797958980;
// 2026-12-22 23:30:00 UTC: 5:00 on 23 December in India.
const time_t december_2330 = 1797982200;
// 2027-01-15 and 2027-07-15, 12:00:00 UTC.
const time_t january_noon = 1800014400;
const time_t july_noon = 1815652800;
// 2027-01-01 00:00:30 UTC, 19:00:30 on 31 December in Toronto.
const time_t new_year_0030 = 1798761630;

// The reason for a name that is no zone of the database.
const char none[] = "no such zone in the system's zone database";

// program_path: where a program is, on the PATH or where Debian puts it
// (zic is in /usr/sbin, which a user's PATH lacks); empty where it is
// nowhere.
std::string program_path(const char *name)
{
	const char *path = std::getenv("PATH");
	std::string dirs = std::string(path == nullptr ? "" : path) + ":/usr/sbin:/usr/bin:/sbin:/bin";
	size_t start = 0;
	while (start <= dirs.size()) {
		size_t end = dirs.find(':', start);
		if (end == std::string::npos)
			end = dirs.size();
		std::string candidate = dirs.substr(start, end - start) + "/" + name;
		if (end > start && access(candidate.c_str(), X_OK) == 0)
			return candidate;
		start = end + 1;
	}
	return "";
}

void system_zone(const char *tz)
{
	setenv("TZ", tz, 1);
	tzset();
}


// ScratchDir: a directory of the test's own under /tmp, which may stand in
// for the zone database; at the end of its scope it is removed, and
// TZDIR unset where it named it, whichever assertion ends the test.
class ScratchDir {
public:
	explicit ScratchDir(const char *name)
	    : path_("/tmp/dayarc-" + std::string(name) + "-XXXXXX"),
	      made_(mkdtemp(&path_[0]) != nullptr)
	{
	}
	~ScratchDir()
	{
		if (database_)
			unsetenv("TZDIR");
		if (made_) {
			EXPECT_EQ(std::system(("rm -r " + path_).c_str()), 0) << path_;
		}
	}
	ScratchDir(const ScratchDir &) = delete;
	ScratchDir &operator=(const ScratchDir &) = delete;
	bool made() const { return made_; }
	const char *path() const { return path_.c_str(); }
	// as_database: TZDIR names the directory.
	void as_database()
	{
		setenv("TZDIR", path_.c_str(), 1);
		database_ = true;
	}

private:
	std::string path_;
	bool made_;
	bool database_ = false;
};

// write_in: a file of the scratch database with its text, its
// directory made.
void write_in(const ScratchDir &db, const std::string &name, const std::string &text)
{
	size_t slash = name.rfind('/');
	if (slash != std::string::npos)
		mkdir((std::string(db.path()) + "/" + name.substr(0, slash)).c_str(), 0700);
	std::ofstream(std::string(db.path()) + "/" + name, std::ios::binary) << text;
}

// altitude_of: the altitude printed after "Altitude:", degrees.
double altitude_of(const std::string &out)
{
	size_t at = out.find("Altitude:");
	int whole = 0, minutes = 0;
	if (at == std::string::npos ||
	    std::sscanf(out.c_str() + at + 9, "%d %d'", &whole, &minutes) != 2)
		ADD_FAILURE() << "no altitude in " << out;
	return whole + minutes / 60.0;
}

std::string first_line(const std::string &out)
{
	return out.substr(0, out.find('\n') + 1);
}

// The settings that read_zone fills, and room for its reasons.
Request settings;
Reason why;

} // namespace

// Every written form of a zone in hours: the sign holds for the whole
// value, h:mm and decimal hours of whole minutes, a trailing h.
TEST(Zone, HoursAndMinutes)
{
	struct Case { const char *word; int tz, minute; } cases[] = {
		{"5", 5, 0}, {"-1", -1, 0}, {"0", 0, 0}, {"5h", 5, 0}, {"5.0", 5, 0},
		{"5:00", 5, 0}, {"5.", 5, 0}, {" 5", 5, 0}, {"+5", 5, 0},
		{"-5:30", -5, -30}, {"-5.5", -5, -30}, {"5.5", 5, 30}, {"-5:45", -5, -45},
		{"3:30", 3, 30}, {"-9.5", -9, -30}, {"5:7", 5, 7}, {"5.25", 5, 15},
		{"5.05", 5, 3}, {"5.75h", 5, 45}, {"5.500000000000000000000", 5, 30},
		{"-0:30", 0, -30}, {"-0.5", 0, -30}, {"2:30", 2, 30},
		/* the widest zones, 16 hours either way */
		{"-16", -16, 0}, {"16:00", 16, 0}, {"-15.5", -15, -30}, {"15:59", 15, 59},
		/* decimal hours without the whole hours */
		{".5", 0, 30}, {"-.5", 0, -30}, {"+.25", 0, 15}, {".75h", 0, 45},
		/* decimal hours with an exponent, as the same number written out */
		{"5e0", 5, 0}, {"5.5e0", 5, 30}, {"55E-1", 5, 30}, {"550e-2", 5, 30},
		{".5e1", 5, 0}, {"-5.5e+0", -5, -30}, {"+.25e1", 2, 30}, {"5e0h", 5, 0},
		{"00.0055e3", 5, 30}, {" -.45E1", -4, -30}, {"0e99", 0, 0}, {"1.6e1", 16, 0},
	};
	for (const Case &c : cases) {
		settings = Request();
		EXPECT_EQ(read_zone(settings, c.word, why), nullptr) << c.word;
		EXPECT_EQ(settings.where.tz, c.tz) << c.word;
		EXPECT_EQ(settings.where.tz_minute, c.minute) << c.word;
		EXPECT_STREQ(settings.where.zone_label, "   ") << c.word;
		EXPECT_EQ(settings.where.zone_name, nullptr) << c.word;
		EXPECT_EQ(zone_minutes(settings), c.tz * 60 + c.minute) << c.word;
	}
	// A whole-hour zone is the very double of its hours.
	settings = Request();
	read_zone(settings, "-7", why);
	EXPECT_EQ(zone_hours(settings), -7.0);
	read_zone(settings, "-5:30", why);
	EXPECT_EQ(zone_hours(settings), -5.5);
	read_zone(settings, "5:20", why);
	EXPECT_EQ(zone_hours(settings), 320 / 60.0);
}

TEST(Zone, FaultsSayWhy)
{
	const char form[] =
	    "not a zone: hours west of Greenwich (5, -5:30, 5.5) or a zone name";
	const char minutes[] = "the minutes of a zone are 0 to 59";
	const char fraction[] = "not a whole number of minutes";
	const char path[] = "a zone name of the system's zone database, not a path";
	const char far[] =
	    "a zone lies within 16 hours of Greenwich, as every zone of the zone database has";
	struct Case { const char *word, *reason; } cases[] = {
		{"5h30", form}, {"5 30", form}, {"5,5", form}, {"5:", form}, {"5:030", form},
		{"0x10", form}, {"5 ", form}, {"", form}, {"-", form}, {"+:30", form},
		{"5:30h", form}, {"5.5x", form}, {"--5", form},
		{"5e", form}, {"5e+", form}, {"5ex", form}, {"5 e0", form}, {"5:30e0", form},
		{"-.e5", form}, {"5.33e0", fraction}, {"1e-100", fraction},
		{"1e5", "a number outside -32768 to 32767"},
		/* 1e64, its zeros before the 1 counting for nothing */
		{"00000000000000000000000000000000000000000000000000000000000" "1e64",
		    "a number outside -32768 to 32767"},
		{"5:61", minutes}, {"5:60", minutes},
		{"5.33", fraction}, {"5.001", fraction}, {"5.125", fraction}, {"5.3", nullptr},
		{"16:01", far}, {"-16.5", far}, {"17", far}, {"99", far}, {"3e1", far},
		{"-32768.5", far}, {"32767:59", far}, {"UTC+99", far}, {"UTC-16:01", far},
		{"UTC\u221217", far},
		{"32768", "a number outside -32768 to 32767"},
		{"-32769:00", "a number outside -32768 to 32767"},
		{"/usr/share/zoneinfo/UTC", path}, {"../zoneinfo/UTC", path},
		{"Europe/../UTC", path}, {"/UTC", path},
		{"No/Such_Zone", none}, {"Europe", none}, {"Europe/Paris/", none},
		{"EST5EDT,M3.2.0,M11.1.0", none},
		{"zone1970.tab",
		    "/usr/share/zoneinfo/zone1970.tab is not a zone file: a zone file begins with TZif"},
		{"UTC", nullptr}, {"Asia/Kolkata", nullptr}, {"America/St_Johns", nullptr},
	};
	for (const Case &c : cases) {
		settings = Request();
		EXPECT_STREQ(read_zone(settings, c.word, why), c.reason) << c.word;
	}
	// A later zone in hours replaces a name.
	settings = Request();
	read_zone(settings, "Asia/Kolkata", why);
	EXPECT_STREQ(settings.where.zone_name, "Asia/Kolkata");
	read_zone(settings, "5", why);
	EXPECT_EQ(settings.where.zone_name, nullptr);
}

// The zone database is TZDIR where it is set, for the name's check and
// the C library alike.
TEST(Zone, TzdirIsTheDatabase)
{
	ScratchDir scratch("zones");
	ASSERT_TRUE(scratch.made());
	const char *dir = scratch.path();
	std::string sub = std::string(dir) + "/My";
	ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
	std::string copy = "cp /usr/share/zoneinfo/Asia/Kolkata " + sub + "/Zone";
	ASSERT_EQ(std::system(copy.c_str()), 0);
	std::string fake = "printf 'TZix is not a zone file' > " + sub + "/Fake";
	ASSERT_EQ(std::system(fake.c_str()), 0);

	scratch.as_database();
	settings = Request();
	EXPECT_EQ(read_zone(settings, "My/Zone", why), nullptr);
	EXPECT_EQ(std::string(read_zone(settings, "My/Fake", why)),
	    sub + "/Fake is not a zone file: a zone file begins with TZif");
	EXPECT_STREQ(read_zone(settings, "Europe/Paris", why), none);
	system_zone("UTC0");
	Ending r = run_at(december_1703, {"-d", "6/21/2027", "-a", "19.08N", "-o", "72.88E",
	    "-z", "My/Zone"});
	setenv("TZDIR", "", 1);		/* empty: the system's own */
	EXPECT_EQ(read_zone(settings, "Asia/Kolkata", why), nullptr);
	unsetenv("TZDIR");
	EXPECT_EQ(r.out, run_at(december_1703, {"-d", "6/21/2027", "-a", "19.08N", "-o",
	    "72.88E", "-z", "Asia/Kolkata"}).out);
	EXPECT_NE(r.out.find("(IST)"), std::string::npos) << r.out;
}

// Each date takes the offset and abbreviation in force at its local noon;
// offsets with seconds (local mean time) go to the nearest minute.
TEST(Zone, NamedZoneOnItsDate)
{
	SystemZone system;
	struct Case { const char *name; int month, day, year, tz, minute; const char *label; } cases[] = {
		{"Europe/Paris", 7, 14, 2027, -2, 0, "(CEST)"},
		{"Europe/Paris", 1, 14, 2027, -1, 0, "(CET)"},
		{"Europe/Paris", 9, 14, 2027, -2, 0, "(CEST)"},
		{"America/St_Johns", 7, 1, 2027, 2, 30, "(NDT)"},
		{"America/St_Johns", 1, 1, 2027, 3, 30, "(NST)"},
		{"Asia/Kolkata", 6, 21, 2027, -5, -30, "(IST)"},
		{"Asia/Kathmandu", 1, 1, 2027, -5, -45, "(+0545)"},
		{"America/Sao_Paulo", 1, 1, 2027, 3, 0, "(-03)"},
		{"Europe/Dublin", 1, 14, 2027, 0, 0, "(GMT)"},
		{"Europe/Dublin", 7, 14, 2027, -1, 0, "(IST)"},
		{"UTC", 6, 21, 2027, 0, 0, "(UTC)"},
		{"Australia/Adelaide", 1, 1, 2027, -10, -30, "(ACDT)"},
		{"Australia/Adelaide", 7, 1, 2027, -9, -30, "(ACST)"},
		/* the days the clocks change, at 2:00 and 3:00: noon decides */
		{"Europe/Paris", 3, 28, 2027, -2, 0, "(CEST)"},
		{"Europe/Paris", 10, 31, 2027, -1, 0, "(CET)"},
		/* local mean time: +5:53:28 goes down, +0:19:32 up */
		{"Asia/Kolkata", 1, 1, 1800, -5, -53, "(LMT)"},
		{"Europe/Amsterdam", 1, 1, 1920, 0, -20, "(AMT)"},
		/* the rules of the database reach past its last change */
		{"Europe/Paris", 7, 14, 2999, -2, 0, "(CEST)"},
		/* days and months beyond their range are carried */
		{"Europe/Paris", 6, 31, 2027, -2, 0, "(CEST)"},
		{"Europe/Paris", 13, 1, 2026, -1, 0, "(CET)"},
	};
	system_zone("America/Los_Angeles");
	for (const Case &c : cases) {
		settings = Request();
		ASSERT_EQ(read_zone(settings, c.name, why), nullptr) << c.name;
		DateZone zone;
		enter_zone(c.name, system);
		EXPECT_EQ(named_zone_on(system, c.year, c.month, c.day, zone), nullptr) << c.name;
		leave_zone(system);
		EXPECT_EQ(zone.minutes_west, c.tz * 60 + c.minute) << c.name << " " << c.year;
		EXPECT_STREQ(zone.label, c.label) << c.name << " " << c.year;
	}
	EXPECT_STREQ(std::getenv("TZ"), "America/Los_Angeles");
}

// A label is the database's abbreviation where it is one, one to ten
// letters, digits, '+' and '-', and else the offset in its numbers.  A
// zone file with an offset beyond 16 hours, wider than any zone's, is a fault of -z.
TEST(Zone, OddZoneFiles)
{
	SystemZone system;
	ScratchDir scratch("zic");
	ASSERT_TRUE(scratch.made());
	const char *dir = scratch.path();
	std::string source = std::string(dir) + "/zones";
	FILE *f = std::fopen(source.c_str(), "w");
	ASSERT_NE(f, nullptr);
	std::fputs("Zone My/Ten 5:45 - ABCDEFGHIJ\n"
	    "Zone My/Eleven 5:45 - ABCDEFGHIJK\n"
	    "Zone My/One -2:30 - A\n"
	    "Zone My/Odd -2:30 - A_B\n"
	    "Zone My/Whole 3:00 - A_B\n"
	    "Zone My/Lead 3:00 - _AB\n"
	    "Zone My/Far 15:59 - FAR\n"
	    "Zone My/Beyond -16:01 - FAR\n", f);
	std::fclose(f);
	std::string zic_path = program_path("zic");
	ASSERT_FALSE(zic_path.empty()) << "zic is not installed (Debian: libc-bin)";
	std::string zic = zic_path + " -d " + std::string(dir) + " " + source + " 2>/dev/null";
	ASSERT_EQ(std::system(zic.c_str()), 0);

	scratch.as_database();
	struct Case { const char *name, *label; } cases[] = {
		{"My/Ten", "(ABCDEFGHIJ)"}, {"My/Eleven", "(+0545)"}, {"My/One", "(A)"},
		{"My/Odd", "(-0230)"}, {"My/Whole", "(+03)"}, {"My/Lead", "(+03)"},
		{"My/Far", "(FAR)"},
	};
	DateZone zone = {};
	for (const Case &c : cases) {
		settings = Request();
		ASSERT_EQ(read_zone(settings, c.name, why), nullptr) << c.name;
		enter_zone(c.name, system);
		EXPECT_EQ(named_zone_on(system, 2027, 1, 1, zone), nullptr) << c.name;
		leave_zone(system);
		EXPECT_STREQ(zone.label, c.label) << c.name;
	}
	EXPECT_EQ(zone.minutes_west, -(15 * 60 + 59));
	system_zone("UTC0");
	Ending r = run_at(july_noon, {"-z", "My/Beyond"});
	EXPECT_EQ(r.out, "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n");
	EXPECT_EQ(r.err, "dayarc: -z My/Beyond: the zone's offset lies beyond 16 hours, wider "
	    "than any zone's\n");
	EXPECT_EQ(r.status, 1);
	EXPECT_STREQ(std::getenv("TZ"), "UTC0");
}

// A named zone is read from its file: neither entering it nor a run with
// it sets or unsets TZ, and the C library's local time stays the system's.
TEST(Zone, NamedZoneLeavesTheSystemZone)
{
	SystemZone system;
	system_zone("Asia/Tokyo");
	enter_zone("Europe/Paris", system);
	EXPECT_STREQ(std::getenv("TZ"), "Asia/Tokyo");
	time_t t = january_noon;
	struct tm local;
	localtime_r(&t, &local);
	EXPECT_EQ(local.tm_gmtoff, 9 * 3600);
	leave_zone(system);
	EXPECT_STREQ(std::getenv("TZ"), "Asia/Tokyo");

	run_at(july_noon, {"-z", "Europe/Paris"});
	EXPECT_STREQ(std::getenv("TZ"), "Asia/Tokyo");

	unsetenv("TZ");
	enter_zone("UTC", system);
	leave_zone(system);
	EXPECT_EQ(std::getenv("TZ"), nullptr);
}

// A range's changes of the clock run to the end of the day after its last
// date: Paris's clocks went forward on the last Sunday of March 2027,
// the 28th, at 01:00 UT; a range of the 27th alone holds it, one ending
// on the 26th does not.  The first shift is the state at the first
// midnight, 2027-03-26 23:00 UT for the 27th.
TEST(Zone, ShiftsOfARange)
{
	SystemZone system;
	enter_zone("Europe/Paris", system);
	std::vector<ZoneShift> seen;
	auto keep = [](const ZoneShift &shift, void *context) {
		static_cast<std::vector<ZoneShift> *>(context)->push_back(shift);
	};
	zone_shifts(system, CivilDate{2027, 3, 27}, 1, keep, &seen);
	ASSERT_EQ(seen.size(), 2u);
	EXPECT_EQ(seen[0].at, 1806102000);
	EXPECT_EQ(seen[0].to, 3600);
	EXPECT_FALSE(seen[0].daylight);
	EXPECT_EQ(seen[1].at, 1806195600);
	EXPECT_EQ(seen[1].from, 3600);
	EXPECT_EQ(seen[1].to, 7200);
	EXPECT_TRUE(seen[1].daylight);
	seen.clear();
	zone_shifts(system, CivilDate{2027, 3, 26}, 1, keep, &seen);
	EXPECT_EQ(seen.size(), 1u);
	leave_zone(system);
}

// Daylight-saving time in force: the present offset ahead of the least
// standard one, not the bare flag, which the database sets in Irish
// winter.
TEST(Zone, DaylightSavingTimeInForce)
{
	struct Case { const char *tz; time_t now; bool dst; } cases[] = {
		{"Europe/Dublin", january_noon, false}, {"Europe/Dublin", july_noon, true},
		{"Europe/London", january_noon, false}, {"Europe/London", july_noon, true},
		{"America/Toronto", january_noon, false}, {"America/Toronto", july_noon, true},
		{"Australia/Sydney", january_noon, true}, {"Australia/Sydney", july_noon, false},
		{"Asia/Tokyo", july_noon, false}, {"UTC0", july_noon, false},
		/* a rule in daylight-saving time all year, against its standard,
		   also in the hours after the new year of universal time, when
		   the rule's local year and its daylight-saving time go on
		   (2026's ends at 2027-01-01 01:00 EDT, 05:00 UTC) */
		{"EST5EDT,0/0,J365/25", january_noon, true},
		{"EST5EDT,0/0,J365/25", new_year_0030, true},
		{":Australia/Sydney", new_year_0030, true},
		/* a TZ that is neither a file nor a rule is universal time */
		{"No/Such_Zone", july_noon, false},
		{"EST5EDT,M3.2.0,M11.1.0", july_noon, true},
		{"EST5EDT,M3.2.0,M11.1.0", january_noon, false},
	};
	for (const Case &c : cases) {
		system_zone(c.tz);
		EXPECT_EQ(dst_in_force(c.now), c.dst) << c.tz << " at " << c.now;
	}
	system_zone("Europe/Dublin");
	time_t t = january_noon;
	struct tm local;
	localtime_r(&t, &local);
	EXPECT_NE(local.tm_isdst, 0);	/* the flag the database sets */
}

// The present moment is the report's zone's: the same whatever the
// system's zone.  At 17:03 UTC on 22 December 2026 it is 2:03 on 23
// December in Tokyo, where PyEphem has the sun 56.79 degrees below the
// horizon; in Toronto it is 12:03, with the sun 22.83 degrees up.
TEST(Zone, PresentMomentInTheReportsZone)
{
	const std::vector<std::string> tokyo = {"-v", "-p", "-z", "-9", "-a", "35.68", "-o",
	    "-139.69"};
	std::string first;
	for (const char *tz : {"UTC0", "Asia/Tokyo", "America/Los_Angeles"}) {
		system_zone(tz);
		Ending r = run_at(december_1703, tokyo);
		EXPECT_EQ(r.status, 0) << tz;
		EXPECT_EQ(r.err, "") << tz;
		EXPECT_EQ(first_line(r.out),
		    "Date: 12/23/2026,  Time: 2:3:0, Tz: -9, Lat: 35.680000, Lon: -139.690000 \n")
		    << tz;
		EXPECT_NEAR(altitude_of(r.out), -56.79, 1.0) << tz;
		if (first.empty())
			first = r.out;
		EXPECT_EQ(r.out, first) << tz;
		EXPECT_EQ(run_at(december_1703, {"-v", "-p", "-z", "Asia/Tokyo", "-a", "35.68", "-o",
		    "-139.69"}).out, first) << tz;
	}

	// Toronto without -z in its own zone and from a clock in UTC.
	for (const char *tz : {"UTC0", "America/Toronto"}) {
		system_zone(tz);
		Ending r = run_at(december_1703, {"-v", "-p"});
		EXPECT_EQ(first_line(r.out),
		    "Date: 12/22/2026,  Time: 12:3:0, Tz: 5, Lat: 43.659970, Lon: 79.394920 \n")
		    << tz;
		EXPECT_NEAR(altitude_of(r.out), 22.83, 1.0) << tz;
	}

	// A named zone's own clock gives the date; -d and -t keep theirs.
	system_zone("America/Los_Angeles");
	EXPECT_EQ(first_line(run_at(december_2330, {"-v", "-z", "Asia/Kolkata"}).out),
	    "Date: 12/23/2026,  Time: 5:0:0, Tz: -5:30, Lat: 43.659970, Lon: 79.394920 \n");
	EXPECT_EQ(first_line(run_at(december_2330, {"-v", "-z", "-5:30", "-t", "1:2:3"}).out),
	    "Date: 12/23/2026,  Time: 1:2:3, Tz: -5:30, Lat: 43.659970, Lon: 79.394920 \n");
	EXPECT_EQ(first_line(run_at(december_2330, {"-v", "-z", "-0:30", "-d", "7/1/2027"}).out),
	    "Date: 7/1/2027,  Time: 0:0:0, Tz: -0:30, Lat: 43.659970, Lon: 79.394920 \n");
	EXPECT_EQ(first_line(run_at(december_2330, {"-v", "-z", "8"}).out),
	    "Date: 12/22/2026,  Time: 15:30:0, Tz: 8, Lat: 43.659970, Lon: 79.394920 \n");
}

// Without -z, TZ=Europe/Dublin gives (EST) in winter and (EDT) in
// summer, as Europe/London does; a named zone takes its own date's state.
TEST(Zone, DublinInBothSeasons)
{
	const std::vector<std::string> example = {"-d", "12/3/1987"};
	for (const char *tz : {"Europe/Dublin", "Europe/London"}) {
		system_zone(tz);
		EXPECT_EQ(run_at(january_noon, example).out,
		    "Sunrise:  7:32\t\tSunset:  16:41   (EST)\n") << tz;
		EXPECT_EQ(run_at(july_noon, example).out,
		    "Sunrise:  8:32\t\tSunset:  17:41   (EDT)\n") << tz;
	}
	system_zone("UTC0");
	EXPECT_EQ(run_at(july_noon, {"-z", "America/Toronto", "-d", "12/3/1987"}).out,
	    "Sunrise:  7:32\t\tSunset:  16:41   (EST)\n");
	EXPECT_EQ(first_line(run_at(january_noon, {"-v", "-z", "America/Toronto", "-d",
	    "7/1/2027"}).out),
	    "Date: 7/1/2027,  Time: 7:0:0, Tz: 4, Lat: 43.659970, Lon: 79.394920 \n");
}

// Offsets as ISO 8601 writes them, east of Greenwich positive, labelled
// as written.
TEST(Zone, OffsetsFromUtc)
{
	struct Case { const char *word; int tz, minute; const char *label; } cases[] = {
		{"UTC", 0, 0, "(UTC)"}, {"UTC+5:30", -5, -30, "(UTC+5:30)"},
		{"UTC-5", 5, 0, "(UTC-5)"}, {"UTC\u22125", 5, 0, "(UTC\u22125)"},
		{"UTC+14", -14, 0, "(UTC+14)"}, {"UTC-3:30", 3, 30, "(UTC-3:30)"},
		{"UTC-16", 16, 0, "(UTC-16)"}, {"UTC+16:00", -16, 0, "(UTC+16:00)"},
		{"UTC+05:45", -5, -45, "(UTC+05:45)"}, {"UTC+0", 0, 0, "(UTC+0)"},
	};
	for (const Case &c : cases) {
		settings = Request();
		EXPECT_EQ(read_zone(settings, c.word, why), nullptr) << c.word;
		EXPECT_EQ(settings.where.tz, c.tz) << c.word;
		EXPECT_EQ(settings.where.tz_minute, c.minute) << c.word;
		EXPECT_STREQ(settings.where.zone_label, c.label) << c.word;
		EXPECT_EQ(settings.where.zone_given, zone_in_hours) << c.word;
		EXPECT_TRUE(settings.reading.zone_east) << c.word;
	}
	const char utc[] =
	    "an offset from UTC is written UTC+h or UTC+h:mm, east of Greenwich positive";
	for (const char *word : {"UTC+5.5", "UTC+", "UTC+5:3", "UTC+5:60", "UTC+123", "UTC 5",
	    "UTC+5h", "UTC--5", "UTC+5:30x"}) {
		settings = Request();
		EXPECT_STREQ(read_zone(settings, word, why), utc) << word;
	}
	// In the report, the label is the one printed after the sunset.
	system_zone("UTC0");
	Ending r = run_at(july_noon, {"-d", "6/21/2027", "-a", "19.08N", "-o", "72.88E", "-z",
	    "UTC+5:30"});
	Ending hours = run_at(july_noon, {"-d", "6/21/2027", "-a", "19.08N", "-o", "72.88E",
	    "-z", "-5:30"});
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.out, hours.out.substr(0, hours.out.size() - 4) + "(UTC+5:30)\n");
}

// Names that are no zone, told what to write: GMT+h both ways, a name
// in another case or with blanks for underscores its one match.
TEST(Zone, NamesToldWhatToWrite)
{
	struct Case { const char *word, *reason; } cases[] = {
		{"GMT+5", "not a zone of the database, whose Etc/GMT+5 is 5 hours west of "
		    "Greenwich, as POSIX counts, where UTC+5 is 5 hours east: write one of them"},
		{"GMT-5", "not a zone of the database, whose Etc/GMT-5 is 5 hours east of "
		    "Greenwich, as POSIX counts, where UTC-5 is 5 hours west: write one of them"},
		{"GMT+5:30", "not a zone of the database; UTC+5:30 is 5:30 hours east of Greenwich"},
		{"GMT-13", "not a zone of the database, whose Etc/GMT-13 is 13 hours east of "
		    "Greenwich, as POSIX counts, where UTC-13 is 13 hours west: write one of them"},
		{"GMT+13", "not a zone of the database; UTC+13 is 13 hours east of Greenwich"},
		{"europe/paris", "no such zone in the system's zone database; did you mean "
		    "Europe/Paris?"},
		{"America/New_york", "no such zone in the system's zone database; did you mean "
		    "America/New_York?"},
		{"America/New York", "no such zone in the system's zone database; did you mean "
		    "America/New_York?"},
		{"ASIA/KOLKATA", "no such zone in the system's zone database; did you mean "
		    "Asia/Kolkata?"},
		{"utc", "no such zone in the system's zone database; did you mean UTC?"},
		{"Europe/Pariss", none}, {"europe", none}, {"zone1970.TAB", none},
		{"GMT+5x", none},
	};
	for (const Case &c : cases) {
		settings = Request();
		EXPECT_STREQ(read_zone(settings, c.word, why), c.reason) << c.word;
	}
	// The database's own GMT names stay names.
	for (const char *word : {"GMT", "GMT+0", "GMT-0", "GMT0", "Etc/GMT-5"}) {
		settings = Request();
		EXPECT_EQ(read_zone(settings, word, why), nullptr) << word;
		EXPECT_EQ(settings.where.zone_given, zone_by_name) << word;
	}
	// Two names that match alike are none told: My/Zone and my/zone.
	ScratchDir scratch("alike");
	ASSERT_TRUE(scratch.made());
	const char *dir = scratch.path();
	std::string make = std::string("mkdir ") + dir + "/My " + dir + "/my && cp "
	    "/usr/share/zoneinfo/UTC " + dir + "/My/Zone && cp /usr/share/zoneinfo/UTC " + dir +
	    "/my/zone && cp /usr/share/zoneinfo/UTC " + dir + "/my/Other_Zone";
	ASSERT_EQ(std::system(make.c_str()), 0);
	scratch.as_database();
	settings = Request();
	EXPECT_STREQ(read_zone(settings, "MY/ZONE", why), none);
	EXPECT_STREQ(read_zone(settings, "MY/other zone", why),
	    "no such zone in the system's zone database; did you mean my/Other_Zone?");
}

// A zone file is whole or no zone: the four letters alone, a real file
// cut short anywhere, counts beyond the size, a type index beyond the
// types.
TEST(Zone, TruncatedZoneFiles)
{
	ScratchDir scratch("cut");
	ASSERT_TRUE(scratch.made());
	const char *dir = scratch.path();
	std::string base = dir;
	FILE *in = std::fopen("/usr/share/zoneinfo/Europe/Paris", "rb");
	ASSERT_NE(in, nullptr);
	std::string whole;
	char buffer[4096];
	for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
		whole.append(buffer, n);
	std::fclose(in);
	ASSERT_GT(whole.size(), 100u);
	auto write = [&](const char *name, const std::string &bytes) {
		FILE *f = std::fopen((base + "/" + name).c_str(), "wb");
		ASSERT_NE(f, nullptr);
		std::fwrite(bytes.data(), 1, bytes.size(), f);
		std::fclose(f);
	};
	write("Whole", whole);
	write("Letters", "TZif");
	write("Header", whole.substr(0, 44));
	write("Half", whole.substr(0, whole.size() / 2));
	write("NoEnd", whole.substr(0, whole.size() - 1));
	std::string more = whole;
	more[20 + 12 + 3] = (char)((unsigned char)more[35] + 1);	/* one more transition */
	write("MoreTimes", more);
	// A v1 file of one transition whose type is 1 of 1 type.
	std::string v1("TZif", 4);
	v1 += std::string(16, '\0');
	const unsigned char counts[] = {0,0,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,1, 0,0,0,1, 0,0,0,4};
	v1.append((const char *)counts, sizeof counts);
	std::string good_v1 = v1 + std::string("\0\0\0\0", 4) + std::string(1, '\0') +
	    std::string("\0\0\0\0\0\0", 6) + std::string("UTC\0", 4);
	std::string bad_v1 = v1 + std::string("\0\0\0\0", 4) + std::string(1, '\1') +
	    std::string("\0\0\0\0\0\0", 6) + std::string("UTC\0", 4);
	write("GoodV1", good_v1);
	write("BadIndex", bad_v1);
	// The real file with a transition of the second block, the one the C
	// library reads, given a type beyond its types.
	auto count_at = [&](size_t header, int i) {
		size_t at = header + 20 + 4 * (size_t)i;
		return (size_t)(unsigned char)whole[at] << 24 | (size_t)(unsigned char)whole[at + 1] << 16 |
		    (size_t)(unsigned char)whole[at + 2] << 8 | (size_t)(unsigned char)whole[at + 3];
	};
	/* isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt */
	size_t second = 44 + count_at(0, 3) * 5 + count_at(0, 4) * 6 + count_at(0, 5) +
	    count_at(0, 2) * 8 + count_at(0, 1) + count_at(0, 0);
	ASSERT_EQ(whole.substr(second, 4), "TZif");
	ASSERT_GT(count_at(second, 3), 0u);
	std::string bad_v2 = whole;
	bad_v2[second + 44 + count_at(second, 3) * 8] = (char)count_at(second, 4);
	write("BadIndexV2", bad_v2);

	write("Empty", "");
	write("Text", "TZix is not a zone file");

	scratch.as_database();
	const std::string cut = " is a zone file cut short: it holds less than its headers announce";
	const std::string damaged = " is a damaged zone file: its data hold what no zone's can";
	const std::string not_tzif = " is not a zone file: a zone file begins with TZif";
	struct Case { const char *name; std::string reason; } cases[] = {
		{"Whole", ""}, {"GoodV1", ""}, {"Letters", cut}, {"Header", cut},
		{"Half", cut}, {"NoEnd", cut}, {"MoreTimes", damaged}, {"BadIndex", damaged},
		{"BadIndexV2", damaged}, {"Empty", not_tzif}, {"Text", not_tzif},
	};
	for (const Case &c : cases) {
		settings = Request();
		const char *reason = read_zone(settings, c.name, why);
		EXPECT_EQ(reason == nullptr ? "" : reason,
		    c.reason.empty() ? "" : base + "/" + c.name + c.reason) << c.name;
	}
	// Every length short of the whole file is a zone file cut short.
	for (size_t n = 1; n < whole.size(); n += 7) {
		write("Cut", whole.substr(0, n));
		settings = Request();
		const char *reason = read_zone(settings, "Cut", why);
		EXPECT_EQ(reason == nullptr ? "" : reason, base + "/Cut" + cut) << n << " bytes";
	}
}

// A name of the database that is no regular file is never opened to wait
// on, and a FIFO in place of the database's tables holds no run; a
// database that does not exist says so.  The unit tests' time limit holds
// a run that would wait.
TEST(Zone, DatabaseFilesThatAreNoFiles)
{
	ScratchDir scratch("nofile");
	ASSERT_TRUE(scratch.made());
	std::string base = scratch.path();
	ASSERT_EQ(mkfifo((base + "/Fifo").c_str(), 0600), 0);
	ASSERT_EQ(mkdir((base + "/Dir").c_str(), 0700), 0);
	ASSERT_EQ(std::system(("cp /usr/share/zoneinfo/America/Toronto " + base + "/Toronto").c_str()),
	    0);
	ASSERT_EQ(symlink("/dev/zero", (base + "/Zero").c_str()), 0);
	ASSERT_EQ(std::system(("head -c 1048577 /dev/zero > " + base + "/Large").c_str()), 0);
	scratch.as_database();
	struct Case { const char *name; std::string reason; } cases[] = {
		{"Fifo", base + "/Fifo is a FIFO, a device or a socket, not a zone file"},
		{"Zero", base + "/Zero is a FIFO, a device or a socket, not a zone file"},
		{"Large", base + "/Large is larger than 1 MiB, not a zone file"},
		{"Dir", none},
	};
	for (const Case &c : cases) {
		settings = Request();
		const char *reason = read_zone(settings, c.name, why);
		EXPECT_EQ(reason == nullptr ? "" : reason, c.reason) << c.name;
	}
	// The tables of the reference places, FIFOs: the far-zone warning
	// reads them for a place far from the zone's meridian.
	ASSERT_EQ(mkfifo((base + "/zone1970.tab").c_str(), 0600), 0);
	ASSERT_EQ(mkfifo((base + "/zone.tab").c_str(), 0600), 0);
	system_zone("UTC0");
	Ending r = run_at(july_noon, {"-d", "6/21/2027", "-a", "10", "-o", "-100", "-z", "Toronto"});
	EXPECT_EQ(r.status, 0) << r.err;
	EXPECT_NE(r.out.find("(EDT)"), std::string::npos) << r.out;

	setenv("TZDIR", (base + "/none").c_str(), 1);
	settings = Request();
	const char *reason = read_zone(settings, "Toronto", why);
	EXPECT_EQ(reason == nullptr ? "" : reason,
	    "the zone database's directory " + base + "/none (TZDIR) does not exist");
}

// Without -z the report is in the zone of the present moment; a date in
// the other season of the system's zone says so, and names a zone that
// follows each date.  Standard output stays that of the present moment's
// zone, as with a system clock in universal time.
TEST(Zone, DefaultZoneAndTheDatesSeason)
{
	const std::string prefix = "dayarc: warning: the report is in ";
	// dst: whether the system's zone keeps daylight-saving time at now.
	struct Case { const char *tz; time_t now; bool dst; const char *date, *warning; } cases[] = {
		{"America/Toronto", january_noon, false, "7/14/2027", "EST, the zone of the present "
		    "moment; on 7/14/2027 the system's zone keeps EDT (-z America/Toronto follows "
		    "each date)"},
		{"America/Toronto", july_noon, true, "1/14/2027", "EDT, the zone of the present "
		    "moment; on 1/14/2027 the system's zone keeps EST (-z America/Toronto follows "
		    "each date)"},
		{"America/New_York", january_noon, false, "7/14/2027", "EST, the zone of the "
		    "present moment; on 7/14/2027 the system's zone keeps EDT (-z America/New_York "
		    "follows each date)"},
		{":America/New_York", january_noon, false, "7/14/2027", "EST, the zone of the "
		    "present moment; on 7/14/2027 the system's zone keeps EDT (-z America/New_York "
		    "follows each date)"},
		/* a zone of other offsets: Toronto's follows the default place */
		{"Europe/Paris", january_noon, false, "7/14/2027", "EST, the zone of the present "
		    "moment; on 7/14/2027 the system's zone keeps CEST (-z America/Toronto follows "
		    "each date)"},
		{"EST5EDT,M3.2.0,M11.1.0", july_noon, true, "12/3/2027", "EDT, the zone of the "
		    "present moment; on 12/3/2027 the system's zone keeps EST (-z America/Toronto "
		    "follows each date)"},
		{"Australia/Sydney", july_noon, false, "1/14/2027", "EST, the zone of the present "
		    "moment; on 1/14/2027 the system's zone keeps AEDT (-z America/Toronto follows "
		    "each date)"},
		/* the same season, or none: no warning */
		{"America/Toronto", january_noon, false, "12/3/2027", nullptr},
		{"America/Toronto", july_noon, true, "8/3/2027", nullptr},
		{"Australia/Sydney", january_noon, true, "12/3/2027", nullptr},
		{"Asia/Tokyo", july_noon, false, "1/3/2027", nullptr},
		{"UTC0", july_noon, false, "1/3/2027", nullptr},
		/* no report before 1584: no season either */
		{"America/Toronto", january_noon, false, "7/14/1583", nullptr},
	};
	for (const Case &c : cases) {
		system_zone(c.tz);
		Ending r = run_at(c.now, {"-d", c.date});
		system_zone(c.dst ? "EST5EDT,0/0,J365/25" : "UTC0");
		Ending plain = run_at(c.now, {"-d", c.date});
		EXPECT_EQ(r.out, plain.out) << c.tz << " " << c.date;
		EXPECT_EQ(r.status, plain.status) << c.tz << " " << c.date;
		if (c.warning == nullptr)
			EXPECT_EQ(r.err, plain.err) << c.tz << " " << c.date;
		else
			EXPECT_EQ(r.err, prefix + c.warning + "\n") << c.tz << " " << c.date;
	}
	// With -z the zone follows the date: no warning.
	system_zone("America/Toronto");
	EXPECT_EQ(run_at(january_noon, {"-d", "7/14/2027", "-z", "America/Toronto"}).err, "");
	EXPECT_EQ(run_at(january_noon, {"-d", "7/14/2027", "-z", "5"}).err, "");
}

// A TZ that names a FIFO, a directory or a device is never opened: the
// system's zone is then universal time, with a warning, and a zone in
// hours or by name never reads it.  The unit tests' time limit holds a
// run that would wait on the FIFO.
TEST(Zone, SystemZoneThatIsNoFile)
{
	ScratchDir scratch("fifo");
	ASSERT_TRUE(scratch.made());
	const char *dir = scratch.path();
	std::string fifo = std::string(dir) + "/fifo";
	ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
	system_zone("UTC0");
	Ending universal = run_at(july_noon, {"-d", "6/21/2027"});
	Ending hours = run_at(july_noon, {"-d", "6/21/2027", "-t", "1:2:3", "-z", "5"});
	Ending named = run_at(july_noon, {"-d", "6/21/2027", "-z", "America/Toronto"});
	// Universal time keeps standard time, and Toronto EDT on the date.
	const std::string tail = ", not a zone file: the system's zone is taken as universal time\n"
	    "dayarc: warning: the report is in EST, as the system's zone keeps standard time now; "
	    "on 6/21/2027 Toronto keeps EDT (-z America/Toronto follows Toronto's rules)\n";
	struct Case { std::string tz, kind; } cases[] = {
		{fifo, "a FIFO"}, {":" + fifo, "a FIFO"}, {dir, "a directory"},
		{"/dev/null", "a device"},
	};
	for (const Case &c : cases) {
		setenv("TZ", c.tz.c_str(), 1);	/* no tzset: it would open the FIFO */
		Ending r = run_at(july_noon, {"-d", "6/21/2027"});
		EXPECT_EQ(r.out, universal.out) << c.tz;
		EXPECT_EQ(r.status, 0) << c.tz;
		EXPECT_EQ(r.err, "dayarc: warning: TZ=" + c.tz + " names " + c.kind + tail) << c.tz;
		Ending h = run_at(july_noon, {"-d", "6/21/2027", "-t", "1:2:3", "-z", "5"});
		EXPECT_EQ(h.out, hours.out) << c.tz;
		EXPECT_EQ(h.err, "") << c.tz;
		Ending n = run_at(july_noon, {"-d", "6/21/2027", "-z", "America/Toronto"});
		EXPECT_EQ(n.out, named.out) << c.tz;
		EXPECT_EQ(n.err, "") << c.tz;
		EXPECT_STREQ(std::getenv("TZ"), c.tz.c_str());
	}
	// A name relative to TZDIR is a path there too; that database holds
	// no Toronto, whose rules then go untold.
	scratch.as_database();
	setenv("TZ", "fifo", 1);
	Ending r = run_at(july_noon, {"-d", "6/21/2027"});
	EXPECT_EQ(r.err, "dayarc: warning: TZ=fifo names a FIFO, not a zone file: the system's "
	    "zone is taken as universal time\n");
	system_zone("UTC0");
}

// Degrees of ISO 6709 worked by hand: +4339 is 43 + 39/60, -0792312
// 79 + 23/60 + 12/3600, written west positive.
TEST(CivilTables, PlacesOfZonesAndTheirLinks)
{
	ScratchDir db("tables");
	ASSERT_TRUE(db.made());
	db.as_database();
	std::string base = db.path();
	write_in(db, "zone1970.tab",
	    "# comment naming\tAmerica/Toronto\n"
	    "CA\tbad\tAmerica/Toronto\n"
	    "CA\t+4339-0792312\tAmerica/Toronto\tEastern (most areas)\n"
	    "FR\t+4852+00220\tEurope/Paris\n"
	    "AU\t-3352+15113\tAustralia/Sydney\tNew South Wales\n"
	    "CA\t+5000-05000\tAmerica/Toronto\n");
	write_in(db, "zone.tab", "CD\t-0418+01518\tAfrica/Kinshasa\tDem. Rep. of Congo (west)\n"
	    "FR\t+0100+00100\tEurope/Paris\n");
	write_in(db, "tzdata.zi", "Z Europe/Paris 0:9:21 - LMT 1891 Mar 16\n"
	    "L Europe/Paris Europe/Monaco\nL Europe/Monaco Old/Monaco\n");
	write_in(db, "America/Toronto", "zone");
	write_in(db, "Europe/Paris", "zone");
	write_in(db, "Europe/Monaco", "zone");
	write_in(db, "Old/Monaco", "zone");
	write_in(db, "Etc/UTC", "zone");
	ASSERT_EQ(symlink("../Australia/Sydney", (base + "/Old/Sydney").c_str()), 0);
	write_in(db, "Australia/Sydney", "zone");
	ASSERT_EQ(link((base + "/America/Toronto").c_str(), (base + "/Old/Eastern").c_str()), 0);

	struct Case {
		const char *name;
		double lat, lon;
		const char *linked;
	} cases[] = {
		{"America/Toronto", 43 + 39 / 60.0, 79 + 23 / 60.0 + 12 / 3600.0, ""},
		{"Europe/Paris", 48 + 52 / 60.0, -(2 + 20 / 60.0), ""},
		{"Australia/Sydney", -(33 + 52 / 60.0), -(151 + 13 / 60.0), ""},
		{"Africa/Kinshasa", -(4 + 18 / 60.0), -(15 + 18 / 60.0), ""},
		{"Europe/Monaco", 48 + 52 / 60.0, -(2 + 20 / 60.0), "Europe/Paris"},
		{"Old/Monaco", 48 + 52 / 60.0, -(2 + 20 / 60.0), "Europe/Paris"},
		{"Old/Sydney", -(33 + 52 / 60.0), -(151 + 13 / 60.0), "Australia/Sydney"},
		{"Old/Eastern", 43 + 39 / 60.0, 79 + 23 / 60.0 + 12 / 3600.0, "America/Toronto"},
	};
	for (const Case &c : cases) {
		ZonePlace place = {0, 0};
		char linked[64] = "unset";
		ASSERT_TRUE(zone_place(c.name, place, linked, sizeof linked)) << c.name;
		EXPECT_NEAR(place.lat, c.lat, 1e-12) << c.name;
		EXPECT_NEAR(place.lon, c.lon, 1e-12) << c.name;
		EXPECT_STREQ(linked, c.linked) << c.name;
	}
	// No row, and no link to one; no tables at all.
	ZonePlace place;
	char linked[64];
	EXPECT_FALSE(zone_place("Etc/UTC", place, linked, sizeof linked));
	EXPECT_FALSE(zone_place("Nowhere/Else", place, linked, sizeof linked));
	EXPECT_FALSE(zone_place("Toronto", place, linked, sizeof linked));
	unlink((base + "/zone1970.tab").c_str());
	ASSERT_EQ(mkfifo((base + "/zone1970.tab").c_str(), 0600), 0);
	ASSERT_TRUE(zone_place("Africa/Kinshasa", place, linked, sizeof linked));
	EXPECT_FALSE(zone_place("America/Toronto", place, linked, sizeof linked));
}

// A table is read in lines of at most 511 bytes, a longer line in pieces
// of 511, across reads of the file: the place is the first row that
// holds the zone whole, wherever the file's bytes fall.  The line whose
// 511th and 512th bytes are tabs reads as a row from its second piece
// on, and not from one a byte sooner or later.
TEST(CivilTables, LongLinesAndLongFiles)
{
	ScratchDir db("tables");
	ASSERT_TRUE(db.made());
	db.as_database();
	std::string base = db.path();
	std::string head = "CA\t+1000+01000\t";
	std::string first = head + std::string(510 - head.size(), 'Q') + "\t";
	std::string filler;
	int fillers = 0;
	for (; filler.size() < 9000; fillers++)
		filler += "XX\t+0101+00101\tFiller/Zone" + std::to_string(fillers) + "\n";
	write_in(db, "zone1970.tab", filler + "YY\t+2000+02000\t" + std::string(5000, 'W') +
	    "Far/Zone\n" + first + "\t-3000+15000\tFar/Zone\n" +
	    "CA\t+4000+04000\tFar/Zone\n" + "CA\t+4100+04100\tLast/Zone");
	ZonePlace place;
	char linked[64];
	ASSERT_TRUE(zone_place("Far/Zone", place, linked, sizeof linked));
	EXPECT_EQ(place.lat, -30.0);
	EXPECT_EQ(place.lon, -150.0);
	ASSERT_TRUE(zone_place("Last/Zone", place, linked, sizeof linked));
	EXPECT_EQ(place.lat, 41.0);

	// The rows near a latitude, in order, until the reader has enough.
	struct Seen {
		std::vector<std::string> zones;
		size_t most;
	} seen = {{}, 3};
	auto each = [](const ZoneRow &row, void *context) {
		Seen &s = *static_cast<Seen *>(context);
		s.zones.push_back(row.zone);
		return s.zones.size() >= s.most;
	};
	ASSERT_TRUE(zone_rows_near(zone1970_tab, 35.0, 6.0, each, &seen));
	EXPECT_EQ(seen.zones, (std::vector<std::string>{"Far/Zone", "Last/Zone"}));
	seen = {{}, 2};
	ASSERT_TRUE(zone_rows_near(zone1970_tab, 0.0, 2.0, each, &seen));
	EXPECT_EQ(seen.zones, (std::vector<std::string>{"Filler/Zone0", "Filler/Zone1"}));
	// Every row of the filler, each read whole across the reads.
	seen = {{}, 100000};
	ASSERT_TRUE(zone_rows_near(zone1970_tab, 1 + 1 / 60.0, 0.0, each, &seen));
	ASSERT_EQ(seen.zones.size(), (size_t)fillers);
	for (int i = 0; i < fillers; i++)
		EXPECT_EQ(seen.zones[(size_t)i], "Filler/Zone" + std::to_string(i));
	EXPECT_FALSE(zone_rows_near(zone_tab, 0.0, 90.0, each, &seen));
}
