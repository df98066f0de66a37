// SPDX-License-Identifier: MIT
// The built program run as a user runs it: its whole standard output and
// its exit status, with the system clock's zone set through TZ.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "method/day.h"
#include "astro/degrees.h"
#include "method/minutes.h"

extern char **environ;

namespace {


struct Result {
	std::string out;
	std::string err;
	int status;
};

// How long one run may take, in milliseconds: a report takes about one.
// A run still going then is killed and fails its test, so that a fault
// that loops fails instead of hanging the suite.
const int run_limit_ms = 5000;

// read_until_done: reads both descriptors to their ends, each into its
// text, and closes them; false when the limit passes first.
bool read_until_done(int out_fd, int err_fd, std::string &out, std::string &err)
{
	struct timespec start;
	clock_gettime(CLOCK_MONOTONIC, &start);
	struct pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
	std::string *texts[2] = {&out, &err};
	int open_fds = 0;
	for (const pollfd &p : fds)
		if (p.fd >= 0)
			open_fds++;
	bool in_time = true;
	while (open_fds > 0) {
		struct timespec now;
		clock_gettime(CLOCK_MONOTONIC, &now);
		long spent = (now.tv_sec - start.tv_sec) * 1000L +
		    (now.tv_nsec - start.tv_nsec) / 1000000L;
		if (spent >= run_limit_ms) {
			in_time = false;
			break;
		}
		int ready = poll(fds, 2, (int)(run_limit_ms - spent));
		if (ready < 0 && errno != EINTR)
			break;
		for (int i = 0; ready > 0 && i < 2; i++) {
			if (fds[i].fd < 0 || fds[i].revents == 0)
				continue;
			char buf[4096];
			ssize_t n = read(fds[i].fd, buf, sizeof buf);
			if (n > 0) {
				texts[i]->append(buf, (size_t)n);
			} else if (n == 0 || errno != EINTR) {
				close(fds[i].fd);
				fds[i].fd = -1;
				open_fds--;
			}
		}
	}
	for (const pollfd &p : fds)
		if (p.fd >= 0)
			close(p.fd);
	return in_time;
}

// run: runs dayarc with the words and TZ, with no other environment, and
// captures its standard output and error stream; with a path for its
// standard output, writes there and captures no standard output.  A run
// that outlasts the limit is killed and fails the test.
Result run(const std::vector<std::string> &words, const std::string &tz = "UTC0",
    const char *out_path = nullptr)
{
	std::vector<std::string> args = {DAYARC_BIN};
	args.insert(args.end(), words.begin(), words.end());
	std::vector<char *> argv;
	for (std::string &a : args)
		argv.push_back(&a[0]);
	argv.push_back(nullptr);
	std::string tz_var = "TZ=" + tz;
	char *envp[] = {&tz_var[0], nullptr};

	int out_pipe[2], err_pipe[2];
	if (pipe(out_pipe) != 0)
		return {"pipe failed", "", -1};
	if (pipe(err_pipe) != 0)
		return {"pipe failed", "", -1};
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	if (out_path != nullptr)
		posix_spawn_file_actions_addopen(&actions, 1, out_path, O_WRONLY, 0);
	else
		posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
	posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
	posix_spawn_file_actions_addclose(&actions, out_pipe[0]);
	posix_spawn_file_actions_addclose(&actions, err_pipe[0]);
	pid_t pid;
	int err = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp);
	posix_spawn_file_actions_destroy(&actions);
	close(out_pipe[1]);
	close(err_pipe[1]);
	if (err != 0) {
		close(out_pipe[0]);
		close(err_pipe[0]);
		return {"spawn failed", "", -1};
	}
	if (out_path != nullptr) {
		close(out_pipe[0]);
		out_pipe[0] = -1;
	}
	Result r{"", "", -1};
	bool in_time = read_until_done(out_pipe[0], err_pipe[0], r.out, r.err);
	if (!in_time)
		kill(pid, SIGKILL);
	int wstatus;
	waitpid(pid, &wstatus, 0);
	if (!in_time) {
		ADD_FAILURE() << "killed after " << run_limit_ms << " ms: dayarc "
		    << testing::PrintToString(words);
		return r;
	}
	r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
	return r;
}

