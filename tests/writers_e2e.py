#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whole runs of dayarc over many dates where the writers of the formats
meet their edges.

- Rows near the poles, where the sun rises and sets close to due south:
  the azimuths of the CSV and the JSON, which are there without -p, lie
  within a degree of the ephemeris's (the method's documented limit), and
  are the table's with -p.
- Solar noon just after and just before midnight, and sunsets after
  midnight: the JSON's noon within a minute of the ephemeris's passage,
  its altitude within 1.5 minutes of arc, the day's length within 4
  minutes of the ephemeris's sunset less its sunrise (each of the two
  within 2), in every format that shows them, with no note of another
  day where the event falls on the date.
- Under the midnight sun every row holds several notes: the JSON's list,
  the CSV's joined by "; ".  The table's almanac cells are the JSON's.
- The VTIMEZONE of a range across a change of the clocks is the zone's
  law: each observance, its start and offsets and its name.
- Zone names of every byte class, from a scratch zone database (TZDIR):
  the JSON is valid by RFC 8259 (UTF-8, every control escaped) and gives
  back every name that is UTF-8 as its characters; the iCalendar file is
  folded as RFC 5545 asks: no line longer than 75 octets, a line of 75
  left whole, no empty line, no character split, and unfolding gives
  each line back.

The ephemeris is PyEphem (Debian python3-ephem), the sun's centre at
-0.835608 degrees with no atmosphere; the iCalendar file is read by the
icalendar package (python3-icalendar).  Where the Python that runs it
lacks them it runs itself again with /usr/bin/python3; where that lacks
them too it reports itself skipped (77), and fails under CI=true.

A name that no document can hold (a control character anywhere; in
iCalendar, bytes that are not UTF-8 or a double quote) must be refused by
-z with its reason.

Usage: writers_e2e.py path/to/dayarc
"""
import csv
import datetime
import io
import json
import math
import os
import re
import shutil
import struct
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

ephem, icalendar = dayarc_run.modules_or_skip(["ephem", "icalendar"])

# The method's limits: its times within 2 minutes of the ephemeris (3 in
# a zone 12 hours from its meridian), its azimuths within a degree;
# the careful noon to a second, printed to the minute, its altitude to
# the printed minute of arc.
MINUTES = 2.0
DEGREES = 1.0
NOON_MINUTES = 1.0
NOON_DEGREES = 1.5 / 60
OCTETS = 75
EPOCH = {"SOURCE_DATE_EPOCH": "1800000000"}

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def run(binary, words, env=None):
    done = dayarc_run.run(binary, words, environment=env, limit=60)
    return done.stdout, done.stderr, done.returncode


def moment(text):
    return datetime.datetime.fromisoformat(text)


def universal(text):
    t = moment(text)
    return t.replace(tzinfo=None) - t.utcoffset()


def observer(lat, lon_east, when, horizon=dayarc_run.HORIZON):
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(lon_east)
    o.pressure, o.horizon = 0, horizon
    o.date = when
    return o


def near_event(lat, lon_east, when, rising):
    """The ephemeris's rising (or setting) nearest the moment when
    (universal time), and the sun's azimuth then, degrees."""
    o = observer(lat, lon_east, when - datetime.timedelta(hours=3))
    at = (o.next_rising if rising else o.next_setting)(ephem.Sun(), use_center=True)
    o.date = at
    return at.datetime(), math.degrees(ephem.Sun(o).az)


def minutes_apart(a, b):
    return abs((a - b).total_seconds()) / 60


def json_days(binary, words, what):
    out, err, status = run(binary, words + ["--format=json"])
    if not check(status == 0, "%s: json status %s, %r" % (what, status, err)):
        return []
    return json.loads(out)["days"]


def csv_rows(binary, words):
    out, _, _ = run(binary, words + ["--format=csv"])
    return list(csv.DictReader(io.StringIO(out, newline="")))


# Places, spans and the zone's minutes west: Tromso in the last days of
# its polar night and as it ends, Longyearbyen as its sun comes back.
POLAR = [
    ("Tromso", 69.65, 18.96, ["-z", "-1", "-d", "1/15/2027", "--days", "3"]),
    ("Longyearbyen", 78.22, 15.65, ["-z", "-1", "-d", "2/16/2027", "--days", "4"]),
]


