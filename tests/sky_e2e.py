#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""--next, --now and --is against the sky, and the faults of the four
questions of the sky.

The faults: each command line must end with status 1, the usage line on
standard output and its one reason on the error stream, as the other long
options are refused.

The sky (PyEphem; without it the script ends skipped): at ordinary and
polar places, from a moment -d and -t give on a named zone's clock, each
--next's moment in JSON must lie within 1 minute of the ephemeris's first
crossing of the event's altitude of the sun's centre (no atmosphere) in
its direction, at or after the moment less the offset, plus the offset;
its zone's offset and label those Python's zoneinfo gives for the moment,
its offset the seconds the words write.  The text line must say the
event in words, and its date and minute (rounded) lie within a minute of
the same.  --now's azimuth and altitude must lie within 0.1 degree of the
ephemeris's, its part be the one the ephemeris's altitude lies in (a
moment within 0.1 degree of a bound is no test), its direction the way
the ephemeris's altitude moves, and each next event within 1 minute;
its line must say the same.  --is must answer 0 for each part the
ephemeris's altitude lies in and 2 for each other, away from the bounds.
The polar rows hold the next sunrise in the polar night and the next
sunset under the midnight sun, weeks ahead; every crossing held lies
clear of grazing: the sun's highest (or lowest) altitude on its day lies
more than dayarc_run.GRAZING_DEGREES beyond the altitude (a row that
does not fails).

The records: every --next, --last and --now record in JSON must be valid
by the JSON Schema, its moment the date, time and offset it writes, its
seconds since the epoch that moment's, its place the latitude and
longitude given (east positive).  --next=golden-hour and blue-hour must
give the earlier of the ephemeris's morning and evening starts, --last the
ephemeris's last crossing before the moment less the offset (within 1
minute) and how long ago, to the second from the moment it writes.  The
bounds: --not-before and --not-after are computed by their rules on the
ephemeris's event: outside them the moment is the bound's, to the second,
on the event's date as Python's zoneinfo reads the clock (in a skipped
hour the first moment after it, in a repeated one its first), the next
date's where that is past.  Every mode refuses the dates the report
refuses, with the same lines; an event past the last date or before the
first is refused.