struct Case {
	std::vector<std::string> words;
	std::string tz;
	std::string out;
	int status;
	std::string err = "";	/* the whole error stream, where it is not the usual */
};

const char usage_line[] =
    "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n";

// expect_runs: each run prints exactly its standard output and ends with
// its status.  A usage fault, a refused date and a sun that does not both
// rise and set also write one line on the error stream, beginning
// "dayarc: "; a report writes nothing there.
void expect_runs(const std::vector<Case> &cases)
{
	const std::string circumpolar_end = "The object is circumpolar\n";
	for (const Case &c : cases) {
		Result r = run(c.words, c.tz);
		EXPECT_EQ(r.out, c.out) << testing::PrintToString(c.words) << " TZ=" << c.tz;
		EXPECT_EQ(r.status, c.status) << testing::PrintToString(c.words);
		if (!c.err.empty()) {
			EXPECT_EQ(r.err, c.err) << testing::PrintToString(c.words);
			continue;
		}
		bool says_why = c.out.size() >= circumpolar_end.size() &&
		    c.out.compare(c.out.size() - circumpolar_end.size(),
			circumpolar_end.size(), circumpolar_end) == 0;
		if (c.out == usage_line || says_why) {
			EXPECT_EQ(r.err.rfind("dayarc: ", 0), 0u) << r.err;
			EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
		} else if (c.out.size() >= 31 &&
		    c.out.compare(c.out.size() - 31, 31, "Can't handle dates before 1583\n") == 0) {
			/* a date before 1584 says why, after the warning of a carry */
			const std::string why = "the first date with a report is 1/1/1584\n";
			EXPECT_GE(r.err.size(), why.size()) << r.err;
			EXPECT_EQ(r.err.compare(r.err.size() - why.size(), why.size(), why), 0) << r.err;
		} else {
			EXPECT_EQ(r.err, "") << testing::PrintToString(c.words);
		}
	}
}

const char too_early[] = "Can't handle dates before 1583\n";
const char circumpolar[] = "The object is circumpolar\n";
const char dst_all_year[] = "EST5EDT,0/0,J365/25";

// The worked example: the default place on 3 December 1987 at 9:00.
const std::vector<std::string> example = {"-d", "12/3/1987", "-t", "9:00:00"};

// The trace lines of the worked example that do not depend on the zone:
// the Julian date, the sun's two positions and their risings and settings.
const std::string example_positions =
    "Julian date for 12/3/1987 is 2447132.500000 \n"
    "Solar Longitude for 2894.000000 days is 250.283642 \n"
    "Solar Longitude for 2895.000000 days is 251.297920 \n"
    "Right ascension, declination for lon 250.283642 is 16.577580, -21.993182 \n"
    "Right ascension, declination for lon 251.297920 is 16.649812, -22.136431 \n"
    "For ra, decl. of 16.577580, -21.993182: \n"
    "lstr = 12.088918, lsts = 21.066242, \n"
    "ar =   121.174986, as =   238.825014 \n"
    "For ra, decl. of 16.649812, -22.136431: \n"
    "lstr = 12.172656, lsts = 21.126967, \n"
    "ar =   121.389708, as =   238.610292 \n";

std::vector<std::string> with(std::vector<std::string> words,
    const std::vector<std::string> &more)
{
	words.insert(words.end(), more.begin(), more.end());
	return words;
}

} // namespace

