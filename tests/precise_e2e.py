#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""--precise against the sky: whole runs at places all round the world and
in every century from 1600 to 3000, each in the text report with -p and,
for many dates, in every format.

Each printed sunrise and sunset must lie within 1 minute of the
ephemeris's (PyEphem, the sun's centre 0.835608 degrees below the horizon,
no atmosphere; the date's events as dayarc takes them,
dayarc_run.date_events), counted round the clock from the minute as
printed, and each printed azimuth, and -p's azimuth and altitude at the
clock time of -t, within 0.1 degree.  Every date is clear of grazing: the
sun's highest and lowest altitudes lie more than
dayarc_run.GRAZING_DEGREES from the lowered horizon (a row that is not
fails).  The text must match byte for byte but for the values, the exit
status be 0 and the error stream empty.  For many dates, the JSON's
moments and azimuths are held to the same, and the CSV, the table and
the iCalendar file to the JSON's minutes.  The table of differences is
printed.

Usage: precise_e2e.py path/to/dayarc
"""
import csv
import datetime
import io
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

MINUTES = 1.0
DEGREES = 0.1
CLOCK = "10:30:00"  # -t, local

# place, latitude (north), longitude (west), zone (hours west, as -z
# writes it), date
PLACES = [
    ("Quito", -0.18, 78.47, "5", "3/21/1600"),
    ("Sydney", -33.87, -151.21, "-10", "6/21/1650"),
    ("Reykjavik", 64.15, 21.94, "0", "2/1/1750"),
    ("Anchorage", 61.22, 149.9, "9", "12/21/1800"),
    ("Honolulu", 21.31, 157.86, "10", "7/4/1900"),
    ("Toronto", 43.65997, 79.39492, "5", "12/3/1987"),
    ("Tokyo", 35.68, -139.69, "-9", "3/20/2027"),
    ("Tromso", 69.65, -18.96, "-1", "1/20/2027"),
    ("Longyearbyen", 78.22, -15.65, "-1", "3/10/2027"),
    ("Singapore", 1.35, -103.82, "-8", "8/8/2100"),
    ("McMurdo", -77.85, -166.67, "-12", "2/25/2200"),
    ("Delhi", 28.61, -77.21, "-5:30", "1/10/2400"),
    ("Nuuk", 64.18, 51.72, "3", "5/1/2500"),
    ("Santiago", -33.45, 70.67, "4", "11/15/2600"),
    ("Cape Town", -33.92, -18.42, "-2", "9/1/2900"),
    ("London", 51.48, 0.0, "0", "6/21/3000"),
]
# Many dates: place (of PLACES), days.
RANGES = [("Tromso", 5), ("Delhi", 3), ("Santiago", 3), ("Longyearbyen", 3)]
# Dates whose sun rises near midnight, twice on one date now and then, in
# the zone of Greenwich far from its meridian; latitude (north), longitude
# (west), first date, days: every crossing of theirs is printed once.
MIDNIGHT_RISINGS = [
    (-58.9172, -87.8135, "9/17/2020", 8),
    (-11.7188, -83.9293, "10/11/2027", 8),
]

T = r"([ \d]\d):(\d\d)"
A = r"( *-?\d+) (-?\d+)'"  # "%3d %02d'", both with the angle's sign
REPORT = re.compile(
    r"Sunrise: %s\t\tAzimuth: %s\nSunset:  %s   Azimuth: %s\n"
    r"The sun is at:   Azimuth: %s  Altitude: %s\n\Z" % (T, A, T, A, A, A))


def zone_minutes(zone):
    sign = -1 if zone.startswith("-") else 1
    h, _, m = zone.lstrip("-").partition(":")
    return sign * (int(h) * 60 + int(m or 0))


def ymd(date):
    m, d, y = (int(x) for x in date.split("/"))
    return y, m, d


def observer(ephem, lat, lon):
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(-lon)
    o.pressure = 0
    return o


def sky(ephem, date, lat, lon, zone):
    """The date's sunrise and sunset, (minutes after their own midnight,
    azimuth), and the sun's (azimuth, altitude) at CLOCK; None where the
    date grazes."""
    west = zone_minutes(zone)
    rise, set_ = dayarc_run.events(ephem, date, lat, -lon, west)
    midnight = ephem.Date(datetime.datetime(*date) + datetime.timedelta(minutes=west))
    heights = dayarc_run.extremes(ephem, midnight, lat, -lon)
    if rise is None or set_ is None or any(
            abs(h - float(dayarc_run.HORIZON)) < dayarc_run.GRAZING_DEGREES for h in heights):
        return None
    h, m, s = (int(x) for x in CLOCK.split(":"))
    o = observer(ephem, lat, lon)
    o.date = ephem.Date(midnight + (h * 60 + m + s / 60.0) / 1440.0)
    sun = ephem.Sun()
    sun.compute(o)
    return rise, set_, (math.degrees(sun.az), math.degrees(sun.alt))


def angle(whole, minutes):
    return int(whole) + int(minutes) / 60.0


def azimuth_apart(got, want):
    return (got - want + 180) % 360 - 180


def words(lat, lon, zone, date):
    return ["-a", repr(lat), "-o", repr(lon), "-z", zone, "-d", date, "--precise"]


def check_report(binary, ephem, place, lat, lon, zone, date, table):
    """One text report against the sky; a list of faults."""
    want = sky(ephem, ymd(date), lat, lon, zone)
    if want is None:
        return ["%s %s: the date grazes; choose another" % (place, date)]
    got = dayarc_run.run(binary, words(lat, lon, zone, date) + ["-p", "-t", CLOCK])
    match = REPORT.match(got.stdout)
    if got.returncode != 0 or got.stderr or not match:
        return ["%s %s: status %r, error %r, output %r" % (place, date, got.returncode,
                                                            got.stderr, got.stdout)]
    v = match.groups()
    rise_min = dayarc_run.clock_minutes_apart(angle(v[0], v[1]), want[0][0] / 60.0)
    set_min = dayarc_run.clock_minutes_apart(angle(v[4], v[5]), want[1][0] / 60.0)
    rise_az = azimuth_apart(angle(v[2], v[3]), want[0][1])
    set_az = azimuth_apart(angle(v[6], v[7]), want[1][1])
    az = azimuth_apart(angle(v[8], v[9]), want[2][0])
    alt = angle(v[10], v[11]) - want[2][1]
    table.append((place, date, rise_min, set_min, rise_az, set_az, az, alt))
    faults = []
    for what, d, limit in (("sunrise", rise_min, MINUTES), ("sunset", set_min, MINUTES),
                           ("sunrise azimuth", rise_az, DEGREES),
                           ("sunset azimuth", set_az, DEGREES),
                           ("azimuth at -t", az, DEGREES), ("altitude at -t", alt, DEGREES)):
        if not abs(d) < limit:
            faults.append("%s %s: %s %+.3f from the sky" % (place, date, what, d))
    return faults


def check_trace(binary, place, lat, lon, zone, date):
    """With -v, each printed value is traced as taken, none as corrected,
    and the place at -t has no lines; a list of faults."""
    got = dayarc_run.run(binary, words(lat, lon, zone, date) + ["-v", "-p", "-t", CLOCK])
    lines = got.stdout.splitlines(True)
    report = "".join(l for l in lines if l.startswith(("Sunrise:", "Sunset:", "The sun")))
    match = REPORT.match(report)
    taken = [float(x) for x in re.findall(r"^sun(?:rise|set)(?: azimuth)? taken as "
                                           r"(-?\d+\.\d+) $", got.stdout, re.M)]
    if got.returncode != 0 or not match or len(taken) != 4:
        return ["%s %s -v: %r" % (place, date, got.stdout)]
    v = match.groups()
    printed = [angle(v[i], v[i + 1]) for i in (0, 2, 4, 6)]
    faults = []
    if any(abs(a - b) > 1e-6 for a, b in zip(taken, printed)):
        faults.append("%s %s -v: traced %r, printed %r" % (place, date, taken, printed))
    if " corrected from " in got.stdout or not lines[-1].startswith("The sun is at:") or \
            not lines[-2].startswith("Sunset:"):
        faults.append("%s %s -v: %r" % (place, date, got.stdout))
    return faults


def minutes_of(stamp, midnight):
    """Minutes after midnight (a naive datetime) of an ISO date-time."""
    at = datetime.datetime.fromisoformat(stamp)
    local = at.replace(tzinfo=None)
    return (local - midnight).total_seconds() / 60.0, at


def check_range(binary, ephem, place, lat, lon, zone, date, days):
    """Many dates: the JSON against the sky, the others against the JSON."""
    base = words(lat, lon, zone, date) + ["--days=%d" % days]
    out = {}
    for fmt in ("json", "csv", "table", "ics"):
        got = dayarc_run.run(binary, base + ["--format=" + fmt],
                             environment={"SOURCE_DATE_EPOCH": "1800000000"})
        if got.returncode != 0 or got.stderr:
            return ["%s %s %s: status %r, error %r" % (place, date, fmt, got.returncode,
                                                       got.stderr)]
        out[fmt] = got.stdout
    import json
    rows = json.loads(out["json"])["days"]
    faults = []
    utc = []
    for row in rows:
        y, m, d = (int(x) for x in row["date"].split("-"))
        want = sky(ephem, (y, m, d), lat, lon, zone)
        where = "%s %s" % (place, row["date"])
        if want is None:
            faults.append(where + ": the date grazes; choose another")
            continue
        midnight = datetime.datetime(y, m, d)
        for key, (minutes, az) in (("sunrise", want[0]), ("sunset", want[1])):
            got_min, at = minutes_of(row[key], midnight)
            utc.append(at.astimezone(datetime.timezone.utc).strftime("%Y%m%dT%H%M00Z"))
            if not abs(dayarc_run.clock_minutes_apart(got_min / 60.0, minutes / 60.0)) < MINUTES:
                faults.append("%s: %s %s, the sky %.2f minutes" % (where, key, row[key], minutes))
            if not abs(azimuth_apart(row[key + "_azimuth"], az)) < DEGREES:
                faults.append("%s: %s azimuth %s, the sky %.3f" % (where, key,
                                                                  row[key + "_azimuth"], az))
    csv_rows = list(csv.DictReader(io.StringIO(out["csv"])))
    for row, line in zip(rows, csv_rows):
        for key in ("sunrise", "sunset"):
            if line[key] != row[key] or abs(float(line[key + "_azimuth"]) -
                                            row[key + "_azimuth"]) > 1e-6:
                faults.append("%s %s: the CSV's %s differs from the JSON's" % (place,
                                                                           row["date"], key))
    table_rows = out["table"].splitlines()[1:]
    for row, line in zip(rows, table_rows):
        clocks = [re.sub(r"^0", "", row[k][11:16]) for k in ("sunrise", "sunset")]
        if line.split()[1:2] + line.split()[4:5] != clocks and \
                line.split()[1:2] + line.split()[2:3] != clocks:
            faults.append("%s %s: the table's %r against the JSON's %r" % (place, row["date"],
                                                                        line, clocks))
    starts = re.findall(r"^DTSTART:(\S+)", out["ics"], re.M)
    if starts != utc:
        faults.append("%s %s: the iCalendar's %r against the JSON's %r" % (place, date,
                                                                        starts, utc))
    if len(rows) != days or len(csv_rows) != days or len(table_rows) != days:
        faults.append("%s %s: not %d rows in every format" % (place, date, days))
    return faults


def check_every_crossing(binary, ephem, lat, lon, date, days):
    """Many dates in the zone of Greenwich, as JSON: each sunrise, sunset
    and other event printed is one of the sky's crossings, of its kind,
    within the limits, none printed twice; and every rising of the dates
    is printed, and every setting after a rising of theirs."""
    got = dayarc_run.run(binary, ["-a", repr(lat), "-o", repr(lon), "-z", "UTC", "-d", date,
                                  "--precise", "--days=%d" % days, "--format=json"])
    where = "%r %r %s" % (lat, lon, date)
    if got.returncode != 0:
        return ["%s: status %r, error %r" % (where, got.returncode, got.stderr)]
    import json
    printed = []
    for row in json.loads(got.stdout)["days"]:
        for key in ("sunrise", "sunset"):
            if row[key] is not None:
                printed.append((row[key], key == "sunrise", row[key + "_azimuth"]))
        printed += [(o["at"], o["event"] == "sunrise", None) for o in row["others"]]
    y, m, d = ymd(date)
    first = datetime.datetime(y, m, d)
    midnight = ephem.Date(first)
    sky = dayarc_run.sky_crossings(ephem, midnight, lat, -lon, -24, 24 * (days + 1))
    faults, matched = [], set()
    for stamp, rising, az in printed:
        minutes, _ = minutes_of(stamp, first)
        near = [i for i, (t, up, _) in enumerate(sky)
                if up == rising and abs(t - minutes) < MINUTES]
        if len(near) != 1 or near[0] in matched:
            faults.append("%s: %s %s is no crossing of the sky, or one printed twice" %
                          (where, "rising" if rising else "setting", stamp))
            continue
        matched.add(near[0])
        if az is not None and not abs(azimuth_apart(az, sky[near[0]][2])) < DEGREES:
            faults.append("%s: azimuth %s at %s, the sky %.3f" % (where, az, stamp,
                                                                 sky[near[0]][2]))
    rose_inside = False
    for i, (t, up, _) in enumerate(sky):
        if up:
            rose_inside = wanted = 0 <= t < 1440 * days
        else:
            wanted, rose_inside = rose_inside, False
        if wanted and i not in matched:
            faults.append("%s: the sky's %s at %.2f minutes is not printed" %
                          (where, "rising" if up else "setting", t))
    return faults


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    binary = sys.argv[1]
    ephem = dayarc_run.ephemeris_or_skip("precise")
    faults, table = [], []
    for place, lat, lon, zone, date in PLACES:
        faults += check_report(binary, ephem, place, lat, lon, zone, date, table)
    by_name = {p[0]: p for p in PLACES}
    for name in ("Toronto", "McMurdo"):
        faults += check_trace(binary, *by_name[name])
    for name, days in RANGES:
        faults += check_range(binary, ephem, *by_name[name], days)
    for case in MIDNIGHT_RISINGS:
        faults += check_every_crossing(binary, ephem, *case)
    print("--precise against the ephemeris: minutes and degrees from the sky "
          "(limits %.1f minute, %.1f degree)" % (MINUTES, DEGREES))
    print("%-13s %-10s %7s %7s %7s %7s %7s %7s" % ("place", "date", "rise", "set",
                                                   "rise az", "set az", "az -t", "alt -t"))
    for r in table:
        print("%-13s %-10s %+7.2f %+7.2f %+7.3f %+7.3f %+7.3f %+7.3f" % r)
    for f in faults:
        print("FAIL: " + f)
    print("%d reports and %d ranges, %d faults" % (len(PLACES),
                                                   len(RANGES) + len(MIDNIGHT_RISINGS),
                                                   len(faults)))
    sys.exit(1 if faults else 0)


main()
