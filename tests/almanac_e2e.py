#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whole runs of dayarc with the almanac's options: the twilights, solar
noon and the day's length after the report, and the dates without sunrise
or sunset, which go on with them.

Each row gives the standard output as a pattern: its text must match byte
for byte, and each printed value must lie within its tolerance of the
ephemeris's, given in the row in the order of the placeholders:
  {r}  a clock time of the report (sunrise, sunset), "%2d:%02d": the
       method's, within the row's minutes (2; 3 at Sydney, where the
       accuracy check measures up to 2.6; 5 near the end of the range,
       where the orbit of 1980 drifts);
  {t}  a clock time of the almanac, within 1 minute as printed;
  {a}  an angle, "%3d %02d'", within 1.5 minutes of arc;
  {d}  the day's length, "%2d:%02d", within twice the row's minutes, as
       it is the report's sunset less its sunrise;
  {p}  an angle of -p's lines (the azimuths of sunrise and sunset, the
       present position), "%3d %02d'", within a degree: the 1-degree
       rule of the azimuths, and the present position's documented
       error (doc/accuracy.md).
The ephemeris's values are PyEphem 4.1's (Debian python3-ephem): the
roots of the sun's geometric altitude, with no atmosphere, at -0.835608
degrees for sunrise and sunset, at -6, -12 and -18 for the twilights and
at the altitudes of --altitude, --golden-hour and --blue-hour,
found within the date and the hour on each side of it and picked by the
rules of the date as tests/accuracy.py --almanac picks them, and solar
noon by Observer.next_transit, with the sun's altitude then.  Times past
24 are those of the next day.  The exit status and the error stream must
match exactly; where a warning names a time, the ephemeris's minute is
more than 10 seconds from a rounding boundary.

Usage: almanac_e2e.py path/to/dayarc
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

MINUTES = 2.0
ALMANAC_MINUTES = 1.0
DEGREES = 1.5 / 60
TROMSO = ["-a", "69.65", "-o", "-18.96", "-z", "-1"]
MCMURDO = ["-a", "-77.85", "-o", "-166.67", "-z", "-12"]
LONDON = ["-a", "51.48", "-o", "0", "-z", "0"]
CIRCUMPOLAR = "The object is circumpolar\n"
FULL = ("Civil twilight:    {t} to {t}\nNautical twilight: {t} to {t}\n"
        "Astronomical twilight: {t} to {t}\n"
        "Solar noon:        {t}   Altitude: {a}\nDay length:        {d}\n")


def why(date, text):
    return "dayarc: %s: %s\n" % (date, text)


def none(kind, degrees, how):
    return "%-18s none: the sun stays %s %d degrees all %s\n" % (
        kind + " twilight:", how, degrees, "night" if how == "above" else "day")