TEST(EndToEnd, WorkedExampleInItsForms)
{
	expect_runs({
		{with(example, {"-p", "-z", "5"}), "UTC0",
		    "Sunrise:  7:32\t\tAzimuth: 120 19'\n"
		    "Sunset:  16:41   Azimuth: 239 37'\n"
		    "The sun is at:   Azimuth: 136 28'  Altitude:  11 33'\n", 0},
		{with(example, {"-z", "5"}), "UTC0",
		    "Sunrise:  7:32\t\tSunset:  16:41      \n", 0},
		{example, "UTC0", "Sunrise:  7:32\t\tSunset:  16:41   (EST)\n", 0},
		/* -z replaces the daylight-saving zone and its label */
		{with(example, {"-z", "5"}), dst_all_year,
		    "Sunrise:  7:32\t\tSunset:  16:41      \n", 0},
		/* -t enters only the position block */
		{{"-z", "5", "-d", "12/3/1987", "-t", "23:59:59"}, "UTC0",
		    "Sunrise:  7:32\t\tSunset:  16:41      \n", 0},
	});
}

// Toronto kept standard time from the last Sunday of October to the first
// Sunday of April in 1987, and keeps it from the first Sunday of November
// to the second Sunday of March since 2007.
const char toronto_est_12_3_1987[] = "dayarc: warning: the report is in EDT, as the system's "
    "zone keeps daylight-saving time now; on 12/3/1987 Toronto keeps EST (-z America/Toronto "
    "follows Toronto's rules)\n";
const char toronto_edt_6_21_2027[] = "dayarc: warning: the report is in EST, as the system's "
    "zone keeps standard time now; on 6/21/2027 Toronto keeps EDT (-z America/Toronto "
    "follows Toronto's rules)\n";

TEST(EndToEnd, DaylightSavingTimeMovesTheDefaultZone)
{
	// Zone 4 while the clock reports daylight-saving time, whatever the
	// requested date, with a warning where Toronto keeps standard time on
	// it.
	expect_runs({
		{with(example, {"-v"}), dst_all_year,
		    "Date: 12/3/1987,  Time: 9:0:0, Tz: 4, Lat: 43.659970, Lon: 79.394920 \n"
		    + example_positions +
		    "For jd = 2447132.000000, f = 0.666667, gst = 8.763726 \n"
		    "local sidereal time of midnight is 3.470732 \n"
		    "about 8.618187 hours from midnight to dawn \n"
		    "0.358047 is how far dawn is into the day \n"
		    "about 17.595511 hours from midnight to sunset \n"
		    "0.731014 is how far sunset is into the day \n"
		    "Uncorrected rise = 12.118900, set = 21.110633 \n"
		    "Corrections: dt = 0.090105, da = 0.933164 \n"
		    "Julian date for 13/0/1986 is 2446795.500000 \n"
		    "Sunrise:  8:32\t\t"
		    "Julian date for 13/0/1986 is 2446795.500000 \n"
		    "Sunset:  17:41   (EDT)\n", 0, toronto_est_12_3_1987},
	});
}

TEST(EndToEnd, FullTraceInOrder)
{
	expect_runs({
		{with(example, {"-v", "-p", "-z", "5"}), "UTC0",
		    "Date: 12/3/1987,  Time: 9:0:0, Tz: 5, Lat: 43.659970, Lon: 79.394920 \n"
		    + example_positions +
		    "For jd = 2447132.000000, f = 0.708333, gst = 9.766464 \n"
		    "local sidereal time of midnight is 4.473470 \n"
		    "about 7.615449 hours from midnight to dawn \n"
		    "0.316388 is how far dawn is into the day \n"
		    "about 16.592773 hours from midnight to sunset \n"
		    "0.689355 is how far sunset is into the day \n"
		    "Uncorrected rise = 12.115412, set = 21.108103 \n"
		    "Corrections: dt = 0.090105, da = 0.933164 \n"
		    "Julian date for 13/0/1986 is 2446795.500000 \n"
		    "Sunrise:  7:32\t\tAzimuth: 120 19'\n"
		    "Julian date for 13/0/1986 is 2446795.500000 \n"
		    "Sunset:  16:41   Azimuth: 239 37'\n"
		    "For time 9:0:0 frac hours are: 9.000000 \n"
		    "For jd = 2447133.000000, f = 0.083333, gst = 18.791105 \n"
		    "Given R. A. = 16.613696, DECL. = -22.064807, gmt = 18.791105 \n"
		    "alt = 11.547778, az = 136.465810 \n"
		    "The sun is at:   Azimuth: 136 28'  Altitude:  11 33'\n", 0},
	});
}

