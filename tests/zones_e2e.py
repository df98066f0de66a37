#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whole runs of dayarc with zones as people write them: hours and
minutes, decimal hours, zones of the system's zone database, and the
present moment in the report's zone.  Each row's standard output, exit
status and error stream are compared, byte for byte, with what they must
be: reports from the second reading of the method (model.py) in the
row's zone, the offset and abbreviation of a named zone taken from the
zone database as Python's zoneinfo reads it (not through the C library)
at local noon of the date, and the fields no option gives from the test's
present moment (DAYARC_TEST_NOW, or the real clock read once), at which
dayarc runs; refusals as the manual gives them.  Rows with a
place's own zone are also held to PyEphem's sunrise and sunset (sun's
centre at -0.835608 degrees, no atmosphere), computed once and written
below, within the 3.5 minutes of the README; where PyEphem is importable
the written values are computed again and must agree within 0.1 minute
(under CI=true it must be).

Usage: zones_e2e.py path/to/dayarc
"""
import datetime
import os
import re
import sys
import time
import zoneinfo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402
import model  # noqa: E402
from e2e_table import compare, run, run_in_one_second  # noqa: E402

USAGE = "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n"
FORM = "not a zone: hours west of Greenwich (5, -5:30, 5.5) or a zone name"
LIMIT_MINUTES = 3.5

MUMBAI = ["-d", "6/21/2027", "-a", "19.08N", "-o", "72.88E"]
PARIS = ["-a", "48.86", "-o", "2.35E"]
ST_JOHNS = ["-a", "47.56", "-o", "52.71"]
TOKYO = ["-v", "-p", "-z", "-9", "-a", "35.68", "-o", "-139.69"]

# PyEphem's sunrise and sunset, minutes after local midnight.
EPHEM_MUMBAI = (6 * 60 + 1.76, 19 * 60 + 18.65)            # 21 June 2027, +5:30
EPHEM_PARIS_JULY = (6 * 60 + 1.80, 21 * 60 + 50.57)        # 14 July 2027, +2
EPHEM_PARIS_JANUARY = (8 * 60 + 39.63, 17 * 60 + 19.87)    # 14 January 2027, +1
EPHEM_ST_JOHNS = (5 * 60 + 7.25, 21 * 60 + 1.92)           # 1 July 2027, -2:30
# after 2038, where a 32-bit time_t ends: the database's rule of its footer
EPHEM_PARIS_JULY_2999 = (6 * 60 + 6.14, 21 * 60 + 51.13)   # 14 July 2999, +2
EPHEM_PARIS_JANUARY_2999 = (8 * 60 + 36.78, 17 * 60 + 18.60)   # 14 January 2999, +1

# what the row shows, its words, the system clock's zone, the ephemeris's
# sunrise and sunset or None
REPORTS = [
    ("Mumbai in hours and minutes", MUMBAI + ["-z", "-5:30"], "UTC0", EPHEM_MUMBAI),
    ("Mumbai in decimal hours", MUMBAI + ["-z", "-5.5"], "UTC0", EPHEM_MUMBAI),
    ("Mumbai by its zone's name", MUMBAI + ["-z", "Asia/Kolkata"], "UTC0", EPHEM_MUMBAI),
    ("Mumbai, traced", ["-v", "-p", "-t", "12:00:00"] + MUMBAI + ["-z", "-5:30"], "UTC0",
     None),
    ("Paris in summer time", ["-d", "7/14/2027"] + PARIS + ["-z", "Europe/Paris"],
     "America/Los_Angeles", EPHEM_PARIS_JULY),
    ("Paris in winter", ["-d", "1/14/2027"] + PARIS + ["-z", "Europe/Paris"], "UTC0",
     EPHEM_PARIS_JANUARY),
    ("Paris in summer time in 2999", ["-d", "7/14/2999"] + PARIS + ["-z", "Europe/Paris"],
     "UTC0", EPHEM_PARIS_JULY_2999),
    ("Paris in winter in 2999, traced",
     ["-v", "-d", "1/14/2999"] + PARIS + ["-z", "Europe/Paris"], "UTC0",
     EPHEM_PARIS_JANUARY_2999),
    ("St John's in daylight-saving time, traced",
     ["-v", "-d", "7/1/2027"] + ST_JOHNS + ["-z", "America/St_Johns"], "UTC0",
     EPHEM_ST_JOHNS),
    ("St John's in hours and minutes", ["-d", "7/1/2027"] + ST_JOHNS + ["-z", "2:30"],
     "UTC0", EPHEM_ST_JOHNS),
    ("Kathmandu, a quarter hour", ["-p", "-d", "1/1/2027", "-t", "8:15:00", "-a", "27.7",
                                   "-o", "-85.3", "-z", "-5:45"], "UTC0", None),
    ("Kathmandu by name: the database's numbers for a label",
     ["-d", "1/1/2027", "-a", "27.7", "-o", "-85.3", "-z", "Asia/Kathmandu"], "UTC0", None),
    ("Adelaide in decimal hours", ["-v", "-d", "1/1/2027", "-a", "-34.93", "-o", "-138.6",
                                   "-z", "-9.5"], "UTC0", None),
    ("Newfoundland's standard time west", ["-d", "1/1/2027"] + ST_JOHNS + ["-z", "3.5h"],
     "UTC0", None),
    ("half an hour east of Greenwich", ["-v", "-d", "1/1/2027", "-a", "51.48", "-o", "0",
                                        "-z", "-0:30"], "UTC0", None),
    ("UTC by name", ["-d", "6/21/2027", "-a", "51.48", "-o", "0", "-z", "UTC"], "UTC0", None),
    ("a whole-hour zone as before", ["-v", "-p", "-d", "12/3/1987", "-t", "9:00:00", "-z", "5"],
     "UTC0", None),
    ("a whole-hour zone with its h", ["-d", "12/3/1987", "-z", "5h"], "UTC0", None),
    # the present moment in the report's zone, whatever the system's
    ("Tokyo's present from a clock in UTC", TOKYO, "UTC0", None),
    ("Tokyo's present from a clock in Tokyo", TOKYO, "Asia/Tokyo", None),
    ("Tokyo's present from a clock in Los Angeles", TOKYO, "America/Los_Angeles", None),
    ("India's own clock by name", ["-v", "-p", "-z", "Asia/Kolkata", "-a", "19.08N", "-o",
                                   "72.88E"], "America/Los_Angeles", None),
    ("Toronto's present from a clock in UTC", ["-v", "-p"], "UTC0", None),
    ("Toronto's present in its own zone", ["-v", "-p"], "America/Toronto", None),
    ("Toronto's present from a clock in Dublin", ["-v", "-p"], "Europe/Dublin", None),
    ("Toronto's zone by name on today's date", ["-v", "-z", "America/Toronto"], "UTC0", None),
]

# the value of -z, the reason on the error stream
REFUSALS = [
    ("5:61", "the minutes of a zone are 0 to 59"),
    ("5h30", FORM), ("5 30", FORM), ("5,5", FORM), ("-5:", FORM), ("0x10", FORM),
    ("5.33", "not a whole number of minutes"),
    ("No/Such_Zone", "no such zone in the system's zone database"),
    ("Europe", "no such zone in the system's zone database"),
    ("/usr/share/zoneinfo/UTC", "a zone name of the system's zone database, not a path"),
    ("../zoneinfo/UTC", "a zone name of the system's zone database, not a path"),
    ("europe/paris", "no such zone in the system's zone database; did you mean Europe/Paris?"),
    ("Europe/Paris ", "no such zone in the system's zone database"),
    ("GMT+5", "not a zone of the database, whose Etc/GMT+5 is 5 hours west of Greenwich, "
              "as POSIX counts, where UTC+5 is 5 hours east: write one of them"),
    ("UTC+5.5", "an offset from UTC is written UTC+h or UTC+h:mm, east of Greenwich positive"),
]

HOURS = re.compile(r"\s*([+-]?)(\d+)(?::(\d{1,2})|(?:\.(\d*))?h?)\Z")


def hours_west(word):
    """Minutes west of a zone written in hours, as the manual gives the
    forms; None for a name."""
    m = HOURS.match(word)
    if m is None:
        return None
    sign, hours, minutes, fraction = m.groups()
    total = int(hours) * 60
    if minutes is not None:
        total += int(minutes)
    elif fraction:
        total += round(int(fraction) * 60 / 10 ** len(fraction))
    return -total if sign == "-" else total


class ZoneRun(model.Run):
    """The method's run with the zone of the words: minutes west, and a
    named zone's rules from zoneinfo."""

    def parse(self, words):
        """The words with each zone's value read here and 0 given to the
        model in its place."""
        words, given, zone_given = list(words), [], False
        self.name = None
        while words:
            word = words.pop(0)
            given.append(word)
            for letter in word[1:]:
                if letter not in "adtoz":
                    continue
                value = words.pop(0)
                if letter == "z":
                    zone_given = True
                    self.minutes = hours_west(value)
                    self.name = value if self.minutes is None else None
                    value = "0"
                given.append(value)
        model.Run.parse(self, given)
        if not zone_given:
            self.minutes = self.tz * 60
        elif self.name is None:
            self.tz = self.minutes / 60.0

    def fill(self, now):
        if self.name is None:
            tm = time.gmtime(now - self.minutes * 60)
            present = (tm.tm_year, tm.tm_mon, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec)
        else:
            zone = zoneinfo.ZoneInfo(self.name)
            t = datetime.datetime.fromtimestamp(now, zone)
            present = (t.year, t.month, t.day, t.hour, t.minute, t.second)
        if not self.date_given:
            self.year, self.month, self.day = present[:3]
        if not self.time_given:
            self.hour, self.minute, self.second = present[3:]
        if self.name is not None:
            noon = datetime.datetime(self.year, self.month, self.day, 12, tzinfo=zone)
            east = int(noon.utcoffset().total_seconds())
            east_minutes = (abs(east) + 30) // 60 * (1 if east >= 0 else -1)
            self.minutes = -east_minutes
            self.tz = self.minutes / 60.0
            self.label = "(%s)" % noon.tzname()

    def zone_text(self):
        m = self.minutes
        if m % 60 == 0:
            return "%d" % (m // 60)
        return "%s%d:%02d" % ("-" if m < 0 else "", abs(m) // 60, abs(m) % 60)

    def trace(self, fmt, *values):
        if fmt.startswith("Date:"):
            fmt = fmt.replace("Tz: %d", "Tz: %s")
            values = values[:6] + (self.zone_text(),) + values[7:]
        model.Run.trace(self, fmt, *values)


def expected(words, tz, now):
    run = ZoneRun(now, tz)
    run.parse(words)
    run.fill(now)
    try:
        run.report()
        status = 0
    except model.Stop:
        status = 1
    return "".join(run.out), status, ""


def default_zone_warning(words, tz, now):
    """The warning of a run without -z whose system's zone keeps the other
    season than Toronto's rules on the report's date (dayarc_run's rule)."""
    if any(w.startswith("-z") or (w.startswith("-") and "z" in w[1:] and not w.startswith("--"))
           for w in words):
        return ""
    date = None
    if "-d" in words:
        month, day, year = (int(v) for v in words[words.index("-d") + 1].split("/"))
        date = (year, month, day)
    return dayarc_run.default_zone_warning(tz, date, now)


def whole(stderr):
    """The error stream as it is: a zone written rightly draws no warning."""
    return stderr


def near_ephemeris(name, out, ephem):
    """Sunrise and sunset within the limit of the ephemeris's."""
    times = re.findall(r"(?:Sunrise|Sunset): +(\d+):(\d\d)", out)
    got = [int(h) * 60 + int(m) for h, m in times]
    if len(got) == 2 and all(abs(g - e) <= LIMIT_MINUTES for g, e in zip(got, ephem)):
        return True
    print("FAILED: %s: %r against the ephemeris's %r minutes" % (name, got, ephem))
    return False


def written_ephemeris(name, words, tz, now, ephem, pyephem):
    """The written ephemeris times of a row against PyEphem's for the
    row's date, place and zone, where PyEphem is here."""
    if pyephem is None:
        return True
    row = ZoneRun(now, tz)
    row.parse(words)
    row.fill(now)
    found = dayarc_run.events(pyephem, (row.year, row.month, row.day), row.lat, -row.lon,
                              row.minutes)
    exact = [event and event[0] for event in found]
    if None not in exact and all(abs(x - e) <= 0.1 for x, e in zip(exact, ephem)):
        return True
    print("FAILED: %s: the ephemeris gives %r minutes, the table %r" % (name, exact, ephem))
    return False


def check_report(binary, name, words, tz, ephem, pyephem=None):
    """A run compared with the method's for the system clock's reading,
    its error stream whole, and with the ephemeris where ephem is given."""
    got, now = run_in_one_second(binary, name, words, tz)
    if got is None:
        return False
    want = expected(words, tz, now)
    good = compare(name, got, (want[0], want[1], default_zone_warning(words, tz, now) + want[2]),
                   error_stream=whole)
    return good and (ephem is None or near_ephemeris(name, got.stdout, ephem)
                     and written_ephemeris(name, words, tz, now, ephem, pyephem))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    binary = sys.argv[1]
    pyephem = dayarc_run.ephemeris("zones")
    results = [check_report(binary, *row, pyephem=pyephem) for row in REPORTS]
    for value, reason in REFUSALS:
        got = run(binary, ["-d", "6/21/2027", "-z", value], "UTC0")
        want = (USAGE, 1, "dayarc: -z %s: %s\n" % (value, reason))
        results.append(compare("-z %s" % value, got, want, error_stream=whole))
    failed = results.count(False)
    print("%d passed, %d failed" % (len(results) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