def check_polar_azimuths(binary):
    for name, lat, lon, span in POLAR:
        words = ["-a", str(lat), "-o", str(-lon)] + span
        days = json_days(binary, words, name)
        rows = csv_rows(binary, words)
        out, _, _ = run(binary, words + ["-p"])
        table = [line.split() for line in out.split("\n")[1:] if line]
        check(len(days) == len(rows) == len(table) and days, "%s: %d days, %d rows, %d lines"
              % (name, len(days), len(rows), len(table)))
        for day, row, line in zip(days, rows, table):
            for key, rising, cells in (("sunrise", True, line[2:4]), ("sunset", False, line[5:7])):
                if day[key] is None:
                    continue
                exact, azimuth = near_event(lat, lon, universal(day[key]), rising)
                got = day[key + "_azimuth"]
                check(abs(got - azimuth) <= DEGREES, "%s %s: %s azimuth %r, the ephemeris %.2f"
                      % (name, day["date"], key, got, azimuth))
                check(float(row[key + "_azimuth"]) == got, "%s %s: csv %s azimuth %r, json %r"
                      % (name, day["date"], key, row[key + "_azimuth"], got))
                whole, minutes = int(cells[0]), int(cells[1].rstrip("'"))
                check(abs(whole + minutes / 60 - got) < 1e-6, "%s %s: the table's %s azimuth %s"
                      % (name, day["date"], key, " ".join(cells)))


def clock(text):
    """The clock time of a moment as the table prints it, or "--"."""
    if text is None:
        return "--"
    t = moment(text)
    return "%d:%02d" % (t.hour, t.minute)


# Places, spans and what the span's dates hold: solar noon just after
# midnight (0:11, a zone 12 hours east of Greenwich, 0.75 degrees east,
# in February, the sun late by 14 minutes) and just before it (23:44, on
# Greenwich's meridian in November, early by 16), and Nome's sunsets
# after midnight in May, whose lengths span the midnight.
NEAR_MIDNIGHT = [
    ("noon after midnight", 0, 0.75, ["-z", "-12", "-d", "2/10/2027", "--days", "3"], 3.0),
    ("noon before midnight", 0, 0, ["-z", "-12", "-d", "11/2/2027", "--days", "3"], 3.0),
    ("Nome", 64.5, -165.4, ["-z", "America/Nome", "-d", "5/13/2027", "--days", "3"], MINUTES),
]