// Each fault of the command line prints the usage line alone, ends with
// status 1, and writes one line on the error stream that names the word
// at fault, the option letter and its value word or the word itself
// ("dayarc: -a abc: "), followed by a reason; where given, the reason is
// the text shown, or ends with what follows "...".
TEST(EndToEnd, CommandLineFaultsNameTheirWord)
{
	struct Fault { std::vector<std::string> words; std::string named, reason; };
	const std::string manual = "...see dayarc --help or man dayarc";
	const Fault faults[] = {
		{{"6/21/1987"}, "6/21/1987", ""}, {{""}, "\"\"", ""}, {{"p"}, "p", ""},
		{{"vp"}, "vp", ""}, {{"-"}, "-", ""}, {{"--", "-p"}, "-p", ""},
		{{"-p", "-d", "6/21/1987", "stray"}, "stray", ""},
		/* an unknown letter points to the help and the manual */
		{{"-x"}, "-x", manual}, {{"--x"}, "--x", manual},
		{{"-P"}, "-P", ""}, {{"-pq"}, "-pq", ""},
		/* control characters are shown as octal escapes, on one line */
		{{"-\n(EDT)"}, "-\\012(EDT)", ""}, {{"-a", "1\tE\x7f"}, "-a 1\\011E\\177", ""},
		{{"-a"}, "-a", ""}, {{"-p", "-a"}, "-a", ""}, {{"-v", "-d"}, "-d", ""},
		{{"-v", "-z"}, "-z", ""}, {{"-ao", "1"}, "-ao", ""},
		{{"-a", "abc"}, "-a abc", ""}, {{"-a", ""}, "-a \"\"", ""},
		{{"-t", "6"}, "-t 6", ""}, {{"-t", "6 :30:15"}, "-t 6 :30:15", ""},
		{{"-t", "6:30:15x"}, "-t 6:30:15x", ""}, {{"-d", "6/21/1987x"}, "-d 6/21/1987x", ""},
		{{"-d", "6/21"}, "-d 6/21", ""}, {{"-d", "6-21-1987"}, "-d 6-21-1987", ""},
		{{"-z", "x"}, "-z x", ""}, {{"-z", "  "}, "-z   ", ""},
		/* integers beyond 16 bits, and angles that are not finite */
		{{"-z", "32768"}, "-z 32768", ""}, {{"-z", "40000"}, "-z 40000", ""},
		{{"-z", "-32769"}, "-z -32769", ""},
		{{"-z", "99999999999999999999999"}, "-z 99999999999999999999999", ""},
		{{"-d", "1/1/-32769"}, "-d 1/1/-32769", ""}, {{"-d", "1/1/99999"}, "-d 1/1/99999", ""},
		{{"-d", "1/-40000/2027"}, "-d 1/-40000/2027", ""},
		{{"-t", "99999:0:0"}, "-t 99999:0:0", ""}, {{"-t", "0:0:32768"}, "-t 0:0:32768", ""},
		{{"-t", "0:99999999999999999999:0"}, "-t 0:99999999999999999999:0", ""},
		{{"-a", "inf"}, "-a inf", ""}, {{"-a", "infinity"}, "-a infinity", ""},
		{{"-a", "nan"}, "-a nan", ""}, {{"-o", "NAN"}, "-o NAN", ""},
		{{"-a", "1e309"}, "-a 1e309", ""}, {{"-a", "1e400"}, "-a 1e400", ""},
		{{"-o", "-inf"}, "-o -inf", ""}, {{"-o", "-1e400"}, "-o -1e400", ""},
		/* hemisphere letters of the other axis, or after a sign */
		{{"-a", "33.87E"}, "-a 33.87E", "a latitude is north (N) or south (S)"},
		{{"-a", "43 w"}, "-a 43 w", ""},
		{{"-o", "79N"}, "-o 79N", "a longitude is west (W) or east (E)"},
		{{"-o", "79.4s"}, "-o 79.4s", ""},
		{{"-a", "-33.87S"}, "-a -33.87S", ""}, {{"-a", "+43N"}, "-a +43N", ""},
		{{"-o", " -139.69E"}, "-o  -139.69E", ""},
		/* zones that are not whole minutes, or not written as a zone */
		{{"-z", "5.33"}, "-z 5.33", ""}, {{"-z", "5:61"}, "-z 5:61", ""},
		{{"-z", "5h30"}, "-z 5h30", ""}, {{"-z", "-5:"}, "-z -5:", ""},
		{{"-z", "0x10"}, "-z 0x10", ""},
		/* latitudes beyond the poles */
		{{"-a", "90.000001"}, "-a 90.000001", ""}, {{"-a", "-180"}, "-a -180", ""},
		{{"-p", "-t", "12:00:00", "-a", "180", "-o", "0", "-z", "0", "-d", "6/21/2027"},
		    "-a 180", ""},
		{{"-a", "91N"}, "-a 91N", ""}, {{"-a", "90.5S"}, "-a 90.5S", ""},
	};
	for (const Fault &f : faults) {
		Result r = run(f.words);
		std::string head = "dayarc: " + f.named + ": ";
		EXPECT_EQ(r.out, usage_line) << testing::PrintToString(f.words);
		EXPECT_EQ(r.status, 1) << testing::PrintToString(f.words);
		EXPECT_EQ(r.err.compare(0, head.size(), head), 0) << r.err;
		EXPECT_GT(r.err.size(), head.size() + 1) << r.err;
		EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
		if (f.reason.rfind("...", 0) == 0) {
			std::string end = f.reason.substr(3) + "\n";
			EXPECT_EQ(r.err.compare(r.err.size() - std::min(end.size(), r.err.size()),
			    std::string::npos, end), 0) << r.err;
		} else if (!f.reason.empty()) {
			EXPECT_EQ(r.err, head + f.reason + "\n");
		}
	}
}