Usage: sky_e2e.py path/to/dayarc path/to/dayarc.schema.json
"""
import datetime
import json
import math
import os
import re
import sys
import zoneinfo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

USAGE = "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n"
MINUTE = 60.0
DEGREES = 0.1
OFFSET_WORDS = "an offset is a duration with its sign and units: -30m, +1h, -0:30, +1h15m"
ONE = "a run asks one of --next, --wait, --last, --now and --is, once"
NOT_EVENT = ("not an event: sunrise, sunset, solar-noon, civil-dawn, civil-dusk, nautical-dawn, "
             "nautical-dusk, astronomical-dawn, astronomical-dusk, altitude-DEG-rise or -set, "
             "golden-hour, blue-hour, or a start or end of one, golden-hour-morning-start ... "
             "blue-hour-evening-end, moonrise, moonset, new-moon, first-quarter, full-moon, "
             "last-quarter (see dayarc --list-events)")
ALTITUDE_RANGE = "the altitude of altitude-DEG-rise and -set is from -18 to 60 degrees"
BOUND_FORM = "a bound is a clock time of the event's date, h:mm, 0:00 to 24:00"
MINUS = "\u2212"

# Command lines and the one line each must put on the error stream.
FAULTS = [
    (["--next=moonshine"], "dayarc: --next=moonshine: " + NOT_EVENT),
    (["--next=day_length"], "dayarc: --next=day_length: " + NOT_EVENT),
    (["--last=golden-hours"], "dayarc: --last=golden-hours: " + NOT_EVENT),
    (["--next=altitude-61-rise"], "dayarc: --next=altitude-61-rise: " + ALTITUDE_RANGE),
    (["--last=altitude--19-set"], "dayarc: --last=altitude--19-set: " + ALTITUDE_RANGE),
    (["--next=altitude-70-rise-1h"], "dayarc: --next=altitude-70-rise-1h: " + ALTITUDE_RANGE),
    (["--next=sunset\u20141h"], None),
    (["--next=sunset", "--not-after=25:00"], "dayarc: --not-after=25:00: " + BOUND_FORM),
    (["--next=sunset", "--not-after", "17"], "dayarc: --not-after 17: " + BOUND_FORM),
    (["--next=sunset", "--not-before=17:5"], "dayarc: --not-before=17:5: " + BOUND_FORM),
    (["--next=sunset", "--not-before=24:01"], "dayarc: --not-before=24:01: " + BOUND_FORM),
    (["--not-before=17:00"], "dayarc: --not-before=17:00: a bound holds the moment of --next "
     "or --wait"),
    (["--last=sunset", "--not-after=17:00"], "dayarc: --not-after=17:00: a bound holds the "
     "moment of --next or --wait"),
    (["--now", "--not-after=17:00"], "dayarc: --not-after=17:00: a bound holds the moment of "
     "--next or --wait"),
    (["--next=sunset", "--not-before=18:00", "--not-after=17:00"], "dayarc: --not-before=18:00: "
     "--not-before is later than --not-after"),
    (["--last=sunset", "--now"], "dayarc: --now: " + ONE),
    (["--next=sunset", "--last=sunrise"], "dayarc: --last=sunrise: " + ONE),
    (["--last=sunset", "--to=1/1/2030"], "dayarc: --last=sunset: the question is of one "
     "moment: it takes no --days or --to"),
    (["--last=sunset", "-p"], "dayarc: --last=sunset: the question writes its own answer: "
     "it takes no -p, --twilight, --noon, --length, --almanac, --altitude, --golden-hour "
     "or --blue-hour"),
    (["--list-events=all"], "dayarc: --list-events=all: the option takes no value"),
    (["--next=sunsetx"], None),
    (["--next", "sunset-30"], "dayarc: --next sunset-30: a number of an offset needs its "
     "unit, h, m or s: -30m, +1h"),
    (["--next=sunset30m"], None),
    (["--next=sunset-"], "dayarc: --next=sunset-: " + OFFSET_WORDS),
    (["--next=sunset-30x"], "dayarc: --next=sunset-30x: " + OFFSET_WORDS),
    (["--next=sunset-1m1h"], "dayarc: --next=sunset-1m1h: an offset writes hours, minutes "
     "and seconds in that order, each once"),
    (["--next=sunset+25h"], "dayarc: --next=sunset+25h: an offset is of at most a day, 24h, "
     "either way"),
    (["--next=sunset+24h1s"], "dayarc: --next=sunset+24h1s: an offset is of at most a day, "
     "24h, either way"),
    (["--next=sunset-0:60"], "dayarc: --next=sunset-0:60: the minutes of an offset h:mm are "
     "two digits, 00 to 59"),
    (["--next=sunset-0:5"], "dayarc: --next=sunset-0:5: the minutes of an offset h:mm are "
     "two digits, 00 to 59"),
    (["--next=sunset-0:30:7"], "dayarc: --next=sunset-0:30:7: the seconds of an offset "
     "h:mm:ss are two digits, 00 to 59"),
    (["--next=sunset", "--now"], "dayarc: --now: " + ONE),
    (["--now", "--next=sunset"], "dayarc: --next=sunset: " + ONE),
    (["--is=day", "--wait=sunset"], "dayarc: --wait=sunset: " + ONE),
    (["--now", "--now"], "dayarc: --now: " + ONE),
    (["--next=sunset", "--days=2"], "dayarc: --next=sunset: the question is of one moment: "
     "it takes no --days or --to"),
    (["--now", "--to=1/1/2030"], "dayarc: --now: the question is of one moment: it takes no "
     "--days or --to"),
    (["--next=sunset", "--format=ics"], "dayarc: --next=sunset: its answer is written as "
     "text, csv or json"),
    (["--now", "--format=table"], "dayarc: --now: its answer is written as text, csv or json"),
    (["--is=day", "--format=json"], "dayarc: --is=day: --is writes nothing, its answer is "
     "the exit status: it takes no --format"),
    (["--wait=sunset", "-d", "6/21/2027"], "dayarc: --wait=sunset: a wait counts from the "
     "present moment, and -d and -t set another (--next counts from theirs)"),
    (["-t", "12:00", "--wait=sunset-1h"], "dayarc: --wait=sunset-1h: a wait counts from the "
     "present moment, and -d and -t set another (--next counts from theirs)"),
    (["--is=dusk"], "dayarc: --is=dusk: not a part of the sky: day, night, twilight, civil, "
     "nautical, astronomical, golden-hour, blue-hour, above:DEG, below:DEG or moon-up"),
    (["--is=above:91"], "dayarc: --is=above:91: the altitude of above:DEG and below:DEG is "
     "in decimal degrees, -90 to 90"),
    (["--is=below:0x10"], "dayarc: --is=below:0x10: the altitude of above:DEG and below:DEG "
     "is in decimal degrees, -90 to 90"),
    (["--is=above:"], "dayarc: --is=above:: the altitude of above:DEG and below:DEG is in "
     "decimal degrees, -90 to 90"),
    (["--next=sunset", "-p"], "dayarc: --next=sunset: the question writes its own answer: "
     "it takes no -p, --twilight, --noon, --length, --almanac, --altitude, --golden-hour "
     "or --blue-hour"),
    (["--almanac", "--now"], "dayarc: --now: the question writes its own answer: it takes "
     "no -p, --twilight, --noon, --length, --almanac, --altitude, --golden-hour or --blue-hour"),
    (["--golden-hour", "--is=day"], "dayarc: --is=day: the question writes its own answer: "
     "it takes no -p, --twilight, --noon, --length, --almanac, --altitude, --golden-hour "
     "or --blue-hour"),
    (["-v", "--is=day"], "dayarc: --is=day: -v traces the report's method, which the "
     "question does not use"),
    (["--now=1"], "dayarc: --now=1: the option takes no value"),
    (["--next"], "dayarc: --next: the option needs a value"),
]

# Offsets as written, and their seconds.
OFFSETS = [("-30m", -1800), ("+1h", 3600), ("-0:30", -1800), ("+1h15m", 4500),
           ("+90s", 90), ("-1h0m30s", -3630), ("-0:00:45", -45), ("+24h", 86400),
           ("+0m", 0), (MINUS + "30m", -1800), (MINUS + "0:30", -1800),
           ("-5h", -18000), ("-5h30m", -19800), ("+15m", 900)]

# The events: key, altitude of the centre (None: the meridian), rising.
EVENTS = {
    "sunrise": (float(dayarc_run.HORIZON), True),
    "sunset": (float(dayarc_run.HORIZON), False),
    "solar_noon": (None, None),
    "civil_dawn": (-6.0, True), "civil_dusk": (-6.0, False),
    "nautical_dawn": (-12.0, True), "nautical_dusk": (-12.0, False),
    "astronomical_dawn": (-18.0, True), "astronomical_dusk": (-18.0, False),
    "golden_hour_morning_end": (6.0, True), "golden_hour_evening_start": (6.0, False),
    "golden_hour_morning_start": (-4.0, True), "blue_hour_evening_end": (-6.0, False),
    "blue_hour_evening_start": (-4.0, False), "blue_hour_morning_start": (-6.0, True),
    "altitude_10_rise": (10.0, True), "altitude_-4.5_set": (-4.5, False),
}
# An interval named alone: its morning's and evening's starts.
# The moon's events, which the days' keys do not hold.
MOON_EVENTS = ["moonrise", "moonset", "new_moon", "first_quarter", "full_moon", "last_quarter"]
EITHER = {"golden_hour": ("golden_hour_morning_start", "golden_hour_evening_start"),
          "blue_hour": ("blue_hour_morning_start", "blue_hour_evening_start")}
WORDS = {"solar_noon": "solar noon", "golden_hour_morning_end": "morning golden hour end",
         "golden_hour_morning_start": "morning golden hour start",
         "blue_hour_evening_end": "evening blue hour end",
         "golden_hour_evening_start": "evening golden hour start",
         "blue_hour_evening_start": "evening blue hour start",
         "blue_hour_morning_start": "morning blue hour start",
         "altitude_10_rise": "10 deg rise", "altitude_-4.5_set": "-4.5 deg set"}

# The parts: name, words, lowest, highest (altitudes, degrees).
HORIZON = float(dayarc_run.HORIZON)
PARTS = [("day", "day", HORIZON, 91), ("civil", "civil twilight", -6, HORIZON),
         ("nautical", "nautical twilight", -12, -6),
         ("astronomical", "astronomical twilight", -18, -12), ("night", "night", -91, -18)]
BESIDE = [("twilight", -18, HORIZON), ("golden-hour", -4, 6), ("blue-hour", -6, -4)]

# place, latitude, longitude (west positive), zone, date, clock, events
# (as written for --next, each with its offset or none).
ROWS = [
    ("London", 51.48, 0.0, "Europe/London", "6/21/2027", "12:00",
     ["sunset", "sunset-30m", "civil-dusk", "solar_noon", "sunrise", "Nautical-Dusk",
      "astronomical_dawn", "golden-hour-evening-start+1h15m", "altitude-10-rise",
      "Altitude_-4.5_set-30m", "golden-hour", "blue_hour", "altitude-" + MINUS + "4.5-set" +
      MINUS + "30m"]),
    ("London late", 51.48, 0.0, "Europe/London", "6/21/2027", "22:00",
     ["sunset", "sunrise-0:30", "golden-hour", "Blue-Hour"]),
    # -t in the hour the clocks skip, and in the one they show twice: as
    # zoneinfo reads it (fold 0), on the offset before the change, and
    # the first.
    ("London skipped", 51.48, 0.0, "Europe/London", "3/28/2027", "1:30",
     ["sunrise", "nautical_dawn", "golden-hour"]),
    ("London twice", 51.48, 0.0, "Europe/London", "10/31/2027", "1:30", ["sunrise"]),
    ("Paris skipped", 48.85, -2.35, "Europe/Paris", "3/28/2027", "2:30", ["sunrise", "civil_dawn"]),
    # A zone in hours, 5 west of Greenwich, without a label.
    ("Toronto in hours", 43.65997, 79.39492, "5", "12/3/1987", "16:30", ["sunset", "sunrise"]),
    ("Toronto", 43.65997, 79.39492, "America/Toronto", "12/3/1987", "9:00",
     ["sunrise", "sunset+1h15m", "blue_hour_morning_start", "blue_hour_evening_start",
      "solar-noon-90s"]),
    ("Sydney", -33.87, -151.21, "Australia/Sydney", "3/20/2027", "5:00",
     ["sunrise-0:30", "golden-hour-morning-end", "astronomical_dusk", "blue-hour"]),
    # Sydney's clocks go back on 4/4/2027 at 3:00.
    ("Sydney change", -33.87, -151.21, "Australia/Sydney", "4/3/2027", "19:00",
     ["sunrise", "golden-hour", "blue-hour"]),
    ("Nairobi", -1.29, -36.82, "Africa/Nairobi", "9/23/2027", "12:00",
     ["sunset", "sunrise", "golden-hour"]),
    ("Tokyo", 35.68, -139.69, "Asia/Tokyo", "12/31/2027", "23:50", ["sunrise", "solar-noon"]),
    ("Quito", -0.18, 78.47, "America/Guayaquil", "9/23/2027", "23:59:30", ["sunrise", "nautical_dawn"]),
    # The polar night: the sun rises weeks ahead (in years whose first
    # sunrise after it clears grazing).
    ("Tromso", 69.65, -18.96, "Europe/Oslo", "12/1/2028", "12:00",
     ["sunrise", "sunset", "civil_dawn", "solar_noon"]),
    ("Longyearbyen", 78.22, -15.65, "Arctic/Longyearbyen", "12/21/2027", "12:00",
     ["sunrise", "nautical_dawn"]),
    ("McMurdo", -77.85, -166.67, "Antarctica/McMurdo", "6/1/2029", "12:00", ["sunrise"]),
    # The midnight sun: the sun sets weeks ahead.
    ("Longyearbyen summer", 78.22, -15.65, "Arctic/Longyearbyen", "6/21/2028", "0:00",
     ["sunset", "sunrise", "civil_dusk"]),
    ("Tromso summer", 69.65, -18.96, "Europe/Oslo", "6/1/2027", "23:00", ["sunset"]),
]


def observer(ephem, lat, lon_west, when):
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(-lon_west)
    o.pressure = 0
    o.date = when
    return o


def place(ephem, lat, lon_west, when):
    o = observer(ephem, lat, lon_west, when)
    sun = ephem.Sun()
    sun.compute(o)
    return math.degrees(sun.az), math.degrees(sun.alt)


def crossing(ephem, lat, lon_west, start, altitude, rising, days=370, last=False):
    """The ephemeris's first crossing of altitude (degrees) in its
    direction at or after start (an ephem.Date), or with last its last
    before start, and the margin of the sun's extreme on its day beyond
    the altitude; (None, None) where none comes within days."""
    step = (-10 if last else 10) * ephem.minute
    a = ephem.Date(start)
    ha = place(ephem, lat, lon_west, a)[1] - altitude
    end = start - days if last else start + days
    while (a > end) if last else (a < end):
        b = ephem.Date(a + step)
        hb = place(ephem, lat, lon_west, b)[1] - altitude
        if last:
            # Scanning back: the crossing lies from b to a.
            crossed = (hb <= 0 < ha) if rising else (ha <= 0 < hb)
            if crossed:
                a, b, ha, hb = b, a, hb, ha
        else:
            crossed = (ha <= 0 < hb) if rising else (hb <= 0 < ha)
        if crossed:
            low, high = a, b
            while high - low > 0.2 * ephem.second:
                middle = (low + high) / 2
                hm = place(ephem, lat, lon_west, middle)[1] - altitude
                if (hm > 0) == (hb > 0):
                    high = middle
                else:
                    low = middle
            when = ephem.Date((low + high) / 2)
            return when, margin(ephem, lat, lon_west, when, altitude)
        a, ha = b, hb
    return None, None


def margin(ephem, lat, lon_west, when, altitude):
    """How far the sun's highest and lowest altitudes about a moment lie
    beyond an altitude, degrees: the smaller."""
    o = observer(ephem, lat, lon_west, ephem.Date(when - 0.5))
    sun = ephem.Sun()
    heights = []
    for event in ("next_transit", "next_antitransit"):
        o.date = ephem.Date(when - 0.5)
        o.date = getattr(o, event)(sun)
        sun.compute(o)
        heights.append(math.degrees(sun.alt))
    return min(abs(h - altitude) for h in heights)


def transit(ephem, lat, lon_west, start):
    o = observer(ephem, lat, lon_west, start)
    return o.next_transit(ephem.Sun())


def utc(ephem_date):
    return ephem_date.datetime().replace(tzinfo=datetime.timezone.utc)


def start_moment(zone, date, clock):
    m, d, y = (int(x) for x in date.split("/"))
    parts = [int(x) for x in clock.split(":")] + [0]
    local = datetime.datetime(y, m, d, parts[0], parts[1], parts[2], tzinfo=zone_of(zone))
    return local.astimezone(datetime.timezone.utc)


def expected(ephem, lat, lon_west, start, key, offset, last=False):
    """The ephemeris's moment of --next (or --last), a UTC datetime, the
    margin of its crossing (None for the meridian) and the key of the
    event found (for golden_hour, the start that comes first, or last)."""
    if key in EITHER:
        found = [expected(ephem, lat, lon_west, start, k, offset, last) + (k,)
                 for k in EITHER[key]]
        found = [f for f in found if f[0] is not None]
        if not found:
            return None, None, key
        chosen = (max if last else min)(found, key=lambda f: f[0])
        return chosen[0], chosen[1], chosen[3]
    e = ephem.Date(start.replace(tzinfo=None) - datetime.timedelta(seconds=offset))
    altitude, rising = EVENTS[key]
    if altitude is None:
        o = observer(ephem, lat, lon_west, e)
        when = o.previous_transit(ephem.Sun()) if last else o.next_transit(ephem.Sun())
        edge = None
    else:
        when, edge = crossing(ephem, lat, lon_west, e, altitude, rising, last=last)
    if when is None:
        return None, None, key
    return utc(when) + datetime.timedelta(seconds=offset), edge, key


def split(written):
    """An event as --next takes it: its key and offset in seconds."""
    written = written.replace(MINUS, "-")
    m = re.match(r"([A-Za-z0-9_.-]+?)([+-][0-9hms:]+)?\Z", written)
    key = re.sub(r"(?<!_)-", "_", m.group(1).lower())  # a minus sign follows "_"
    key = key.replace("altitude__", "altitude_-")
    offsets = dict((w.replace(MINUS, "-"), o) for w, o in OFFSETS + [("-90s", -90)])
    return key, offsets[m.group(2)] if m.group(2) else 0


def zone_of(zone):
    """The tzinfo of -z's value: a zone of the database, or whole hours
    west of Greenwich."""
    if re.match(r"-?\d+\Z", zone):
        return datetime.timezone(datetime.timedelta(hours=-int(zone)))
    return zoneinfo.ZoneInfo(zone)


def label_of(zone, moment):
    """The label of a named zone at a moment; None for a zone in hours,
    which has none."""
    if isinstance(zone_of(zone), datetime.timezone):
        return None
    return "(%s)" % moment.astimezone(zone_of(zone)).tzname()


def iso_offset(zone, moment):
    delta = moment.astimezone(zone_of(zone)).utcoffset()
    minutes = int(delta.total_seconds() // 60)
    return "%s%02d:%02d" % ("-" if minutes < 0 else "+", abs(minutes) // 60, abs(minutes) % 60)


def words_of(key, offset):
    label = WORDS.get(key, key.replace("_", " "))
    if offset == 0:
        return label[0].upper() + label[1:]
    a = abs(offset)
    parts = []
    for value, unit in ((a // 3600, "h"), (a % 3600 // 60, "min"), (a % 60, "s")):
        if value:
            parts.append("%d %s" % (value, unit))
    return "%s %s %s" % (" ".join(parts), "before" if offset < 0 else "after", label)


def check_record(schema, record, where, lat, lon, faults):
    """A record valid by the schema, whose moment is its date, time and
    offset, its seconds that moment's, its place the one given; the
    moment, an aware datetime."""
    errors = [e.message for e in schema.iter_errors(record)]
    if errors:
        faults.append("%s: not valid by the schema: %s" % (where, "; ".join(errors)))
        return None
    moment = datetime.datetime.fromisoformat("%sT%s%s" % (record["date"], record["time"],
                                                           record["zone"]["offset"]))
    if datetime.datetime.fromisoformat(record["moment"]) != moment or \
            record["moment"] != moment.isoformat() or record["unix"] != moment.timestamp():
        faults.append("%s: moment %r unix %r, the date and time %s" % (
            where, record["moment"], record["unix"], moment))
    if record["place"] != {"latitude": lat, "longitude": 0.0 - lon}:
        faults.append("%s: place %r" % (where, record["place"]))
    return moment


def check_next(binary, schema, ephem, row, written, faults, table, last=False):
    name, lat, lon, zone, date, clock, _ = row
    key, offset = split(written)
    start = start_moment(zone, date, clock)
    want, edge, found_key = expected(ephem, lat, lon, start, key, offset, last)
    common = ["-a", repr(lat), "-o", repr(lon), "-z", zone, "-d", date, "-t", clock]
    ask = "--last=" if last else "--next="
    where = "%s %s %s %s%s" % (name, date, clock, ask, written)
    if want is None:
        faults.append("%s: the ephemeris has no such event; choose another" % where)
        return
    if edge is not None and edge < dayarc_run.GRAZING_DEGREES:
        faults.append("%s: the crossing grazes (%.3f degrees); choose another" % (where, edge))
        return
    got = dayarc_run.run(binary, common + [ask + written, "--format=json"])
    if got.returncode != 0 or got.stderr:
        faults.append("%s: status %r, error %r" % (where, got.returncode, got.stderr))
        return
    record = json.loads(got.stdout)
    moment = check_record(schema, record, where, lat, lon, faults)
    if moment is None:
        return
    apart = (moment - want).total_seconds()
    table.append((where, apart / 60.0))
    if not abs(apart) < MINUTE:
        faults.append("%s: %s, the ephemeris %s" % (where, moment, want))
    if record["event"] != found_key or record["offset"] != offset:
        faults.append("%s: event %r offset %r" % (where, record["event"], record["offset"]))
    if last and record.get("ago") != start.timestamp() - record["unix"]:
        faults.append("%s: ago %r" % (where, record.get("ago")))
    if not last and record.get("clamped", 0) is not None:
        faults.append("%s: clamped %r" % (where, record.get("clamped", 0)))
    named = label_of(zone, moment) is not None
    if record["zone"] != {"name": zone if named else None, "label": label_of(zone, moment),
                          "offset": iso_offset(zone, moment)}:
        faults.append("%s: zone %r" % (where, record["zone"]))
    text = dayarc_run.run(binary, common + [ask + written])
    m = re.match(r"(.*) on (\d+)/(\d+)/(\d+) at (\d+):(\d\d)(?: (\(\S+\)))?"
                 r"(?:, (?:(\d+) h )?(\d+) min ago)?\n\Z", text.stdout)
    if text.returncode != 0 or text.stderr or not m or (m.group(9) is None) == last:
        faults.append("%s: text %r status %r" % (where, text.stdout, text.returncode))
        return
    shown = datetime.datetime(int(m.group(4)), int(m.group(2)), int(m.group(3)),
                              int(m.group(5)), int(m.group(6)), tzinfo=zone_of(zone))
    if m.group(1) != words_of(found_key, offset) or m.group(7) != label_of(zone, moment) or \
            not abs((shown - want).total_seconds()) <= MINUTE + 30:
        faults.append("%s: text %r, the ephemeris %s" % (where, text.stdout, want))
    if last and int(m.group(8) or 0) * 60 + int(m.group(9)) != (record["ago"] + 30) // 60:
        faults.append("%s: text %r, %d s ago" % (where, text.stdout, record["ago"]))


def angle(text):
    whole, minutes = re.match(r"(-?)(\d+) (\d\d)'\Z", text).group(2, 3)
    value = int(whole) + int(minutes) / 60.0
    return -value if text.startswith("-") else value


def check_now(binary, schema, ephem, row, faults):
    name, lat, lon, zone, date, clock, _ = row
    start = start_moment(zone, date, clock)
    e = ephem.Date(start.replace(tzinfo=None))
    az, alt = place(ephem, lat, lon, e)
    later = place(ephem, lat, lon, ephem.Date(e + ephem.minute))[1]
    common = ["-a", repr(lat), "-o", repr(lon), "-z", zone, "-d", date, "-t", clock]
    where = "%s %s %s --now" % (name, date, clock)
    near_bound = any(abs(alt - b) < DEGREES for p in PARTS + BESIDE for b in p[-2:])
    part = next(p for p in PARTS if p[2] <= alt < p[3])
    beside = [p[0] for p in BESIDE if p[1] <= alt < p[2]]
    for p in PARTS + [(b[0], None, b[1], b[2]) for b in BESIDE]:
        status = dayarc_run.run(binary, common + ["--is=" + p[0]])
        yes = p[-2] <= alt < p[-1]
        if not near_bound and (status.returncode != (0 if yes else 2) or status.stdout or
                               status.stderr):
            faults.append("%s: --is=%s status %r" % (where, p[0], status.returncode))
    for word, yes in (("above:%.2f" % (alt - 1), True), ("below:%.2f" % (alt - 1), False),
                      ("below:%.2f" % (alt + 1), True), ("above:%.2f" % (alt + 1), False)):
        status = dayarc_run.run(binary, common + ["--is=" + word])
        if status.returncode != (0 if yes else 2):
            faults.append("%s: --is=%s status %r" % (where, word, status.returncode))
    got = dayarc_run.run(binary, common + ["--now", "--format=json"])
    if got.returncode != 0 or got.stderr:
        faults.append("%s: status %r, error %r" % (where, got.returncode, got.stderr))
        return
    r = json.loads(got.stdout)
    if check_record(schema, r, where, lat, lon, faults) is None:
        return
    if abs((r["azimuth"] - az + 180) % 360 - 180) >= DEGREES or abs(r["altitude"] - alt) >= DEGREES:
        faults.append("%s: azimuth %r altitude %r, the ephemeris %.3f %.3f" % (
            where, r["azimuth"], r["altitude"], az, alt))
    if not near_bound and (r["part"] != part[0] or r["golden_hour"] != ("golden-hour" in beside)
                           or r["blue_hour"] != ("blue-hour" in beside)):
        faults.append("%s: part %r, the ephemeris's altitude %.3f" % (where, r["part"], alt))
    if r["direction"] != ("rising" if later > alt else "setting"):
        faults.append("%s: direction %r" % (where, r["direction"]))
    if (r["date"], r["time"]) != (start.astimezone(zone_of(zone)).strftime("%Y-%m-%d"),
                                  start.astimezone(zone_of(zone)).strftime("%H:%M:%S")):
        faults.append("%s: the moment %r %r" % (where, r["date"], r["time"]))
    nexts = {}
    for key in list(EVENTS)[:9]:
        want, edge, _ = expected(ephem, lat, lon, start, key, 0)
        nexts[key] = want
        got_at = r["next"][key]
        if want is None or (edge is not None and edge < dayarc_run.GRAZING_DEGREES):
            continue
        if got_at is None or not abs((datetime.datetime.fromisoformat(got_at) - want)
                                     .total_seconds()) < MINUTE:
            faults.append("%s: next %s %r, the ephemeris %s" % (where, key, got_at, want))
    text = dayarc_run.run(binary, common + ["--now"])
    m = re.match(r"([a-z ]+)((?:, golden hour|, blue hour)*); the sun (rising|setting) at "
                 r"azimuth (\d+ \d\d'), altitude (-?\d+ \d\d'); the sun (rises|sets) "
                 r"(?:on (\d+)/(\d+)/(\d+) )?at (\d+):(\d\d)(?: \(\S+\))?\n\Z", text.stdout)
    if not m:
        faults.append("%s: text %r" % (where, text.stdout))
        return
    below = alt < HORIZON
    key = "sunrise" if below else "sunset"
    want = nexts[key].astimezone(zone_of(zone))
    local = start.astimezone(zone_of(zone))
    day = (int(m.group(9)), int(m.group(7)), int(m.group(8))) if m.group(7) else \
        (local.year, local.month, local.day)
    shown = datetime.datetime(*day, int(m.group(10)), int(m.group(11)),
                              tzinfo=zone_of(zone))
    if not near_bound and (m.group(1) != part[1] or m.group(2) != "".join(
            ", " + b.replace("-", " ") for b in beside if b != "twilight")):
        faults.append("%s: text %r, altitude %.3f" % (where, text.stdout, alt))
    if m.group(3) != r["direction"] or m.group(6) != ("rises" if below else "sets") or \
            abs(angle(m.group(4)) - az) >= DEGREES or abs(angle(m.group(5)) - alt) >= DEGREES \
            or not abs((shown - want).total_seconds()) <= MINUTE + 30 or \
            (m.group(7) is not None) == (want.date() == local.date()):
        faults.append("%s: text %r, the ephemeris %s" % (where, text.stdout, want))


# An event that never comes where the sun never climbs so high (Tromsø's
# noon is at most 47 degrees up): refused up front, with no usage line,
# for --next and for --wait before any sleep.
# The sun's centre stands at most 90 - |latitude| + 23.44 degrees (the
# obliquity of the ecliptic) above the horizon.
NEVER = [(["--%s=altitude-%s-%s" % (ask, deg, way), "-a", repr(lat), "-o", "18.96W", "-z", "1"] +
          (["-d", "6/21/2027"] if ask != "wait" else []),
          "dayarc: --%s=altitude-%s-%s: the sun's centre never climbs above %.2f degrees at "
          "latitude %g: %s deg %s never comes\n" % (ask, deg, way, 90 - abs(lat) + 23.44, lat,
                                                    deg, way))
         for ask, deg, way, lat in (("next", "60", "rise", 69.65), ("wait", "60", "rise", 69.65),
                                    ("last", "44", "set", 69.65), ("next", "24", "rise", -89.5))]


def first_moment(zone, day, seconds):
    """The first moment, a UTC datetime, at which the zone's clock reads a
    clock time (seconds from midnight) of a date: in an hour it skips, the
    first moment after it."""
    tz = zone_of(zone)
    local = datetime.datetime(day.year, day.month, day.day) + datetime.timedelta(seconds=seconds)
    read = [local.replace(tzinfo=tz, fold=f).astimezone(datetime.timezone.utc) for f in (0, 1)]
    shown = [t for t in read if t.astimezone(tz).replace(tzinfo=None) == local]
    if shown:
        return min(shown)
    low, high = int(min(read).timestamp()), int(max(read).timestamp())
    while high - low > 1:
        middle = (low + high) // 2
        reading = datetime.datetime.fromtimestamp(middle, tz).replace(tzinfo=None)
        if reading >= local:
            high = middle
        else:
            low = middle
    return datetime.datetime.fromtimestamp(high, datetime.timezone.utc)


def hm(text):
    h, m = text.split(":")
    return int(h) * 3600 + int(m) * 60


# The bounds: row, event, --not-before, --not-after, the bound that must
# hold the moment (None, "not_before" or "not_after"), by the rules on
# the ephemeris's event.
CLAMPS = [
    ("London", "sunset", None, "21:00", "not_after"),
    ("London", "sunset", "17:00", "22:00", None),
    ("London evening", "sunset", None, "21:00", "not_after"),  # past: the next date's
    ("Toronto", "sunset", "17:00", None, "not_before"),
    ("Toronto", "sunset+15m", "17:00", "21:00", "not_before"),
    ("Toronto", "sunrise", "7:45", None, "not_before"),
    ("Toronto", "sunrise", "7:00", "8:00", None),
    # The clocks change between the moment and the event.
    ("London before change", "sunset", None, "18:00", "not_after"),
    # A bound in the hour the clocks skip: the first moment after it.
    ("Paris midnight", "sunrise-5h", "2:30", None, "not_before"),
    # A bound in the hour they show twice: its first moment.
    ("London before twice", "sunrise-5h30m", None, "1:15", "not_after"),
]
EXTRA_ROWS = [
    ("London evening", 51.48, 0.0, "Europe/London", "6/21/2027", "21:10", []),
    ("London before change", 51.48, 0.0, "Europe/London", "3/27/2027", "20:00", []),
    ("Paris midnight", 48.85, -2.35, "Europe/Paris", "3/28/2027", "0:00", []),
    ("London before twice", 51.48, 0.0, "Europe/London", "10/30/2027", "22:00", []),
]


def clamped(ephem, row, written, before, after):
    """The moment by the bounds' rules and the bound that held it."""
    name, lat, lon, zone, date, clock, _ = row
    key, offset = split(written)
    start = start_moment(zone, date, clock)
    counted = start
    while True:
        want, _, _ = expected(ephem, lat, lon, counted, key, offset)
        day = want.astimezone(zone_of(zone)).date()
        moment, bound = want, None
        if before is not None and moment < first_moment(zone, day, hm(before)):
            moment, bound = first_moment(zone, day, hm(before)), "not_before"
        if after is not None and moment > first_moment(zone, day, hm(after)):
            moment, bound = first_moment(zone, day, hm(after)), "not_after"
        if moment >= start:
            return want, moment, bound
        counted = want + datetime.timedelta(minutes=1)


