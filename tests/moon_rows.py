#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""--moon over many dates in the table, CSV, JSON and iCalendar, against the ephemeris
(PyEphem's moon, upper limb at -0:34, no pressure) and
doc/dayarc.schema.json:

  - every JSON document of --moon valid against the schema;
  - on each date, every rising and setting of the moon whose minute falls
    on the date's own clock, once: the first of each kind in moonrise and
    moonset, a second among the date's others (JSON) or in its notes
    (CSV and the table), an event of its own each (iCalendar), none lost
    and none made up; each within LIMIT_MINUTES of the ephemeris's minute,
    the first's azimuth within LIMIT_AZIMUTH degrees (the table's with -p
    only); a date without a moonrise or a moonset says so in its notes;
  - the phase's name, the principal phase's moment on the date that holds
    it within LIMIT_PHASE_MINUTES (an event of the calendar), and the
    illuminated fraction at the date's noon within LIMIT_FRACTION;
  - the chart refuses --moon, with the reason.

Runs at places on every continent and beyond 60 degrees, in zones in hours
and named zones (across their changes of clock), over random dates of
1900 to 2100.  Exits 77 (skipped) when ephem or jsonschema is missing, and
fails instead under CI=true.

Usage: moon_rows.py path/to/dayarc path/to/dayarc.schema.json
"""
import csv
import datetime
import io
import json
import math
import os
import random
import re
import sys
import zoneinfo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402
import moon_events  # noqa: E402
from moon_events import EPHEM_EPOCH_JD, jd_of_date, minute_of, noon_of  # noqa: E402

ephem, icalendar, jsonschema = dayarc_run.modules_or_skip(["ephem", "icalendar", "jsonschema"])

LIMIT_MINUTES = 1
LIMIT_AZIMUTH = 0.05 + 1 / 60.0	# the place's error and the printed minute of arc
LIMIT_PHASE_MINUTES = 2
LIMIT_FRACTION = 0.005 + 0.005	# the ephemeris's and the printed hundredth

# (latitude north, longitude east, the zone: hours west or a name)
PLACES = [
    (43.65, -79.38, "America/Toronto"), (-0.18, -78.47, 5), (-34.6, -58.4, 3),
    (51.5, -0.13, "Europe/London"), (6.5, 3.4, -1), (-33.9, 18.4, -2),
    (35.7, 139.7, "Asia/Tokyo"), (-33.87, 151.2, "Australia/Sydney"),
    (21.3, -157.86, 10), (64.15, -21.94, 0), (69.65, 18.96, "Europe/Oslo"),
    (78.22, 15.65, -1),
]
QUARTERS = ["new moon", "first quarter", "full moon", "last quarter"]
NEXT = [ephem.next_new_moon, ephem.next_first_quarter_moon, ephem.next_full_moon,
        ephem.next_last_quarter_moon]
BETWEEN = ["waxing crescent", "waxing gibbous", "waning gibbous", "waning crescent"]
REFUSED = ("dayarc: --moon: the moon of many dates is written by --format=table, csv, json "
           "and ics, not in the chart (svg)\n")

faults = []


def clock(text):
    """An ISO 8601 local date-time's date and minute of the day."""
    m = re.match(r"(\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):00[+-]\d\d:\d\d$", text)
    return datetime.date(int(m.group(1)), int(m.group(2)), int(m.group(3))), \
        int(m.group(4)) * 60 + int(m.group(5))