TEST(EndToEnd, CommandLineOddities)
{
	expect_runs({
		/* hemisphere letters and a zone of 5.0; '--' ends the options */
		{{"-d", "6/21/2027", "-a", "43.5N", "-o", "79.4W", "-z", "5.0", "--"}, "UTC0",
		    "Sunrise:  4:36\t\tSunset:  20:01      \n", 0},
		/* letters that take values consume the next words in turn */
		{{"-zdao", "5", "6/21/2027", "43.5", "79.4"}, "UTC0",
		    "Sunrise:  4:36\t\tSunset:  20:01      \n", 0},
	});
}

TEST(EndToEnd, DatesFrom1584)
{
	expect_runs({
		{{"-d", "12/31/1582"}, "UTC0", too_early, 1},
		{{"-d", "2/28/1583"}, "UTC0", too_early, 1},
		/* March to December 1583 passes the date but not its January 0 */
		{{"-d", "3/1/1583"}, "UTC0", too_early, 1},
		{{"-d", "1/1/1584", "-a", "51.5", "-o", "0", "-z", "0"}, "UTC0",
		    "Sunrise:  8:06\t\tSunset:  16:01      \n", 0},
	});
}

TEST(EndToEnd, CircumpolarSunStops)
{
	expect_runs({
		{{"-d", "12/21/2027", "-a", "-75"}, "UTC0", circumpolar, 1},
		{{"-v", "-d", "12/21/2027", "-a", "80", "-t", "0:0:0"}, "UTC0",
		    "Date: 12/21/2027,  Time: 0:0:0, Tz: 5, Lat: 80.000000, Lon: 79.394920 \n"
		    "Julian date for 12/21/2027 is 2461760.500000 \n"
		    "Solar Longitude for 17522.000000 days is 268.897888 \n"
		    "Solar Longitude for 17523.000000 days is 269.916310 \n"
		    "Right ascension, declination for lon 268.897888 is 17.919918, -23.437288 \n"
		    "Right ascension, declination for lon 269.916310 is 17.993919, -23.441857 \n"
		    + std::string(circumpolar), 1},
	});
}