def check_clamps(binary, schema, ephem, faults):
    rows = dict((r[0], r) for r in ROWS + EXTRA_ROWS)
    for name, written, before, after, bound in CLAMPS:
        row = rows[name]
        _, lat, lon, zone, date, clock, _ = row
        words = ["-a", repr(lat), "-o", repr(lon), "-z", zone, "-d", date, "-t", clock,
                 "--next=" + written]
        for option, value in (("--not-before=", before), ("--not-after=", after)):
            if value is not None:
                words.append(option + value)
        where = " ".join(words)
        event, want, held = clamped(ephem, row, written, before, after)
        if held != bound:
            faults.append("%s: the rules hold it by %r, the table says %r" % (where, held, bound))
        got = dayarc_run.run(binary, words + ["--format=json"])
        if got.returncode != 0 or got.stderr:
            faults.append("%s: status %r, error %r" % (where, got.returncode, got.stderr))
            continue
        record = json.loads(got.stdout)
        moment = check_record(schema, record, where, lat, lon, faults)
        if moment is None:
            continue
        if record["clamped"] != held or (held is not None and moment != want) or \
                not abs((moment - want).total_seconds()) < MINUTE:
            faults.append("%s: %s clamped %r, the rules %s by %r" % (
                where, moment, record["clamped"], want, held))
        text = dayarc_run.run(binary, words).stdout
        local = want.astimezone(zone_of(zone))
        label = " " + label_of(zone, want) if label_of(zone, want) else ""
        head = "%s on %d/%d/%d at %d:%02d%s" % (words_of(*split(written)), local.month, local.day,
                                                local.year, local.hour, local.minute, label)
        if held is not None:
            want_text = "%s, held to --%s=%s: the event is " % (
                head, held.replace("_", "-"), before if held == "not_before" else after)
            if not text.startswith(want_text):
                faults.append("%s: text %r, want %r..." % (where, text, want_text))
        elif not text.startswith(words_of(*split(written)) + " on ") or "held" in text:
            faults.append("%s: text %r" % (where, text))
    print("%d bounds checked" % len(CLAMPS))


