#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whole runs of dayarc on dates when a named zone's clock changes, each
event held to the moment PyEphem gives (the sun's centre at the
twilight's altitude, or at -0.835608 degrees for sunrise and sunset, no
atmosphere) within TOLERANCE minutes, and to the offset and abbreviation
that Python's zoneinfo gives for that moment, not for the date's noon:

- iCalendar: the file parses with icalendar, and its event's DTSTART,
  read as RFC 5545 reads it (the TZID's local time, its first occurrence
  where the clock shows it twice, or universal time), is the ephemeris's
  moment;
- JSON: every moment of every row is an event of the ephemeris, written
  with the offset of its own moment, on the row's local date or with the
  note of the day next to it, and no moment is written for two dates;
- text: the event's clock time on the clock of its moment, with that
  clock's label where it is not the date's;
- the day's length, on a day whose sunrise and sunset keep different
  offsets: the time elapsed between them;
- -p's -t in an hour the clock skips or shows twice: the position at the
  moment the manual page gives, that of the same reading in a zone in
  hours.

Usage: clock_change_e2e.py path/to/dayarc
"""
import datetime
import json
import os
import re
import sys
import zoneinfo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

SKIPPED = 77
SYSTEM_PYTHON = "/usr/bin/python3"
try:
    import icalendar
    import ephem
except ImportError:
    if os.path.exists(SYSTEM_PYTHON) and os.path.realpath(sys.executable) != \
            os.path.realpath(SYSTEM_PYTHON) and "DAYARC_REEXEC" not in os.environ:
        os.environ["DAYARC_REEXEC"] = "1"
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    print("skipped: icalendar or PyEphem is missing")
    sys.exit(1 if os.environ.get("CI") == "true" else SKIPPED)

# A printed minute lies within half a minute of its moment; the careful
# answer's twilights and PyEphem agree to a few seconds.
TOLERANCE = 0.6
STAMP = {"SOURCE_DATE_EPOCH": "1800000000"}
UTC = datetime.timezone.utc

KIRUNA = ["-a", "67.8558N", "-o", "20.2253E", "-z", "Europe/Stockholm"]
RESOLUTE = ["-a", "79.9889N", "-o", "85.9408W", "-z", "America/Resolute"]
TROLL = ["-a", "72.0114S", "-o", "2.5350E", "-z", "Antarctica/Troll"]
TROMSO = ["-a", "69.6492", "-o", "-18.9553", "-z", "Europe/Oslo"]
NUUK = ["-a", "64.18", "-o", "51.72", "-z", "America/Nuuk"]

# ICS rows: what the row shows, its words, the event's SUMMARY, the sun's
# altitude, rising, and the moment (UT) within 3 hours of the ephemeris's.
ICS = [
    ("Kiruna's dawn in 2150, before the clocks go forward",
     ["-d", "3/29/2150"] + KIRUNA + ["--twilight=astronomical"],
     "Astronomical dawn", -18, True, datetime.datetime(2150, 3, 29, 0, 0, tzinfo=UTC)),
    ("Kiruna's dawn in 2027, before the clocks go forward",
     ["-d", "3/28/2027"] + KIRUNA + ["--twilight=astronomical"],
     "Astronomical dawn", -18, True, datetime.datetime(2027, 3, 28, 0, 0, tzinfo=UTC)),
    ("Resolute's dawn, before the clocks go forward",
     ["-d", "3/14/2027"] + RESOLUTE + ["--twilight=nautical"],
     "Nautical dawn", -12, True, datetime.datetime(2027, 3, 14, 7, 0, tzinfo=UTC)),
    ("Troll's sunrise in the hour its clock shows twice",
     ["-d", "10/31/2027"] + TROLL,
     "Sunrise", -0.835608, True, datetime.datetime(2027, 10, 31, 2, 0, tzinfo=UTC)),
]


def observer(words):
    lat = float(re.match(r"[\d.]+", words[words.index("-a") + 1]).group())
    lat_word = words[words.index("-a") + 1]
    lon_word = words[words.index("-o") + 1]
    lon = float(re.match(r"-?[\d.]+", lon_word).group())
    if lat_word.endswith("S"):
        lat = -lat
    # dayarc counts a bare longitude west positive
    if not lon_word.endswith("E"):
        lon = -lon
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(lon)
    o.pressure = 0
    o.elevation = 0
    return o


def moments(words, altitude, rising, start, days):
    """The ephemeris's moments of the event from start for days, UT."""
    o = observer(words)
    o.horizon = str(altitude)
    o.date = ephem.Date(start.replace(tzinfo=None))
    end = ephem.Date(start.replace(tzinfo=None) + datetime.timedelta(days=days))
    found = []
    while True:
        try:
            t = o.next_rising(ephem.Sun(), use_center=True) if rising else \
                o.next_setting(ephem.Sun(), use_center=True)
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            break
        if t > end:
            break
        found.append(ephem.Date(t).datetime().replace(tzinfo=UTC))
        o.date = t + ephem.minute
    return found


