// SPDX-License-Identifier: MIT
// The moon's place, phase and principal phases against the worked
// examples of Meeus, Astronomical Algorithms, 2nd ed., 1998 (examples
// 47.a, 48.a and 49.a), which give the values to the digits checked here.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/delta_t.h"
#include "astro/moon.h"

// 1992 April 12, 0h TD, as a Julian date of TT.
static const double example_jde = 2448724.5;
static const double seconds_per_day = 86400;

// ut_of: the moment of UT of a Julian date of TT, by delta_t (two passes,
// as dT changes by far less than a second in a minute).
static double ut_of(double jde)
{
	double jd = jde - delta_t(jde) / seconds_per_day;
	return jde - delta_t(jd) / seconds_per_day;
}

TEST(Moon, GeocentricPlaceOfExample47a)
{
	// Example 47.a: lambda = 133.162655, beta = -3.229126 degrees,
	// Delta = 368409.7 km, from the same 60 + 60 terms; the book's sums
	// are rounded to 1e-6 degrees and 0.1 km.
	MoonEcliptic p = moon_ecliptic((example_jde - 2451545.0) / 36525);
	EXPECT_NEAR(p.lambda, 133.162655, 2e-6);
	EXPECT_NEAR(p.beta, -3.229126, 2e-6);
	EXPECT_NEAR(p.distance, 368409.7, 0.1);
}

TEST(Moon, ApparentPlaceAndParallaxOfExample47a)
{
	// Example 47.a: alpha = 134.688470, delta = 13.768368 degrees with
	// the full nutation (dpsi = +16.595"); the four principal terms are
	// within 0.5" of it, 0.00014 degrees.  pi = 0.991990 degrees.
	MoonSky s = moon_sky(Site{0, 0}, ut_of(example_jde));
	EXPECT_NEAR(s.geocentric.ra * 15, 134.688470, 0.0003);
	EXPECT_NEAR(s.geocentric.decl, 13.768368, 0.0002);
	EXPECT_NEAR(s.parallax, 0.991990, 1e-6);
	EXPECT_NEAR(s.distance, 368409.7, 0.1);
}

TEST(Moon, IlluminatedFractionOfExample48a)
{
	// Example 48.a, the same moment: i = 69.0756 degrees, k = 0.6786,
	// the moon waxing (its longitude ahead of the sun's by less than
	// 180 degrees).  The sun here is the program's own, within 0.005
	// degrees of the book's.
	MoonPhase ph = moon_phase(ut_of(example_jde));
	EXPECT_NEAR(ph.phase_angle, 69.0756, 0.01);
	EXPECT_NEAR(ph.fraction, 0.6786, 0.0005);
	EXPECT_GT(ph.elongation, 90);
	EXPECT_LT(ph.elongation, 180);
}

TEST(Moon, NewMoonOfExample49a)
{
	// Example 49.a: the new moon of 1977 February, JDE 2443192.65118,
	// 1977 February 18, 3h 37m 42s TD (the book: the true moment is
	// 3h 37m 40s).  Within a minute, from either side and from just
	// before and after it.
	const double jde = 2443192.65118, minute = 1.0 / 1440;
	Moment m = next_phase(Quarter::new_moon, 2443180.5);
	ASSERT_TRUE(m.found);
	EXPECT_NEAR(m.jd + delta_t(m.jd) / seconds_per_day, jde, minute);
	Moment l = last_phase(Quarter::new_moon, 2443200.5);
	ASSERT_TRUE(l.found);
	EXPECT_NEAR(l.jd, m.jd, 1e-6);
	EXPECT_GT(next_phase(Quarter::new_moon, m.jd + 1e-4).jd, m.jd + 29);
	EXPECT_LT(last_phase(Quarter::new_moon, m.jd - 1e-4).jd, m.jd - 29);
	// The phase at the moment found: elongation 0, the disk dark.
	MoonPhase ph = moon_phase(m.jd);
	EXPECT_LT(std::fabs(std::remainder(ph.elongation, 360.0)), 1e-5);
	EXPECT_LT(ph.fraction, 0.01);
}