def check_date(what, lat, east, zone, d, found, got):
    """One date's moon as a format wrote it, got: "rise" and "set" the
    lists of (date, minute) of its events in order, "azimuth" the first's
    azimuths by kind, "phase", "phase_at" (date, minute) or None, and
    "illuminated"."""
    calendar = "azimuth" not in got
    for kind in ("rise", "set"):
        if "notes" in got and not got[kind] and not re.search(
                r"(?:^|; )no (?:moonrise or moonset|moon%s) on this date(?:;|$)" % kind,
                got["notes"]):
            faults.append("%s on %s: no moon%s, notes %r" % (what, d, kind, got["notes"]))
    for kind in ("rise", "set"):
        want = [t for t in found[kind] if minute_of(zone, t)[0] == d]
        events = got[kind]
        if len(events) != len(want) or any(on != d for on, _ in events) or any(
                abs(m - minute_of(zone, t)[1]) > LIMIT_MINUTES for (_, m), t in zip(events, want)):
            faults.append("%s on %s: moon%s %r, the ephemeris's %r" % (
                what, d, kind, events, [minute_of(zone, t) for t in want]))
            continue
        if want and not calendar:
            m = ephem.Moon(moon_events.observer(ephem, lat, east, want[0]))
            az = got["azimuth"][kind]
            if az is None and "table" in what and "-p" not in what:
                pass
            elif az is None or abs((az - math.degrees(m.az) + 180) % 360 - 180) > LIMIT_AZIMUTH:
                faults.append("%s on %s: moon%s azimuth %r, the ephemeris's %.3f" % (
                    what, d, kind, az, math.degrees(m.az)))
    t = noon_of(zone, d)
    date = ephem.Date(t - EPHEM_EPOCH_JD)
    fraction = ephem.Moon(date).moon_phase
    if not calendar and got["illuminated"] is None or not calendar and abs(got["illuminated"] - fraction) > LIMIT_FRACTION:
        faults.append("%s on %s: illuminated %r, the ephemeris's %.4f" % (
            what, d, got["illuminated"], fraction))
    held = None
    jd0 = jd_of_date(d)
    for q, name in enumerate(QUARTERS):
        e = float(NEXT[q](jd0 - 2 - EPHEM_EPOCH_JD)) + EPHEM_EPOCH_JD
        while e < jd0 + 3:
            if minute_of(zone, e)[0] == d:
                held = (name, minute_of(zone, e))
            e = float(NEXT[q](e + 1 - EPHEM_EPOCH_JD)) + EPHEM_EPOCH_JD
    if held is not None:
        at = got["phase_at"]
        if got["phase"] != held[0] or at is None or at[0] != d or \
                abs(at[1] - held[1][1]) > LIMIT_PHASE_MINUTES:
            faults.append("%s on %s: %r at %r, the ephemeris's %s at %r" % (
                what, d, got["phase"], at, held[0], held[1]))
        return
    mo, su = ephem.Moon(date), ephem.Sun(date)
    el = math.degrees(ephem.Ecliptic(mo, epoch=date).lon - ephem.Ecliptic(su, epoch=date).lon) % 360
    near = min(abs(el - b) for b in (0, 90, 180, 270, 360))
    if got["phase_at"] is not None or (near > 1 and not calendar and
                                       got["phase"] != BETWEEN[int(el // 90)]):
        faults.append("%s on %s: %r at %r, the ephemeris's elongation %.2f" % (
            what, d, got["phase"], got["phase_at"], el))


def from_json(day):
    got = {"rise": [], "set": [], "azimuth": {}}
    for kind in ("rise", "set"):
        key = "moon" + kind
        if day[key] is not None:
            got[kind].append(clock(day[key]))
        got[kind] += [clock(o["at"]) for o in day["others"] if o["event"] == key]
        got["azimuth"][kind] = day[key + "_azimuth"]
    got["phase"] = day["moon_phase"]
    got["phase_at"] = clock(day["moon_phase_at"]) if day["moon_phase_at"] else None
    got["illuminated"] = day["moon_illuminated"]
    got["notes"] = "; ".join(day["notes"])
    return got


def from_csv(row):
    got = {"rise": [], "set": [], "azimuth": {}}
    d = datetime.date.fromisoformat(row["date"])
    for kind in ("rise", "set"):
        key = "moon" + kind
        if row[key]:
            got[kind].append(clock(row[key]))
        for m in re.finditer(r"another %s at (\d+):(\d\d)(?: \([^)]*\))?(?:;|$)" % key,
                             row["notes"]):
            got[kind].append((d, int(m.group(1)) * 60 + int(m.group(2))))
        az = row[key + "_azimuth"]
        got["azimuth"][kind] = float(az) if az else None
    got["phase"] = row["moon_phase"]
    got["phase_at"] = clock(row["moon_phase_at"]) if row["moon_phase_at"] else None
    got["illuminated"] = float(row["moon_illuminated"]) if row["moon_illuminated"] else None
    got["notes"] = row["notes"]
    return got


def from_table(line, head, d):
    """A row of the table: its cells are set apart by two blanks or more,
    a value's words by one."""
    cells = dict(zip(head, re.split(r" {2,}", line.rstrip("\n"))))
    got = {"rise": [], "set": [], "azimuth": {}, "notes": cells.get("notes", "")}
    def minute(text):
        m = re.match(r"(\d+):(\d\d)(?: \([^)]*\))?$", text)
        return int(m.group(1)) * 60 + int(m.group(2))
    for kind in ("rise", "set"):
        key = "moon" + kind
        if cells[key] != "--":
            got[kind].append((d, minute(cells[key])))
        for m in re.finditer(r"another %s at (\d+):(\d\d)(?: \([^)]*\))?(?:;|$)" % key,
                             got["notes"]):
            got[kind].append((d, int(m.group(1)) * 60 + int(m.group(2))))
        az = cells.get(key + " azimuth", "--")
        got["azimuth"][kind] = None if az == "--" else \
            math.copysign(abs(int(az.split()[0])) + int(az.split()[1][:-1]) / 60.0,
                          -1 if az.startswith("-") else 1)
    phase = cells["moon phase"].split(" at ")
    got["phase"] = phase[0]
    got["phase_at"] = (d, minute(phase[1])) if len(phase) > 1 else None
    got["illuminated"] = float(cells["illuminated"])
    return got


def table_rows(text):
    """The table's rows by date, its heads named as the columns' (an
    azimuth by the event before it)."""
    lines = text.splitlines()
    head = []
    for h in re.split(r" {2,}", lines[0].strip()):
        head.append(head[-1] + " azimuth" if h == "azimuth" else h)
    return [(datetime.date.fromisoformat(line[:10]), from_table(line, head,
             datetime.date.fromisoformat(line[:10]))) for line in lines[1:]]


# Runs of their own: months beyond 60 degrees, where dates hold two
# moonrises or two moonsets, or none, and a named zone's changes of clock.
FIXED = [
    ((78.22, 15.65, -1), datetime.date(2027, 5, 10), 60),
    ((69.65, 18.96, "Europe/Oslo"), datetime.date(2027, 3, 1), 40),
    ((69.65, 18.96, -1), datetime.date(2027, 5, 15), 40),
    ((64.15, -21.94, 0), datetime.date(2027, 6, 28), 10),
    ((69.65, 18.96, "Europe/Oslo"), datetime.date(2027, 10, 15), 30),
    ((43.65, -79.38, "America/Toronto"), datetime.date(2027, 3, 10), 5),
    ((43.65, -79.38, "America/Toronto"), datetime.date(2027, 11, 5), 5),
]


SUMMARIES = {"Moonrise": "rise", "Moonset": "set", "New moon": 0, "First quarter": 1,
             "Full moon": 2, "Last quarter": 3}


def from_ics(text, zone, dates):
    """The calendar's moon events by the date of their local minute: a
    named zone's DTSTART is its wall clock (TZID) but for a minute its
    clock showed twice, which is in UT, as a zone in hours' is."""
    rows = {d: {"rise": [], "set": [], "phase": None, "phase_at": None} for d in dates}
    for e in icalendar.Calendar.from_ical(text).walk("VEVENT"):
        what = SUMMARIES.get(str(e["SUMMARY"]))
        if what is None:
            continue
        t = e.decoded("DTSTART")
        if isinstance(zone, str) and "TZID" in e["DTSTART"].params:
            # the wall clock as written: the parser's zones beyond 2037
            # may stray from the VTIMEZONE's rules
            t = t.replace(tzinfo=None)
        elif isinstance(zone, str):
            # a minute the clock showed twice, in UT
            t = t.astimezone(zoneinfo.ZoneInfo(zone)).replace(tzinfo=None)
        else:
            t = t.astimezone(datetime.timezone.utc).replace(tzinfo=None) - \
                datetime.timedelta(hours=zone)
        at = (t.date(), t.hour * 60 + t.minute)
        row = rows.setdefault(t.date(), {"rise": [], "set": [], "phase": None,
                                         "phase_at": None})
        if isinstance(what, str):
            row[what].append(at)
        else:
            row["phase"], row["phase_at"] = QUARTERS[what], at
    for row in rows.values():
        row["rise"].sort()
        row["set"].sort()
    return sorted(rows.items())


def check_rows(binary, schema, rng, count):
    runs = [(PLACES[i % len(PLACES)],
             datetime.date(1900, 1, 1) + datetime.timedelta(days=rng.randrange(73048)),
             rng.randrange(2, 9)) for i in range(count)]
    for i, ((lat, east, zone), first, days) in enumerate(FIXED + runs):
        span = ["--days=%d" % days] if i % 2 else \
            ["--to=%s" % (first + datetime.timedelta(days=days - 1)).strftime("%-m/%-d/%Y")]
        words = ["-a", "%g" % lat, "-o", "%g" % -east, "-z", str(zone),
                 "-d", "%d/%d/%d" % (first.month, first.day, first.year), "--moon"] + span
        jd0 = jd_of_date(first)
        found = moon_events.limb_crossings(ephem, lat, east, jd0 - 1, jd0 + days + 1)
        dates = [first + datetime.timedelta(days=k) for k in range(days)]
        for fmt in ("json", "csv", "ics", "table"):
            extra = ["--format=" + fmt] + (["-p"] if fmt == "table" and i % 3 else [])
            what = " ".join(words + extra)
            run = dayarc_run.run(binary, words + extra)
            if run.returncode != 0 or run.stderr != "":
                faults.append("%s: status %d %r" % (what, run.returncode, run.stderr))
                continue
            if fmt == "json":
                doc = json.loads(run.stdout)
                try:
                    jsonschema.validate(doc, schema)
                except jsonschema.ValidationError as e:
                    faults.append("%s: not valid: %s" % (what, e.message))
                rows = [(datetime.date.fromisoformat(day["date"]), from_json(day))
                        for day in doc["days"]]
            elif fmt == "ics":
                rows = from_ics(run.stdout, zone, dates)
            elif fmt == "table":
                rows = table_rows(run.stdout)
            else:
                table = list(csv.DictReader(io.StringIO(run.stdout, newline="")))
                rows = [(datetime.date.fromisoformat(r["date"]), from_csv(r)) for r in table]
            if [d for d, _ in rows] != dates:
                faults.append("%s: dates %r" % (what, [d for d, _ in rows]))
                continue
            for d, got in rows:
                check_date(what, lat, east, zone, d, found, got)


def check_refused(binary):
    for extra in (["--days=3", "--format=svg"], ["--format=svg"], ["--to=1/9/2027", "--format=svg"]):
        run = dayarc_run.run(binary, ["-d", "1/4/2027", "--moon"] + extra)
        if run.returncode != 1 or not run.stdout.startswith("Usage: dayarc ") or \
                run.stderr != REFUSED:
            faults.append("--moon %s: %d %r %r" % (" ".join(extra), run.returncode,
                                                    run.stdout[:40], run.stderr))


def main():
    binary = sys.argv[1]
    with open(sys.argv[2]) as f:
        schema = json.load(f)
    check_rows(binary, schema, random.Random(4402), 36)
    check_refused(binary)
    for f in faults[:40]:
        print("FAILED:", f)
    if faults:
        sys.exit("moon rows FAILED: %d" % len(faults))
    print("moon rows passed")


main()