def minutes_apart(a, b):
    return abs((a - b).total_seconds()) / 60


def read_start(start):
    """A DTSTART as RFC 5545 (3.3.5) reads it: universal time, or the
    TZID's local time, its first occurrence where the clock shows it twice
    (icalendar itself takes the second there)."""
    dt = start.dt
    tzid = start.params.get("TZID")
    if tzid is None:
        return dt
    return dt.replace(tzinfo=None).replace(tzinfo=zoneinfo.ZoneInfo(tzid), fold=0)


def check_ics(binary, name, words, summary, altitude, rising, near):
    out = dayarc_run.run(binary, words + ["--format=ics"], environment=STAMP)
    faults = []
    calendar = icalendar.Calendar.from_ical(out.stdout.encode())
    starts = [read_start(e["DTSTART"]) for e in calendar.walk("VEVENT")
              if str(e.get("SUMMARY")) == summary]
    want = moments(words, altitude, rising, near - datetime.timedelta(hours=3), 0.25)
    if len(starts) != 1 or len(want) != 1:
        return ["%s: %d events %r, the ephemeris %d" % (name, len(starts), summary, len(want))]
    got = starts[0]
    if got.tzinfo is None:
        faults.append("%s: DTSTART %s names no moment" % (name, got))
    elif minutes_apart(got, want[0]) > TOLERANCE:
        faults.append("%s: DTSTART %s is %s UT, the ephemeris %s" %
                      (name, got, got.astimezone(UTC), want[0]))
    return faults