# Dates the report refuses: every mode must refuse them with its lines.
REFUSED_DATES = ["6/1/1583", "12/31/1583", "1/1/3001", "10/20/1582"]
MODES = [["--next=sunset"], ["--last=sunrise"], ["--now"], ["--is=day"],
         ["--next=sunset", "--format=json"], ["--now", "--format=csv"]]
# Events past the last date, or before the first: the polar night and
# the midnight sun near the pole (the sun rises there in March).
BEYOND = [
    (["--next=sunrise", "-d", "12/31/3000", "-a", "89.9N"],
     "dayarc: --next=sunrise: the next sunrise lies after 12/31/3000, the last date dayarc "
     "serves\n"),
    (["--next=sunset", "-d", "12/31/3000", "-t", "23:59", "-z", "0", "-a", "0", "-o", "0"],
     "dayarc: --next=sunset: the next sunset lies after 12/31/3000, the last date dayarc "
     "serves\n"),
    (["--last=sunset", "-d", "1/1/1584", "-t", "12:00", "-a", "89.9N"],
     "dayarc: --last=sunset: the last sunset lies before 1/1/1584, the first date dayarc "
     "serves\n"),
]


def check_dates(binary):
    faults = []
    for date in REFUSED_DATES:
        report = dayarc_run.run(binary, ["-d", date])
        if report.returncode != 1 or not report.stdout.startswith("Can't handle dates"):
            faults.append("-d %s: the report %r" % (date, report.stdout))
        for mode in MODES:
            got = dayarc_run.run(binary, ["-d", date] + mode)
            if (got.returncode, got.stdout, got.stderr) != (report.returncode, report.stdout,
                                                            report.stderr):
                faults.append("-d %s %s: %r %r %r, the report's %r %r" % (
                    date, " ".join(mode), got.returncode, got.stdout, got.stderr, report.stdout,
                    report.stderr))
    # --now writes no next event after the last date.
    late = ["--now", "-d", "12/31/3000", "-t", "23:00", "-z", "0", "-a", "0", "-o", "0"]
    record = json.loads(dayarc_run.run(binary, late + ["--format=json"]).stdout)
    text = dayarc_run.run(binary, late).stdout
    if any(v is not None for v in record["next"].values()) or not text.endswith(
            "; the sun rises not by 12/31/3000, the last date served\n"):
        faults.append("%s: next %r, text %r" % (" ".join(late), record["next"], text))
    for words, line in BEYOND:
        got = dayarc_run.run(binary, words)
        if (got.returncode, got.stdout, got.stderr) != (1, "", line):
            faults.append("%s: status %r, output %r, error %r" % (" ".join(words), got.returncode,
                                                                 got.stdout, got.stderr))
    return faults