def check_near_midnight(binary):
    for name, lat, lon, span, limit in NEAR_MIDNIGHT:
        words = ["-a", str(lat), "-o", str(-lon)] + span + ["--almanac"]
        days = json_days(binary, words, name)
        rows = csv_rows(binary, words)
        out, err, status = run(binary, words)
        table = [line for line in out.split("\n")[1:] if line]
        check(len(days) == 3 and len(rows) == 3 and len(table) == 3,
              "%s: %d days, %d rows, %d lines" % (name, len(days), len(rows), len(table)))
        for day, row, line in zip(days, rows, table):
            what = "%s %s" % (name, day["date"])
            date = datetime.date.fromisoformat(day["date"])
            offset = moment(day["sunrise"]).utcoffset()
            midnight = datetime.datetime(date.year, date.month, date.day) - offset
            # The passage of the meridian within the local date.
            o = observer(lat, lon, midnight, "0")
            transit = o.next_transit(ephem.Sun())
            o.date = transit
            altitude = math.degrees(ephem.Sun(o).alt)
            noon = universal(day["solar_noon"])
            check(minutes_apart(noon, transit.datetime()) <= NOON_MINUTES and
                  abs(day["noon_altitude"] - altitude) <= NOON_DEGREES,
                  "%s: noon %s altitude %r, the ephemeris %s %.4f"
                  % (what, day["solar_noon"], day["noon_altitude"], transit, altitude))
            rise, rise_az = near_event(lat, lon, universal(day["sunrise"]), True)
            set_, set_az = near_event(lat, lon, universal(day["sunset"]), False)
            check(minutes_apart(universal(day["sunrise"]), rise) <= limit and
                  minutes_apart(universal(day["sunset"]), set_) <= limit,
                  "%s: %s to %s, the ephemeris %s to %s" % (what, day["sunrise"], day["sunset"],
                                                          rise, set_))
            # The length runs from sunrise to the sunset that follows it,
            # across a midnight where the sunset falls after it.
            length = (set_ - rise).total_seconds() % 86400
            check(abs(day["day_length"] - length) <= 2 * limit * 60,
                  "%s: day_length %r, the ephemeris %.0f" % (what, day["day_length"], length))
            notes = [n for n in day["notes"] if "midnight" in n]
            after = set_ + offset  # the ephemeris's sunset, not the printed one
            want = ["sunset after midnight, on %s" % after.date()] if after.date() > date else []
            # A dusk belongs to the date of the dawn it ends, after
            # midnight too.
            for kind, altitude in (("civil", "-6"), ("nautical", "-12"), ("astronomical", "-18")):
                dawn = day["%s_dawn" % kind]
                if dawn is None:
                    continue
                o = observer(lat, lon, universal(dawn), altitude)
                dusk = o.next_setting(ephem.Sun(), use_center=True).datetime() + offset
                if dusk.date() > date:
                    want.append("%s dusk after midnight, on %s" % (kind, dusk.date()))
            check(notes == want, "%s: notes %r, the ephemeris's events give %r"
                  % (what, day["notes"], want))
            check(row["solar_noon"] == day["solar_noon"] and
                  float(row["noon_altitude"]) == day["noon_altitude"] and
                  row["day_length"] == str(day["day_length"]),
                  "%s: csv %r, json %r" % (what, row, day))
            # The table's cells: the date, sunrise, sunset, noon, its
            # altitude (two cells), the length, the six twilights, the zone.
            want = [day["date"], clock(day["sunrise"]), clock(day["sunset"]),
                    clock(day["solar_noon"])]
            cells = line.split()
            want_twilights = [clock(day["%s_%s" % (k, e)]) for k in
                              ("civil", "nautical", "astronomical") for e in ("dawn", "dusk")]
            check(cells[:4] == want and cells[6] == "%d:%02d" % divmod(day["day_length"] // 60,
                                                                      60) and
                  cells[7:13] == want_twilights and cells[13] == (day["zone"]["label"] or
                                                                  cells[13]),
                  "%s: the table's line %r, the json's %r" % (what, line, day))


def check_polar_notes(binary):
    """Tromso under the midnight sun with the almanac: no twilight on any
    date, by the ephemeris, so that each row holds three notes or more;
    the JSON holds them as a list, the CSV joined by "; "."""
    lat, lon = 69.65, 18.96
    words = ["-a", str(lat), "-o", str(-lon), "-z", "Europe/Oslo", "-d", "5/16/2027", "--days",
             "6", "--almanac"]
    days = json_days(binary, words, "Tromso in May")
    rows = csv_rows(binary, words)
    check(len(days) == len(rows) == 6, "Tromso in May: %d days, %d rows" % (len(days), len(rows)))
    for day, row in zip(days, rows):
        date = datetime.date.fromisoformat(day["date"])
        midnight = ephem.Date(datetime.datetime(date.year, date.month, date.day) -
                              datetime.timedelta(hours=2))
        lowest = min(dayarc_run.extremes(ephem, midnight, lat, lon))
        check(lowest > -6 + dayarc_run.GRAZING_DEGREES and
              all(day["%s_%s" % (k, e)] is None for k in ("civil", "nautical", "astronomical")
                  for e in ("dawn", "dusk")) and len(day["notes"]) >= 3,
              "Tromso %s: the sun at least %.2f degrees high, the json %r" % (date, lowest, day))
        check(row["notes"] == "; ".join(day["notes"]), "Tromso %s: csv notes %r, json %r"
              % (date, row["notes"], day["notes"]))


