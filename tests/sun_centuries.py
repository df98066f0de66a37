#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The sun's apparent place by the program's solar theory (apparent_sun)
against the ephemeris (PyEphem), century by century from 1584 to 3000.

Every year from 1584 to 3000, at twelve instants a year a month apart,
each at its own time of day, the program's place (read from sun_sweep,
which prints apparent_sun's right ascension and declination for instants
of UT written on its input) is compared with PyEphem's apparent
geocentric place of the same instant, g_ra and g_dec: the place referred
to the true equator and equinox of the date, with nutation and
aberration, as apparent_sun gives it (a_ra and a_dec are astrometric,
referred to J2000).  Prints for each century the worst difference in
right ascension (15 degrees an hour, not scaled by the cosine of the
declination) and in declination, in degrees, and fails where either
exceeds its limit, LIMIT_RA or LIMIT_DECL.

With --table it prints instead the table of the unit test: twenty
instants spread over 1584 to 3000 with PyEphem's places, in C++.

Exits 77 (skipped) when PyEphem is missing, and fails instead under
CI=true, where nothing may be skipped.

Usage: sun_centuries.py path/to/sun_sweep | sun_centuries.py --table
"""
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

ephem = dayarc_run.ephemeris_or_skip("sun check")

# Degrees, in right ascension and in declination: the theory's worst
# over the range is 0.0047 and 0.0018; dropping the aberration (0.0057
# in longitude), Jupiter's term (0.0020) or the nutation in obliquity
# (0.0026) takes it past these.
LIMIT_RA = 0.0052
LIMIT_DECL = 0.0021
FIRST_YEAR, LAST_YEAR = 1584, 3000
# PyEphem's dates count days from 1899 December 31, 12h UT.
EPHEM_EPOCH_JD = 2415020
GOLDEN = 0.6180339887498949


def instants():
    """(year, Julian date at a noon, days since it) for twelve instants
    of each year, a month apart, with the day of the season and the time
    of day moving on from year to year so that every part of the orbit
    and of the day is met."""
    out = []
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        start = int(ephem.Date("%d/1/1 12:00" % year))
        for k in range(12):
            shift = (year * GOLDEN + k / 12) % 1
            day = start + int(k * 30.4 + shift * 30)
            f = round((year * 7 + k * 3) % 16 / 16 + 1 / 32, 6)
            out.append((year, EPHEM_EPOCH_JD + day, f))
    return out


def ephemeris(jd, f):
    """PyEphem's apparent geocentric place of the instant jd + f (UT):
    right ascension in hours, declination in degrees."""
    sun = ephem.Sun(ephem.Date((jd - EPHEM_EPOCH_JD) + f))
    return math.degrees(sun.g_ra) / 15, math.degrees(sun.g_dec)


def ra_difference(a, b):
    """a - b in degrees of right ascension, across 0 h."""
    return ((a - b) * 15 + 180) % 360 - 180


def table():
    print("\t// jd (a noon, UT), f (days since it), ra (hours), decl (degrees):")
    print("\t// PyEphem %s, ephem.Sun(date).g_ra, g_dec." % ephem.__version__)
    step = (LAST_YEAR - FIRST_YEAR) / 19
    for i in range(20):
        year = round(FIRST_YEAR + i * step)
        start = int(ephem.Date("%d/1/1 12:00" % year))
        day = start + (i * 149 + 11) % 365
        f = (i * 5 % 8) / 8
        ra, dec = ephemeris(EPHEM_EPOCH_JD + day, f)
        print("\t{%d.0, %s, %.6f, %.6f},\t// %s UT" % (
            EPHEM_EPOCH_JD + day, f, ra, dec,
            ephem.Date(day + f)))


def main():
    if sys.argv[1:] == ["--table"]:
        table()
        return 0
    if len(sys.argv) != 2:
        sys.exit(__doc__.rsplit("Usage: ", 1)[1].strip())
    moments = instants()
    feed = "".join("%d.0 %.6f\n" % (jd, f) for _, jd, f in moments)
    run = subprocess.run([sys.argv[1]], input=feed, capture_output=True,
                         text=True, check=True)
    places = [tuple(map(float, line.split())) for line in run.stdout.splitlines()]
    if len(places) != len(moments):
        sys.exit("sun check FAILED: %d places for %d instants" % (len(places), len(moments)))
    worst = {}
    for (year, jd, f), (ra, dec) in zip(moments, places):
        e_ra, e_dec = ephemeris(jd, f)
        century = year // 100 * 100
        w = worst.setdefault(century, [0.0, 0.0, None])
        d_ra, d_dec = abs(ra_difference(ra, e_ra)), abs(dec - e_dec)
        if max(d_ra, d_dec) > max(w[0], w[1]):
            w[2] = ephem.Date((jd - EPHEM_EPOCH_JD) + f)
        w[0], w[1] = max(w[0], d_ra), max(w[1], d_dec)
    print("century  worst ra (deg)  worst decl (deg)  at (UT)")
    failed = False
    for century in sorted(worst):
        w = worst[century]
        mark = ""
        if w[0] > LIMIT_RA or w[1] > LIMIT_DECL:
            failed, mark = True, "  beyond the limit"
        print("%d     %.5f         %.5f           %s%s" % (century, w[0], w[1], w[2], mark))
    if failed:
        print("sun check FAILED: the place is more than %.4f degrees (right ascension) "
              "or %.4f (declination) from the ephemeris" % (LIMIT_RA, LIMIT_DECL))
        return 1
    print("sun check passed: %d instants within %.4f degrees in right ascension and "
          "%.4f in declination" % (len(moments), LIMIT_RA, LIMIT_DECL))
    return 0


if __name__ == "__main__":
    sys.exit(main())