def check_json(binary):
    """Tromso's astronomical twilight on the date the clocks go forward."""
    name = "Tromso's rows across the change"
    words = ["-d", "3/25/2023", "--days", "2"] + TROMSO + ["--twilight=astronomical"]
    zone = zoneinfo.ZoneInfo("Europe/Oslo")
    out = dayarc_run.run(binary, words + ["--format=json"])
    rows = json.loads(out.stdout)["days"]
    start = datetime.datetime(2023, 3, 24, 12, tzinfo=UTC)
    sky = moments(words, -18, True, start, 4) + moments(words, -18, False, start, 4)
    faults, seen = [], {}
    for row in rows:
        date = datetime.date.fromisoformat(row["date"])
        noon = datetime.datetime(date.year, date.month, date.day, 12, tzinfo=zone)
        offset = noon.utcoffset()
        zone_offset = row["zone"]["offset"]
        if zone_offset != "%+03d:00" % (offset.total_seconds() // 3600):
            faults.append("%s %s: zone %s, noon keeps %s" % (name, date, zone_offset, offset))
        for key in ("astronomical_dawn", "astronomical_dusk"):
            if row[key] is None:
                continue
            t = datetime.datetime.fromisoformat(row[key])
            near = [s for s in sky if minutes_apart(t, s) <= TOLERANCE]
            if not near:
                faults.append("%s %s: %s %s is no moment of the sky" % (name, date, key, t))
                continue
            own = near[0].astimezone(zone)
            if t.utcoffset() != own.utcoffset():
                faults.append("%s %s: %s written %s, its moment keeps %s" %
                              (name, date, key, t, own.utcoffset()))
            across = [n for n in row["notes"] if n.startswith(key.replace("_", " "))]
            if own.date() != date and not across:
                faults.append("%s %s: %s %s falls on %s without a note" %
                              (name, date, key, t, own.date()))
            moment = t.astimezone(UTC)
            if moment in seen:
                faults.append("%s: %s written for %s and %s" % (name, moment, seen[moment], date))
            seen[moment] = date
    return faults


def check_text(binary):
    """Nuuk's dusk of 3/27/2027 falls after its clocks went forward."""
    name = "Nuuk's dusk"
    words = ["-d", "3/27/2027"] + NUUK + ["--twilight=astronomical"]
    zone = zoneinfo.ZoneInfo("America/Nuuk")
    out = dayarc_run.run(binary, words)
    line = [x for x in out.stdout.splitlines() if x.startswith("Astronomical twilight:")]
    m = re.search(r" to +(\d+):(\d\d)(?: \((\S+)\))?\Z", line[0]) if line else None
    want = moments(words, -18, False, datetime.datetime(2027, 3, 27, 12, tzinfo=UTC), 1)
    if m is None or len(want) != 1:
        return ["%s: %r, the ephemeris %s" % (name, out.stdout, want)]
    own = want[0].astimezone(zone)
    noon = datetime.datetime(2027, 3, 27, 12, tzinfo=zone)
    faults = []
    got = own.replace(hour=int(m.group(1)), minute=int(m.group(2)), second=0, microsecond=0)
    if minutes_apart(got, own) > TOLERANCE:
        faults.append("%s: printed %s:%s, its clock reads %s" % (name, m.group(1), m.group(2), own))
    label = own.tzname() if own.utcoffset() != noon.utcoffset() else None
    if m.group(3) != label:
        faults.append("%s: labelled %s, its clock %s" % (name, m.group(3), label))
    if "after midnight" not in out.stderr or own.date() == noon.date():
        faults.append("%s: the warning of the next day: %r" % (name, out.stderr))
    return faults


# -t on a date of a change: a reading the clock skips is the moment the
# clock before the change would show it, one it shows twice the first of
# its moments; either is the same reading on that clock's offset in hours.
# The words, the zone in hours it must equal (hours west).
PRESENT = [
    (["-p", "-d", "3/28/2027", "-t", "2:30:00", "-a", "59.33", "-o", "18.07E"],
     "Europe/Stockholm", "-1"),
    (["-p", "-d", "3/28/2027", "-t", "1:30:00", "-a", "59.33", "-o", "18.07E"],
     "Europe/Stockholm", "-1"),
    (["-p", "-d", "10/31/2027", "-t", "2:30:00", "-a", "59.33", "-o", "18.07E"],
     "Europe/Stockholm", "-2"),
    (["-p", "-d", "10/31/2027", "-t", "1:55:00"] + TROLL[:4], "Antarctica/Troll", "-2"),
]


def check_present(binary):
    faults = []
    for words, zone, hours in PRESENT:
        got, want = [[x for x in dayarc_run.run(binary, words + ["-z", z]).stdout.splitlines()
                      if x.startswith("The sun is at:")] for z in (zone, hours)]
        if got != want or not got:
            faults.append("-t in %s, %s: %s, as %s hours west %s" %
                          (zone, " ".join(words), got, hours, want))
    return faults


def check_length(binary):
    """A day whose sunrise and sunset keep different offsets: its length
    is the time elapsed between them, each on its own offset, held to the
    ephemeris."""
    name = "Nuuk's clocks going forward between sunrise and sunset"
    words = ["-d", "3/28/2020", "-a", "38.47", "-o", "-90.63", "-z", "America/Nuuk",
             "--length"]
    zone = zoneinfo.ZoneInfo("America/Nuuk")
    row = json.loads(dayarc_run.run(binary, words + ["--format=json"]).stdout)["days"][0]
    start = datetime.datetime(2020, 3, 28, 12, tzinfo=UTC)
    rise = moments(words, -0.835608, True, start, 1)[0]
    set_ = moments(words, -0.835608, False, rise, 1)[0]
    faults = []
    for key, want in (("sunrise", rise), ("sunset", set_)):
        t = datetime.datetime.fromisoformat(row[key])
        # the method's printed minute: within the 3.5 minutes of the README
        if minutes_apart(t, want) > 3.5 or t.utcoffset() != want.astimezone(zone).utcoffset():
            faults.append("%s: %s %s, the ephemeris %s" % (name, key, t, want.astimezone(zone)))
    elapsed = (datetime.datetime.fromisoformat(row["sunset"]) -
               datetime.datetime.fromisoformat(row["sunrise"])).total_seconds()
    if row["day_length"] != elapsed or abs(elapsed - (set_ - rise).total_seconds()) > 7 * 60:
        faults.append("%s: day_length %s, elapsed %s, the ephemeris %s" %
                      (name, row["day_length"], elapsed, (set_ - rise).total_seconds()))
    return faults


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    binary = sys.argv[1]
    faults = []
    for row in ICS:
        faults += check_ics(binary, *row)
    faults += check_json(binary)
    faults += check_text(binary)
    faults += check_present(binary)
    faults += check_length(binary)
    for f in faults:
        print(f)
    print("%d rows, %d faults" % (len(ICS) + 3 + len(PRESENT), len(faults)))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
