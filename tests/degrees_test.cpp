// SPDX-License-Identifier: MIT
// Degree arithmetic: the system's own pi, the closed ranges, the quadrants
// of atan2d, the rounding of split_minutes, and the lesser, greater and
// nearest whole of values as the C library gives them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "astro/degrees.h"
#include "method/minutes.h"

TEST(Degrees, ConversionsUseTheTenDigitPi)
{
	// The ten-digit constant is about 4.1e-10 above true pi, far more than the few units in the
	// last place EXPECT_DOUBLE_EQ allows, so a full-precision pi fails here.
	EXPECT_DOUBLE_EQ(deg_to_rad(180), 3.141592654);
	EXPECT_DOUBLE_EQ(deg_to_rad(90), 1.570796327);
	EXPECT_DOUBLE_EQ(rad_to_deg(3.141592654), 180);
}

TEST(Degrees, TrigonometryMissesItsExactValuesByThePiExcess)
{
	// Half the pi excess, 2.051e-10, lands on a right angle, so cosd(90) is about -2.051e-10 and
	// tand(90) its negative reciprocal, -4.876e9; dividing by that makes the tolerance relative.
	struct Case { double got, want, tolerance; } cases[] = {
		{cosd(90), -2.051e-10, 1e-13},
		{sind(180), -4.102e-10, 1e-13},
		{tand(90) / -4.876e9, 1, 1e-3},
		{tand(45), 1.0000000002, 1e-11},
		{asind(1), 89.999999988, 1e-9},
		{acosd(0), 89.999999988, 1e-9},
		{acosd(-1), 179.99999998, 1e-8},
		{atand(1), 44.999999994, 1e-9},
		{asind(0.5), 29.999999996, 1e-9},
	};
	for (const Case &c : cases)
		EXPECT_NEAR(c.got, c.want, c.tolerance);
}

// The definition of the reduction: one period per pass.
static double reduce_by_passes(double a, double period)
{
	// Both comparisons are strict, so 0 and the period itself stay put: 720 comes down to 360 and
	// stops, while -360 goes up to 0.
	while (a < 0)
		a += period;
	while (a > period)
		a -= period;
	return a;
}

TEST(Degrees, RangesAreClosedAtBothEnds)
{
	// -1e-20 + 360 rounds to exactly 360 in a double, which the closed upper end admits.
	struct Case { double in, want; } deg[] = {
		{-30, 330}, {400, 40}, {0, 0}, {360, 360}, {720, 360},
		{-360, 0}, {-720, 0}, {-1e-20, 360},
	};
	for (const Case &c : deg)
		EXPECT_EQ(range360(c.in), c.want) << c.in;
	struct Case hours[] = {
		{-1, 23}, {25.5, 1.5}, {24, 24}, {48, 24}, {-24, 0}, {0, 0},
	};
	for (const Case &c : hours)
		EXPECT_EQ(range24(c.in), c.want) << c.in;
	// EXPECT_EQ treats -0.0 and 0.0 as equal, so the kept sign needs signbit.
	EXPECT_TRUE(std::signbit(range24(-0.0)));
}

// Hours round the clock: both ends kept, a day or days taken off, the
// sign of what is left kept (a zone 13 hours west of its meridian is 11
// east of it).
TEST(Degrees, RoundTheClockKeepsMinusTwelveToTwelve)
{
	const struct { double in, want; } cases[] = {
	    {0.0, 0.0}, {12.0, 12.0}, {-12.0, -12.0}, {13.0, -11.0}, {-13.0, 11.0},
	    {23.5, -0.5}, {24.0, 0.0}, {25.0, 1.0}, {36.0, 12.0}, {-36.0, -12.0},
	    {-47.75, 0.25}, {240.0 + 11.5, 11.5}};
	for (const auto &c : cases)
		EXPECT_EQ(round_the_clock(c.in), c.want) << c.in;
}

TEST(Degrees, RangesGiveExactlyTheResultOfOnePeriodPerPass)
{
	// The fixed seed repeats the same values on every run.
	std::mt19937_64 rng(1987);
	std::uniform_real_distribution<double> spread(-1.0, 1.0);
	for (int i = 0; i < 20000; i++) {
		double scale = std::pow(10.0, i % 7);
		double a = spread(rng) * scale;
		ASSERT_EQ(range360(a), reduce_by_passes(a, 360)) << a;
		ASSERT_EQ(range24(a), reduce_by_passes(a, 24)) << a;
		// Whole multiples of 24 land on the ends, where a plain remainder could give 0 for 24.
		double multiple = std::floor(a) * 24;
		ASSERT_EQ(range24(multiple), reduce_by_passes(multiple, 24)) << multiple;
	}
}

TEST(Degrees, RangesEndForAnyFiniteMagnitude)
{
	// Near 1e300 subtracting 24 leaves a double unchanged, so reduce_by_passes would loop forever;
	// only the bounds are checked.
	for (double a : {1e300, -1e300, 1.7e308, -4.5e15}) {
		double r = range24(a);
		EXPECT_GE(r, 0) << a;
		EXPECT_LE(r, 24) << a;
		r = range360(a);
		EXPECT_GE(r, 0) << a;
		EXPECT_LE(r, 360) << a;
	}
}