// Each time was checked against an accurate ephemeris (sun's centre at
// -0.835608 degrees, no refraction beyond it), given here in comments.
TEST(EndToEnd, EveningsAndPlacesEastOfGreenwich)
{
	expect_runs({
		/* Los Angeles, sunset after 0h UT: 4:46.6 and 19:08.1 */
		{{"-d", "7/4/2027", "-a", "34.05", "-o", "118.24", "-z", "8"}, "UTC0",
		    "Sunrise:  4:45\t\tSunset:  19:07      \n", 0},
		/* Tokyo: 6:50.5 and 16:50.6 */
		{{"-d", "1/15/2027", "-a", "35.68", "-o", "-139.69", "-z", "-9"}, "UTC0",
		    "Sunrise:  6:52\t\tSunset:  16:53      \n", 0},
		/* Sydney: 4:59.3 and 19:09.1 */
		{{"-d", "1/15/2027", "-a", "-33.87", "-o", "-151.21", "-z", "-10"}, "UTC0",
		    "Sunrise:  5:01\t\tSunset:  19:11      \n", 0},
	});
}

TEST(EndToEnd, PolarEdgeFromBothSides)
{
	const std::vector<std::string> june = {"-d", "6/21/2027", "-o", "21.94", "-z", "0"};
	const std::vector<std::string> december = {"-d", "12/21/2027", "-o", "-25.7", "-z", "-2"};
	expect_runs({
		/* it crosses the geometric horizon but never the lowered one */
		{with(june, {"-a", "65.8"}), "UTC0", circumpolar, 1},
		{with(june, {"-a", "66.4"}), "UTC0", circumpolar, 1},
		/* the sun stays below the lowered horizon all day */
		{with(december, {"-a", "67.5"}), "UTC0", circumpolar, 1},
	});
}

// clock_minutes: the minutes after midnight of the clock time that
// follows label in a report ("Sunrise:  9:50"), or -1.
int clock_minutes(const std::string &report, const std::string &label)
{
	size_t at = report.find(label);
	int hour, minute;
	if (at == std::string::npos ||
	    std::sscanf(report.c_str() + at + label.size(), "%d:%d", &hour, &minute) != 2)
		return -1;
	return hour * 60 + minute;
}

