#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The moon's place, rising and setting and phases (read from moon_sweep)
against the ephemeris (PyEphem's moon), at places on every continent and
near the poles, from 1584 to 3000.

  - Topocentric altitude and azimuth (the azimuth's difference scaled by
    the cosine of the altitude), no refraction: within LIMIT_PLACE
    degrees of ephem.Moon(observer) with pressure 0, 1584 to 3000, and
    within LIMIT_PLACE_NEAR before 2945 (PyEphem's moon itself steps by
    about 0.04 degrees between 2940 and 2950, where the theory's place
    moves smoothly).
  - The illuminated fraction: within LIMIT_FRACTION of PyEphem's
    geocentric moon_phase, 1900 to 2100, and within LIMIT_GEOMETRY of the
    fraction that Meeus's eqs. 48.2, 48.3 and 48.1 give from PyEphem's own
    apparent places of the sun and the moon.
  - Rising and setting of the upper limb at -0:34, no pressure: within
    LIMIT_NEAR s from 1900 to 2100 and LIMIT_FAR s from 1584 to 3000 at
    latitudes up to 60 degrees, over random days (each day's first
    crossing of each kind, or none, as the ephemeris has it).  Beyond 60
    degrees, over a year (and two months of 1700 and of 2900), every
    crossing in both lists, each matched once within LIMIT_FAR s: none
    lost, none made up; the ephemeris's crossings are found on its
    altitudes of the upper limb (limb_crossings).
  - The principal phases from 1900 to 2100: within LIMIT_PHASE_TT s of
    PyEphem's in dynamical time and LIMIT_PHASE_UT s in UT.

Exits 77 (skipped) when PyEphem is missing, and fails instead under
CI=true.

Usage: moon_ephemeris.py path/to/moon_sweep
"""
import math
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402
import moon_events  # noqa: E402

ephem = dayarc_run.ephemeris_or_skip("moon check")

LIMIT_PLACE = 0.05
LIMIT_PLACE_NEAR = 0.01
LIMIT_FRACTION = 0.005
LIMIT_GEOMETRY = 0.001
# Seconds: the requirement is a minute from 1900 to 2100 and two from
# 1584 to 3000; the theory keeps within about 2 and 17 s, so that these
# limits hold it closer, where a fault of a few seconds (the refraction's
# 34' taken as 33') shows.
LIMIT_NEAR = 10
LIMIT_FAR = 30
LIMIT_PHASE_TT = 60
LIMIT_PHASE_UT = 120
# PyEphem's dates count days from 1899 December 31, 12h UT.
EPHEM_EPOCH_JD = moon_events.EPHEM_EPOCH_JD
KM_PER_AU = 149597870.7

# (name, latitude north, longitude EAST), one or more on each continent.
PLACES = [
    ("Toronto", 43.65, -79.38), ("Quito", -0.18, -78.47),
    ("Buenos Aires", -34.6, -58.4), ("London", 51.5, -0.13),
    ("Lagos", 6.5, 3.4), ("Cape Town", -33.9, 18.4),
    ("Moscow", 55.75, 37.6), ("Tokyo", 35.7, 139.7),
    ("Singapore", 1.35, 103.8), ("Sydney", -33.87, 151.2),
    ("Auckland", -36.85, 174.76), ("Honolulu", 21.3, -157.86),
]
POLAR = [
    # (PyEphem searches without end at -89.99.)
    ("Reykjavik", 64.15, -21.94), ("Tromso", 69.65, 18.96),
    ("Longyearbyen", 78.22, 15.65), ("Alert", 82.5, -62.3),
    ("McMurdo", -77.85, 166.67), ("85 S", -85.0, 40.0),
]

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def sweep(sweeper, lines):
    out = subprocess.run([sweeper], input="\n".join(lines) + "\n",
                         capture_output=True, text=True, check=True).stdout
    return out.split("\n")[:len(lines)]


def observer(lat, east, jd):
    return moon_events.observer(ephem, lat, east, jd)


def jd_of_year(year):
    return 2451545.0 + (year - 2000) * 365.2425


def ephem_crossings(lat, east, kind, start, end):
    """Every crossing of the kind from start to end, Julian dates UT, by
    PyEphem's next_rising and next_setting."""
    found, t = [], start
    while t < end:
        o = observer(lat, east, t)
        o.horizon = "-0:34"
        try:
            e = (o.next_rising if kind == "rise" else o.next_setting)(ephem.Moon())
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            t += 1.0 / 24
            continue
        e = float(e) + EPHEM_EPOCH_JD
        if e >= end:
            return found
        found.append(e)
        t = e + 1.0 / 1440
    return found


def places(sweeper, rng):
    lines, cases = [], []
    for i in range(1500):
        name, lat, east = rng.choice(PLACES + POLAR)
        jd = jd_of_year(rng.uniform(1584, 3000))
        lines.append("sky %.6f %.6f %.8f" % (lat, -east, jd))
        cases.append((name, lat, east, jd))
    worst = 0
    for (name, lat, east, jd), out in zip(cases, sweep(sweeper, lines)):
        alt, az = map(float, out.split()[:2])
        m = ephem.Moon(observer(lat, east, jd))
        d = max(abs(alt - math.degrees(m.alt)),
                abs((az - math.degrees(m.az) + 180) % 360 - 180) * math.cos(math.radians(alt)))
        limit = LIMIT_PLACE_NEAR if jd < jd_of_year(2945) else LIMIT_PLACE
        check(d <= limit, "place %s %.5f: %.4f degrees" % (name, jd, d))
        worst = max(worst, d)
    print("altitude and azimuth: worst %.4f degrees" % worst)


def fractions(sweeper, rng):
    lines, jds = [], []
    for i in range(400):
        jd = jd_of_year(rng.uniform(1900, 2100))
        lines.append("sky 0 0 %.8f" % jd)
        jds.append(jd)
    worst = worst_geometry = 0
    for jd, out in zip(jds, sweep(sweeper, lines)):
        k = float(out.split()[2])
        d = ephem.Date(jd - EPHEM_EPOCH_JD)
        m, s = ephem.Moon(d), ephem.Sun(d)
        em, es = ephem.Ecliptic(m, epoch=d), ephem.Ecliptic(s, epoch=d)
        psi = math.acos(math.cos(em.lat) * math.cos(em.lon - es.lon))
        r, delta = s.earth_distance * KM_PER_AU, m.earth_distance * KM_PER_AU
        i = math.atan2(r * math.sin(psi), delta - r * math.cos(psi))
        geometry = (1 + math.cos(i)) / 2
        check(abs(k - m.moon_phase) <= LIMIT_FRACTION, "fraction %.5f: %.4f" % (jd, k - m.moon_phase))
        check(abs(k - geometry) <= LIMIT_GEOMETRY, "fraction by ch. 48 %.5f: %.5f" % (jd, k - geometry))
        worst = max(worst, abs(k - m.moon_phase))
        worst_geometry = max(worst_geometry, abs(k - geometry))
    print("illuminated fraction: worst %.4f against moon_phase, %.5f against"
          " ch. 48 on the ephemeris's places" % (worst, worst_geometry))


def risings(sweeper, rng, first, last, limit):
    lines, cases = [], []
    for i in range(400):
        name, lat, east = rng.choice(PLACES)
        jd = math.floor(jd_of_year(rng.uniform(first, last))) + 0.5
        for kind in ("rise", "set"):
            lines.append("%s %.6f %.6f %.8f %.8f" % (kind, lat, -east, jd, jd + 1))
            cases.append((name, lat, east, kind, jd))
    worst = 0
    for (name, lat, east, kind, jd), out in zip(cases, sweep(sweeper, lines)):
        t = float(out)
        e = ephem_crossings(lat, east, kind, jd, jd + 1)
        e = e[0] if e else 0
        check((t == 0) == (e == 0), "%s %s %.1f: %.6f, the ephemeris %.6f" % (kind, name, jd, t, e))
        if t and e:
            d = abs(t - e) * 86400
            check(d <= limit, "%s %s %.1f: %.0f s" % (kind, name, jd, d))
            worst = max(worst, d)
    print("rising and setting %d to %d: worst %.1f s" % (first, last, worst))


def polar(sweeper, year, days):
    worst = 0
    for name, lat, east in POLAR:
        start = math.floor(jd_of_year(year)) + 0.5
        theirs_of = moon_events.limb_crossings(ephem, lat, east, start, start + days)
        for kind in ("rise", "set"):
            ours = []
            t = start
            while True:
                (out,) = sweep(sweeper, ["%s %.6f %.6f %.8f %.8f" % (kind, lat, -east, t, start + days)])
                t = float(out)
                if t == 0:
                    break
                ours.append(t)
                t += 1.0 / 1440
            theirs = theirs_of[kind]
            for e in theirs:
                near = [t for t in ours if abs(t - e) * 86400 <= LIMIT_FAR]
                check(len(near) == 1, "%s %s %.5f: the ephemeris's, ours %r" % (kind, name, e, near))
                if near:
                    worst = max(worst, abs(near[0] - e) * 86400)
            for t in ours:
                near = [e for e in theirs if abs(t - e) * 86400 <= LIMIT_FAR]
                check(len(near) == 1, "%s %s %.5f: ours, the ephemeris's %r" % (kind, name, t, near))
            check(len(ours) == len(theirs), "%s %s %d: %d against %d" % (kind, name, year, len(ours), len(theirs)))
    print("rising and setting beyond 60 degrees, %d days of %d: worst %.1f s" % (days, year, worst))


def phases(sweeper, rng):
    nexts = [ephem.next_new_moon, ephem.next_first_quarter_moon,
             ephem.next_full_moon, ephem.next_last_quarter_moon]
    lines, cases = [], []
    for i in range(400):
        jd = jd_of_year(rng.uniform(1900, 2100))
        lines.append("phase %d %.8f" % (i % 4, jd))
        cases.append((i % 4, jd))
    worst_ut = worst_tt = 0
    for (q, jd), out in zip(cases, sweep(sweeper, lines)):
        t, dt = map(float, out.split())
        e = float(nexts[q](jd - EPHEM_EPOCH_JD)) + EPHEM_EPOCH_JD
        ut = abs(t - e) * 86400
        tt = abs((t - e) * 86400 + dt - ephem.delta_t(e - EPHEM_EPOCH_JD))
        check(ut <= LIMIT_PHASE_UT, "phase %d after %.5f: %.0f s in UT" % (q, jd, ut))
        check(tt <= LIMIT_PHASE_TT, "phase %d after %.5f: %.0f s in TT" % (q, jd, tt))
        worst_ut, worst_tt = max(worst_ut, ut), max(worst_tt, tt)
    print("principal phases 1900 to 2100: worst %.1f s in UT, %.1f s in TT" % (worst_ut, worst_tt))


def main():
    sweeper = sys.argv[1]
    rng = random.Random(44)
    places(sweeper, rng)
    fractions(sweeper, rng)
    risings(sweeper, rng, 1900, 2100, LIMIT_NEAR)
    risings(sweeper, rng, 1584, 3000, LIMIT_FAR)
    for year, days in ((2027, 366), (1700, 60), (2900, 60)):
        polar(sweeper, year, days)
    phases(sweeper, rng)
    for f in failures[:40]:
        print("FAILED:", f)
    if failures:
        sys.exit("moon check FAILED: %d differences" % len(failures))
    print("moon check passed")


main()