TEST(Degrees, Atan2dCoversTheFullCircle)
{
	struct Case { double y, x, want, tolerance; } cases[] = {
		{0, 5, 0, 0}, {0, -5, 180, 0}, {0, 0, 0, 0},
		{3, 0, 90, 0}, {-3, 0, 270, 0},
		{1, 1, 44.999999994, 1e-9}, {1, -1, 135.000000006, 1e-9},
		{-1, -1, 224.999999994, 1e-9}, {-1, 1, 315.000000006, 1e-9},
	};
	for (const Case &c : cases)
		EXPECT_NEAR(atan2d(c.y, c.x), c.want, c.tolerance) << c.y << "," << c.x;
}

TEST(Degrees, SplitMinutesRoundsAndCarries)
{
	// 5.2416 leaves 14.496 minutes, that is 14 and 29.76 sixtieths, hence 15. 1.9999 rounds to 60
	// minutes and carries to 2, 0. For -0.5 the minutes hold the sign, as an integer 0 cannot.
	struct Case { double in; int whole, minutes; } cases[] = {
		{10.5, 10, 30}, {2.25, 2, 15},
		{5.2416, 5, 15},			/* 29.76 sixtieths left: up */
		{6 + 29.4 / 3600, 6, 0}, {6 + 29.6 / 3600, 6, 1},
		{6 + 29.498 / 3600, 6, 0},		/* 29.498 sixtieths: not yet */
		{1.9999, 2, 0}, {23.995, 24, 0}, {359.995, 360, 0},
		{-0.5, 0, -30}, {-1.25, -1, -15}, {-12.5, -12, -30},
	};
	for (const Case &c : cases) {
		// No case expects 99, so an output left unset fails.
		int whole = 99, minutes = 99;
		split_minutes(c.in, whole, minutes);
		EXPECT_EQ(whole, c.whole) << c.in;
		EXPECT_EQ(minutes, c.minutes) << c.in;
	}
}

// sincosd gives sind's and cosd's values to the bit, over angles of every
// size the program takes.
TEST(Degrees, SineAndCosineAtOnce)
{
	for (double deg = -100000.0; deg < 100000.0; deg += 0.7312345678) {
		double s, c;
		sincosd(deg, s, c);
		ASSERT_EQ(s, sind(deg)) << deg;
		ASSERT_EQ(c, cosd(deg)) << deg;
	}
}

// least_of, most_of and nearest_whole give the C library's fmin, fmax
// and llround to the bit: halves, the doubles next to them, both zeros
// (of which the second is given back),
// NaNs, whole values above 2^52, and random values of every size.
TEST(Degrees, OwnMinimumMaximumAndRoundingAreTheLibrarys)
{
	const double nan = std::nan(""), big = 4503599627370496.0;
	const double values[] = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5,
	    std::nextafter(0.5, 0.0), std::nextafter(-0.5, 0.0), std::nextafter(2.5, 3.0),
	    std::nextafter(2.5, 2.0), big, -big, big + 1, big * 2 + 2, 1e18, -1e18,
	    0.49999999999999994, 2440587.5 - 2440587.5, 2461406.5 - 2440587.5, nan,
	    -nan, HUGE_VAL, -HUGE_VAL};
	for (double a : values) {
		if (std::isfinite(a)) {
			EXPECT_EQ(nearest_whole(a), std::llround(a)) << a;
		}
		for (double b : values) {
			double lo = least_of(a, b), hi = most_of(a, b);
			if (a == 0 && b == 0) {
				// Of the two zeros, b, whatever the machine's fmin.
				EXPECT_EQ(std::signbit(lo), std::signbit(b));
				EXPECT_EQ(std::signbit(hi), std::signbit(b));
				continue;
			}
			double want_lo = std::fmin(a, b), want_hi = std::fmax(a, b);
			EXPECT_TRUE(std::isnan(want_lo) ? std::isnan(lo) :
			    std::signbit(lo) == std::signbit(want_lo) && lo == want_lo) << a << " " << b;
			EXPECT_TRUE(std::isnan(want_hi) ? std::isnan(hi) :
			    std::signbit(hi) == std::signbit(want_hi) && hi == want_hi) << a << " " << b;
		}
	}
	std::mt19937_64 random(43);
	std::uniform_real_distribution<double> unit(-1.0, 1.0);
	for (int i = 0; i < 200000; i++) {
		double x = unit(random) * std::ldexp(1.0, (int)(random() % 62));
		ASSERT_EQ(nearest_whole(x), std::llround(x)) << x;
		double y = unit(random) * 1000.0;
		ASSERT_EQ(least_of(x, y), std::fmin(x, y));
		ASSERT_EQ(most_of(x, y), std::fmax(x, y));
	}
}
