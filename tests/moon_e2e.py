#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The moon in whole runs against the ephemeris (PyEphem's moon, upper
limb at -0:34, no pressure):

  - --moon's lines of the text report, at places on every continent and
    beyond 60 degrees, in zones in hours and named zones, over random
    dates of 1900 to 2100 and of 1584 to 3000: every rising and setting
    whose minute falls on the date's own clock, each printed once, none
    lost and none made up; each within LIMIT_MINUTES of the ephemeris's
    minute, its azimuth within LIMIT_AZIMUTH degrees; "none" where the
    ephemeris has none; the phase's name, its fraction at noon within a
    percent and its age within LIMIT_AGE days, a principal phase named
    with its minute on the date that holds it.
  - --next and --last of moonrise, moonset and the four phases, within a
    minute (the JSON record's seconds) of the ephemeris's.
  - --is=moon-up, and --now --moon's JSON, at random moments.

Exits 77 (skipped) when PyEphem is missing, and fails instead under
CI=true.

Usage: moon_e2e.py path/to/dayarc
"""
import datetime
import json
import math
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402
import moon_events  # noqa: E402
from moon_events import UNIX_EPOCH_JD, jd_of_date, minute_of, noon_of  # noqa: E402

ephem = dayarc_run.ephemeris_or_skip("moon runs")

LIMIT_MINUTES = 1
LIMIT_AZIMUTH = 0.05 + 1 / 60.0	# the printed minute of arc and the place's error
LIMIT_PERCENT = 1
LIMIT_AGE = 0.1	# the printed tenth and the moment's error
LIMIT_PHASE_MINUTES = 2
EPHEM_EPOCH_JD = 2415020

# (latitude north, longitude east, the zone: hours west or a name)
PLACES = [
    (43.65, -79.38, "America/Toronto"), (-0.18, -78.47, 5), (-34.6, -58.4, 3),
    (51.5, -0.13, "Europe/London"), (6.5, 3.4, -1), (-33.9, 18.4, -2),
    (55.75, 37.6, "Europe/Moscow"), (35.7, 139.7, "Asia/Tokyo"),
    (-33.87, 151.2, "Australia/Sydney"), (21.3, -157.86, 10),
    (64.15, -21.94, 0), (69.65, 18.96, "Europe/Oslo"), (78.22, 15.65, -1),
    (-77.85, 166.67, "Antarctica/McMurdo"),
]
QUARTERS = ["new moon", "first quarter", "full moon", "last quarter"]
NEXT = {"new-moon": ephem.next_new_moon, "first-quarter": ephem.next_first_quarter_moon,
        "full-moon": ephem.next_full_moon, "last-quarter": ephem.next_last_quarter_moon}
LAST = {"new-moon": ephem.previous_new_moon, "first-quarter": ephem.previous_first_quarter_moon,
        "full-moon": ephem.previous_full_moon, "last-quarter": ephem.previous_last_quarter_moon}

faults = []


def zone_words(zone):
    return ["-z", str(zone)]


def azimuth(lat, east, jd):
    m = ephem.Moon(moon_events.observer(ephem, lat, east, jd))
    return math.degrees(m.az)


def check_report(binary, rng, first, last, count):
    for i in range(count):
        lat, east, zone = rng.choice(PLACES)
        d = datetime.date(1970, 1, 1) + datetime.timedelta(
            days=math.floor(rng.uniform(first, last)))
        jd0 = jd_of_date(d)
        words = ["-a", "%g" % lat, "-o", "%g" % -east] + zone_words(zone) + \
            ["-d", "%d/%d/%d" % (d.month, d.day, d.year), "--moon"]
        run = dayarc_run.run(binary, words)
        what = " ".join(words)
        if run.returncode != 0:
            faults.append("%s: status %d %r" % (what, run.returncode, run.stderr))
            continue
        lines = run.stdout.splitlines()
        found = moon_events.limb_crossings(ephem, lat, east, jd0 - 1, jd0 + 2)
        for kind, label in (("rise", "Moonrise:"), ("set", "Moonset:")):
            want = [(minute_of(zone, t)[1], t) for t in found[kind] if minute_of(zone, t)[0] == d]
            got = [l for l in lines if l.startswith(label)]
            if want == [] and got == ["%-18s none: the moon does not %s on this date" % (
                    label, kind)]:
                continue
            if len(got) != len(want):
                faults.append("%s: %r, the ephemeris's minutes %r" % (what, got, [w for w, t in want]))
                continue
            for line, (minute, t) in zip(got, want):
                m = re.match(r"%-18s (..):(\d\d)(?: \([^)]*\))?   Azimuth: +(\d+) (\d\d)'$" % label, line)
                if not m:
                    faults.append("%s: %r" % (what, line))
                    continue
                at = int(m.group(1)) * 60 + int(m.group(2))
                az = int(m.group(3)) + int(m.group(4)) / 60.0
                if abs(at - minute) > LIMIT_MINUTES or \
                        abs((az - azimuth(lat, east, t) + 180) % 360 - 180) > LIMIT_AZIMUTH:
                    faults.append("%s: %r, the ephemeris's %d:%02d at %.2f" % (
                        what, line, minute // 60, minute % 60, azimuth(lat, east, t)))
        phase = [l for l in lines if l.startswith("Moon phase:")]
        if len(phase) != 1:
            faults.append("%s: %r" % (what, lines))
            continue
        m = re.match(r"Moon phase:        ([a-z ]+?)(?: at (\d+):(\d\d)(?: \([^)]*\))?)?, (\d+)% "
                     r"illuminated at noon, ([\d.]+) days old$", phase[0])
        if not m:
            faults.append("%s: %r" % (what, phase[0]))
            continue
        t = noon_of(zone, d)
        date = ephem.Date(t - EPHEM_EPOCH_JD)
        fraction = ephem.Moon(date).moon_phase
        age = t - (float(ephem.previous_new_moon(date)) + EPHEM_EPOCH_JD)
        # PyEphem's own moon_phase strays from the fraction of its own
        # places by up to 0.004 from 1900 to 2100 and by more outside.
        percent = LIMIT_PERCENT if 1900 <= d.year <= 2100 else 3
        if abs(int(m.group(4)) - fraction * 100) > percent + 0.5 or \
                abs(float(m.group(5)) - age) > LIMIT_AGE:
            faults.append("%s: %r, the ephemeris's %.3f and %.2f days" % (what, phase[0], fraction, age))
        # The principal phase on the date, if any, else the quadrant.
        held = None
        for q, name in enumerate(QUARTERS):
            e = float(list(NEXT.values())[q](jd0 - 2 - EPHEM_EPOCH_JD)) + EPHEM_EPOCH_JD
            while e < jd0 + 3:
                if minute_of(zone, e)[0] == d:
                    held = (name, minute_of(zone, e)[1])
                e = float(list(NEXT.values())[q](e + 1 - EPHEM_EPOCH_JD)) + EPHEM_EPOCH_JD
        if held is not None:
            at = int(m.group(2) or -999) * 60 + int(m.group(3) or 0)
            if m.group(1) != held[0] or abs(at - held[1]) > LIMIT_PHASE_MINUTES:
                faults.append("%s: %r, the ephemeris's %s at %d:%02d" % (
                    what, phase[0], held[0], held[1] // 60, held[1] % 60))
        else:
            mo, su = ephem.Moon(date), ephem.Sun(date)
            el = math.degrees(ephem.Ecliptic(mo, epoch=date).lon - ephem.Ecliptic(su, epoch=date).lon) % 360
            names = ["waxing crescent", "waxing gibbous", "waning gibbous", "waning crescent"]
            near = min(abs(el - b) for b in (0, 90, 180, 270, 360))
            if near > 1 and m.group(1) != names[int(el // 90)]:
                faults.append("%s: %r, the ephemeris's elongation %.2f" % (what, phase[0], el))


def check_next(binary, rng):
    for i in range(60):
        lat, east, zone = rng.choice(PLACES[:10])
        jd = 2451545 + rng.uniform(-36525, 36525)
        unix = int((jd - UNIX_EPOCH_JD) * 86400)
        t = datetime.datetime(1970, 1, 1) + datetime.timedelta(seconds=unix)
        event = rng.choice(["moonrise", "moonset"] + list(NEXT))
        ask = rng.choice(["next", "last"])
        words = ["-a", "%g" % lat, "-o", "%g" % -east, "-z", "0", "-d",
                 "%d/%d/%d" % (t.month, t.day, t.year), "-t", "%d:%02d:%02d" % (t.hour, t.minute, t.second),
                 "--%s=%s" % (ask, event), "--format=json"]
        run = dayarc_run.run(binary, words)
        what = " ".join(words)
        if run.returncode != 0:
            faults.append("%s: status %d %r" % (what, run.returncode, run.stderr))
            continue
        got = json.loads(run.stdout)["unix"] / 86400.0 + UNIX_EPOCH_JD
        start = UNIX_EPOCH_JD + unix / 86400.0
        if event in NEXT:
            table = NEXT if ask == "next" else LAST
            want = float(table[event](start - EPHEM_EPOCH_JD)) + EPHEM_EPOCH_JD
        else:
            o = moon_events.observer(ephem, lat, east, start)
            o.horizon = "-0:34"
            f = {("next", "moonrise"): o.next_rising, ("next", "moonset"): o.next_setting,
                 ("last", "moonrise"): o.previous_rising, ("last", "moonset"): o.previous_setting}
            want = float(f[(ask, event)](ephem.Moon())) + EPHEM_EPOCH_JD
        if abs(got - want) * 1440 > 1:
            faults.append("%s: %.6f, the ephemeris's %.6f" % (what, got, want))


def check_now(binary, rng):
    for i in range(60):
        lat, east, zone = rng.choice(PLACES)
        jd = 2451545 + rng.uniform(-36525, 36525)
        unix = int((jd - UNIX_EPOCH_JD) * 86400)
        jd = UNIX_EPOCH_JD + unix / 86400.0
        env = None
        t = datetime.datetime(1970, 1, 1) + datetime.timedelta(seconds=unix)
        place = ["-a", "%g" % lat, "-o", "%g" % -east, "-z", "0", "-d",
                 "%d/%d/%d" % (t.month, t.day, t.year), "-t", "%d:%02d:%02d" % (t.hour, t.minute, t.second)]
        m = ephem.Moon(moon_events.observer(ephem, lat, east, jd))
        limb = math.degrees(m.alt + m.radius) + 34 / 60.0
        up = dayarc_run.run(binary, place + ["--is=moon-up"], environment=env)
        if abs(limb) > 0.02 and up.returncode != (0 if limb > 0 else 2):
            faults.append("%s --is=moon-up at %d: status %d, the limb %.3f" % (
                " ".join(place), unix, up.returncode, limb))
        now = dayarc_run.run(binary, place + ["--now", "--moon", "--format=json"], environment=env)
        try:
            moon = json.loads(now.stdout)["moon"]
        except (ValueError, KeyError):
            faults.append("%s --now --moon at %d: %r %r" % (" ".join(place), unix, now.stdout, now.stderr))
            continue
        daz = abs((moon["azimuth"] - math.degrees(m.az) + 180) % 360 - 180) * math.cos(m.alt)
        date = ephem.Date(jd - EPHEM_EPOCH_JD)
        if abs(moon["altitude"] - math.degrees(m.alt)) > 0.05 or daz > 0.05 or \
                abs(moon["fraction"] - ephem.Moon(date).moon_phase) > 0.005 or \
                (abs(limb) > 0.02 and moon["up"] != (limb > 0)):
            faults.append("--now --moon at %d: %r, the ephemeris's %.2f %.2f %.3f" % (
                unix, moon, math.degrees(m.az), math.degrees(m.alt), ephem.Moon(date).moon_phase))


def main():
    binary = sys.argv[1]
    rng = random.Random(44)
    day = lambda year: (datetime.date(year, 1, 1) - datetime.date(1970, 1, 1)).days
    check_report(binary, rng, day(1900), day(2100), 120)
    check_report(binary, rng, day(1584), day(3000), 40)
    check_next(binary, rng)
    check_now(binary, rng)
    for f in faults[:40]:
        print("FAILED:", f)
    if faults:
        sys.exit("moon runs FAILED: %d" % len(faults))
    print("moon runs passed")


main()
