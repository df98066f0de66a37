#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The ledger of a year: every sunrise, sunset, civil and nautical dawn and
dusk, and every start and end of the morning's and evening's golden hour
(between -4 and 6 degrees) and blue hour (between -6 and -4), that the
ephemeris finds at a place over a year, matched against the events that
dayarc prints for the dates of that year, in the text report (one run a date), the table, CSV,
JSON and iCalendar (one run each).

Each real crossing must be printed by exactly one row, and each printed
event must be a real crossing: none lost, none twice, none made up.  The
row that prints it must be the date it belongs to: a start (a sunrise, a
dawn, the golden hour's start) the date its moment falls on; an end (a
sunset, a dusk, the golden hour's end) the date of the start it ends (the
last start before it, with no end between them), where that start falls
on its own date or the date before, else its own date.  A crossing is
matched by the printed minute within SUN_MINUTES (sunrise and sunset,
which the method prints within 5 minutes of the sky) or
TWILIGHT_MINUTES (the careful answer's events, rounded to the minute) of
its moment.

The places hold a midnight sun and a polar night (Utqiagvik, Alert), the
south beyond the Antarctic circle (McMurdo), civil twilight all night
without a midnight sun (Arkhangelsk), and zones far from the meridian
(Vardo on Moscow's time; 50 degrees north on Greenwich's meridian, six
hours behind it, where sunrise and the twilights pass midnight and a date
holds two of them, one just after 0:00 and one just before 24:00).  Where the sun's highest or lowest altitude
lies within GRAZING_DEGREES of the altitude sought, a thousandth of a
degree moves a crossing by minutes or makes it vanish: no crossing within
GRAZING_HOURS of such a turn is counted either way.

Named zones are held to the same rule across the changes of their clocks:
each crossing is read on the clock the zone keeps at its own moment
(zoneinfo), and its date is the date of that clock, so that the first
hours of a date whose clock goes back, which a date's noon offset puts on
the date before, are the date's own, and those of a date whose clock goes
forward, which its noon offset puts on the date, are the date before's.
"""
import csv
import datetime
import io
import json
import math
import os
import re
import sys
import zoneinfo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

ephem = dayarc_run.ephemeris_or_skip("ledger")
(jsonschema,) = dayarc_run.modules_or_skip(["jsonschema"])

YEAR = 2027
SUN_MINUTES = 5.6
TWILIGHT_MINUTES = 1.1
GRAZING_DEGREES = 0.05
GRAZING_HOURS = 3.0
# Minutes between the samples of the ephemeris's altitude.
STEP_MINUTES = 10
HORIZON = -0.835608
CIVIL = -6.0
NAUTICAL = -12.0
GOLDEN_HIGH, GOLDEN_LOW = 6.0, -4.0
BLUE_LOW = -6.0
# name, latitude (north), longitude (east), zone (hours east of Greenwich)
PLACES = [
    ("Utqiagvik", 71.2906, -156.7886, -9),
    ("Alert", 82.5018, -62.3481, -5),
    ("McMurdo", -77.8419, 166.6863, 12),
    ("Arkhangelsk", 64.5401, 40.5433, 3),
    ("Vardo", 70.3705, 31.1107, 3),
    ("50N 0E on UTC-6", 50.0, 0.0, -6),
]
# Each kind as the manual names it: its key, the altitude and the way the
# sun crosses it, its name in the notes, its table head, its calendar
# summary, its warning's words, and the text's line that holds it (the
# report's own first, then each line's start and end).
KINDS = [
    ("sunrise", HORIZON, True, "sunrise", "sunrise", "Sunrise", "the sun rises", None),
    ("sunset", HORIZON, False, "sunset", "sunset", "Sunset", "the sun sets", None),
    ("civil_dawn", CIVIL, True, "civil dawn", "civil dawn", "Civil dawn",
     "civil twilight begins", "Civil twilight"),
    ("civil_dusk", CIVIL, False, "civil dusk", "civil dusk", "Civil dusk",
     "civil twilight ends", "Civil twilight"),
    ("nautical_dawn", NAUTICAL, True, "nautical dawn", "nautical dawn", "Nautical dawn",
     "nautical twilight begins", "Nautical twilight"),
    ("nautical_dusk", NAUTICAL, False, "nautical dusk", "nautical dusk", "Nautical dusk",
     "nautical twilight ends", "Nautical twilight"),
    ("golden_hour_morning_start", GOLDEN_LOW, True, "morning golden hour start",
     "golden am start", "Morning golden hour begins", "the morning golden hour begins",
     "Golden hour (am)"),
    ("golden_hour_morning_end", GOLDEN_HIGH, True, "morning golden hour end", "golden am end",
     "Morning golden hour ends", "the morning golden hour ends", "Golden hour (am)"),
    ("blue_hour_morning_start", BLUE_LOW, True, "morning blue hour start",
     "blue am start", "Morning blue hour begins", "the morning blue hour begins",
     "Blue hour (am)"),
    ("blue_hour_morning_end", GOLDEN_LOW, True, "morning blue hour end", "blue am end",
     "Morning blue hour ends", "the morning blue hour ends", "Blue hour (am)"),
    ("blue_hour_evening_start", GOLDEN_LOW, False, "evening blue hour start",
     "blue pm start", "Evening blue hour begins", "the evening blue hour begins",
     "Blue hour (pm)"),
    ("blue_hour_evening_end", BLUE_LOW, False, "evening blue hour end", "blue pm end",
     "Evening blue hour ends", "the evening blue hour ends", "Blue hour (pm)"),
    ("golden_hour_evening_start", GOLDEN_HIGH, False, "evening golden hour start",
     "golden pm start", "Evening golden hour begins", "the evening golden hour begins",
     "Golden hour (pm)"),
    ("golden_hour_evening_end", GOLDEN_LOW, False, "evening golden hour end", "golden pm end",
     "Evening golden hour ends", "the evening golden hour ends", "Golden hour (pm)"),
]
# Each interval's start and end: a setting belongs to the date of the
# start it ends.
PAIRS = [("sunrise", "sunset"), ("civil_dawn", "civil_dusk"), ("nautical_dawn", "nautical_dusk"),
         ("golden_hour_morning_start", "golden_hour_morning_end"),
         ("blue_hour_morning_start", "blue_hour_morning_end"),
         ("blue_hour_evening_start", "blue_hour_evening_end"),
         ("golden_hour_evening_start", "golden_hour_evening_end")]
ALTITUDES = sorted({k[1] for k in KINDS})
NAMES = {k[0]: k[3] for k in KINDS}
HEADS = {k[0]: k[4] for k in KINDS}
SUMMARIES = {k[5]: k[0] for k in KINDS}
TOLD = {k[6]: k[0] for k in KINDS}
# "the sun also sets", "civil twilight also ends": "also" before the verb.
ALSO = {re.sub(r" (rises|sets|begins|ends)$", r" also \1", k[6]): k[0] for k in KINDS}
LINES = {}
for k in KINDS:
    if k[7] is not None:
        LINES.setdefault(k[7], []).append(k[0])
SCHEMA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "doc",
                      "dayarc.schema.json")


def altitude_at(lat, lon, when):
    """The sun's geometric altitude (no refraction) at a moment (ephem date)."""
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(lon)
    o.pressure = 0
    o.elevation = 0
    o.date = when
    s = ephem.Sun()
    s.compute(o)
    return math.degrees(s.alt)


def local_of(zone):
    """The local clock of a zone, hours east or a zoneinfo name, as a
    function of a moment of universal time (naive)."""
    if isinstance(zone, str):
        tz = zoneinfo.ZoneInfo(zone)
        return lambda t: (t.replace(tzinfo=datetime.timezone.utc).astimezone(tz)
                          .replace(tzinfo=None))
    return lambda t: t + datetime.timedelta(hours=zone)


def sky(lat, lon, zone, first, last):
    """Every crossing of each kind from five days before the date first to
    five after last, as local datetimes on the clock the zone keeps at each
    (zone in hours east, or a zoneinfo name), and the moments (local
    datetimes) of the turns that graze each altitude."""
    start = datetime.datetime.combine(first, datetime.time()) - datetime.timedelta(days=6)
    steps = int(((last - first).days + 11) * 24 * 60 / STEP_MINUTES)
    t0 = ephem.Date(start)
    times = [t0 + i * STEP_MINUTES * ephem.minute for i in range(steps + 1)]
    alts = [altitude_at(lat, lon, t) for t in times]

    clock = local_of(zone)

    def local(t):
        return clock(ephem.Date(t).datetime())
    found = {k[0]: [] for k in KINDS}
    grazes = {altitude: [] for altitude in ALTITUDES}
    for name, altitude, rising, *_ in KINDS:
        for i in range(steps):
            a, b = alts[i] - altitude, alts[i + 1] - altitude
            if (a > 0) == (b > 0) or (b > 0) != rising:
                continue
            lo, hi = times[i], times[i + 1]
            while hi - lo > 1.0 / 86400:
                mid = (lo + hi) / 2
                if (altitude_at(lat, lon, mid) > altitude) == rising:
                    hi = mid
                else:
                    lo = mid
            found[name].append(local((lo + hi) / 2))
    for i in range(1, steps):
        turn = (alts[i] - alts[i - 1]) * (alts[i + 1] - alts[i]) <= 0
        if not turn:
            continue
        for altitude in grazes:
            if abs(alts[i] - altitude) < GRAZING_DEGREES + 0.02:
                grazes[altitude].append(local(times[i]))
    return found, grazes


def skipped(zone, date):
    """Whether a named zone's clock skips a date: no hour of it is read."""
    if not isinstance(zone, str):
        return False
    tz = zoneinfo.ZoneInfo(zone)
    for hour in range(24):
        at = datetime.datetime.combine(date, datetime.time(hour), tzinfo=tz)
        if at.astimezone(datetime.timezone.utc).astimezone(tz).date() == date:
            return False
    return True


def owners(found, zone):
    """The date each crossing belongs to: (kind, moment) -> date.  The
    date before a date is the last date the clock reads before it."""
    owner = {}
    for start, end in PAIRS:
        for m in found[start]:
            owner[(start, m)] = m.date()
        for m in found[end]:
            before = [s for s in found[start] if s < m]
            ends = [e for e in found[end] if e < m]
            d = m.date()
            if before and not (ends and max(ends) > max(before)):
                sd = max(before).date()
                day_before = d - datetime.timedelta(days=1)
                if skipped(zone, day_before):
                    day_before -= datetime.timedelta(days=1)
                if sd == d or sd == day_before:
                    d = sd
            owner[(end, m)] = d
    return owner


def iso_local(text, zone):
    """A moment as JSON and CSV write it, as a local datetime of the zone."""
    m = datetime.datetime.fromisoformat(text)
    return local_of(zone)(m.astimezone(datetime.timezone.utc).replace(tzinfo=None))


def clock_on(date, clock, days=0):
    h, m = clock.split(":")
    return datetime.datetime.combine(date + datetime.timedelta(days=days),
                                     datetime.time()) + datetime.timedelta(
                                         hours=int(h), minutes=int(m))


def row_dates(first, last):
    """The dates of the rows: those of the ledger, and three each side."""
    return [first + datetime.timedelta(days=i) for i in range(-3, (last - first).days + 4)]


def range_run(binary, place, fmt):
    dates = row_dates(place.first, place.last)
    first = dates[0]
    line = ["-d", "%d/%d/%d" % (first.month, first.day, first.year),
            "--days", str(len(dates))] + place.words
    if fmt != "table":
        line.append("--format=" + fmt)
    r = dayarc_run.run(binary, line)
    if r.returncode != 0:
        raise RuntimeError("%s: status %s: %s" % (" ".join(line), r.returncode, r.stderr))
    return r.stdout


NAMED = "|".join(re.escape(k[3]) for k in KINDS)
NOTE_ACROSS = re.compile(r"(%s) (after|before) midnight, on (\d{4}-\d\d-\d\d)" % NAMED)
NOTE_OTHER = re.compile(r"another (%s) at (\d+:\d\d)(?: \([^)]*\))?(?: on (\d{4}-\d\d-\d\d))?" % NAMED)
BY_NAME = {v: k for k, v in NAMES.items()}


def note_days(date, notes):
    """The day (-1, 0, 1) of each of the row's events that its notes place
    across a midnight, and the row's other events as (kind, moment)."""
    days, others = {}, []
    for m in NOTE_ACROSS.finditer(notes):
        on = datetime.date.fromisoformat(m.group(3))
        days[BY_NAME[m.group(1)]] = (on - date).days
    for m in NOTE_OTHER.finditer(notes):
        on = datetime.date.fromisoformat(m.group(3)) if m.group(3) else date
        others.append((BY_NAME[m.group(1)], clock_on(on, m.group(2))))
    return days, others


def printed_json(text, zone):
    doc = json.loads(text)
    with open(SCHEMA) as f:
        jsonschema.validate(doc, json.load(f))
    out = []
    for row in doc["days"]:
        date = datetime.date.fromisoformat(row["date"])
        for kind in NAMES:
            if row.get(kind):
                out.append((kind, iso_local(row[kind], zone), date))
        for other in row["others"]:
            out.append((other["event"], iso_local(other["at"], zone), date))
    return out


def printed_csv(text, zone):
    out = []
    for row in csv.DictReader(io.StringIO(text, newline="")):
        date = datetime.date.fromisoformat(row["date"])
        for kind in NAMES:
            if row[kind]:
                out.append((kind, iso_local(row[kind], zone), date))
        out += [(k, m, date) for k, m in note_days(date, row["notes"])[1]]
    return out


def printed_ics(text, zone):
    """The events of a calendar: universal time for a zone in hours, the
    local time of the TZID for a named zone (of one offset over the dates
    of the ledger)."""
    out = []
    for event in text.split("BEGIN:VEVENT")[1:]:
        fields = dict(line.split(":", 1) for line in event.replace("\r\n ", "").split("\r\n")
                      if ":" in line)
        date = datetime.datetime.strptime(fields["UID"][:8], "%Y%m%d").date()
        start = [v for k, v in fields.items() if k.startswith("DTSTART")][0]
        if start.endswith("Z"):
            at = local_of(zone)(datetime.datetime.strptime(start, "%Y%m%dT%H%M%SZ"))
        else:
            at = datetime.datetime.strptime(start, "%Y%m%dT%H%M%S")
        if fields["SUMMARY"] in SUMMARIES:
            out.append((SUMMARIES[fields["SUMMARY"]], at, date))
    return out


def printed_table(text, zone):
    """The events of the table, its cells read in the order of its heads:
    a clock time on an offset not the row's carries its label, which
    widens its cell and moves the cells after it."""
    out = []
    lines = text.splitlines()
    head = lines[0]
    kinds = sorted(HEADS, key=lambda kind: head.index(HEADS[kind]))
    cell = r"\s+(--|\d+:\d\d)(?: \([^)]*\))?"
    row = re.compile(r"(\d{4}-\d\d-\d\d)" + cell * len(kinds) + r"\s+\S+\s*(.*)$")
    for line in lines[1:]:
        m = row.match(line)
        if not m:
            out.append(("unread", datetime.datetime(1, 1, 1), datetime.date(1, 1, 1)))
            continue
        date = datetime.date.fromisoformat(m.group(1))
        days, others = note_days(date, m.group(len(kinds) + 2))
        for kind, clock in zip(kinds, m.groups()[1:]):
            if clock != "--":
                out.append((kind, clock_on(date, clock, days.get(kind, 0)), date))
        out += [(k, m, date) for k, m in others]
    return out


WARN = re.compile(r"dayarc: warning: [\d/]+: (.+?) at (\d+:\d\d)(?: \([^)]*\))? on (\d+)/(\d+)/(\d+)")
REASON = re.compile(r"dayarc: [\d/]+: the sun (rises|sets) at (\d+:\d\d)(?: \([^)]*\))? (?:and does not|but "
                    r"does not rise on this date or|and has not)")


def printed_text(binary, place):
    """The text report of each date, its events with their days from its
    warnings and its one event where it ends early."""
    out = []
    for date in row_dates(place.first, place.last):
        line = ["-d", "%d/%d/%d" % (date.month, date.day, date.year)] + place.words
        r = dayarc_run.run(binary, line)
        if r.returncode != 0 and "whose clocks skipped it" in r.stderr:
            continue    # no moment falls on the date, which has no report
        moments = {}
        for m in WARN.finditer(r.stderr):
            what = m.group(1)
            on = datetime.date(int(m.group(5)), int(m.group(3)), int(m.group(4)))
            if what in ALSO:
                out.append((ALSO[what], clock_on(on, m.group(2)), date))
            elif what in TOLD:
                moments[TOLD[what]] = clock_on(on, m.group(2))
        m = re.match(r"Sunrise: +(\d+:\d\d)(?: \([^)]*\))?\t\tSunset: +(\d+:\d\d)(?: \([^)]*\))?", r.stdout)
        if "Sunrise:" in r.stdout and not m:
            out.append(("unread", datetime.datetime(1, 1, 1), date))
        if m:
            for kind, clock in (("sunrise", m.group(1)), ("sunset", m.group(2))):
                out.append((kind, moments.get(kind, clock_on(date, clock)), date))
        m = REASON.search(r.stderr)
        if m and r.stdout.startswith("The object is circumpolar"):
            kind = "sunrise" if m.group(1) == "rises" else "sunset"
            out.append((kind, clock_on(date, m.group(2)), date))
        for label, (start, end) in LINES.items():
            m = re.search(re.escape(label) + r": +(.*)", r.stdout)
            line = m.group(1) if m else ""
            pair = re.match(r"(\d+:\d\d)(?: \([^)]*\))? to +(\d+:\d\d)(?: \([^)]*\))?$", line)
            night = re.match(r"ends +(\d+:\d\d)(?: \([^)]*\))?, begins again +(\d+:\d\d)(?: \([^)]*\))?", line)
            first = re.match(r"(\d+:\d\d)(?: \([^)]*\))? to no end", line)
            second = re.match(r"no start to +(\d+:\d\d)(?: \([^)]*\))?", line)
            got = {}
            if pair:
                got = {start: pair.group(1), end: pair.group(2)}
            elif night:
                got = {end: night.group(1), start: night.group(2)}
            elif first:
                got = {start: first.group(1)}
            elif second:
                got = {end: second.group(1)}
            elif not re.match(r"(none|all day): ", line):
                out.append(("unread", datetime.datetime(1, 1, 1), date))
            for kind, clock in got.items():
                out.append((kind, moments.get(kind, clock_on(date, clock)), date))
    return out


def grazing(grazes, kind, moment):
    altitude = next(k[1] for k in KINDS if k[0] == kind)
    return any(abs((moment - g).total_seconds()) < GRAZING_HOURS * 3600 for g in grazes[altitude])


def ledger(found, grazes, owner, printed, first_date, last_date):
    """The faults of one format: lost, twice, made up, on the wrong date,
    over the crossings from first_date to last_date."""
    faults = []
    first = datetime.datetime.combine(first_date, datetime.time())
    last = datetime.datetime.combine(last_date + datetime.timedelta(days=1), datetime.time())
    for kind, *_ in KINDS:
        tolerance = SUN_MINUTES if kind in ("sunrise", "sunset") else TWILIGHT_MINUTES
        real = [m for m in found[kind] if first <= m < last and not grazing(grazes, kind, m)]
        shown = [(m, d) for k, m, d in printed if k == kind and not grazing(grazes, kind, m)]
        matched = {m: [] for m in real}
        for m, d in shown:
            near = [r for r in found[kind] if abs((r - m).total_seconds()) <= tolerance * 60]
            if not near:
                if first <= m < last or first_date <= d <= last_date:
                    faults.append("%s at %s (row %s) is not in the sky" % (kind, m, d))
                continue
            r = min(near, key=lambda r: abs((r - m).total_seconds()))
            if r in matched:
                matched[r].append(d)
        for r, rows in matched.items():
            if not rows:
                faults.append("%s at %s is printed by no row" % (kind, r.strftime("%Y-%m-%d %H:%M:%S")))
            elif len(rows) > 1:
                faults.append("%s at %s is printed by %d rows (%s)" % (
                    kind, r.strftime("%Y-%m-%d %H:%M:%S"), len(rows), ", ".join(map(str, rows))))
            elif rows[0] != owner[(kind, r)]:
                faults.append("%s at %s is printed in the row of %s, not %s" % (
                    kind, r.strftime("%Y-%m-%d %H:%M:%S"), rows[0], owner[(kind, r)]))
    return faults


class Place:
    """A place of the ledger: its name, latitude, longitude (east) and
    zone (hours east) as the ephemeris's local clock reads them, the words
    that give them to dayarc, and the dates of the ledger."""

    def __init__(self, name, lat, lon, zone, first, last, zone_words=None):
        self.name, self.lat, self.lon, self.zone = name, lat, lon, zone
        self.first, self.last = first, last
        self.words = ["-a", "%.4f" % lat, "-o", "%.4f" % -lon] + (
            zone_words or ["-z", str(-zone)]) + ["--twilight", "civil,nautical", "--golden-hour", "--blue-hour"]


# The faults seen at places the year's ledger leaves out: a sunset 39 s
# after a midnight written a day late at Murmansk, the first sunsets after
# the midnight sun lost at Tromso and Alert, and one civil dusk on two
# dates at Longyearbyen in 2200; each zone of one offset over its dates.
EXAMPLES = [
    Place("Murmansk", 68.9585, 33.0827, 3, datetime.date(2027, 5, 19),
          datetime.date(2027, 5, 20), ["-z", "Europe/Moscow"]),
    Place("Tromso", 69.6492, 18.9553, 2, datetime.date(2027, 7, 26),
          datetime.date(2027, 7, 28), ["-z", "Europe/Oslo"]),
    Place("Alert", 82.5018, -62.3481, -5, datetime.date(2027, 9, 4),
          datetime.date(2027, 9, 6)),
    Place("Longyearbyen", 78.2232, 15.6267, 2, datetime.date(2200, 4, 3),
          datetime.date(2200, 4, 5), ["-z", "Arctic/Longyearbyen"]),
]


# Named zones across the changes of their clocks, each event on the clock
# of its own moment: Troll's change of two hours back (+02 to +00) and
# forward, London's, the equator on London's clock where the twilights
# and the golden hour fall in the hour that a change skips or repeats,
# Sydney's, and Apia's skipped date.
CHANGES = [
    Place("Troll", -72.0114, 2.5350, "Antarctica/Troll", datetime.date(2027, 10, 29),
          datetime.date(2027, 11, 2), ["-z", "Antarctica/Troll"]),
    Place("Troll", -72.0114, 2.5350, "Antarctica/Troll", datetime.date(2027, 3, 27),
          datetime.date(2027, 3, 29), ["-z", "Antarctica/Troll"]),
    Place("London", 51.5074, -0.1278, "Europe/London", datetime.date(2027, 3, 27),
          datetime.date(2027, 3, 29), ["-z", "Europe/London"]),
    Place("London", 51.5074, -0.1278, "Europe/London", datetime.date(2027, 10, 30),
          datetime.date(2027, 11, 1), ["-z", "Europe/London"]),
    Place("the equator at 90E on London's clock", 0.0, 90.0, "Europe/London",
          datetime.date(2027, 3, 27), datetime.date(2027, 3, 29), ["-z", "Europe/London"]),
    Place("the equator at 90E on London's clock", 0.0, 90.0, "Europe/London",
          datetime.date(2027, 10, 30), datetime.date(2027, 11, 1), ["-z", "Europe/London"]),
    Place("the equator on London's clock", 0.0, 0.0, "Europe/London",
          datetime.date(2027, 10, 30), datetime.date(2027, 11, 1), ["-z", "Europe/London"]),
    Place("Sydney", -33.8688, 151.2093, "Australia/Sydney", datetime.date(2027, 4, 3),
          datetime.date(2027, 4, 5), ["-z", "Australia/Sydney"]),
    Place("Sydney", -33.8688, 151.2093, "Australia/Sydney", datetime.date(2027, 10, 2),
          datetime.date(2027, 10, 4), ["-z", "Australia/Sydney"]),
    Place("Apia", -13.8333, -171.7500, "Pacific/Apia", datetime.date(2011, 12, 29),
          datetime.date(2011, 12, 31), ["-z", "Pacific/Apia"]),
]


def check_place(binary, place):
    """The ledger of a place in every format; how many formats failed."""
    found, grazes = sky(place.lat, place.lon, place.zone, place.first, place.last)
    owner = owners(found, place.zone)
    formats = {
        "json": printed_json(range_run(binary, place, "json"), place.zone),
        "csv": printed_csv(range_run(binary, place, "csv"), place.zone),
        "ics": printed_ics(range_run(binary, place, "ics"), place.zone),
        "table": printed_table(range_run(binary, place, "table"), place.zone),
        "text": printed_text(binary, place),
    }
    failed = 0
    for fmt, printed in formats.items():
        faults = ledger(found, grazes, owner, printed, place.first, place.last)
        faults += ["a line of no known form on %s" % d for k, _, d in printed if k == "unread"]
        for f in faults[:8]:
            print("FAILED: %s, %s: %s" % (place.name, fmt, f))
        if len(faults) > 8:
            print("FAILED: %s, %s: %d faults more" % (place.name, fmt, len(faults) - 8))
        failed += bool(faults)
    count = sum(len([m for m in found[k] if place.first <= m.date() <= place.last])
                for k in found)
    print("%s, %s to %s: %d crossings, %d grazing turns, every format: %s" % (
        place.name, place.first, place.last, count, sum(len(g) for g in grazes.values()),
        "faults" if failed else "each once, on its date"))
    return failed


def main():
    binary = sys.argv[1]
    year = [Place(name, lat, lon, zone, datetime.date(YEAR, 1, 1), datetime.date(YEAR, 12, 31))
            for name, lat, lon, zone in PLACES]
    places = EXAMPLES + CHANGES + year
    failed = sum(check_place(binary, place) for place in places)
    print("%d places, %d of their formats failed" % (len(places), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