def check_names(binary, schema):
    """--list-events: the sun's moments of the days' keys (the schema's),
    the moon's events, the intervals named alone and the altitudes' forms,
    each one a line, each taken by --next; --help names them in short."""
    faults = []
    day = schema["$defs"]["day"]["properties"]
    keys = [k for k in day if k not in ("date", "zone", "notes", "others", "day_length",
                                        "noon_altitude")
            and not k.endswith("_azimuth") and not k.startswith("moon")]
    want = sorted(k.replace("_", "-") for k in keys + list(EITHER) + MOON_EVENTS) + \
        ["altitude-DEG-rise", "altitude-DEG-set"]
    got = dayarc_run.run(binary, ["--list-events"])
    names = got.stdout.splitlines()
    if got.returncode != 0 or got.stderr or sorted(names[:-2]) + names[-2:] != want:
        faults.append("--list-events: %r, want %r" % (names, want))
    for name in names:
        word = name.replace("DEG", "-4.5")
        run = dayarc_run.run(binary, ["-a", "51.48", "-o", "0", "-z", "0", "-d", "6/21/2027",
                                      "--next=" + word])
        if run.returncode != 0 or run.stderr:
            faults.append("--next=%s: status %r %r" % (word, run.returncode, run.stderr))
    help_text = dayarc_run.run(binary, ["--help"]).stdout
    for piece in ("golden-hour", "blue-hour", "altitude-DEG-rise", "--list-events",
                  "above:DEG", "below:DEG", "below:-0.835608", "--last=EVENT",
                  "--not-before=H:MM", "--not-after=H:MM", "night is below -18 degrees"):
        if piece not in help_text:
            faults.append("--help does not name %s" % piece)
    return faults


