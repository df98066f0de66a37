// SPDX-License-Identifier: MIT
// The moon's place, phase and principal phases against the worked
// examples of Meeus, Astronomical Algorithms, 2nd ed., 1998 (examples
// 47.a, 48.a and 49.a), which give the values to the digits checked here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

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

// limb_height: the sine of the moon's altitude less that of the horizon
// of its upper limb, of a place on the sky: above 0 with the limb up.
static double limb_height(const MoonSky &s)
{
	const double radians = M_PI / 180;
	return std::sin(s.horizontal.alt * radians) -
	    std::sin(moon_horizon(s.semidiameter) * radians);
}

TEST(Moon, InterpolatedPlaceWithinAnArcsecondOfTheSeries)
{
	// The place between the nodes a day apart against the series at the
	// moment itself, from 1584 to 3000, at moments 0.37 days and more
	// apart (every hour of the day), one track going forward as a range
	// takes it and a fresh one for each moment of a question.  The theory
	// itself is good to 10" or so; its interpolation adds about 0.6" at
	// most, midway between the nodes, and must add no more than 1", the
	// moon's motion in a twentieth of a second of its rising.
	const double limit = 1.0 / 3600;
	double worst_alt = 0, worst_az = 0, worst_elongation = 0, worst_fraction = 0;
	MoonTrack track = {};
	const Site sites[] = {{43.66, 79.39}, {-33.9, -18.4}, {69.65, -18.96}, {0, 0}};
	for (double jd = 2299160.5; jd < 2816787.5; jd += 97.37) {
		for (int k = 0; k < 8; k++) {
			double at = jd + k * 0.3713;
			const Site &site = sites[k % 4];
			MoonTrack fresh = {};
			MoonSky exact = moon_sky(site, at);
			for (MoonTrack *t : {&track, &fresh}) {
				MoonSky s = moon_sky_on(*t, site, at);
				double alt = std::fabs(s.horizontal.alt - exact.horizontal.alt);
				double az = std::fabs(std::remainder(s.horizontal.az - exact.horizontal.az, 360.0)) *
				    std::cos(exact.horizontal.alt * M_PI / 180);
				worst_alt = std::fmax(worst_alt, alt);
				worst_az = std::fmax(worst_az, az);
				EXPECT_NEAR(s.semidiameter, exact.semidiameter, 5e-6);
				EXPECT_NEAR(s.distance, exact.distance, 0.5);	/* km: 1" at the moon */
				MoonPhase p = moon_phase_on(*t, at), q = moon_phase(at);
				worst_elongation = std::fmax(worst_elongation,
				    std::fabs(std::remainder(p.elongation - q.elongation, 360.0)));
				worst_fraction = std::fmax(worst_fraction, std::fabs(p.fraction - q.fraction));
			}
		}
	}
	std::printf("interpolated against the series: altitude %.3f\", azimuth %.3f\", "
	    "elongation %.3f\", fraction %.1e\n", worst_alt * 3600, worst_az * 3600,
	    worst_elongation * 3600, worst_fraction);
	EXPECT_LT(worst_alt, limit);
	EXPECT_LT(worst_az, limit);
	EXPECT_LT(worst_elongation, limit);
	EXPECT_LT(worst_fraction, 1e-6);
}

TEST(Moon, CrossingsAreEverySignChangeOfTheSeriesMinuteByMinute)
{
	// Every rising and setting of the upper limb that the series shows,
	// sampled each minute from the theory's own place at the moment, is
	// found once, in its direction, within the minute that holds it; and
	// each moment found lies within 0.05 s of a change of sign of the
	// interpolated place's.  Two months at each place, beyond 60
	// degrees where the moon grazes the horizon among them.
	const double minute = 1.0 / 1440, second = 1.0 / 86400;
	struct Case {
		Site site;
		double start;
	};
	// The months beyond 60 degrees hold grazes: the moon up for 31
	// minutes (2027 February 7, at 78.22 degrees), for 22 (2027 November
	// 27, at 66) and down for 33 (2030 January 19, at 72).
	const Case cases[] = {{{43.66, 79.39}, 2461406.5}, {{69.65, -18.96}, 2461466.5},
	    {{78.22, -15.65}, 2461420.5}, {{66, -15.65}, 2461700.5}, {{72, -15.65}, 2462500.5},
	    {{-33.9, -18.4}, 2415020.5}, {{64.15, 21.94}, 2816000.5}};
	for (const Case &c : cases) {
		std::vector<MoonCrossing> want;
		double before = limb_height(moon_sky(c.site, c.start));
		for (int i = 1; i <= 60 * 1440; i++) {
			double at = c.start + i * minute;
			double now = limb_height(moon_sky(c.site, at));
			if ((before > 0) != (now > 0))
				want.push_back(MoonCrossing{at, now > 0 ? Direction::rising : Direction::setting});
			before = now;
		}
		// The search's hours begin at its start: from six starts ten
		// minutes apart, a graze shorter than an hour lies between two of
		// its samples from some of them.
		for (int k = 0; k < 6; k++) {
			double from = c.start + k * 10 * minute;
			MoonTrack track = {};
			MoonCrossing found[200];
			int n = moon_crossings(track, c.site, from, c.start + 60, found, 200);
			size_t first = 0;
			while (first < want.size() && want[first].jd <= from + minute)
				first++;
			ASSERT_EQ((size_t)n, want.size() - first) << "at latitude " << c.site.lat << " from " << from;
			for (int i = 0; i < n; i++) {
				const MoonCrossing &w = want[first + (size_t)i];
				EXPECT_EQ(found[i].direction, w.direction);
				EXPECT_GT(found[i].jd, w.jd - minute - second);
				EXPECT_LE(found[i].jd, w.jd + second);
				double a = limb_height(moon_sky_on(track, c.site, found[i].jd - 0.06 * second));
				double b = limb_height(moon_sky_on(track, c.site, found[i].jd + 0.06 * second));
				EXPECT_EQ(b > 0, found[i].direction == Direction::rising);
				EXPECT_NE(a > 0, b > 0);
			}
		}
	}
}
