#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whole runs of dayarc over many dates, in each format.

- Each date of a range gives the row that a single run of that date
  prints: its sunrise, sunset, azimuths and zone label, on dates across a
  year, the days the clocks change among them, in two named zones.
- The zone of each date is that date's own: the offsets change on the
  days the law of each zone names (Toronto: the second Sunday of March
  and the first of November; London: the last Sundays of March and
  October), worked out here from the calendar.
- The times lie within a stated tolerance of the ephemeris (PyEphem, the
  sun's centre 0.835608 degrees below the horizon, no atmosphere).
- Every JSON document is valid by doc/dayarc.schema.json; the CSV holds
  the JSON's days, flattened; the iCalendar file, parsed by the icalendar
  package, holds one event for each time of the JSON, at the same moment.
- Polar days never end a range: status 0, rows with notes; faults of the
  options end the run before any row, with their reason and the usage line.

It needs jsonschema, icalendar and ephem: where the Python that runs it
lacks them it runs itself again with /usr/bin/python3; where that lacks
them too it reports itself skipped (77), and fails under CI=true.

The almanac's columns (solar noon, the day's length, the twilights) are
those of --almanac.

Usage: formats_e2e.py path/to/dayarc path/to/dayarc.schema.json
"""
import calendar
import csv
import datetime
import io
import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

SKIPPED = 77
ephem, icalendar, jsonschema = dayarc_run.modules_or_skip(
    ["ephem", "icalendar", "jsonschema"])

USAGE = "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n"
HORIZON = "-0.835608"
# The method serves where it is within 5 minutes of the careful answer,
# which is within a second of the ephemeris; in 2027 the method is within
# about 1.5 minutes, and printing rounds to a minute.
SUN_MINUTES = 2.5
# Beyond the polar circles the method serves within 5 minutes of the
# careful answer: the documented limit there is about 6 minutes.
POLAR_MINUTES = 6.0
# The twilights and noon are the careful answer's, to a second, rounded to
# the printed minute; the altitude at noon to the printed minute of arc:
# the almanac's documented limits.
ALMANAC_MINUTES = 1.0
NOON_DEGREES = 0.025
TWILIGHTS = (("civil", "-6"), ("nautical", "-12"), ("astronomical", "-18"))
TORONTO = ["-a", "43.65", "-o", "79.38", "-z", "America/Toronto"]
LONDON = ["-a", "51.5", "-o", "0.13", "-z", "Europe/London"]
NOME = ["-a", "64.5", "-o", "165.4", "-z", "America/Nome"]
LONGYEARBYEN = ["-a", "78.22", "-o", "-15.65", "-z", "Europe/Oslo"]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def run(binary, words, env=None):
    """binary (dayarc or the almanac's driver) run
    the one way of dayarc_run, with env beside TZ; a year of dates under
    the sanitizers takes far longer than a single run."""
    env = dict(env or {})
    tz = env.pop("TZ", "UTC0")
    env.setdefault("PATH", os.environ.get("PATH", "/usr/bin:/bin"))
    done = dayarc_run.run(binary, words, tz=tz, environment=env, limit=120)
    return done.stdout, done.stderr, done.returncode


def sundays(year, month):
    return [d for d in range(1, calendar.monthrange(year, month)[1] + 1)
            if datetime.date(year, month, d).weekday() == 6]


def toronto_offset(day):
    start = datetime.date(day.year, 3, sundays(day.year, 3)[1])
    end = datetime.date(day.year, 11, sundays(day.year, 11)[0])
    return "-04:00" if start <= day < end else "-05:00"


def london_offset(day):
    start = datetime.date(day.year, 3, sundays(day.year, 3)[-1])
    end = datetime.date(day.year, 10, sundays(day.year, 10)[-1])
    return "+01:00" if start <= day < end else "+00:00"


def json_run(binary, schema, words, what, env=None):
    out, err, status = run(binary, words + ["--format=json"], env)
    check(status == 0 and err == "", "%s: status %d, stderr %r" % (what, status, err))
    doc = json.loads(out)
    try:
        jsonschema.validate(doc, schema)
    except jsonschema.ValidationError as e:
        check(False, "%s: not valid by the schema: %s" % (what, e.message))
    return doc


def table_rows(out):
    lines = out.split("\n")
    return lines[0], [line for line in lines[1:] if line]


def single(binary, words, date):
    out, err, status = run(binary, words + ["-d", date])
    return out, status


def minute_of(text):
    h, m = text.split(":")
    return int(h) * 60 + int(m)


def moment(text):
    return datetime.datetime.fromisoformat(text)


def check_single_runs(binary, place, name, dates):
    """The range's rows, with and without -p, against single runs."""
    for p in ([], ["-p"]):
        out, err, status = run(binary, place + ["-d", "1/1/2027", "--days", "365"] + p)
        check(status == 0 and err == "", "%s year table%s: status %d, %r" % (name, p, status, err))
        header, rows = table_rows(out)
        check(len(rows) == 365, "%s year table: %d rows" % (name, len(rows)))
        by_date = {row.split()[0]: row for row in rows}
        for date in dates:
            m, d, y = (int(x) for x in date.split("/"))
            row = by_date["%04d-%02d-%02d" % (y, m, d)]
            text, status = single(binary, place + p, date)
            if p:
                got = re.match(r"Sunrise: +(\d+:\d\d)\t\tAzimuth: +(\d+) (\d\d)'\n"
                               r"Sunset: +(\d+:\d\d)   Azimuth: +(\d+) (\d\d)'\n", text)
                want = "%s %s %s' %s %s %s'" % got.groups()
                cells = row.split()
                check(" ".join(cells[1:7]) == want,
                      "%s %s -p: row %r, single run %r" % (name, date, row, text))
            else:
                got = re.match(r"Sunrise: +(\d+:\d\d)\t\tSunset: +(\d+:\d\d)   (\S+)\n$", text)
                check(got is not None and row.split()[1:4] == list(got.groups()),
                      "%s %s: row %r, single run %r" % (name, date, row, text))


def check_zones_and_sky(binary, schema, place, name, offset_of, lat, lon):
    doc = json_run(binary, schema, place + ["-d", "1/1/2027", "--to", "12/31/2027"], name)
    days = doc["days"]
    check(len(days) == 365, "%s: %d days" % (name, len(days)))
    check(doc["place"] == {"latitude": lat, "longitude": lon}, "%s: place %r" % (name, doc["place"]))
    first = datetime.date(2027, 1, 1)
    worst = 0.0
    for i, day in enumerate(days):
        date = first + datetime.timedelta(days=i)
        offset = offset_of(date)
        check(day["date"] == date.isoformat(), "%s: day %d is %s" % (name, i, day["date"]))
        check(day["zone"]["offset"] == offset, "%s %s: offset %s, the law gives %s"
              % (name, date, day["zone"]["offset"], offset))
        for key, event in (("sunrise", "next_rising"), ("sunset", "next_setting")):
            t = moment(day[key])
            check(t.isoformat()[19:] == offset and t.date() == date,
                  "%s %s: %s %s" % (name, date, key, day[key]))
            observer = ephem.Observer()
            observer.lat, observer.lon = str(lat), str(lon)
            observer.pressure, observer.horizon = 0, HORIZON
            midnight = datetime.datetime(date.year, date.month, date.day) - \
                t.utcoffset()
            observer.date = midnight
            exact = getattr(observer, event)(ephem.Sun(), use_center=True).datetime()
            off = abs((t.replace(tzinfo=None) - t.utcoffset() - exact).total_seconds()) / 60
            worst = max(worst, off)
    check(worst <= SUN_MINUTES, "%s: %.2f minutes from the ephemeris" % (name, worst))
    return doc


def check_csv(binary, words, doc):
    out, err, status = run(binary[0], binary[1:] + words + ["--format=csv"])
    raw = out.encode()
    check(status == 0 and raw.endswith(b"\r\n") and b"\n" not in raw.replace(b"\r\n", b""),
          "csv: status %d, line ends" % status)
    rows = list(csv.DictReader(io.StringIO(out, newline="")))
    check(len(rows) == len(doc["days"]), "csv: %d rows" % len(rows))
    for row, day in zip(rows, doc["days"]):
        flat = {"zone_label": day["zone"]["label"] or "", "zone_offset": day["zone"]["offset"],
                "notes": "; ".join(day["notes"])}
        for key, value in day.items():
            if key not in ("zone", "notes", "others"):
                flat[key] = "" if value is None else value
        # The CSV names a date's other events in its notes, one each.
        check(len(day["others"]) == sum(n.startswith("another ") for n in day["notes"]),
              "json %s: others %r, notes %r" % (day["date"], day["others"], day["notes"]))
        for key in flat:
            if isinstance(flat[key], float):
                check(row[key] != "" and float(row[key]) == flat[key], "csv %s: %s" % (key, row))
            else:
                check(row.get(key) == str(flat[key]), "csv %s %s: %r, json %r"
                      % (day["date"], key, row.get(key), flat[key]))
        check(set(row) == set(flat), "csv columns %s" % sorted(row))


def ics_events(text):
    cal = icalendar.Calendar.from_ical(text)
    return cal, [e for e in cal.walk("VEVENT")]


def check_ics(binary, words, doc, named):
    env = {"SOURCE_DATE_EPOCH": "1800000000"}
    out, err, status = run(binary[0], binary[1:] + words + ["--format=ics"], env)
    again, _, _ = run(binary[0], binary[1:] + words + ["--format=ics"], env)
    check(status == 0 and err == "" and out == again, "ics: status %d, the same bytes" % status)
    raw = out.encode()
    lines = raw.split(b"\r\n")
    check(lines[-1] == b"" and all(b"\n" not in line and len(line) <= 75 for line in lines),
          "ics: CRLF and lines of at most 75 octets")
    cal, events = ics_events(out)
    check(bool(cal.walk("VTIMEZONE")) == named, "ics: VTIMEZONE %s" % named)
    # The VTIMEZONE's own observances, read by hand: each event's local
    # time falls in the one that the JSON's offset of its date names.
    observances = sorted((o.decoded("DTSTART"), o.decoded("TZOFFSETTO"))
                         for o in cal.walk() if o.name in ("STANDARD", "DAYLIGHT"))
    for e in events if named else []:
        local = e["DTSTART"].dt.replace(tzinfo=None)
        offset = [to for start, to in observances if start <= local][-1]
        check(e["DTSTART"].dt.utcoffset() == offset,
              "ics: %s at %s, the VTIMEZONE gives %s" % (e["UID"], local, offset))
    want = {}
    for day in doc["days"]:
        for key in ["sunrise", "sunset"] + ["%s_%s" % (k, e) for k, _ in TWILIGHTS
                                            for e in ("dawn", "dusk")]:
            if day.get(key) is not None:
                want[(day["date"], key)] = moment(day[key])
        for i, other in enumerate(day["others"]):
            want[(day["date"], other["event"], i)] = moment(other["at"])
    got = {}
    for e in events:
        start = e.decoded("DTSTART")
        check(e.decoded("DTSTAMP") == datetime.datetime(2027, 1, 15, 8, 0,
                                                         tzinfo=datetime.timezone.utc),
              "ics: DTSTAMP %s" % e.decoded("DTSTAMP"))
        check((str(e["DTSTART"].params.get("TZID")) == words[words.index("-z") + 1]) == named,
              "ics: TZID of %s" % e["UID"])
        summary = str(e["SUMMARY"]).lower().replace(" ", "_")
        uid = str(e["UID"])
        check(uid not in got, "ics: UID %s twice" % uid)
        got[uid] = (summary, start)
    check(len(got) == len(want), "ics: %d events, the JSON has %d times" % (len(got), len(want)))
    # Each event of the JSON is one of the calendar's.
    for (date, key, *_), when in want.items():
        match = [s for (k, s) in got.values() if k == key and s == when]
        same = [d for (d, k, *_), w in want.items() if k == key and w == when]
        check(len(match) == len(same), "ics: %d events %s at %s" % (len(match), key, when))


def ephem_observer(lat, lon, horizon, when):
    observer = ephem.Observer()
    observer.lat, observer.lon = str(lat), str(lon)
    observer.pressure, observer.horizon = 0, horizon
    observer.date = when
    return observer


def check_almanac(binary, schema, place, lat, lon):
    """The almanac's columns of a year against the ephemeris, in JSON,
    CSV and iCalendar; the table's header names every column."""
    words = ["--almanac"] + place + ["-d", "1/1/2027", "--days", "365"]
    out, err, status = run(binary, words + ["-p"])
    check(out.split("\n")[0].split() == [
        "date", "sunrise", "azimuth", "sunset", "azimuth", "noon", "altitude", "length",
        "civil", "dawn", "civil", "dusk", "nautical", "dawn", "nautical", "dusk",
        "astronomical", "dawn", "astronomical", "dusk", "zone", "notes"],
        "almanac table header: %r" % out.split("\n")[0])
    doc = json_run(binary, schema, words, "almanac")
    worst = {"noon": 0.0, "altitude": 0.0, "twilight": 0.0}
    grazing = 0
    for day in doc["days"]:
        rise, set_ = moment(day["sunrise"]), moment(day["sunset"])
        check(day["day_length"] == (set_ - rise).total_seconds(),
              "%s: day_length %d" % (day["date"], day["day_length"]))
        noon = moment(day["solar_noon"])
        midnight = datetime.datetime.fromisoformat(day["date"]) - noon.utcoffset()
        observer = ephem_observer(lat, lon, "0", midnight)
        transit = observer.next_transit(ephem.Sun())
        observer.date = transit
        sun = ephem.Sun(observer)
        exact = transit.datetime()
        worst["noon"] = max(worst["noon"], abs((noon.replace(tzinfo=None) - noon.utcoffset() -
                                                exact).total_seconds()) / 60)
        worst["altitude"] = max(worst["altitude"],
                                abs(day["noon_altitude"] - math.degrees(sun.alt)))
        # A grazing twilight is left out, as the accuracy check leaves it.
        extremes = dayarc_run.extremes(ephem, ephem.Date(midnight), lat, lon)
        for kind, horizon in TWILIGHTS:
            if any(abs(a - float(horizon)) < dayarc_run.GRAZING_DEGREES for a in extremes):
                grazing += 1
                continue
            for key, event in (("dawn", "next_rising"), ("dusk", "next_setting")):
                observer = ephem_observer(lat, lon, horizon, midnight)
                text = day["%s_%s" % (kind, key)]
                try:
                    exact = getattr(observer, event)(ephem.Sun(), use_center=True).datetime()
                except ephem.CircumpolarError:
                    exact = None
                if text is None:
                    # No such event on the date: none within it and the
                    # hour after, by the ephemeris either.
                    check(exact is None or exact - midnight > datetime.timedelta(hours=25),
                          "%s: no %s %s, the ephemeris has %s" % (day["date"], kind, key, exact))
                    check(any(n.startswith("the sun stays above %s degrees" % horizon) or
                              n.startswith("no %s %s" % (kind, key)) for n in day["notes"]),
                          "%s: notes %r" % (day["date"], day["notes"]))
                    continue
                # Which date an event near a midnight belongs to is the
                # careful answer's rule, which the single runs check: here
                # its moment is held to the ephemeris's nearest event.
                t = moment(text)
                universal = t.replace(tzinfo=None) - t.utcoffset()
                observer = ephem_observer(lat, lon, horizon,
                                          universal - datetime.timedelta(hours=2))
                try:
                    exact = getattr(observer, event)(ephem.Sun(), use_center=True).datetime()
                except ephem.CircumpolarError:
                    check(False, "%s: %s %s, the ephemeris has none" % (day["date"], kind, key))
                    continue
                worst["twilight"] = max(worst["twilight"],
                                        abs((universal - exact).total_seconds()) / 60)
    check(worst["noon"] <= ALMANAC_MINUTES and worst["twilight"] <= ALMANAC_MINUTES and
          worst["altitude"] <= NOON_DEGREES and grazing < 30,
          "almanac: worst differences %r, %d grazing twilights left out" % (worst, grazing))
    check_csv([binary], words, doc)
    check_ics([binary], words, doc, True)


def check_polar(binary, schema):
    for dates, word in ((["-d", "6/1/2027", "--days", "10"], "midnight sun"),
                        (["-d", "12/1/2027", "--days", "10"], "polar night")):
        doc = json_run(binary, schema, LONGYEARBYEN + dates, word)
        for day in doc["days"]:
            observer = ephem.Observer()
            observer.lat, observer.lon = "78.22", "15.65"
            observer.pressure, observer.horizon = 0, HORIZON
            observer.date = day["date"].replace("-", "/")
            try:
                observer.next_rising(ephem.Sun(), use_center=True)
                never = False
            except ephem.CircumpolarError:
                never = True
            check(never and day["sunrise"] is None and day["sunset"] is None and
                  day["notes"] and day["notes"][0].startswith(word),
                  "%s %s: %r" % (word, day["date"], day))
        out, err, status = run(binary, LONGYEARBYEN + dates)
        check(status == 0 and err == "" and len(table_rows(out)[1]) == 10 and
              all(word in row for row in table_rows(out)[1]), "%s table: %r" % (word, out))


def check_across_midnight(binary, schema):
    # Nome's sunset of 14 May falls after midnight, at 0:13 of the 15th
    # (8:13 UT) by the ephemeris.
    doc = json_run(binary, schema, NOME + ["-d", "5/14/2027"], "Nome")
    day = doc["days"][0]
    observer = ephem.Observer()
    observer.lat, observer.lon = "64.5", "-165.4"
    observer.pressure, observer.horizon = 0, HORIZON
    observer.date = "2027/5/14 20:00"
    exact = observer.next_setting(ephem.Sun(), use_center=True).datetime()
    t = moment(day["sunset"])
    check(t.date() == datetime.date(2027, 5, 15) and
          abs((t.replace(tzinfo=None) - t.utcoffset() - exact).total_seconds()) <=
          SUN_MINUTES * 60 and "sunset after midnight, on 2027-05-15" in day["notes"],
          "Nome: %r" % day)


SKIPPED_NOTE = "no such date in the zone, whose clocks skipped it: no sunrise or sunset"


def skipped_by_clock(zone, day):
    """Whether no moment of zone, as Python's zoneinfo reads the database,
    lies on day: from a day and a half before its noon in universal time
    to a day and a half after, every quarter of an hour."""
    noon = datetime.datetime(day.year, day.month, day.day, 12, tzinfo=datetime.timezone.utc)
    return all((noon + datetime.timedelta(minutes=15 * k)).astimezone(zone).date() != day
               for k in range(-144, 145))


def check_skipped_dates(binary, schema):
    """A date that the zone's clocks skipped, crossing the date line, is a
    fault of a single run, and in a range a row with a note and no times,
    the same from every start, in every format; the rows around it are
    the same from every start too, and the single runs of their dates."""
    import zoneinfo
    for place, name, skipped in (
            (["-a", "-13.83", "-o", "171.77"], "Pacific/Apia", datetime.date(2011, 12, 30)),
            (["-a", "1.87", "-o", "157.4"], "Pacific/Kiritimati", datetime.date(1994, 12, 31))):
        zone = zoneinfo.ZoneInfo(name)
        one = datetime.timedelta(days=1)
        check(skipped_by_clock(zone, skipped) and not skipped_by_clock(zone, skipped - one) and
              not skipped_by_clock(zone, skipped + one), "%s skips %s" % (name, skipped))
        words = place + ["-z", name, "--length"]
        us = "%d/%d/%d" % (skipped.month, skipped.day, skipped.year)
        for extra in ([], ["--days=1", "--format=text"], ["--to", us, "--format=text"]):
            out, err, status = run(binary, words + ["-d", us] + extra)
            check((out, err, status) == (USAGE, "dayarc: -d %s: the date does not exist in %s, "
                                         "whose clocks skipped it\n" % (us, name), 1),
                  "%s %s single run %r: %r %r %d" % (name, us, extra, out, err, status))
        last = skipped + 2 * one
        to = ["--to", "%d/%d/%d" % (last.month, last.day, last.year)]
        days, csv_rows, ics_days, table_lines = {}, {}, {}, {}
        for start in (skipped - 2 * one, skipped - one, skipped):
            first = ["-d", "%d/%d/%d" % (start.month, start.day, start.year)] + to
            doc = json_run(binary, schema, words + first, "%s from %s" % (name, start))
            out, err, status = run(binary, words + first + ["--format=csv"])
            rows = list(csv.DictReader(io.StringIO(out)))
            ics, _, _ = run(binary, words + first + ["--format=ics"],
                            {"SOURCE_DATE_EPOCH": "0"})
            _, events = ics_events(ics)
            table, err, status = run(binary, words + first)
            for day, row in zip(doc["days"], rows):
                days.setdefault(day["date"], []).append(day)
                csv_rows.setdefault(row["date"], []).append(row)
            for line in table_rows(table)[1]:
                table_lines.setdefault(line.split()[0], []).append(line)
            starts = sorted(str(e.decoded("DTSTART")) for e in events)
            for day in doc["days"]:
                ics_days.setdefault(day["date"], []).append(
                    [s for s in starts if s.startswith(day["date"])])
        iso = skipped.isoformat()
        check(all(d == {"date": iso, "zone": {"label": None, "offset": None}, "sunrise": None,
                        "sunset": None, "sunrise_azimuth": None, "sunset_azimuth": None,
                        "day_length": None, "others": [], "notes": [SKIPPED_NOTE]}
                  for d in days[iso]),
              "%s %s JSON: %r" % (name, iso, days[iso]))
        check(all(r == {"date": iso, "zone_label": "", "zone_offset": "", "sunrise": "",
                        "sunset": "", "sunrise_azimuth": "", "sunset_azimuth": "",
                        "day_length": "", "notes": SKIPPED_NOTE} for r in csv_rows[iso]),
              "%s %s CSV: %r" % (name, iso, csv_rows[iso]))
        check(all(line.split()[:5] == [iso, "--", "--", "--", "--"] and
                  line.endswith("  " + SKIPPED_NOTE) for line in table_lines[iso]),
              "%s %s table: %r" % (name, iso, table_lines[iso]))
        check(all(e == [] for e in ics_days[iso]), "%s %s ICS: %r" % (name, iso, ics_days[iso]))
        # The note names the events the range asks for, as the manual
        # names them.
        asked = place + ["-z", name, "-d", us, "--days", "1", "--twilight", "civil", "--noon",
                         "--golden-hour", "--altitude", "10"]
        doc = json_run(binary, schema, asked, "%s %s with the almanac" % (name, us))
        want = [SKIPPED_NOTE, "no solar noon", "no civil dawn or civil dusk",
                "no 10 deg rise or 10 deg set",
                "no morning golden hour start or morning golden hour end",
                "no evening golden hour start or evening golden hour end"]
        check(doc["days"][0]["notes"] == want, "%s %s notes %r, the events asked for give %r"
              % (name, us, doc["days"][0]["notes"], want))
        for rows in (days, csv_rows, table_lines, ics_days):
            for date, seen in rows.items():
                check(all(s == seen[0] for s in seen), "%s %s differs with the start: %r" %
                      (name, date, seen))
        after = skipped + one
        out, err, status = run(binary, place + ["-z", name, "-d", "%d/%d/%d" % (
            after.month, after.day, after.year)])
        got = re.match(r"Sunrise: +(\d+:\d\d)\t\tSunset: +(\d+:\d\d)   (\S+)\n$", out)
        check(got is not None and table_lines[after.isoformat()][0].split()[1:3] ==
              list(got.groups()[:2]), "%s %s: row %r, single run %r" % (
                  name, after, table_lines[after.isoformat()], out))


def check_range_trace(binary):
    """-v on a range traces each date's zone before its sun: the offset
    (minutes west) and label of the law's season, or that the clocks
    skip the date."""
    out, err, status = run(binary, LONDON + ["-v", "-d", "3/27/2027", "--days", "2"])
    zones = [line for line in out.split("\n") if line.startswith("Zone for ")]
    want = []
    for day in (datetime.date(2027, 3, 27), datetime.date(2027, 3, 28)):
        summer = london_offset(day) == "+01:00"
        want.append("Zone for %d/%d/%d is %d minutes west, label %s " % (
            day.month, day.day, day.year, -60 if summer else 0, "(BST)" if summer else "(GMT)"))
    check(status == 0 and zones == want, "London -v: %r" % zones)
    out, err, status = run(binary, ["-a", "-13.83", "-o", "171.77", "-z", "Pacific/Apia", "-v",
                                    "-d", "12/30/2011", "--days", "2"])
    zones = [line for line in out.split("\n") if line.startswith("Zone for ")]
    check(status == 0 and zones == ["Zone for 12/30/2011: its clocks skip the date ",
                                    "Zone for 12/31/2011 is -840 minutes west, label (+14) "],
          "Apia -v: %r" % zones)


def check_daylights(binary, schema):
    """Around short polar nights each date's sunrise and sunset are its
    daylight's own, by the ephemeris (dayarc_run.daylight_events): no
    event on two dates, and each day's length is its sunset less its
    sunrise.  A moment of the last half-minute before a midnight is 00:00
    of the next date in JSON, CSV and iCalendar, and 24:00 of its own in
    the table, with no note."""
    troll = ["-a", "72.01S", "-o", "15.65E", "-z", "Antarctica/Troll"]
    for words, lat, lon, what in ((LONGYEARBYEN + ["-d", "4/16/2027", "--days", "4"], 78.22,
                                   15.65, "Longyearbyen in April"),
                                  (troll + ["-d", "1/31/2027", "--days", "3"], -72.01, 15.65,
                                   "Troll in February")):
        doc = json_run(binary, schema, words + ["--length"], what)
        seen = []
        for day in doc["days"]:
            date = datetime.date.fromisoformat(day["date"])
            sign, hours, minutes = day["zone"]["offset"][0], day["zone"]["offset"][1:3], \
                day["zone"]["offset"][4:]
            west = (-1 if sign == "+" else 1) * (int(hours) * 60 + int(minutes))
            want = dayarc_run.daylight_events(ephem, (date.year, date.month, date.day), lat,
                                              lon, west)
            for key, event in zip(("sunrise", "sunset"), want):
                got = day[key]
                if not check((got is None) == (event is None),
                             "%s, %s: %s %r, the ephemeris %r" % (what, date, key, got, event)):
                    continue
                if got is None:
                    continue
                midnight = datetime.datetime.combine(date, datetime.time(),
                                                     moment(got).tzinfo)
                off = (moment(got) - midnight).total_seconds() / 60 - event[0]
                check(abs(off) <= POLAR_MINUTES and got not in seen,
                      "%s, %s: %s %s, %.1f minutes from the ephemeris's, or twice"
                      % (what, date, key, got, off))
                seen.append(got)
            if day["sunrise"] is not None and day["sunset"] is not None:
                length = (moment(day["sunset"]) - moment(day["sunrise"])).total_seconds()
                check(day["day_length"] == length, "%s, %s: day length %d, its events %r"
                      % (what, date, day["day_length"], length))
            # The row is the single run's, which searches the date before
            # on its own.
            alone = json_run(binary, schema, words[:-4] + ["-d", "%d/%d/%d" % (
                date.month, date.day, date.year), "--length"], what)["days"][0]
            check(alone == day, "%s, %s: row %r, single run %r" % (what, date, day, alone))
    # 71.29 N in zone 9 sets at 23:59:37.8 on 6 August 2027.
    words = ["-a", "71.29", "-o", "156.79", "-z", "9", "-d", "8/6/2027", "--days", "2"]
    day = json_run(binary, schema, words, "a sunset at 24:00")["days"][0]
    check(day["sunset"] == "2027-08-07T00:00:00-09:00" and day["notes"] == [],
          "a sunset at 24:00, in JSON: %r" % day)
    out, err, status = run(binary, words + ["--format=csv"])
    row = list(csv.DictReader(io.StringIO(out)))[0]
    check(row["sunset"] == "2027-08-07T00:00:00-09:00" and row["notes"] == "",
          "a sunset at 24:00, in CSV: %r" % row)
    out, err, status = run(binary, words)
    check(table_rows(out)[1][0].split()[2:] == ["24:00", "-09:00"],
          "a sunset at 24:00, in the table: %r" % out)
    out, err, status = run(binary, words + ["--format=ics"], {"SOURCE_DATE_EPOCH": "0"})
    check("UID:20270806-sunset+71.29-156.79@dayarc\r\nDTSTAMP:19700101T000000Z\r\n"
          "DTSTART:20270807T090000Z\r\n" in out, "a sunset at 24:00, in iCalendar: %r" % out)


def check_faults(binary):
    TOO_LATE = "Can't handle dates after 3000\n"
    TOO_EARLY = "Can't handle dates before 1583\n"
    cases = [
        (["--days", "3", "--to", "1/9/2027"],
         "dayarc: --to 1/9/2027: --days and --to cannot both end the range\n", USAGE),
        (["--to=1/9/2027", "--days=3"],
         "dayarc: --days=3: --days and --to cannot both end the range\n", USAGE),
        (["--days=0"], "dayarc: --days=0: a whole number of days from 1 to 36600\n", USAGE),
        (["--days", "36601"],
         "dayarc: --days 36601: a whole number of days from 1 to 36600\n", USAGE),
        (["--days"], "dayarc: --days: the option needs a value\n", USAGE),
        (["--days", "3", "--format=text"],
         "dayarc: --format=text: the report is of one date; many dates take "
         "--format=table, csv, json, ics or svg\n", USAGE),
        (["-v", "--format=json"], "dayarc: --format=json: a document for programs takes no "
         "trace (-v); trace the text or --format=table\n", USAGE),
        (["--format", "ics", "--days", "2", "-v"], "dayarc: --format=ics: a document for "
         "programs takes no trace (-v); trace the text or --format=table\n", USAGE),
        (["--format", "xml"], "dayarc: --format xml: the formats are text, table, csv, json, "
         "ics and svg\n", USAGE),
        (["--to", "12/31/2026"],
         "dayarc: --to 12/31/2026: the last date comes before the first (-d)\n", USAGE),
        (["-d", "12/1/3000", "--days", "31"], "", None),
        (["-d", "1/1/2900", "--days", "36600"], "", None),
        (["--days", "1e3"], "dayarc: --days 1e3: a whole number of days from 1 to 36600\n",
         USAGE),
        (["-d", "12/1/3000", "--days", "32"],
         "dayarc: 1/1/3001: after 3000 the orbit drifts more than 5 minutes from the sky\n",
         TOO_LATE),
        (["-d", "12/31/1583", "--to", "1/2/1584"],
         "dayarc: the first date with a report is 1/1/1584\n", TOO_EARLY),
        (["-d", "2/27/2027", "--to", "2/30/2027"], "dayarc: --to 2/30/2027: February 2027 "
         "has 28 days: a range's dates are not carried (to 3/2/2027)\n", USAGE),
        (["-d", "2/29/2100", "--days", "2"], "dayarc: -d 2/29/2100: February 2100 has 28 "
         "days: a range's dates are not carried (to 3/1/2100)\n", USAGE),
        (["--days", "2", "-d", "13/1/2027"], "dayarc: -d 13/1/2027: there is no month 13; "
         "dates are month/day/year: for 13 January write 1/13/2027\n", USAGE),
        (["-d", "1/0/2027", "--format=json", "--days", "2"], "dayarc: -d 1/0/2027: January "
         "2027 has 31 days: a range's dates are not carried (to 12/31/2026)\n", USAGE),
    ]
    for words, err_want, out_want in cases:
        out, err, status = run(binary, ["-d", "1/1/2027"] + words if "-d" not in words else words)
        if out_want is None:
            check(status == 0 and err == "" and
                  len(table_rows(out)[1]) == (31 if "31" in words else 36600),
                  "%s: status %d, %r" % (words, status, err))
        else:
            check((out, err, status) == (out_want, err_want, 1),
                  "%s: %r %r %d" % (words, out, err, status))


# --altitude, --golden-hour and --blue-hour: each text line's events and
# the table's, CSV's, JSON's and iCalendar's, by their documented keys,
# heads and summaries, over weeks that run into and out of the midnight
# sun and the polar night.
CATALOGUE_WORDS = ["--altitude=-2,10", "--golden-hour", "--blue-hour", "--twilight=civil"]
CATALOGUE_LINES = [  # text label, JSON keys, table heads, iCalendar summaries
    ("Civil twilight", "civil_dawn", "civil_dusk", "civil dawn", "civil dusk",
     "Civil dawn", "Civil dusk"),
    ("Above -2 degrees", "altitude_-2_rise", "altitude_-2_set", "-2 deg rise", "-2 deg set",
     "Sun rising through -2 degrees", "Sun setting through -2 degrees"),
    ("Above 10 degrees", "altitude_10_rise", "altitude_10_set", "10 deg rise", "10 deg set",
     "Sun rising through 10 degrees", "Sun setting through 10 degrees")] + [
    ("%s hour (%s)" % (kind.capitalize(), ap), "%s_hour_%s_start" % (kind, part),
     "%s_hour_%s_end" % (kind, part), "%s %s start" % (kind, ap), "%s %s end" % (kind, ap),
     "%s %s hour begins" % (part.capitalize(), kind), "%s %s hour ends" % (part.capitalize(), kind))
    for kind in ("golden", "blue") for ap, part in (("am", "morning"), ("pm", "evening"))]


def text_events(out):
    """The events that each almanac line of a text report shows, by label:
    "h:mm" each or None, from the forms the manual page gives."""
    forms = [(r"(none|all day): ", lambda m: (None, None)),
             (r"no start to +(\d+:\d\d)(?: \(\S+\))?: ", lambda m: (None, m[1])),
             (r"(\d+:\d\d)(?: \(\S+\))? to no end: ", lambda m: (m[1], None)),
             (r"ends +(\d+:\d\d), begins again +(\d+:\d\d): ", lambda m: (m[2], m[1])),
             (r"(\d+:\d\d) to +(\d+:\d\d)$", lambda m: (m[1], m[2]))]
    events = {}
    for line in out.splitlines():
        label, _, rest = line.partition(":")
        for form, shown in forms:
            match = re.match(form, rest.strip())
            if match:
                events[label] = shown(match)
                break
    return events


def clock_of(value):
    """A JSON moment's clock time as the text prints it, "h:mm"."""
    return None if value is None else "%d:%s" % (int(value[11:13]), value[14:16])


def check_catalogue(binary, schema, place, first, days):
    words = place + ["-d", first, "--days", str(days)] + CATALOGUE_WORDS
    doc = json_run(binary, schema, words, "catalogue %s" % place[1])
    check_csv([binary], words, doc)
    out, err, status = run(binary, words)
    header, rows = table_rows(out)
    heads = [h for line in CATALOGUE_LINES for h in line[3:5]]
    check(status == 0 and header.split("  zone")[0].split() ==
          ["date", "sunrise", "sunset"] + " ".join(heads).split(),
          "catalogue table header: %r" % header)
    for day, row in zip(doc["days"], rows):
        date = datetime.date.fromisoformat(day["date"])
        text, _ = single(binary, place + CATALOGUE_WORDS,
                         "%d/%d/%d" % (date.month, date.day, date.year))
        lines = text_events(text)
        cells = row.split()[3:3 + len(heads)]
        # A band's missing event has its note, in the twilights' words.
        for key in (k for line in CATALOGUE_LINES[3:] for k in line[1:3] if day[k] is None):
            kind, _, part, end = key.split("_")
            name = "no %s %s hour %s: the sun stays " % (part, kind, end)
            check(any(n.startswith(name) for n in day["notes"]),
                  "catalogue %s: no note %r in %r" % (day["date"], name, day["notes"]))
        for i, (label, k0, k1, *_) in enumerate(CATALOGUE_LINES):
            shown = tuple(clock_of(day[k]) for k in (k0, k1))
            check(lines.get(label) == shown, "catalogue %s %s: text %r, json %r"
                  % (day["date"], label, lines.get(label), shown))
            table = tuple(None if c == "--" else c for c in cells[2 * i:2 * i + 2])
            check(table == shown, "catalogue %s %s: table %r, json %r"
                  % (day["date"], label, table, shown))
    ics, err, status = run(binary, words + ["--format=ics"], {"SOURCE_DATE_EPOCH": "1800000000"})
    _, events = ics_events(ics)
    got = {(str(e["SUMMARY"]), e.decoded("DTSTART")) for e in events}
    want = {(line[5 + e], moment(day[line[1 + e]])) for day in doc["days"]
            for line in CATALOGUE_LINES for e in (0, 1) if day[line[1 + e]] is not None}
    check(want <= got and len(got) == len(want) + sum(
        (day["sunrise"] is not None) + (day["sunset"] is not None) for day in doc["days"]),
        "catalogue ics: %d events, %d of the almanac in the JSON" % (len(got), len(want)))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    binary, schema_path = sys.argv[1:]
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)

    changes = ["1/1/2027", "3/13/2027", "3/14/2027", "3/15/2027", "3/27/2027", "3/28/2027",
               "3/29/2027", "6/21/2027", "9/22/2027", "10/30/2027", "10/31/2027", "11/1/2027",
               "11/6/2027", "11/7/2027", "11/8/2027", "12/21/2027", "12/31/2027"]
    check_single_runs(binary, TORONTO, "Toronto", changes)
    check_single_runs(binary, LONDON, "London", changes)
    toronto = check_zones_and_sky(binary, schema, TORONTO, "Toronto", toronto_offset,
                                  43.65, -79.38)
    check_zones_and_sky(binary, schema, LONDON, "London", london_offset, 51.5, -0.13)
    year = ["-d", "1/1/2027", "--days", "365"]
    check_csv([binary], TORONTO + year, toronto)
    check_ics([binary], TORONTO + year, toronto, True)
    # A zone in hours: its events in universal time, the same moments.
    hours = ["-a", "43.65", "-o", "79.38", "-z", "5"] + year
    fixed = json_run(binary, schema, hours, "zone 5")
    check(all(day["zone"] == {"label": None, "offset": "-05:00"} for day in fixed["days"]),
          "zone 5: the zone of every day")
    check_ics([binary], hours, fixed, False)
    check_almanac(binary, schema, LONDON, 51.5, -0.13)
    # Before 1900 a zone keeps local mean time, an offset with seconds: the
    # calendar's offsets are the whole minutes of the times and the JSON.
    stanley = ["-a", "51.7S", "-o", "57.85W", "-z", "Atlantic/Stanley", "-d", "1/1/1600",
               "--days", "2"]
    check_ics([binary], stanley, json_run(binary, schema, stanley, "Stanley in 1600"), True)
    # Without -z, the default zone serves every date, as a single run.
    default = json_run(binary, schema, year, "default zone")
    check(all(day["zone"] == {"label": "(EST)", "offset": "-05:00"} for day in default["days"]),
          "default zone: (EST) every day")
    # In summer by the system's clock the default zone is 4, (EDT), for
    # every date, as for a single run: the clock stopped at 2027-07-01
    # 16:00 UTC, noon in Toronto, where the binary's clock can be.
    summer_noon = 1814457600
    if dayarc_run.faketime_reaches(binary):
        done = dayarc_run.run(binary, year + ["--format=json"], tz="America/Toronto",
                              wrapper=dayarc_run.frozen_at(summer_noon), limit=120)
        summer = json.loads(done.stdout)
        check(done.returncode == 0 and all(day["zone"] == {"label": "(EDT)", "offset": "-04:00"}
                                           for day in summer["days"]), "default zone in summer")
    else:
        print("the default zone in summer passed over: faketime cannot reach this build")
    # A date of a range is one of the calendar: one carried would be a row
    # of a date not asked for.  A year first is year/month/day.
    out, err, status = run(binary, ["-d", "2027/2/27", "--to", "2027/3/2"])
    check(status == 0 and err == "" and
          [row.split()[0] for row in table_rows(out)[1]] ==
          ["2027-02-27", "2027-02-28", "2027-03-01", "2027-03-02"], "2027/2/27: %r" % out)
    check_polar(binary, schema)
    check_across_midnight(binary, schema)
    check_skipped_dates(binary, schema)
    check_range_trace(binary)
    check_daylights(binary, schema)
    check_faults(binary)
    check_catalogue(binary, schema, ["-a", "69.65", "-o", "-18.96", "-z", "-1"], "5/1/2027", 30)
    check_catalogue(binary, schema, ["-a", "69.65", "-o", "-18.96", "-z", "-1"], "11/20/2027", 10)
    check_catalogue(binary, schema, LONDON, "3/25/2027", 6)

    for f in failures:
        print("FAILED:", f)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