# name, words, exit status, standard output, the ephemeris's values,
# the error stream, and where a row needs its own, its minutes
ROWS = [
    ("London at midsummer: astronomical twilight none",
     ["-d", "6/21/2027", "-a", "51.48", "-o", "0", "-z", "Europe/London", "--almanac"], 0,
     "Sunrise: {r}\t\tSunset:  {r}   (BST)\n"
     "Civil twilight:    {t} to {t}\nNautical twilight: {t} to {t}\n" +
     none("Astronomical", -18, "above") +
     "Solar noon:        {t}   Altitude: {a}\nDay length:        {d}\n",
     [4.711342, 21.347618, 3.916573, 22.142403, 2.675835, 23.383217, 13.029450, 61.9561,
      16.636276], ""),
    ("a comma list and a second option add up, in the almanac's order",
     ["-d", "6/21/2027", "-a", "51.48", "-o", "0", "-z", "Europe/London",
      "--twilight", "astronomical,civil", "--twilight=nautical"], 0,
     "Sunrise: {r}\t\tSunset:  {r}   (BST)\n"
     "Civil twilight:    {t} to {t}\nNautical twilight: {t} to {t}\n" +
     none("Astronomical", -18, "above"),
     [4.711342, 21.347618, 3.916573, 22.142403, 2.675835, 23.383217], ""),
    ("Sydney in December, in daylight-saving time",
     ["-d", "12/21/2027", "-a", "33.87S", "-o", "151.21E", "-z", "Australia/Sydney",
      "--almanac"], 0,
     "Sunrise: {r}\t\tSunset:  {r}   (AEDT)\n" + FULL,
     [5.675056, 20.087914, 5.189217, 20.573814, 4.590919, 21.172203, 3.935509, 21.827736,
      12.881347, 79.5624, 14.412858], "", 3.0),
    ("Quito at the equinox, the sun at noon 7' from the zenith",
     ["-d", "3/20/2027", "-a", "-0.18", "-o", "78.47", "-z", "5", "--almanac"], 0,
     "Sunrise: {r}\t\tSunset:  {r}      \n" + FULL,
     [6.301384, 18.409996, 5.957161, 18.754219, 5.557228, 19.154137, 5.157295, 19.554070,
      12.355713, 89.8703, 12.108612], ""),
    ("Tromso in polar night: no sunrise, every twilight",
     ["-d", "12/21/2027"] + TROMSO + ["--almanac"], 0,
     CIRCUMPOLAR + FULL.replace("{d}", " 0:00"),
     [9.518028, 13.883720, 7.775780, 15.625954, 6.469337, 16.932335, 11.701055, -3.0878],
     why("12/21/2027", "the sun stays below the horizon all day (polar night)")),
    ("Tromso under the midnight sun: no twilight is an answer",
     ["-d", "6/21/2027"] + TROMSO + ["--twilight=all"], 1,
     CIRCUMPOLAR + none("Civil", -6, "above") + none("Nautical", -12, "above") +
     none("Astronomical", -18, "above"), [],
     why("6/21/2027", "the sun stays above the horizon all day (midnight sun)")),
    ("Tromso under the midnight sun: solar noon is",
     ["-d", "6/21/2027"] + TROMSO + ["--twilight", "civil", "--length", "--noon"], 0,
     CIRCUMPOLAR + none("Civil", -6, "above") +
     "Solar noon:        {t}   Altitude: {a}\nDay length:        24:00\n",
     [11.765260, 43.7854],
     why("6/21/2027", "the sun stays above the horizon all day (midnight sun)")),
    ("McMurdo at midwinter: the sun at noon 11 degrees down",
     ["-d", "6/21/2027"] + MCMURDO + ["--almanac"], 0,
     CIRCUMPOLAR + none("Civil", -6, "below") +
     "Nautical twilight: {t} to {t}\nAstronomical twilight: {t} to {t}\n"
     "Solar noon:        {t}   Altitude: {a}\nDay length:         0:00\n",
     [11.553123, 14.279350, 8.543571, 17.288826, 12.916446, -11.2885],
     why("6/21/2027", "the sun stays below the horizon all day (polar night)")),
    ("McMurdo at midwinter, the length alone: 0:00 is an answer",
     ["-d", "6/21/2027"] + MCMURDO + ["--length"], 0,
     CIRCUMPOLAR + "Day length:         0:00\n", [],
     why("6/21/2027", "the sun stays below the horizon all day (polar night)")),
    ("the first year", ["-d", "3/21/1584"] + LONDON + ["--almanac"], 0,
     "Sunrise: {r}\t\tSunset:  {r}      \n" + FULL,
     [6.009773, 18.252846, 5.455589, 18.808846, 4.799553, 19.467720, 4.115562, 20.155830,
      12.122885, 38.9200, 12.243073], ""),
    ("the last date", ["-d", "12/31/3000"] + LONDON + ["--almanac"], 0,
     "Sunrise: {r}\t\tSunset:  {r}      \n" + FULL,
     [8.046227, 15.985573, 7.381432, 16.650444, 6.666725, 17.365257, 5.989876, 18.042229,
      12.014552, 15.5466, 7.939346], "", 5.0),
    ("a dusk just after midnight belongs to its date, with a warning",
     ["-d", "5/2/2027", "-a", "52", "-o", "0", "-z", "-2", "--twilight", "astronomical"], 0,
     "Sunrise: {r}\t\tSunset:  {r}      \nAstronomical twilight: {t} to {t}\n",
     [6.483742, 21.435112, 3.922966, 24.029305],
     "dayarc: warning: 5/2/2027: astronomical twilight ends at 0:02 on 5/3/2027, "
     "after midnight\n"),
    ("a dawn just before midnight belongs to its date, and the dusk it ends too",
     ["-d", "7/24/2027", "-a", "40", "-o", "0", "-z", "3", "--twilight", "astronomical"], 0,
     "Sunrise: {r}\t\tSunset:  {r}      \nAstronomical twilight: {t} to {t}\n",
     [1.847985, 16.36127, 23.987914, 18.212811],
     "dayarc: warning: 7/24/2027: astronomical twilight ends at 18:13 on 7/25/2027, "
     "after midnight\n"),
    ("a date whose one dusk ends the dawn of the date before",
     ["-d", "7/25/2027", "-a", "40", "-o", "0", "-z", "3", "--twilight", "astronomical"], 0,
     "Sunrise: {r}\t\tSunset:  {r}      \nAstronomical twilight: none: the astronomical dusk"
     " at {t} is the date before's\n",
     [1.862495, 16.347054, 18.212837], ""),
    ("a dusk after the midnight that ends the date's dawn, past a day's search",
     ["-d", "5/15/2027", "-a", "52", "-o", "0", "-z", "-2", "--twilight", "astronomical"], 0,
     "Sunrise: {r}\t\tSunset:  {r}      \nAstronomical twilight: {t} to {t}\n",
     [6.110283, 21.785286, 2.951485, 1.020507],
     "dayarc: warning: 5/15/2027: astronomical twilight ends at 1:01 on 5/16/2027, "
     "after midnight\n"),
    ("a dawn and no dusk: the sun above -18 degrees into the next night",
     ["-d", "4/25/2027", "-a", "58.8", "-o", "0", "-z", "0", "--twilight", "astronomical"], 0,
     "Sunrise: {r}\t\tSunset:  {r}      \nAstronomical twilight: {t} to no end:"
     " the sun stays above -18 degrees past midnight\n",
     [4.340431, 19.619591, 0.349205], ""),
    ("a dusk and no dawn: the sun above -18 degrees from the night before",
     ["-d", "8/25/2027", "-a", "61.25", "-o", "0", "-z", "0", "--twilight=astronomical",
      "--noon"], 0,
     "Sunrise: {r}\t\tSunset:  {r}      \nAstronomical twilight: no start to {t}:"
     " the sun stays above -18 degrees from before midnight\n"
     "Solar noon:        {t}   Altitude: {a}\n",
     [4.549095, 19.493462, 23.597694, 12.035924, 39.4815], ""),
    # a zone 12 hours from the meridian: the passages fall at 23:59:52 of
    # the day before and 0:00:04 of the day after, and the nearer serves;
    # the method's times there are up to 2.2 minutes off; the daylight
    # that begins at 17:39 ends at 6:21:15 on the next day
    ("solar noon just after midnight belongs to the date before",
     ["-d", "6/15/2027", "-a", "10", "-o", "-0.1", "-z", "-12", "--noon"], 0,
     "Sunrise: {r}\t\tSunset:  {r}      \nSolar noon:        {t}   Altitude: {a}\n",
     [17.648354, 6.354441, 24.001228, 76.6900],
     "dayarc: warning: zone 12 hours east of Greenwich against longitude 0.1 east, 12.0 hours "
     "from its meridian; dayarc counts both west of Greenwich positive: did you mean -z 0?\n"
     "dayarc: warning: 6/15/2027: the sun sets at 6:23 on 6/16/2027, after midnight\n"
     "dayarc: warning: 6/15/2027: solar noon is at 0:00 on 6/16/2027, after midnight\n", 3.0),
    # a zone 12 hours east of a place 0.75 degrees east, the sun 14 minutes
    # late: solar noon at 0:11 of the date; on Greenwich's meridian in
    # November, 16 minutes early: at 23:44 of the date; neither on another
    # day, so without a warning of one
    ("solar noon just after midnight of its own date",
     ["-d", "2/11/2027", "-a", "0", "-o", "-0.75", "-z", "-12", "--noon", "--length"], 0,
     "Sunrise: {r}\t\tSunset:  {r}      \nSolar noon:        {t}   Altitude: {a}\n"
     "Day length:        {d}\n",
     [18.129351, 6.243847, 0.186485, 75.6705, 12.114496],
     "dayarc: warning: zone 12 hours east of Greenwich against longitude 0.75 east, 11.9 hours "
     "from its meridian; dayarc counts both west of Greenwich positive: did you mean -z 0?\n"
     "dayarc: warning: 2/11/2027: the sun sets at {#1} on 2/12/2027, after midnight\n",
     3.0),
    ("solar noon just before midnight of its own date",
     ["-d", "11/3/2027", "-a", "0", "-o", "0", "-z", "-12", "--noon"], 0,
     "Sunrise: {r}\t\tSunset:  {r}      \nSolar noon:        {t}   Altitude: {a}\n",
     [17.668471, 5.783491, 23.725963, 74.9271],
     "dayarc: warning: zone 12 hours east of Greenwich against longitude 0, 12.0 hours "
     "from its meridian; dayarc counts both west of Greenwich positive: did you mean -z 0?\n"
     "dayarc: warning: 11/3/2027: the sun sets at {#1} on 11/4/2027, after midnight\n",
     3.0),
    # Nome in May: the sun sets at 0:13 of the next day, and the day's
    # length runs across the midnight
    ("a day's length across midnight",
     ["-d", "5/14/2027", "-a", "64.5", "-o", "165.4", "-z", "America/Nome", "--length"], 0,
     "Sunrise: {r}\t\tSunset:  {r}   (AKDT)\nDay length:        {d}\n",
     [5.762881, 0.212480, 18.449600],
     "dayarc: warning: 5/14/2027: the sun sets at 0:14 on 5/15/2027, after midnight\n"),
    # -p's three lines, then the almanac's (the present position at 11:00
    # universal time)
    ("the almanac after -p's lines",
     ["-d", "6/21/2027", "-a", "51.48", "-o", "0", "-z", "Europe/London", "-p", "-t", "12:00:00",
      "--noon"], 0,
     "Sunrise: {r}\t\tAzimuth: {p}\nSunset:  {r}   Azimuth: {p}\n"
     "The sun is at:   Azimuth: {p}  Altitude: {p}\n"
     "Solar noon:        {t}   Altitude: {a}\n",
     [4.711340, 48.9307, 21.347615, 311.0702, 151.1960, 59.5379, 13.029450, 61.9561], ""),
    # the almanac's dates are the report's: none in 1583, polar night or not
    ("polar night of 1583", ["-d", "12/21/1583"] + TROMSO + ["--noon"], 1,
     "Can't handle dates before 1583\n", [],
     "dayarc: the first date with a report is 1/1/1584\n"),
    # --altitude, --golden-hour and --blue-hour: the sun's centre through
    # each altitude, in the order written after the twilights and noon,
    # and the intervals' crossings of -4 and 6 degrees, and -6 and -4
    ("London at midsummer: altitudes, golden hour and blue hour",
     ["-d", "6/21/2027", "-a", "51.48", "-o", "0", "-z", "Europe/London", "--blue-hour",
      "--altitude=10,-4.5", "--golden-hour", "--altitude", "60,10", "--noon"], 0,
     "Sunrise: {r}\t\tSunset:  {r}   (BST)\nSolar noon:        {t}   Altitude: {a}\n"
     "Above 10 degrees:  {t} to {t}\nAbove -4.5 degrees: {t} to {t}\n"
     "Above 60 degrees:  {t} to {t}\n"
     "Golden hour (am):  {t} to {t}\nGolden hour (pm):  {t} to {t}\n"
     "Blue hour (am):    {t} to {t}\nBlue hour (pm):    {t} to {t}\n",
     [4.711342, 21.347618, 13.029450, 61.9561, 6.100166, 19.958763, 4.162361, 21.896599,
      12.107445, 13.951469, 4.241158, 5.615150, 20.443794, 21.817818,
      3.916573, 4.241158, 21.817818, 22.142403], ""),
    # the polar night: the sun never reaches 1 or 6 degrees, and the golden
    # hour's morning has no end, its evening no start
    ("Tromso in polar night: golden hour without 6 degrees",
     ["-d", "12/21/2027"] + TROMSO + ["--golden-hour", "--blue-hour", "--altitude=1"], 0,
     CIRCUMPOLAR + "Above 1 degrees:   none: the sun stays below 1 degrees all day\n"
     "Golden hour (am):  {t} to no end: the sun stays below 6 degrees all day\n"
     "Golden hour (pm):  no start to {t}: the sun stays below 6 degrees all day\n"
     "Blue hour (am):    {t} to {t}\nBlue hour (pm):    {t} to {t}\n",
     [10.489891, 12.911873, 9.518028, 10.489891, 12.911873, 13.883720],
     why("12/21/2027", "the sun stays below the horizon all day (polar night)")),
    ("Tromso under the midnight sun: golden hour from before midnight and past it",
     ["-d", "6/21/2027"] + TROMSO + ["--golden-hour", "--blue-hour"], 0,
     CIRCUMPOLAR +
     "Golden hour (am):  no start to {t}: the sun stays above -4 degrees all night\n"
     "Golden hour (pm):  {t} to no end: the sun stays above -4 degrees all night\n"
     "Blue hour (am):    none: the sun stays above -6 degrees all night\n"
     "Blue hour (pm):    none: the sun stays above -4 degrees all night\n",
     [1.947411, 21.583427],
     why("6/21/2027", "the sun stays above the horizon all day (midnight sun)")),
    # half a degree from the pole at the equinox the sun circles within a
    # degree of the horizon: golden hour all day, and no answer
    ("the pole at the equinox: golden hour all day",
     ["-d", "3/20/2027", "-a", "89.5", "-o", "0", "-z", "0", "--golden-hour"], 1,
     CIRCUMPOLAR + "Golden hour (am):  all day: the sun stays between -4 and 6 degrees\n"
     "Golden hour (pm):  all day: the sun stays between -4 and 6 degrees\n", [],
     "dayarc: warning: 3/20/2027: near miss: sunrise and sunset may be minutes off, or not "
     "happen: the sun's lowest altitude, {near:-0.8404} degrees, lies within 0.01 degrees of "
     "theirs\n" +
     why("3/20/2027", "the sun rises at 0:01 and does not set after it on this date or the "
         "next")),
    ("the lowest altitude is astronomical twilight's",
     ["-d", "3/20/2027", "-a", "-0.18", "-o", "78.47", "-z", "5", "--altitude=-18",
      "--twilight=astronomical"], 0,
     "Sunrise: {r}\t\tSunset:  {r}      \nAstronomical twilight: {t} to {t}\n"
     "Above -18 degrees: {t} to {t}\n",
     [6.301384, 18.409996, 5.157295, 19.554070, 5.157295, 19.554070], ""),
    ("an altitude above 60", ["--altitude=61"], 1, "{usage}", [], "dayarc: --altitude=61: an altitude is a number of degrees from -18 to 60, or a comma list of them\n"),
    ("an altitude below -18", ["--altitude", "10,-18.5"], 1, "{usage}", [], "dayarc: --altitude 10,-18.5: an altitude is a number of degrees from -18 to 60, or a comma list of them\n"),
    ("an empty item of the altitudes", ["--altitude=1,,2"], 1, "{usage}", [], "dayarc: --altitude=1,,2: an altitude is a number of degrees from -18 to 60, or a comma list of them\n"),
    ("five decimals", ["--altitude=1.12345"], 1, "{usage}", [], "dayarc: --altitude=1.12345: an altitude is a number of degrees from -18 to 60, or a comma list of them\n"),
    ("an altitude in words", ["--altitude=ten"], 1, "{usage}", [], "dayarc: --altitude=ten: an altitude is a number of degrees from -18 to 60, or a comma list of them\n"),
    ("nine altitudes", ["--altitude=1,2,3,4,5", "--altitude=6,7,8,1,9"], 1, "{usage}", [],
     "dayarc: --altitude=6,7,8,1,9: at most 8 altitudes in one run\n"),
    ("a value for --golden-hour", ["--golden-hour=yes"], 1, "{usage}", [],
     "dayarc: --golden-hour=yes: the option takes no value\n"),
    # the options' faults: one reason, then the usage line
    ("a twilight of no kind", ["--twilight=dusk"], 1, "{usage}", [],
     "dayarc: --twilight=dusk: a twilight is civil, nautical or astronomical, a comma "
     "list of them, or all\n"),
    ("an empty item of the list", ["--twilight", "civil,,nautical"], 1, "{usage}", [],
     "dayarc: --twilight civil,,nautical: a twilight is civil, nautical or astronomical, a comma "
     "list of them, or all\n"),
    ("a kind in capitals", ["--twilight=Civil"], 1, "{usage}", [],
     "dayarc: --twilight=Civil: a twilight is civil, nautical or astronomical, a comma "
     "list of them, or all\n"),
    ("--twilight at the end", ["-d", "6/21/2027", "--twilight"], 1, "{usage}", [],
     "dayarc: --twilight: the option needs a value\n"),
    ("a value for a switch", ["--noon=yes"], 1, "{usage}", [],
     "dayarc: --noon=yes: the option takes no value\n"),
    ("a value for --almanac", ["--almanac="], 1, "{usage}", [],
     "dayarc: --almanac=: the option takes no value\n"),
    ("the value is the next word, whatever it begins with", ["--twilight", "--noon"], 1,
     "{usage}", [],
     "dayarc: --twilight --noon: a twilight is civil, nautical or astronomical, a comma "
     "list of them, or all\n"),
]