def check_faults(binary):
    faults = []
    for words, line in NEVER:
        got = dayarc_run.run(binary, words)
        if (got.returncode, got.stdout, got.stderr) != (1, "", line):
            faults.append("%s: status %r, output %r, error %r" % (" ".join(words), got.returncode,
                                                                 got.stdout, got.stderr))
    for words, line in FAULTS:
        got = dayarc_run.run(binary, words)
        if got.returncode != 1 or got.stdout != USAGE or got.stderr.count("\n") != 1 or \
                (line is not None and got.stderr != line + "\n"):
            faults.append("%s: status %r, output %r, error %r" % (" ".join(words), got.returncode,
                                                                 got.stdout, got.stderr))
    return faults


# --last: row and the events asked for.
LAST = [
    ("London", ["sunset", "sunrise", "solar-noon", "golden-hour", "blue-hour-evening-end",
                "civil_dusk-30m"]),
    ("London skipped", ["sunset", "nautical-dusk", "golden-hour"]),
    ("London twice", ["sunset", "astronomical_dusk+1h"]),
    ("London before twice", ["sunset", "sunrise"]),
    ("Toronto", ["sunrise", "sunset", "blue-hour"]),
    ("Sydney change", ["sunrise", "sunset", "golden-hour"]),
    ("Quito", ["sunset", "sunrise+1h"]),
    ("Nairobi", ["sunrise", "solar_noon"]),
    ("Tokyo", ["sunset", "golden-hour"]),
    # The polar night: the last sunset weeks ago.
    ("Tromso", ["nautical_dusk", "civil_dusk"]),
    ("Longyearbyen", ["sunset", "astronomical_dusk"]),
]