// Near the poles and the polar circles, where an event moves by more than
// an hour a day and the sun's path meets the horizon at a grazing angle,
// each report agrees with the ephemeris (PyEphem: sun's centre at
// -0.835608 degrees, no atmosphere, the first rising and setting after
// local midnight) within the limit that the README gives beyond the
// polar circles, 6.5 minutes; where the ephemeris has the sun rise before
// it sets, so does the report.
TEST(EndToEnd, PolarReportsAgreeWithTheEphemeris)
{
	const double limit_minutes = 6.5;
	struct Case {
		std::vector<std::string> words;
		double rise, set;
		const char *next_day = nullptr;	/* the day of a setting after midnight */
	} cases[] = {
		/* a second-day time more than an hour, but not a day, away */
		{{"-d", "10/23/2027", "-a", "78.4", "-o", "0", "-z", "0"}, 605.1, 801.2},
		{{"-d", "10/22/2027", "-a", "78.4", "-o", "0", "-z", "0"}, 589.3, 817.3},
		{{"-d", "10/1/2027", "-a", "86.5", "-o", "0", "-z", "0"}, 515.8, 894.6},
		{{"-d", "2/20/2027", "-a", "78", "-o", "-15", "-z", "-1"}, 601.7, 868.1},
		/* grazing paths, where the exact correction replaces the linear */
		{{"-d", "12/21/2027", "-a", "66.4", "-o", "-25", "-z", "-2"}, 667.0, 808.8},
		{{"-d", "12/21/2027", "-a", "66.5", "-o", "-25.7", "-z", "-2"}, 667.7, 802.4},
		{{"-d", "6/10/2027", "-a", "65.4", "-o", "-25", "-z", "-2"}, 81.1, 1400.5},
		/* the sun sets shortly after local midnight and rises again: the
		   date's own setting follows its rising, at 0:56.3 the next day */
		{{"-d", "6/21/2027", "-a", "65.5", "-o", "21.94", "-z", "0"}, 122.8, 56.3,
		    "6/22/2027"},
		{{"-d", "3/1/2027", "-a", "70S", "-o", "0", "-z", "0"}, 274.7, 1187.0},
	};
	for (const Case &c : cases) {
		Result r = run(c.words);
		EXPECT_EQ(r.status, 0) << testing::PrintToString(c.words);
		if (c.next_day == nullptr) {
			EXPECT_EQ(r.err, "");
		} else {
			std::string head = "dayarc: warning: " + c.words[1] + ": the sun sets at ";
			std::string tail = std::string(" on ") + c.next_day + ", after midnight\n";
			EXPECT_EQ(r.err.substr(0, head.size()), head) << r.err;
			EXPECT_EQ(r.err.substr(r.err.size() - std::min(r.err.size(), tail.size())), tail)
			    << r.err;
		}
		int rise = clock_minutes(r.out, "Sunrise:"), set = clock_minutes(r.out, "Sunset:");
		ASSERT_GE(rise, 0) << r.out;
		ASSERT_GE(set, 0) << r.out;
		EXPECT_NEAR(rise, c.rise, limit_minutes) << testing::PrintToString(c.words) << r.out;
		EXPECT_NEAR(set, c.set, limit_minutes) << testing::PrintToString(c.words) << r.out;
		if (c.rise < c.set) {
			EXPECT_LT(rise, set) << r.out;
		}
		if (c.next_day != nullptr) {
			EXPECT_LT(set, rise) << r.out;
		}
	}
}

// Each date refusal and polar stop: its message on standard output and
// status 1.
TEST(EndToEnd, RefusalsOfWhatCannotBeAnsweredSoundly)
{
	expect_runs({
		/* dates before 1583 by arithmetic on the fields */
		{{"-d", "-32768/1/1584"}, "UTC0", too_early, 1},
		{{"-d", "1/-400/1584"}, "UTC0", too_early, 1},
		{{"-v", "-d", "3/-59/1583", "-t", "0:0:0", "-a", "0", "-o", "0", "-z", "0"}, "UTC0",
		    "Date: 12/31/1582,  Time: 0:0:0, Tz: 0, Lat: 0.000000, Lon: 0.000000 \n"
		    + std::string(too_early), 1},
		/* 90 degrees keeps its circumpolar stop */
		{{"-a", "90S", "-d", "6/21/2027"}, "UTC0", circumpolar, 1,
		    std::string(toronto_edt_6_21_2027) + "dayarc: 6/21/2027: the sun stays below the "
		    "horizon all day (polar night)\n"},
	});
}

