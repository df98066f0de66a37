#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Sunrise and sunset of dayarc against an accurate ephemeris (PyEphem).

For each city, every few days of a year, the clock times that dayarc prints
are compared with the ephemeris's first rising and setting of the sun's
centre after local midnight, at the same horizon (-0.835608 degrees, no
atmosphere beyond it).  Prints per city the largest and the mean difference
in minutes and fails when any difference exceeds the limit.

With --grid it surveys instead a grid of places within 62 degrees of the
equator, each in the whole-hour zone nearest its longitude / 15, and prints
the places with the largest differences, without a limit.

Usage: accuracy.py path/to/dayarc [year] | accuracy.py --grid path/to/dayarc
"""
import datetime
import subprocess
import sys

try:
    import ephem
except ImportError:
    print("accuracy check skipped: PyEphem is not installed (Debian: python3-ephem)")
    sys.exit(77)

LIMIT_MINUTES = 3.5
STEP_DAYS = 4

# name, latitude (north positive), longitude (WEST positive, as dayarc takes
# it), zone in whole hours west of Greenwich near the place's own.
CITIES = [
    ("Toronto", 43.65997, 79.39492, 5),
    ("Los Angeles", 34.05, 118.24, 8),
    ("Honolulu", 21.31, 157.86, 10),
    ("Anchorage", 61.22, 149.90, 10),
    ("Quito", -0.18, 78.47, 5),
    ("Buenos Aires", -34.60, 58.38, 4),
    ("London", 51.51, 0.13, 0),
    ("Oslo", 59.91, -10.75, -1),
    ("Cape Town", -33.92, -18.42, -1),
    ("Mumbai", 19.08, -72.88, -5),
    ("Singapore", 1.35, -103.82, -7),
    ("Tokyo", 35.68, -139.69, -9),
    ("Sydney", -33.87, -151.21, -10),
    ("Auckland", -36.85, -174.76, -12),
]


def dayarc_minutes(binary, date, lat, lon, tz):
    """Sunrise and sunset as minutes after local midnight, from dayarc."""
    words = [binary, "-d", "%d/%d/%d" % (date.month, date.day, date.year),
             "-a", repr(lat), "-o", repr(lon), "-z", str(tz)]
    run = subprocess.run(words, capture_output=True, text=True, check=True)
    fields = run.stdout.split()
    rise = fields[1].split(":")
    set_ = fields[3].split(":")
    return (int(rise[0]) * 60 + int(rise[1]), int(set_[0]) * 60 + int(set_[1]))


def ephem_minutes(date, lat, lon, tz):
    """The ephemeris's first rising and setting after local midnight."""
    observer = ephem.Observer()
    observer.lat = str(lat)
    observer.lon = str(-lon)
    observer.pressure = 0
    observer.horizon = "-0.835608"
    midnight = ephem.Date(datetime.datetime(date.year, date.month, date.day)
                          + datetime.timedelta(hours=tz))
    observer.date = midnight
    sun = ephem.Sun()
    rise = observer.next_rising(sun, use_center=True)
    set_ = observer.next_setting(sun, use_center=True)
    return ((rise - midnight) * 1440.0, (set_ - midnight) * 1440.0)


def clock_difference(printed, exact):
    """Printed minus exact, in minutes, across midnight the short way."""
    return (printed - exact + 720.0) % 1440.0 - 720.0


def differences(binary, year, lat, lon, tz, step):
    """Sizes of the differences at one place, every step days of the year,
    each with its date: two for each date, sunrise and sunset."""
    found = []
    for offset in range(0, 365, step):
        date = datetime.date(year, 1, 1) + datetime.timedelta(days=offset)
        printed = dayarc_minutes(binary, date, lat, lon, tz)
        exact = ephem_minutes(date, lat, lon, tz)
        found += [(abs(clock_difference(p, e)), date) for p, e in zip(printed, exact)]
    return found


def largest_difference(binary, year, lat, lon, tz, step):
    """The largest difference over the year at one place, and its date."""
    return max(differences(binary, year, lat, lon, tz, step))


def survey(binary, year=2027):
    """Largest differences over a grid of places within 62 degrees."""
    rows = []
    for lat in [l + 0.3 for l in range(-62, 62, 4)]:
        for lon in [l + 0.7 for l in range(-180, 180, 15)]:
            tz = round(lon / 15)
            worst, date = largest_difference(binary, year, lat, lon, tz, 6)
            rows.append((worst, lat, lon, tz, date))
    rows.sort(reverse=True)
    print("largest differences over %d places, every sixth day of %d:" % (len(rows), year))
    for worst, lat, lon, tz, date in rows[:8]:
        print("  %5.2f minutes at latitude %6.1f, longitude %6.1f W, zone %3d, on %s"
              % (worst, lat, lon, tz, date))
    return 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--grid":
        return survey(sys.argv[2])
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.strip().splitlines()[-1])
    binary = sys.argv[1]
    year = int(sys.argv[2]) if len(sys.argv) == 3 else 2027
    worst_overall = 0.0
    print("%-14s %6s %6s  %s" % ("city", "max", "mean", "minutes, over %d dates of %d"
                                 % (len(range(0, 365, STEP_DAYS)), year)))
    for name, lat, lon, tz in CITIES:
        diffs = [d for d, _ in differences(binary, year, lat, lon, tz, STEP_DAYS)]
        worst = max(diffs)
        worst_overall = max(worst_overall, worst)
        print("%-14s %6.2f %6.2f" % (name, worst, sum(diffs) / len(diffs)))
    if worst_overall > LIMIT_MINUTES:
        print("FAILED: a difference of %.2f minutes exceeds %.1f"
              % (worst_overall, LIMIT_MINUTES))
        return 1
    print("passed: every difference within %.1f minutes" % LIMIT_MINUTES)
    return 0


if __name__ == "__main__":
    sys.exit(main())