def main():
    binary = sys.argv[1]
    (jsonschema,) = dayarc_run.modules_or_skip(["jsonschema"])
    with open(sys.argv[2], encoding="utf-8") as f:
        schema_doc = json.load(f)
    schema = jsonschema.Draft202012Validator(schema_doc)
    faults = check_faults(binary) + check_dates(binary) + check_names(binary, schema_doc)
    print("%d faults of the command line checked" % len(FAULTS))
    ephem = dayarc_run.ephemeris("sky_e2e")
    if ephem is not None:
        table = []
        for row in ROWS:
            for written in row[6]:
                check_next(binary, schema, ephem, row, written, faults, table)
            check_now(binary, schema, ephem, row, faults)
        rows = dict((r[0], r) for r in ROWS + EXTRA_ROWS)
        for name, events in LAST:
            for written in events:
                check_next(binary, schema, ephem, rows[name], written, faults, table, last=True)
        check_clamps(binary, schema, ephem, faults)
        # The offsets as written, each from the same sunset.
        london = ROWS[0]
        for written, _ in OFFSETS:
            check_next(binary, schema, ephem, london, "sunset" + written, faults, table)
        print("minutes from the ephemeris's moment, --next and --last:")
        for where, minutes in table:
            print("  %-70s %+.3f" % (where, minutes))
    for f in faults:
        print("FAILED: " + f)
    print("%d failed" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