# The VTIMEZONE of a range across a change of the clocks, by the laws of
# the zones: Toronto from -5 to -4 hours at 2:00 local time on the second
# Sunday of March, London from +1 to 0 at 1:00 universal time (2:00 of
# summer time) on the last Sunday of October; each observance from the
# range's first midnight, its offsets as hours and minutes.  A range that
# keeps only daylight-saving time has the zone's last change into standard
# time before it as well, for the readers that work out a saving against
# it: Paris in July that of 3:00 of summer time on the last Sunday of
# October 2026, and Dublin in winter, whose zone file flags GMT as
# Ireland's daylight-saving time and IST as its standard, that of 1:00
# universal time on the last Sunday of March 2026.
VTIMEZONES = [
    (["-a", "43.65", "-o", "79.38", "-z", "America/Toronto", "-d", "3/12/2027", "--days", "4"],
     ["TZID:America/Toronto",
      "BEGIN:STANDARD", "DTSTART:20270312T000000", "TZOFFSETFROM:-0500", "TZOFFSETTO:-0500",
      "TZNAME:EST", "END:STANDARD",
      "BEGIN:DAYLIGHT", "DTSTART:20270314T020000", "TZOFFSETFROM:-0500", "TZOFFSETTO:-0400",
      "TZNAME:EDT", "END:DAYLIGHT"]),
    (["-a", "51.5", "-o", "0.13", "-z", "Europe/London", "-d", "10/30/2027", "--days", "3"],
     ["TZID:Europe/London",
      "BEGIN:DAYLIGHT", "DTSTART:20271030T000000", "TZOFFSETFROM:+0100", "TZOFFSETTO:+0100",
      "TZNAME:BST", "END:DAYLIGHT",
      "BEGIN:STANDARD", "DTSTART:20271031T020000", "TZOFFSETFROM:+0100", "TZOFFSETTO:+0000",
      "TZNAME:GMT", "END:STANDARD"]),
    (["-a", "48.85", "-o", "-2.35", "-z", "Europe/Paris", "-d", "7/15/2027", "--days", "2"],
     ["TZID:Europe/Paris",
      "BEGIN:STANDARD", "DTSTART:20261025T030000", "TZOFFSETFROM:+0200", "TZOFFSETTO:+0100",
      "TZNAME:CET", "END:STANDARD",
      "BEGIN:DAYLIGHT", "DTSTART:20270715T000000", "TZOFFSETFROM:+0200", "TZOFFSETTO:+0200",
      "TZNAME:CEST", "END:DAYLIGHT"]),
    (["-a", "53.35", "-o", "6.26", "-z", "Europe/Dublin", "-d", "1/15/2027", "--days", "2"],
     ["TZID:Europe/Dublin",
      "BEGIN:STANDARD", "DTSTART:20260329T010000", "TZOFFSETFROM:+0000", "TZOFFSETTO:+0100",
      "TZNAME:IST", "END:STANDARD",
      "BEGIN:DAYLIGHT", "DTSTART:20270115T000000", "TZOFFSETFROM:+0000", "TZOFFSETTO:+0000",
      "TZNAME:GMT", "END:DAYLIGHT"]),
]


# A zone file that keeps daylight-saving time all year by its rule alone
# (no transitions; the footer "EST5EDT,0/0,J365/25"): its STANDARD
# observance is its first state a day before the range, named by its offset.
ALL_YEAR_RULE = b"EST5EDT,0/0,J365/25"
ALL_YEAR_VTIMEZONE = [
    "TZID:Test/Summer",
    "BEGIN:STANDARD", "DTSTART:20270114T000000", "TZOFFSETFROM:-0400", "TZOFFSETTO:-0400",
    "TZNAME:-0400", "END:STANDARD",
    "BEGIN:DAYLIGHT", "DTSTART:20270115T000000", "TZOFFSETFROM:-0400", "TZOFFSETTO:-0400",
    "TZNAME:EDT", "END:DAYLIGHT"]


def all_year_zone(directory):
    """A scratch zone database of the zone Test/Summer, of version 2: one
    type (0 seconds, no daylight) in each block and the footer's rule."""
    header = b"TZif2" + bytes(15) + struct.pack(">6l", 0, 0, 0, 0, 1, 1)
    block = struct.pack(">lBB", 0, 0, 0) + b"\0"
    os.mkdir(os.path.join(directory, "Test"))
    with open(os.path.join(directory, "Test", "Summer"), "wb") as f:
        f.write(header + block + header + block + b"\n" + ALL_YEAR_RULE + b"\n")


def vtimezone(out):
    lines = out.split("\r\n")
    return lines[lines.index("BEGIN:VTIMEZONE") + 1:lines.index("END:VTIMEZONE")] \
        if "BEGIN:VTIMEZONE" in lines and "END:VTIMEZONE" in lines else lines