USAGE = "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n"
CLOCK, ANGLE = r"([ \d]\d):(\d\d)", r"( *-?\d+) (-?\d+)'"
PIECES = {"{r}": (CLOCK, "r"), "{t}": (CLOCK, "t"), "{d}": (CLOCK, "d"), "{a}": (ANGLE, "a"),
          "{p}": (ANGLE, "p")}
POSITION_DEGREES = 1.0
# The careful answer's sun lies within about 0.005 degrees of the
# ephemeris's; near the pole at an equinox the sun's altitude follows its
# declination, 0.016 degrees an hour, and the date's lowest lies hours
# from its lower passage of the meridian.
NEAR_MISS_DEGREES = 0.008


def check(binary, name, words, status, stdout, expected, stderr, minutes=MINUTES):
    run = dayarc_run.run(binary, words)
    problems = []
    if run.returncode != status:
        problems.append("status %s, expected %d" % (run.returncode, status))
    regex, kinds = dayarc_run.pattern(stdout.replace("{usage}", USAGE), PIECES)
    match = regex.match(run.stdout)
    # "{#N}" in the error stream is the Nth clock time of the report as
    # printed (from 0): a warning names the time the report shows.
    if match is not None:
        groups = match.groups()
        for i in range(len(kinds)):
            stderr = stderr.replace("{#%d}" % i, "%d:%02d" % (int(groups[2 * i]),
                                                              int(groups[2 * i + 1])))
    # "{near:V}" is a near miss's highest or lowest altitude, the
    # ephemeris's V degrees, printed within NEAR_MISS_DEGREES of it.
    nears = [float(v) for v in re.findall(r"\{near:(-?[\d.]+)\}", stderr)]
    if nears:
        parts = re.split(r"\{near:-?[\d.]+\}", stderr)
        got = re.match("(-?\\d+\\.\\d{4})".join(re.escape(p) for p in parts) + r"\Z",
                       run.stderr)
        if got is not None and all(abs(float(g) - v) <= NEAR_MISS_DEGREES
                                   for g, v in zip(got.groups(), nears)):
            stderr = run.stderr
    if run.stderr != stderr:
        problems.append("error stream %r, expected %r" % (run.stderr, stderr))
    if len(kinds) != len(expected):
        problems.append("%d values in the pattern, %d given" % (len(kinds), len(expected)))
    elif match is None:
        problems.append("standard output %r does not match %r" % (run.stdout, stdout))
    else:
        groups = match.groups()
        for i, (kind, want) in enumerate(zip(kinds, expected)):
            whole, part = int(groups[2 * i]), int(groups[2 * i + 1])
            got = whole + part / 60.0
            if kind == "a":
                off, limit = got - want, DEGREES
            elif kind == "p":
                off, limit = got - want, POSITION_DEGREES
            elif kind == "d":
                off, limit = (got - want) * 60, 2 * minutes
            else:
                off = dayarc_run.clock_minutes_apart(got, want)
                limit = minutes if kind == "r" else ALMANAC_MINUTES
            if abs(off) > limit:
                problems.append("%s %d:%02d is %.2f from the ephemeris's %.4f (limit %.3f)"
                                % (kind, whole, abs(part), off, want, limit))
    if problems:
        print("FAILED: %s: %s" % (name, "; ".join(problems)))
        return False
    return True


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    results = [check(sys.argv[1], *row) for row in ROWS]
    print("%d passed, %d failed" % (results.count(True), results.count(False)))
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
