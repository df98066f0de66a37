#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whole runs of dayarc near the poles and far from Greenwich, where the
careful answer serves, and the early ends of the sun and of the last year.

Each row gives the standard output as a pattern: its text must match byte
for byte, and each printed clock time ({t}, "%2d:%02d"), angle ({a},
"%3d %02d'"), or traced hours ({ft}) or degrees ({fa}, "%f"), must lie
within the row's tolerance of the ephemeris's value (PyEphem 4.1, the
sun's centre 0.835608 degrees below the horizon, no atmosphere), given in
the row.  {lines}
stands for trace lines of the method, which the report table checks.  The
exit status and the error stream must match exactly.  Where PyEphem is
importable (under CI=true it must be), each value written in a row is
computed again: it must be, within 0.1 minute or 0.01 degree, the time or
the azimuth of the date's sunrise or sunset by the rule of the daylight
(dayarc_run.daylight_events), or the sun's azimuth or altitude at the
clock time of -t.

Usage: polar_e2e.py path/to/dayarc
"""
import datetime
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

REPORT = "Sunrise: {t}\t\tSunset:  {t}      \n"
REPORT_P = ("Sunrise: {t}\t\tAzimuth: {a}\nSunset:  {t}   Azimuth: {a}\n"
            "The sun is at:   Azimuth: {a}  Altitude: {a}\n")
CIRCUMPOLAR = "The object is circumpolar\n"
TROMSO = ["-a", "69.65", "-o", "-18.96", "-z", "-1"]
MCMURDO = ["-a", "-77.85", "-o", "-166.67", "-z", "-12"]
ROVANIEMI = ["-a", "66.5", "-o", "-25.73", "-z", "-2"]
# Tolerances: the orbit of 1980 is within about 1.5 minutes and a few
# tenths of a degree of the sky in 2027, and printing rounds to a minute.
MINUTES = 2.0
DEGREES = 0.4
# A near miss's highest or lowest altitude: the careful answer's sun lies
# within about 0.005 degrees of the ephemeris's.
NEAR_MISS_DEGREES = 0.005


def why(date, text):
    return "dayarc: %s: %s\n" % (date, text)


# name, words, exit status, standard output, the ephemeris's values in the
# order of the placeholders (clock times in hours, angles in degrees), the
# error stream, and where a row needs its own, the tolerance of its times
ROWS = [
    # the method stops in rise_set: the sun comes back, up 38 minutes
    ("Tromso, 15 January", ["-d", "1/15/2027"] + TROMSO, 0, REPORT,
     [11.582390, 12.211899], ""),
    ("Tromso, 15 January, traced: one line for each value given",
     ["-v", "-p", "-t", "12:00:00", "-d", "1/15/2027"] + TROMSO, 0,
     "{lines}Julian date for 13/0/2026 is 2461405.500000 \n"
     "sunrise taken as {ft} \nsunrise azimuth taken as {fa} \n"
     "Sunrise: {t}\t\tAzimuth: {a}\n"
     "Julian date for 13/0/2026 is 2461405.500000 \n"
     "sunset taken as {ft} \nsunset azimuth taken as {fa} \n"
     "Sunset:  {t}   Azimuth: {a}\n{lines}",
     [11.582390, 175.68, 11.582390, 175.68, 12.211899, 184.49, 12.211899, 184.49], ""),
    # the method stops at the corrections for the lowered horizon
    ("66.55 N at midwinter", ["-d", "12/21/2027", "-a", "66.55", "-o", "-25.7", "-z", "-2"],
     0, REPORT, [11.159816, 13.342998], ""),
    # the method's times 30 and 38 minutes off: the careful ones serve;
    # the setting at 0:42 follows the day before's rising, and the date's
    # own is at 0:05.9 on 21 February
    ("McMurdo, 20 February", ["-d", "2/20/2027"] + MCMURDO, 0, REPORT,
     [1.571143, 0.098582, 0.70321, 0.098582],
     "dayarc: warning: 2/20/2027: the sun also sets at {t} on 2/20/2027, ending the midnight "
     "sun\ndayarc: warning: 2/20/2027: the sun sets at {t} on 2/21/2027, after midnight\n"),
    # a city whose sun sets just after midnight: Reykjavik, 16 June 2027,
    # sets at 0:00:58 and, on 17 June, at 0:01:56 of the next day
    ("Reykjavik, 16 June", ["-d", "6/16/2027", "-a", "64.1466", "-o", "21.9426", "-z", "0"],
     0, REPORT, [2.946126, 0.016205, 0.016205],
     "dayarc: warning: 6/16/2027: the sun sets at {t} on 6/17/2027, after midnight\n", 6.5),
    ("Reykjavik, 17 June", ["-d", "6/17/2027", "-a", "64.1466", "-o", "21.9426", "-z", "0"],
     0, REPORT, [2.934703, 0.032264, 0.032264],
     "dayarc: warning: 6/17/2027: the sun sets at {t} on 6/18/2027, after midnight\n", 6.5),
    # the method's times serve, its azimuths (147 03' and 212 57') do not;
    # the sun at noon is at 176.45 degrees, 0.01 degrees up
    ("Rovaniemi, 22 December, with the position",
     ["-p", "-t", "12:00:00", "-d", "12/22/2027"] + ROVANIEMI, 0, REPORT_P,
     [11.136431, 164.606, 13.379428, 195.396, 176.45, 0.01], ""),
    ("Rovaniemi, traced: one line for each value replaced",
     ["-v", "-p", "-t", "12:00:00", "-d", "12/22/2027"] + ROVANIEMI, 0,
     "{lines}Julian date for 13/0/2026 is 2461405.500000 \n"
     "sunrise azimuth corrected from 147.050000 to {fa} \n" + REPORT_P.split("\n")[0] + "\n"
     "Julian date for 13/0/2026 is 2461405.500000 \n"
     "sunset azimuth corrected from 212.950000 to {fa} \n" + REPORT_P.split("\n")[1] + "\n"
     "{lines}The sun is at:   Azimuth: {a}  Altitude: {a}\n",
     [164.606, 11.136431, 164.606, 195.396, 13.379428, 195.396, 176.45, 0.01], ""),
    # the method reports a sunrise at 0:09, but the sun set at 23:17.7 and
    # rises again at 0:24.6 on the next date
    ("Tromso, 26 July: a setting and no rising", ["-d", "7/26/2027"] + TROMSO, 1,
     CIRCUMPOLAR, [23.294647], why("7/26/2027", "the sun sets at {t} and does not rise "
                                    "before it on this date or the one before")),
    ("Tromso, 18 May: it rises at 0:00.7 and stays up", ["-d", "5/18/2027"] + TROMSO, 1,
     CIRCUMPOLAR, [0.011403], why("5/18/2027", "the sun rises at {t} and does not set "
                                   "after it on this date or the next")),
    # a date's sunset ends the daylight its sunrise begins, up to the end
    # of the next date: Inuvik's 13 May rises at 4:45.0 and sets at 1:02.5
    # on 14 May, not at 0:56.6 of the 13th, which ends the 12th's daylight
    ("Inuvik, 13 May: the daylight ends on 14 May",
     ["-d", "5/13/2027", "-a", "68.3607", "-o", "133.7230", "-z", "6"], 0, REPORT,
     [4.749475, 1.042151, 1.042151],
     "dayarc: warning: 5/13/2027: the sun sets at {t} on 5/14/2027, after midnight\n"),
    # Hammerfest rises at 0:58.9 and sets next on 31 July; the setting at
    # 23:43 of 12 May is the 12th's
    ("Hammerfest, 13 May: it rises and does not set again",
     ["-d", "5/13/2027", "-a", "70.6634", "-o", "-23.6821", "-z", "-2"], 1, CIRCUMPOLAR,
     [-0.833718, 0.982410],
     "dayarc: warning: 5/13/2027: near miss: sunrise and sunset may be minutes off, or not "
     "happen: the sun's lowest altitude, {deg} degrees, lies within 0.01 degrees of theirs\n" +
     why("5/13/2027", "the sun rises at {t} and does not set after it on this date or the "
         "next")),
    # Rothera in 2600: the sun peaks 0.0005 degrees below the lowered
    # horizon, by the ephemeris, at 13:34; --precise finds a rising and a
    # setting, and the near miss is flagged
    ("Rothera, 15 June 2600: a near miss of the horizon",
     ["-d", "6/15/2600", "-a", "-67.5686", "-o", "68.1231", "-z", "3", "--precise"], 0,
     "{lines}", [-0.836147],
     "dayarc: warning: 6/15/2600: near miss: sunrise and sunset may be minutes off, or not "
     "happen: the sun's highest altitude, {deg} degrees, lies within 0.01 degrees of theirs\n"),
    # Longyearbyen's last night: the 17th's daylight ends at 0:04.2 on the
    # 18th, whose own, from 1:47.4, does not end
    ("Longyearbyen, 17 April: the last sunset, on 18 April",
     ["-d", "4/17/2027", "-a", "78.22", "-o", "-15.65", "-z", "-2"], 0, REPORT,
     [2.214636, 0.070593, 0.070593],
     "dayarc: warning: 4/17/2027: the sun sets at {t} on 4/18/2027, after midnight\n"),
    ("Longyearbyen, 18 April: the setting of the night is the 17th's",
     ["-d", "4/18/2027", "-a", "78.22", "-o", "-15.65", "-z", "-2"], 1, CIRCUMPOLAR,
     [1.789441], why("4/18/2027", "the sun rises at {t} and does not set after it on this "
                     "date or the next")),
    # Troll after the midnight sun: 1 February rises at 23:47.4 and its
    # daylight ends at 22:16.2 on the 2nd, which does not rise (it rises
    # again at 0:07 on the 3rd): the 2nd has neither event
    ("Troll, 1 February: the daylight ends on 2 February",
     ["-d", "2/1/2027", "-a", "-72.01", "-o", "-15.65", "-z", "0"], 0, REPORT,
     [23.789392, 22.269788, 22.597083, 22.269788],
     "dayarc: warning: 2/1/2027: the sun also sets at {t} on 2/1/2027, ending the midnight "
     "sun\ndayarc: warning: 2/1/2027: the sun sets at {t} on 2/2/2027, after midnight\n"),
    ("Troll, 2 February: its one setting is the 1st's sunset",
     ["-d", "2/2/2027", "-a", "-72.01", "-o", "-15.65", "-z", "0"], 1, CIRCUMPOLAR,
     [22.269788], why("2/2/2027", "the sun sets at {t} but does not rise on this date: that "
                      "setting is the sunset of 2/1/2027")),
    # a moment of the last half-minute before a midnight is 24:00 of its
    # date, with no warning: Vostok rises at 23:59:42.6 on 24 February
    # (and sets at 19:59.3 on the 25th), Barrow-like 71.29 N in zone 9
    # sets at 23:59:37.8 on 6 August
    ("Vostok, 24 February: a sunrise at 24:00",
     ["-d", "2/24/2027", "-a", "-78.4644", "-o", "-106.8372", "-z", "-5"], 0,
     "Sunrise: 24:00\t\tSunset:  {t}      \n", [19.988684, 19.988684],
     "dayarc: warning: 2/24/2027: the sun sets at {t} on 2/25/2027, after midnight\n"),
    ("71.29 N, 6 August: a sunset at 24:00",
     ["-d", "8/6/2027", "-a", "71.29", "-o", "156.79", "-z", "9"], 0,
     "Sunrise: {t}\t\tSunset:  24:00      \n", [2.970251], "", 5.0),
    ("polar night", ["-d", "12/21/2027", "-a", "80"], 1, CIRCUMPOLAR, [],
     why("12/21/2027", "the sun stays below the horizon all day (polar night)")),
    ("midnight sun", ["-d", "6/21/2027", "-a", "70", "-o", "-20", "-z", "-1"], 1,
     CIRCUMPOLAR, [], why("6/21/2027", "the sun stays above the horizon all day (midnight sun)")),
    # the last date served; the drift by then is up to about 4.5 minutes
    ("31 December 3000", ["-d", "12/31/3000", "-a", "51.48", "-o", "0", "-z", "0"], 0,
     REPORT, [8.046230, 15.985571], "", 5.0),
    ("1 January 3001", ["-d", "1/1/3001", "-a", "51.48", "-o", "0", "-z", "0"], 1,
     "Can't handle dates after 3000\n", [],
     why("1/1/3001", "after 3000 the orbit drifts more than 5 minutes from the sky")),
    # the sun's first day back at Tromso, which only the careful answer
    # finds, in 1583: no date of that year has a report
    ("Tromso, 25 November 1583", ["-d", "11/25/1583"] + TROMSO, 1,
     "Can't handle dates before 1583\n", [],
     "dayarc: the first date with a report is 1/1/1584\n"),
    ("3000 carried past its end", ["-d", "12/32/3000"], 1,
     "Can't handle dates after 3000\n", [],
     "dayarc: warning: -d 12/32/3000 is taken as 1/1/3001\n" +
     why("1/1/3001", "after 3000 the orbit drifts more than 5 minutes from the sky")),
]

PIECES = {
    "{t}": (r"([ \d]?\d):(\d\d)", "t"),
    "{a}": (r"( *-?\d+) (-?\d+)'", "a"),
    "{ft}": (r"(-?\d+\.\d{6})", "ft"),
    "{fa}": (r"(-?\d+\.\d{6})", "fa"),
    "{deg}": (r"(-?\d+\.\d{4})", "deg"),
    "{lines}": (r"(?:[^\n]*\n)*?", None),
}


def values(match, kinds):
    groups = list(match.groups())
    found = []
    for kind in kinds:
        if kind in ("ft", "fa", "deg"):
            found.append(float(groups.pop(0)))
        else:
            whole, minutes = int(groups.pop(0)), int(groups.pop(0))
            found.append(whole + minutes / 60.0)
    return found


def written_values(ephem, words, expected):
    """The values written in a row that the ephemeris does not give for
    its date, place and zone (dayarc's defaults: Toronto, 5 hours west)."""
    given = dict(zip(words, words[1:]))
    month, day, year = map(int, given["-d"].split("/"))
    lat = float(given.get("-a", "43.65997"))
    lon_west = float(given.get("-o", "79.39492"))
    zone = float(given.get("-z", "5")) * 60
    found = dayarc_run.daylight_events(ephem, (year, month, day), lat, -lon_west, zone)
    times = [e[0] % 1440 / 60.0 for e in found if e]
    # A date's other risings and settings are in the sky too.
    midnight = ephem.Date(datetime.datetime(year, month, day) + datetime.timedelta(minutes=zone))
    times += [m % 1440 / 60.0 for m, _, _ in
              dayarc_run.sky_crossings(ephem, midnight, lat, -lon_west, 0, 24)]
    angles = [e[1] for e in found if e]
    if "-t" in given:
        hour, minute, second = map(int, given["-t"].split(":"))
        observer = ephem.Observer()
        observer.lat, observer.lon, observer.pressure = str(lat), str(-lon_west), 0
        observer.date = ephem.Date(datetime.datetime(year, month, day, hour, minute, second)
                                   + datetime.timedelta(minutes=zone))
        sun = ephem.Sun(observer)
        angles += [math.degrees(sun.az), math.degrees(sun.alt)]
    # The highest and lowest altitudes that a near miss names.
    angles += dayarc_run.extremes(ephem, midnight, lat, -lon_west)
    return [v for v in expected
            if not any(abs(v - t) * 60 <= 0.1 for t in times) and
            not any(abs(v - a) <= 0.01 for a in angles)]


def check(binary, name, words, status, stdout, expected, stderr, minutes=MINUTES, ephem=None):
    run = dayarc_run.run(binary, words)
    problems = []
    if ephem is not None and expected and written_values(ephem, words, expected):
        problems.append("the ephemeris does not give the values %r"
                        % written_values(ephem, words, expected))
    if run.returncode != status:
        problems.append("status %s, expected %d" % (run.returncode, status))
    regex, kinds = dayarc_run.pattern(stdout, PIECES)
    match = regex.match(run.stdout)
    found = []
    if match is None:
        problems.append("standard output %r does not match %r" % (run.stdout, stdout))
    else:
        found = values(match, kinds)
    # The error stream's clock times, where it names any, follow those of
    # standard output in the row's values.
    err_regex, err_kinds = dayarc_run.pattern(stderr, PIECES)
    err_match = err_regex.match(run.stderr)
    if err_match is None:
        problems.append("error stream %r, expected %r" % (run.stderr, stderr))
    else:
        kinds, found = kinds + err_kinds, found + values(err_match, err_kinds)
    if match is not None:
        for kind, got, want in zip(kinds, found, expected):
            if kind in ("t", "ft"):
                off = dayarc_run.clock_minutes_apart(got, want)
                limit = minutes
            elif kind == "deg":
                off, limit = got - want, NEAR_MISS_DEGREES
            else:
                off = (got - want + 180) % 360 - 180
                limit = DEGREES
            if abs(off) > limit:
                problems.append("%.3f is %.2f from the ephemeris's %.3f (limit %.1f)"
                                % (got, off, want, limit))
    if problems:
        print("FAILED: %s: %s" % (name, "; ".join(problems)))
        return False
    return True


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    ephem = dayarc_run.ephemeris("polar report")
    results = [check(sys.argv[1], *row, ephem=ephem) for row in ROWS]
    print("%d passed, %d failed" % (results.count(True), results.count(False)))
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