def check_vtimezones(binary):
    for words, want in VTIMEZONES:
        out, err, status = run(binary, words + ["--format=ics"], EPOCH)
        got = vtimezone(out)
        check(status == 0 and got == want, "%s: the VTIMEZONE %r" % (words[5], got))
    with tempfile.TemporaryDirectory() as scratch:
        all_year_zone(scratch)
        out, err, status = run(binary, ["-a", "43.65", "-o", "79.38", "-z", "Test/Summer", "-d",
                                        "1/15/2027", "--format=ics"], dict(EPOCH, TZDIR=scratch))
        got = vtimezone(out)
        check(status == 0 and got == ALL_YEAR_VTIMEZONE, "Test/Summer: the VTIMEZONE %r" % got)


# Zone names and what the JSON must give back for each: the name itself
# where it is UTF-8, else None (no string holds such bytes; the document
# must still be valid).  Every class of byte: the quote and the backslash,
# the C0 controls, DEL, characters of two, three and four octets, lone
# continuation bytes, a lead byte without its continuation, bytes that
# never begin a character (0xc0, 0xc1, 0xf5 to 0xff), an overlong form
# and a surrogate's encoding.
NAMES = [
    (b'Q"uote\\back/slash', True),
    (bytes(range(1, 0x20)), True),
    (b"del\x7f", True),
    ("Zürich".encode(), True),
    ("東京/€".encode(), True),
    ("\U0001f600".encode(), True),
    (b"cont\x80\xbf", False),
    (b"lead\xc3", False),
    (b"never\xc0\xc1\xf5\xff", False),
    (b"overlong\xc0\xaf", False),
    (b"surrogate\xed\xa0\x80", False),
]
# Names whose iCalendar lines reach the fold: "TZID:" and the name in a
# line of 74, 75 and 76 octets, and characters of two, three and four
# octets that end at the 75th octet or run across it, in the TZID line
# and in the events' "DTSTART;TZID=...:yyyymmddThhmmss" (29 octets
# beside the name), and a line folded twice; and a run of bytes that are not UTF-8 longer than a
# line, which no character boundary breaks.
FOLDS = [
    (b"a" * 69, True), (b"b" * 70, True), (b"c" * 71, True),
    (b"d" * 68 + "é".encode(), True), (b"e" * 69 + "é".encode(), True),
    (b"f" * 69 + "€".encode(), True), (b"g" * 67 + "\U0001f600".encode(), True),
    (b"h" * 44 + "é".encode(), True), (b"i" * 45 + "é".encode(), True),
    (b"j" * 45 + "\U0001f600".encode(), True), (b"l" * 99 + "é".encode() * 30, True),
    (b"k" + b"\x80" * 160, False),
]
def unfolded(raw, utf8):
    """The content lines of an iCalendar file (bytes), and the faults of
    its folding; utf8: whether every line is UTF-8."""
    faults = []
    physical = raw.split(b"\r\n")
    if physical[-1] != b"":
        faults.append("the file does not end in CRLF")
    physical = physical[:-1]
    lines, parts = [], []
    for line in physical:
        if len(line) > OCTETS:
            faults.append("a line of %d octets" % len(line))
        if b"\n" in line or b"\r" in line:
            faults.append("a bare line end")
        if line.startswith(b" ") and lines:
            if len(line) < 2:
                faults.append("an empty continuation line")
            lines[-1] += line[1:]
            parts[-1].append(line)
        else:
            lines.append(line)
            parts.append([line])
    for line, pieces in zip(lines, parts):
        if len(line) <= OCTETS and len(pieces) > 1:
            faults.append("a line of %d octets folded" % len(line))
        for piece in pieces if utf8 else []:
            try:
                piece.decode("utf-8")
            except UnicodeDecodeError:
                faults.append("a character split at the fold: %r" % piece[-4:])
        # Folded at 75 octets: a line is shorter only by the octets of a
        # character that would run across the fold.
        if utf8 and any(len(p) < OCTETS - 3 for p in pieces[:-1]):
            faults.append("folded short of 75 octets: %r" % [len(p) for p in pieces])
    return lines, faults


# The names that no document can hold are refused by -z with the reason
# (RFC 8259 and RFC 5545 have no place for a control character in a name
# that is read back as the same name; an iCalendar TZID is UTF-8 and
# cannot quote a double quote, RFC 5545 3.1 and 3.2).
USAGE = "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n"
CONTROL = "a control character (a line end, a tab) in a zone name, which no format can write"
NOT_UTF8 = "not UTF-8, which an iCalendar TZID must be; --format=json writes its bytes as escapes"
QUOTE = "a double quote in a zone name, which an iCalendar TZID cannot hold"


