// SPDX-License-Identifier: MIT
// The ledger of a date's crossings against the ephemeris's moments
// (PyEphem, the sun's centre with no atmosphere), each within half a
// minute: at Tromso (69.6492 N, 18.9553 E, 2 hours east) the first sunset
// after the midnight sun, at 0:17:37 on 27 July 2027, comes before the
// date's sunrise at 1:24:42 and is the date's other event, its sunset
// that of 0:02:15 on 28 July; at Longyearbyen (78.2232 N, 15.6267 E, 2 hours
// east) the civil dusk at 0:12:47 on 4 April 2200 ends the dawn of 3 April
// and is that date's alone.  The printed clock of a careful event writes
// 24:00 for the date's own end only.
#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "method/day.h"
#include "method/events.h"
#include "method/ledger.h"

static const double half_minute = 0.5 / 60.0;	/* hours */

// tracks: the tracks of the date before, the date and the date after.
static void tracks_of(Date date, const Observer &observer, SunTrack out[3])
{
	double jd = calendar_jd(date);
	out[0] = sun_track(jd - 1.0, observer, nullptr);
	out[1] = sun_track(jd, observer, &out[0]);
	out[2] = sun_track(jd + 1.0, observer, &out[1]);
}

TEST(Ledger, FirstSunsetAfterTheMidnightSunIsTheDatesOther)
{
	SunTrack t[3];
	tracks_of(Date{7, 27, 2027}, Observer{69.6492, -18.9553, -120}, t);
	DateEvents ev = date_events(t, -horizon_shift, true, -horizon_shift, false, false, nullptr);
	ASSERT_TRUE(ev.start.found);
	ASSERT_TRUE(ev.end.found);
	EXPECT_EQ(ev.start.day_offset, 0);
	EXPECT_NEAR(ev.start.clock, 1 + 24 / 60.0 + 42 / 3600.0, half_minute);
	EXPECT_EQ(ev.end.day_offset, 1);
	EXPECT_NEAR(ev.end.clock, 2 / 60.0 + 15 / 3600.0, half_minute);
	ASSERT_EQ(ev.other_count, 1);
	EXPECT_TRUE(ev.others[0].end);
	EXPECT_TRUE(ev.others[0].long_);
	EXPECT_EQ(ev.others[0].at.day_offset, 0);
	EXPECT_NEAR(ev.others[0].at.clock, 17 / 60.0 + 37 / 3600.0, half_minute);
}

TEST(Ledger, DuskAfterMidnightBelongsToTheDateOfItsDawn)
{
	SunTrack t[3];
	Observer longyearbyen = {78.2232, -15.6267, -120};
	tracks_of(Date{4, 3, 2200}, longyearbyen, t);
	DateEvents third = date_events(t, -6, true, -6, false, false, nullptr);
	ASSERT_TRUE(third.end.found);
	EXPECT_EQ(third.end.day_offset, 1);
	EXPECT_NEAR(third.end.clock, 12 / 60.0 + 47 / 3600.0, half_minute);
	EXPECT_EQ(third.other_count, 0);
	tracks_of(Date{4, 4, 2200}, longyearbyen, t);
	DateEvents fourth = date_events(t, -6, true, -6, false, false, nullptr);
	EXPECT_TRUE(fourth.start.found);
	EXPECT_FALSE(fourth.end.found);
	EXPECT_EQ(fourth.other_count, 0);
}

TEST(EventClock, TwentyFourIsTheDatesOwnEndOnly)
{
	int h, m;
	event_clock(Crossing{true, 24.0 - 10 / 3600.0, 0, 0}, h, m);
	EXPECT_EQ(h * 100 + m, 2400);
	event_clock(Crossing{true, 24.0 - 10 / 3600.0, 0, 1}, h, m);
	EXPECT_EQ(h * 100 + m, 2359);
	event_clock(Crossing{true, 24.0 - 10 / 3600.0, 0, -1}, h, m);
	EXPECT_EQ(h * 100 + m, 2359);
	event_clock(Crossing{true, 40 / 3600.0, 0, 1}, h, m);
	EXPECT_EQ(h * 100 + m, 1);
}

// same_events: whether two ledgers of a date give the same events, to the
// bit.
static bool same_crossing(const Crossing &a, const Crossing &b)
{
	return a.found == b.found && a.clock == b.clock && a.az == b.az &&
	    a.day_offset == b.day_offset;
}

static bool same_events(const DateEvents &a, const DateEvents &b)
{
	if (!same_crossing(a.start, b.start) || !same_crossing(a.end, b.end) ||
	    !same_crossing(a.day_before, b.day_before) || a.up_at_midnight != b.up_at_midnight ||
	    a.other_count != b.other_count)
		return false;
	for (int i = 0; i < a.other_count; i++)
		if (!same_crossing(a.others[i].at, b.others[i].at) || a.others[i].end != b.others[i].end ||
		    a.others[i].long_ != b.others[i].long_)
			return false;
	return true;
}

// The lists kept from date to date give every date the events that a new
// search of its three tracks gives, for each altitude and direction, with
// and without azimuths, as the kept lists fill and the oldest give way:
// at Tromso through the end of the midnight sun, and at Longyearbyen
// across the first civil dusk.
TEST(Ledger, KeptListsGiveWhatANewSearchGives)
{
	struct Run {
		Observer observer;
		Date first;
	};
	const Run runs[] = {{{69.6492, -18.9553, -120}, {7, 10, 2027}},
	    {{78.2232, -15.6267, -120}, {3, 20, 2200}}};
	const double altitudes[][2] = {{-horizon_shift, -horizon_shift}, {-6, -6}, {-4, 6},
	    {6, -4}, {-6, -4}, {-12, -12}, {-18, -18}, {10, 10}};
	for (const Run &run : runs) {
		LedgerLists lists;
		double jd = calendar_jd(run.first);
		for (int d = 0; d < 30; d++) {
			SunTrack t[3];
			for (int k = 0; k < 3; k++)
				t[k] = sun_track(jd + d + k - 1, run.observer, k > 0 ? &t[k - 1] : nullptr);
			for (const auto &a : altitudes)
				for (bool azimuths : {false, true}) {
					bool band = a[0] != a[1];
					DateEvents fresh = date_events(t, a[0], true, a[1], band, azimuths,
					    nullptr);
					DateEvents kept = date_events(t, a[0], true, a[1], band, azimuths, &lists);
					ASSERT_TRUE(same_events(fresh, kept)) << d << " " << a[0] << " " << a[1];
				}
		}
		EXPECT_EQ(lists.count, most_kept_lists);
	}
}