// A hemisphere letter names the same place as the sign, and a longitude
// beyond a whole turn the same meridian as the reduced one; the trace
// shows the reduced value.
TEST(EndToEnd, LettersAndTurnsNameTheSamePlace)
{
	const std::vector<std::string> sydney = {"-d", "1/15/2027", "-z", "-10"};
	/* Sydney: 4:59.3 and 19:09.1 by the ephemeris */
	expect_runs({
		{with(sydney, {"-a", "33.87S", "-o", "151.21E"}), "UTC0",
		    "Sunrise:  5:01\t\tSunset:  19:11      \n", 0},
		{with(sydney, {"-a", "33.87 s", "-o", "151.21e"}), "UTC0",
		    "Sunrise:  5:01\t\tSunset:  19:11      \n", 0},
	});
	const std::vector<std::string> noon = {"-p", "-d", "6/21/2027", "-t", "12:0:0", "-z", "0"};
	Result reduced = run(with(noon, {"-o", "280"}));
	Result turns = run(with(noon, {"-o", "3600000000280"}));
	EXPECT_EQ(reduced.status, 0);
	EXPECT_EQ(turns.out, reduced.out);
	Result traced = run({"-v", "-o", "-1000", "-d", "6/21/2027", "-t", "0:0:0", "-z", "0"});
	EXPECT_EQ(traced.out.rfind("Date: 6/21/2027,  Time: 0:0:0, Tz: 0, Lat: 43.659970, "
	    "Lon: -280.000000 \n", 0), 0u) << traced.out;
}

TEST(EndToEnd, AReportThatCannotBeWrittenFails)
{
	EXPECT_EQ(run(example, "UTC0", "/dev/full").status, 1);
	EXPECT_EQ(run(with(example, {"-v", "-p"}), "UTC0", "/dev/full").status, 1);
	EXPECT_EQ(run(example, "UTC0", "/dev/null").status, 0);
}

// A year of days through the method called as a library, one call after
// another in one process, against a single run of the program for each
// date: the same printed minutes and azimuths, and the same days without
// a report.
TEST(EndToEnd, EveryDayOfAYearThroughTheMethodAsALibrary)
{
	struct Place { const char *lat, *lon; int tz; } places[] = {
		{"43.65997", "79.39492", 5},	/* Toronto */
		{"69.65", "-18.96", -1},	/* Tromso: polar night, midnight sun */
		{"64.1466", "21.9426", 0},	/* Reykjavik: sunsets past midnight */
	};
	for (const Place &p : places) {
		Observer observer = {std::atof(p.lat), std::atof(p.lon), p.tz * 60};
		for (int n = 0; n < 365; n++) {
			int32_t m, d, y;
			calendar_date(julian_date(Date{1, 1, 2027}, nullptr) + n, m, d, y);
			Date date = {(int16_t)m, (int16_t)d, (int16_t)y};
			SunDay day = sun_day(date, observer, nullptr, nullptr, true, nullptr);
			std::string expected = "The object is circumpolar\n";
			if (day.careful.rise.found && day.careful.set.found) {
				PrintedEvent rise = chosen_event(day, sunrise, true, nullptr);
				PrintedEvent set = chosen_event(day, sunset, true, nullptr);
				char lines[128];
				int rw, rm, sw, sm;
				split_minutes(rise.az, rw, rm);
				split_minutes(set.az, sw, sm);
				std::snprintf(lines, sizeof lines,
				    "Sunrise: %2d:%02d\t\tAzimuth: %3d %02d'\n"
				    "Sunset:  %2d:%02d   Azimuth: %3d %02d'\n",
				    rise.hour, rise.minute, rw, rm, set.hour, set.minute, sw, sm);
				expected = lines;
			}
			std::string words = std::to_string(m) + "/" + std::to_string(d) + "/" +
			    std::to_string(y);
			Result r = run({"-p", "-t", "12:00:00", "-d", words, "-a", p.lat, "-o", p.lon,
			    "-z", std::to_string(p.tz)});
			ASSERT_EQ(r.out.substr(0, expected.size()), expected) << words << " at " << p.lat;
		}
	}
}