def refusal(name, utf8, ics):
    """The reason -z refuses name with, for --format=ics where ics, or
    None where the name is written."""
    if any(b < 0x20 or b == 0x7f for b in name):
        return CONTROL
    if ics and not utf8:
        return NOT_UTF8
    if ics and b'"' in name:
        return QUOTE
    return None


def check_refused(got, what, reason):
    """got, a run that -z must refuse with reason: the usage line, status
    1, and one line that names the option and gives the reason."""
    return check(got.returncode == 1 and got.stdout == USAGE and
                 got.stderr.startswith("dayarc: -z ") and got.stderr.endswith(": %s\n" % reason)
                 and got.stderr.count("\n") == 1,
                 "%s: refused with %r? status %s, %r" % (what, reason, got.returncode, got.stderr))


def named_document(binary, words, env, name, utf8, fmt):
    """The document of a zone's name in a format, its bytes; None where
    the name is refused, as refusal says, or the run fails."""
    what = repr(name)
    got = dayarc_run.run(binary, words + ["--format=" + fmt], environment=env)
    reason = refusal(name, utf8, fmt == "ics")
    if reason is not None:
        check_refused(got, what, reason)
        return None
    if not check(got.returncode == 0 and got.stderr == "",
                 "%s: %s status %s, %r" % (what, fmt, got.returncode, got.stderr)):
        return None
    return got.stdout.encode("utf-8", "surrogateescape")


def check_json_name(binary, words, env, name, utf8):
    what = repr(name)
    raw = named_document(binary, words, env, name, utf8, "json")
    if raw is None:
        return
    try:
        doc = json.loads(raw.decode("utf-8"))
    except (UnicodeDecodeError, ValueError) as e:
        check(False, "%s: the json is not valid: %s" % (what, e))
        return
    written = doc["zone"]["name"]
    check(written == name.decode() if utf8 else isinstance(written, str),
          "%s: the json's name %r" % (what, written))


def check_ics_name(binary, words, env, name, utf8):
    what = repr(name)
    raw = named_document(binary, words, env, name, utf8, "ics")
    if raw is None:
        return
    lines, faults = unfolded(raw, utf8)
    check(not faults, "%s: the ics's folding: %s" % (what, "; ".join(sorted(set(faults)))))
    tzid = [line for line in lines if line.startswith(b"TZID:")]
    starts = [line for line in lines if line.startswith(b"DTSTART;TZID=")]
    check(tzid == [b"TZID:" + name] and len(starts) == 4 and
          all(line.startswith(b"DTSTART;TZID=" + name + b":2027032") for line in starts),
          "%s: unfolded %r, %r" % (what, tzid, starts[:1]))
    if utf8:
        try:
            cal = icalendar.Calendar.from_ical(raw.decode("utf-8"))
            check([str(t["TZID"]) for t in cal.walk("VTIMEZONE")] == [name.decode()],
                  "%s: icalendar reads the TZID as %r" % (what, cal.walk("VTIMEZONE")))
        except ValueError as e:
            check(False, "%s: icalendar cannot read the file: %s" % (what, e))


def check_names(binary):
    directory = tempfile.mkdtemp(prefix="dayarc-zones.")
    try:
        berlin = os.path.join("/usr/share/zoneinfo", "Europe", "Berlin")
        if not check(os.path.isfile(berlin), "no zone database at /usr/share/zoneinfo"):
            return
        for name, _ in NAMES + FOLDS:
            path = os.path.join(directory.encode(), name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            shutil.copyfile(berlin, path)
        env = dict(EPOCH, TZDIR=directory)
        for name, utf8 in NAMES + FOLDS:
            what = repr(name)
            words = ["-a", "52.52", "-o", "-13.4", "-z", name, "-d", "3/27/2027", "--days", "2"]
            check_json_name(binary, words, env, name, utf8)
            check_ics_name(binary, words, env, name, utf8)
    finally:
        shutil.rmtree(directory, ignore_errors=True)


def main():
    args = sys.argv[1:]
    if len(args) != 1:
        sys.exit(__doc__.strip().splitlines()[-1])
    binary = args[0]
    check_polar_azimuths(binary)
    check_near_midnight(binary)
    check_polar_notes(binary)
    check_vtimezones(binary)
    check_names(binary)
    for f in failures:
        print("FAILED:", f)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
