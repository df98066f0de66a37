// SPDX-License-Identifier: MIT
// The moon's place, rising and setting and phases for each line read, for
// moon_ephemeris.py, which compares them with the ephemeris.  Lines on the
// standard input, one line out for each:
//   sky LAT LON JD          -> "alt az fraction elongation" (degrees)
//   rise|set LAT LON A B    -> the first crossing's Julian date UT, or 0
//   phase Q JD              -> the first principal phase Q (0 new .. 3
//                              last quarter) at or after JD, or 0
// Latitudes north, longitudes WEST positive, Julian dates of UT.
#include <cstdio>
#include <cstring>

#include "astro/delta_t.h"
#include "astro/moon.h"

int main()
{
	char word[16];
	while (std::scanf("%15s", word) == 1) {
		double lat, lon, a, b;
		int q;
		if (std::strcmp(word, "sky") == 0 && std::scanf("%lf %lf %lf", &lat, &lon, &a) == 3) {
			MoonSky s = moon_sky(Site{lat, lon}, a);
			MoonPhase ph = moon_phase(a);
			std::printf("%.6f %.6f %.6f %.6f\n", s.horizontal.alt, s.horizontal.az,
			    ph.fraction, ph.elongation);
		} else if ((std::strcmp(word, "rise") == 0 || std::strcmp(word, "set") == 0) &&
		    std::scanf("%lf %lf %lf %lf", &lat, &lon, &a, &b) == 4) {
			Moment m = search_moon(Site{lat, lon},
			    word[0] == 'r' ? Direction::rising : Direction::setting, a, b);
			std::printf("%.8f\n", m.found ? m.jd : 0.0);
		} else if (std::strcmp(word, "phase") == 0 && std::scanf("%d %lf", &q, &a) == 2) {
			Moment m = next_phase((Quarter)(q & 3), a);
			std::printf("%.8f %.3f\n", m.found ? m.jd : 0.0, m.found ? delta_t(m.jd) : 0.0);
		} else {
			return 2;
		}
		std::fflush(stdout);
	}
	return 0;
}
