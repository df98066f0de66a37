#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The chart of --format=svg, held to what a reader and a viewer expect
of it, from outside the program:

- Each chart parses as XML (Python's ElementTree), is SVG 1.1 of a size
  that fits a page, has a <title> that names the place, the zone and the
  years and a <desc>, and stands alone: no script, style sheet, image,
  foreign object, link or reference (no href, no url()), no font but the
  generic sans-serif.  The same range gives the same bytes whatever the
  moment, the system's zone and SOURCE_DATE_EPOCH; a year stays under
  200 KB.
- The drawing is read back as a reader reads it, through its legend: the
  colour of each band and the stroke of each line are the legend's, and
  each band's edges, in its frame of a date across and a minute of the
  clock down, are turned back into clock times of the date's offset.  For
  polar, mid-latitude and equatorial places over a whole year, across the
  clocks' changes, the edges of every band and the points of every line
  agree with the JSON of the same range (each event on the clock of its
  date's offset, the days before and after the date too) within one
  pixel's worth of time, both ways: no event without its edge, no edge
  without its event; so each altitude of --altitude, a line.  The
  midnight sun and the polar night are whole columns.
- Sunrise, sunset and civil twilight as drawn agree with the ephemeris
  (PyEphem, the sun's centre at -0.835608 and -6 degrees, no atmosphere)
  on sample dates within the method's 2 minutes (the twilights' careful
  answer, 1) and a pixel's worth.
- The bands' colours grow lighter from the night's to the day's by a
  step that grey print and every colour blindness keep (CIE L*).
- The marks name the clocks' changes on the dates zoneinfo changes the
  zone's offset at noon, and the longest and shortest days on the dates of
  the JSON's longest and shortest day_length.
- The year of -d without --days or --to, and of the present moment
  without -d (faketime's library stops the clock where it reaches the
  binary: DAYARC_TEST_NOW, or the real clock read once); the faults: one
  date, more than ten years, -v, the questions of the sky.
- A zone's name of any bytes is written as XML can hold it.
- It renders without a warning in rsvg-convert (Debian's librsvg2-bin)
  and in headless Chromium where they are installed (rsvg-convert must be
  under CI=true).
- The README's chart is the one the development notes' command makes
  today.

Usage: chart_e2e.py path/to/dayarc path/to/README.md
"""
import datetime
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zoneinfo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

SVG = "{http://www.w3.org/2000/svg}"
ephem = dayarc_run.ephemeris("chart")

# The method's sunrise and sunset within 2 minutes of the ephemeris; the
# twilights, by the careful answer, within the printed minute.
MINUTES = 2.0
TWILIGHT_MINUTES = 1.0
# A year's chart at most this many bytes, as the documentation promises.
YEAR_BYTES = 200 * 1024
# A landscape page, in the document's pixels, of A4's proportions.
PAGE = (960, 680)

failures = []
compared = {"edges": 0, "points": 0, "ephemeris": 0}


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


# The bands as the legend names them, with the crossings (the altitude,
# and whether the sun rises through it) at which each span of its path
# begins and ends: a band covers the times the sun stands above its
# altitude, golden hour and blue hour those between their two.
BANDS = {
    "Day": ([("horizon", True)], [("horizon", False)]),
    "Civil twilight": ([(-6, True)], [(-6, False)]),
    "Nautical twilight": ([(-12, True)], [(-12, False)]),
    "Astronomical twilight": ([(-18, True)], [(-18, False)]),
    "Golden hour": ([(-4, True), (6, False)], [(6, True), (-4, False)]),
    "Blue hour": ([(-6, True), (-4, False)], [(-4, True), (-6, False)]),
}
LINES = {"Sunrise, sunset": ["sunrise", "sunset"], "Solar noon": ["solar_noon"]}
# The altitudes whose crossings the keys are, and whether the sun rises
# through it.
LEVELS = {
    "sunrise": ("horizon", True), "sunset": ("horizon", False),
    "civil_dawn": (-6, True), "civil_dusk": (-6, False),
    "nautical_dawn": (-12, True), "nautical_dusk": (-12, False),
    "astronomical_dawn": (-18, True), "astronomical_dusk": (-18, False),
    "golden_hour_morning_start": (-4, True), "golden_hour_morning_end": (6, True),
    "golden_hour_evening_start": (6, False), "golden_hour_evening_end": (-4, False),
    "blue_hour_morning_start": (-6, True), "blue_hour_morning_end": (-4, True),
    "blue_hour_evening_start": (-4, False), "blue_hour_evening_end": (-6, False),
}

# Places: (name, latitude, longitude east, the words of the place).
PLACES = [
    ("London", 51.5, -0.13, ["-a", "51.5", "-o", "0.13", "-z", "Europe/London"]),
    ("Tromso", 69.65, 18.96, ["-a", "69.65", "-o", "-18.96", "-z", "Europe/Oslo"]),
    ("Nome", 64.5, -165.4, ["-a", "64.5", "-o", "165.4", "-z", "America/Nome"]),
    ("Sydney", -33.87, 151.21, ["-a", "33.87S", "-o", "151.21E", "-z", "Australia/Sydney"]),
    ("Quito", -0.18, -78.47, ["-a", "-0.18", "-o", "78.47", "-z", "America/Guayaquil"]),
    ("zone in hours", 40.7, -74.0, ["-a", "40.7", "-o", "74", "-z", "5"]),
]


def run(binary, words, env=None):
    return dayarc_run.run(binary, words, environment=env)


def document(binary, words, env=None, warned=False):
    """The chart of words, its bytes, or None after saying why; warned,
    where the run warns of the place against its zone."""
    got = dayarc_run.run(binary, words + ["--format=svg"], environment=env)
    err = re.sub(r"(?m)^dayarc: warning: .*\n", "", got.stderr) if warned else got.stderr
    if not check(got.returncode == 0 and err == "" and got.stdout.startswith("<?xml"),
                 "%s: status %s, %r" % (" ".join(map(str, words)), got.returncode, got.stderr[:200])):
        return None
    return got.stdout.encode("utf-8", "surrogateescape")


def json_days(binary, words):
    got = run(binary, words + ["--format=json"])
    return json.loads(got.stdout)["days"]


def json_around(binary, words):
    """The JSON days of the range of words (-d and --days) and of the
    dates beside it, one before and one after, whose events the first and
    last columns show too."""
    words = list(words)
    at, count = words.index("-d") + 1, words.index("--days") + 1
    month, day, year = (int(v) for v in words[at].split("/"))
    before = datetime.date(year, month, day) - datetime.timedelta(days=1)
    words[at] = "%d/%d/%d" % (before.month, before.day, before.year)
    words[count] = str(int(words[count]) + 2)
    return json_days(binary, words)


def moment(text):
    return datetime.datetime.fromisoformat(text)


def offset_minutes(text):
    """An ISO 8601 offset, "+01:00", as minutes east."""
    sign = -1 if text[0] == "-" else 1
    return sign * (int(text[1:3]) * 60 + int(text[4:6]))


def midnight(day):
    """0:00 of a JSON day on its own offset, an aware datetime."""
    zone = datetime.timezone(datetime.timedelta(minutes=offset_minutes(day["zone"]["offset"])))
    return datetime.datetime.fromisoformat(day["date"]).replace(tzinfo=zone)


def column_clock(day, text):
    """An event's moment as minutes of the clock of a date's column."""
    return (moment(text) - midnight(day)).total_seconds() / 60.0


class Transform:
    """x -> sx x + tx, y -> sy y + ty: the translations and scalings of a
    transform attribute, composed as SVG composes them."""

    def __init__(self, text=""):
        self.sx, self.tx, self.sy, self.ty = 1.0, 0.0, 1.0, 0.0
        operations = re.findall(r"(translate|scale)\(([^)]*)\)", text)
        for name, arguments in reversed(operations):
            values = [float(v) for v in re.split(r"[ ,]+", arguments.strip())]
            if len(values) == 1:
                values.append(0.0 if name == "translate" else values[0])
            if name == "translate":
                self.tx += values[0]
                self.ty += values[1]
            else:
                self.sx, self.tx = self.sx * values[0], self.tx * values[0]
                self.sy, self.ty = self.sy * values[1], self.ty * values[1]


class Chart:
    """A chart read back: its spans of each band by date, its lines'
    points by date as clock minutes, the clock its axis spans, and a
    pixel's worth of time."""

    def __init__(self, raw):
        self.root = ET.fromstring(raw)
        self.legend = self._legend()
        bands = self.root.find(SVG + "g[@id='bands']")
        self.frame = Transform(bands.get("transform"))
        self.minute = 1.0 / self.frame.sy     # minutes a pixel
        self.spans = {}
        for path in bands.findall(SVG + "path"):
            name = self.legend.get(("fill", path.get("fill"), path.get("fill-opacity")))
            if name is None:
                continue
            for d, y, w, h, back in re.findall(r"M(-?\d+) (-?\d+)h(\d+)v(\d+)h-(\d+)z",
                                               path.get("d")):
                for column in range(int(d), int(d) + int(w)):
                    self.spans.setdefault((name, column), []).append((int(y), int(y) + int(h)))
        # The plot is the night's rectangle: the clock from its top to its
        # bottom.
        night = next(k[1] for k, v in self.legend.items() if v == "Night")
        plot = next(r for r in self.root.findall(SVG + "rect") if r.get("fill") == night)
        y, height = float(plot.get("y")), float(plot.get("height"))
        self.top = round((y - self.frame.ty) / self.frame.sy)
        self.bottom = round((y + height - self.frame.ty) / self.frame.sy)
        self.points = {}
        for line in self.root.iter(SVG + "polyline"):
            name = self.legend.get(("stroke", line.get("stroke"), line.get("stroke-dasharray"),
                                    line.get("stroke-width")))
            for pair in line.get("points").split():
                x, y = (float(v) for v in pair.split(","))
                column = round((x - self.frame.tx) / self.frame.sx - 0.5)
                clock = (y - self.frame.ty) / self.frame.sy
                self.points.setdefault((name, column), []).append(clock)

    def _legend(self):
        """What each swatch of the legend stands for: ("fill", colour,
        opacity) of a band's, ("stroke", colour, dashes, width) of a line's."""
        found = {}
        legend = self.root.find(SVG + "g[@id='legend']")
        last = None
        for element in legend:
            if element.tag == SVG + "text":
                if last is not None and last.tag == SVG + "rect":
                    found[("fill", last.get("fill"), last.get("fill-opacity"))] = element.text
                elif last is not None:
                    found[("stroke", last.get("stroke"), last.get("stroke-dasharray"),
                           last.get("stroke-width"))] = element.text
            else:
                last = element
        return found

    def names(self):
        return set(self.legend.values())


def lightness(colour):
    """CIE L* of an sRGB colour "#rrggbb"."""
    def linear(c):
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(int(colour[i:i + 2], 16) / 255) for i in (1, 3, 5))
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    return 116 * y ** (1 / 3) - 16 if y > 0.008856 else 903.3 * y


# Bands next to each other differ by at least this much lightness, which
# grey print and every kind of colour blindness keep.
LIGHTNESS_STEP = 15


def check_colours(chart, what):
    """The bands' colours, from the night's to the day's, each lighter
    than the one below it by LIGHTNESS_STEP."""
    colour = {v: k[1] for k, v in chart.legend.items() if k[0] == "fill" and k[2] is None}
    order = ["Night", "Astronomical twilight", "Nautical twilight", "Civil twilight", "Day"]
    values = [lightness(colour[name]) for name in order if name in colour]
    check(len(values) == 5 and all(b - a >= LIGHTNESS_STEP for a, b in zip(values, values[1:])),
          "%s: the bands' lightness %s" % (what, [round(v) for v in values]))


def check_standalone(raw, what, title_words):
    """The document's own rules: XML, SVG 1.1, a title and a desc, a page's
    size, nothing from outside."""
    try:
        root = ET.fromstring(raw)
    except ET.ParseError as e:
        check(False, "%s: not XML: %s" % (what, e))
        return
    check(root.tag == SVG + "svg" and root.get("version") == "1.1",
          "%s: root %s version %s" % (what, root.tag, root.get("version")))
    width, height = float(root.get("width")), float(root.get("height"))
    check((width, height) == PAGE and root.get("viewBox") == "0 0 %d %d" % PAGE,
          "%s: size %s x %s" % (what, width, height))
    children = list(root)
    title = root.find(SVG + "title")
    desc = root.find(SVG + "desc")
    check(children[0].tag == SVG + "title" and children[1].tag == SVG + "desc",
          "%s: title and desc first" % what)
    check(title is not None and all(w in title.text for w in title_words),
          "%s: title %r lacks %r" % (what, title is not None and title.text, title_words))
    check(desc is not None and len(desc.text or "") > 100, "%s: desc %r" % (what, desc))
    for element in root.iter():
        tag = element.tag.replace(SVG, "")
        check(tag not in ("script", "style", "image", "foreignObject", "a", "use"),
              "%s: a <%s>" % (what, tag))
        for name, value in element.attrib.items():
            check(not name.endswith("href") and "url(" not in value and
                  not name.startswith("on"), "%s: %s=%r" % (what, name, value[:60]))
            if name == "font-family":
                check(value == "sans-serif", "%s: font %r" % (what, value))
    check(b"http" not in raw.replace(b'xmlns="http://www.w3.org/2000/svg"', b""),
          "%s: a reference outside" % what)


def crossings_of(day):
    """The crossings a JSON day prints, its keys' and its others', each
    (altitude, rising, moment)."""
    found = []
    for key, (level, up) in LEVELS.items():
        if day.get(key):
            found.append((level, up, moment(day[key])))
    for other in day["others"]:
        if other["event"] in LEVELS:
            level, up = LEVELS[other["event"]]
            found.append((level, up, moment(other["at"])))
    return found


def events_of(around, index, which, near=True):
    """The clock times, on the column of the range's date index, of the
    crossings in which (a list of (altitude, rising)) that the date prints,
    and with near those of the dates beside it too; around holds the
    dates of the range and one on either side."""
    found = []
    for other in ((index, index + 1, index + 2) if near else (index + 1,)):
        for level, up, when in crossings_of(around[other]):
            if (level, up) in which:
                found.append((when - midnight(around[index + 1])).total_seconds() / 60.0)
    return found


def check_against_json(chart, around, what, lines=LINES):
    """Every band's edges and every line's points against the JSON of the
    same range, both ways: each crossing that a date prints, by its keys or
    among its others, has its edge in the date's column, and each edge is
    a crossing of the band's altitudes that the date or a date beside it
    prints (around: the range's dates and one on either side).  The chart
    draws to the minute: a band's edges are whole minutes of its frame and
    a line's points pixels to a tenth, so that each must lie within the
    tenth's rounding of its event (0.05 pixel, a fraction of a minute),
    well within the pixel's worth of time that a reader can tell."""
    tolerance = 0.051 * chart.minute
    names = chart.names()
    days = around[1:-1]
    for name, (starts, ends) in BANDS.items():
        if name not in names:
            continue
        for index, day in enumerate(days):
            if day["zone"]["offset"] is None:
                continue
            spans = chart.spans.get((name, index), [])
            for which, edge in ((starts, 0), (ends, 1)):
                drawn = [s[edge] for s in spans if chart.top < s[edge] < chart.bottom]
                own = events_of(around, index, which, near=False)
                near = events_of(around, index, which)
                compared["edges"] += len(own)
                for t in own:
                    check(any(abs(t - d) <= tolerance for d in drawn),
                          "%s %s: %s %s at %.0f has no edge (%s)" %
                          (what, day["date"], name, "start" if edge == 0 else "end", t, drawn))
                for d in drawn:
                    check(any(abs(t - d) <= tolerance for t in near),
                          "%s %s: %s edge at %d is no event (%s)" %
                          (what, day["date"], name, d, near))
    for name, keys in lines.items():
        for index, day in enumerate(days):
            if day["zone"]["offset"] is None:
                continue
            drawn = chart.points.get((name, index), [])
            own = [column_clock(day, day[k]) for k in keys if day.get(k)]
            compared["points"] += len(own)
            check(len(drawn) == len(own) and
                  all(any(abs(t - d) <= tolerance for d in drawn) for t in own),
                  "%s %s: %s drawn %s, the JSON's %s" % (what, day["date"], name, drawn, own))


# The twilights' bands by their altitudes, as the notes write them.
STAYS = {"-6": "Civil twilight", "-12": "Nautical twilight", "-18": "Astronomical twilight"}


def expected_spans(chart, around, index, level, above):
    """The spans of a date's column in which the sun stands above an
    altitude, by the crossings of it that the date and those beside it
    print, where the sun stands above it at the date's 0:00 (above) or
    not."""
    crossings = sorted(
        (t, up) for up in (True, False)
        for t in events_of(around, index, [(level, up)]) if chart.top < t < chart.bottom)
    earlier = [up for t, up in crossings if t <= 0]
    state = not earlier[0] if earlier else above
    spans, start = [], chart.top
    for t, up in crossings:
        if up and not state:
            start, state = t, True
        elif not up and state:
            spans.append((start, t))
            state = False
    if state:
        spans.append((start, chart.bottom))
    return spans


def same_spans(drawn, expected, chart):
    tolerance = 0.051 * chart.minute
    return len(drawn) == len(expected) and all(
        abs(a - c) <= tolerance and abs(b - d) <= tolerance
        for (a, b), (c, d) in zip(sorted(drawn), expected))


def check_polar(chart, around, what):
    """A date of midnight sun is day from the axis's top to its bottom,
    but for the crossings of the dates beside it that its column shows
    (a sunset past its midnight); one of polar night has no day but
    theirs; so for each twilight's band where the notes say the sun stays
    above or below its altitude all day."""
    for index, day in enumerate(around[1:-1]):
        notes = " ".join(day["notes"])
        states = [("Day", "horizon", True) for _ in [0] if notes.startswith("midnight sun")]
        states += [("Day", "horizon", False) for _ in [0] if notes.startswith("polar night")]
        for way, altitude in re.findall(r"the sun stays (above|below) (-\d+) degrees all day",
                                        notes):
            if altitude in STAYS:   # golden hour's and blue hour's are drawn over the bands
                states.append((STAYS[altitude], int(altitude), way == "above"))
        for name, level, above in states:
            spans = chart.spans.get((name, index), [])
            expected = expected_spans(chart, around, index, level, above)
            check(same_spans(spans, expected, chart),
                  "%s %s: %s, the sun %s %s all day, drawn %s, the JSON's %s" %
                  (what, day["date"], name, "above" if above else "below", level, spans,
                   expected))


def ephemeris_events(date, lat, lon_east, minutes_east, altitude):
    """The ephemeris's risings and settings of the sun's centre through an
    altitude about a local date, as minutes of its clock."""
    start = ephem.Date(datetime.datetime(*date) - datetime.timedelta(minutes=minutes_east))
    found = []
    for event, rising in (("next_rising", True), ("next_setting", False)):
        observer = ephem.Observer()
        observer.lat, observer.lon = str(lat), str(lon_east)
        observer.pressure = 0
        observer.horizon = str(altitude)
        observer.date = ephem.Date(start - 2 * ephem.hour)
        while True:
            try:
                when = getattr(observer, event)(ephem.Sun(), use_center=True)
            except (ephem.CircumpolarError, ephem.NeverUpError, ephem.AlwaysUpError):
                break
            minutes = (when - start) * 1440.0
            if minutes > 27 * 60:
                break
            found.append((minutes, rising))
            observer.date = ephem.Date(when + ephem.minute)
    return found


# The plot's height, pixels, and the most minutes of the clock a pixel
# stands for: 27 hours, a sunset at 0:40 and a dusk at 2:32 past midnight
# at Nome, over 540 pixels.
PLOT_HEIGHT = 540
MOST_MINUTES_A_PIXEL = 3.0


def check_scale(chart, days, what, legible=True):
    """The clock that the axis spans: from the whole hour at or before the
    earliest event that a date prints (0:00 at the latest) to the whole
    hour at or after its latest (24:00 at the earliest), each on its
    date's clock, over the plot's height; where legible, a pixel of at
    most MOST_MINUTES_A_PIXEL (a place far from its zone's meridian may
    run the clock longer)."""
    times = [column_clock(day, when.isoformat()) for day in days
             if day["zone"]["offset"] is not None
             for when in [c[2] for c in crossings_of(day)] +
             [moment(day[k]) for k in ("solar_noon",) if day.get(k)]]
    top = min([0] + [60 * math.floor(t / 60) for t in times])
    bottom = max([1440] + [60 * math.ceil(t / 60) for t in times])
    check((chart.top, chart.bottom) == (top, bottom) and
          abs(chart.minute - (bottom - top) / PLOT_HEIGHT) < 1e-6 and
          (not legible or chart.minute <= MOST_MINUTES_A_PIXEL + 1e-6),
          "%s: the clock from %d to %d at %.4f minutes a pixel, the JSON's from %d to %d" %
          (what, chart.top, chart.bottom, chart.minute, top, bottom))


def check_ephemeris(chart, days, lat, lon_east, what):
    """Sunrise and sunset as the line draws them, and the civil twilight's
    edges, against the ephemeris on the 1st and 15th of each month."""
    if ephem is None:
        return
    for index, day in enumerate(days):
        y, m, d = (int(v) for v in day["date"].split("-"))
        if d not in (1, 15):
            continue
        east = offset_minutes(day["zone"]["offset"])
        sky = ephemeris_events((y, m, d), lat, lon_east, east, dayarc_run.HORIZON)
        for t in chart.points.get(("Sunrise, sunset", index), []):
            compared["ephemeris"] += 1
            check(any(abs(t - s) <= MINUTES + chart.minute for s, _ in sky),
                  "%s %s: sunrise or sunset drawn at %.1f, the ephemeris's %s" %
                  (what, day["date"], t, sky))
        sky = ephemeris_events((y, m, d), lat, lon_east, east, -6)
        for a, b in chart.spans.get(("Civil twilight", index), []):
            for t, rising in ((a, True), (b, False)):
                if chart.top < t < chart.bottom:
                    compared["ephemeris"] += 1
                    check(any(abs(t - s) <= TWILIGHT_MINUTES + chart.minute and r == rising
                              for s, r in sky),
                          "%s %s: civil twilight's edge at %d, the ephemeris's %s" %
                          (what, day["date"], t, sky))


def desc_of(raw):
    return ET.fromstring(raw).find(SVG + "desc").text


def check_marks(raw, days, zone, what):
    """The clocks' changes where zoneinfo changes the offset at noon; the
    longest and shortest days where the JSON's day_length is greatest and
    least."""
    text = desc_of(raw)
    if zone is not None:
        tz = zoneinfo.ZoneInfo(zone)
        before = None
        for day in days:
            noon = datetime.datetime.fromisoformat(day["date"] + "T12:00").replace(tzinfo=tz)
            offset = noon.utcoffset()
            if before is not None and offset != before:
                change = int((offset - before).total_seconds() // 60)
                words = "clocks %s%d:%02d on %s" % ("+" if change > 0 else "-", abs(change) // 60,
                                                    abs(change) % 60, day["date"])
                check(words in text, "%s: %r not in %r" % (what, words, text))
            before = offset
    for state in ("midnight sun", "polar night"):
        runs, start = [], None
        for index, day in enumerate(days + [None]):
            inside = day is not None and any(n.startswith(state) for n in day["notes"])
            if inside and start is None:
                start = index
            if not inside and start is not None:
                runs.append((start, index - 1))
                start = None
        for first, last in runs:
            if first == 0 and last == len(days) - 1:
                words = state
            elif first == 0:
                words = "%s to %s" % (state, days[last]["date"])
            elif last == len(days) - 1:
                words = "%s from %s" % (state, days[first]["date"])
            else:
                words = "%s %s to %s" % (state, days[first]["date"], days[last]["date"])
            check(words in text, "%s: %r not in %r" % (what, words, text))
    lengths = [d["day_length"] for d in days]
    polar = any(n.startswith(("midnight sun", "polar night")) for d in days for n in d["notes"])
    if not polar:
        for word, value in (("longest", max(lengths)), ("shortest", min(lengths))):
            # The longest run of consecutive days of that length, the
            # first of the longest.
            runs, start = [], None
            for index, length in enumerate(lengths + [None]):
                if length == value and start is None:
                    start = index
                if length != value and start is not None:
                    runs.append((start - index, start, index - 1))
                    start = None
            _, first, last = min(runs)
            if first == last:
                words = "%s day %s, %d:%02d" % (word, days[first]["date"], value // 3600,
                                                value % 3600 // 60)
            else:
                words = "%s days %s to %s, %d:%02d" % (word, days[first]["date"],
                                                      days[last]["date"][5:], value // 3600,
                                                      value % 3600 // 60)
            check(words in text, "%s: %r not in %r" % (what, words, text))


def check_places(binary):
    for name, lat, lon_east, words in PLACES:
        year = ["-d", "1/1/2027", "--days", "365"]
        what = "%s 2027" % name
        raw = document(binary, words + year + ["--golden-hour", "--blue-hour"])
        plain = document(binary, words + year)
        if raw is None or plain is None:
            continue
        zone = words[words.index("-z") + 1]
        check_standalone(raw, what, ["2027", zone])
        check(len(raw) <= YEAR_BYTES, "%s: %d bytes" % (what, len(raw)))
        around = json_around(binary, words + year + ["--almanac", "--golden-hour",
                                                     "--blue-hour"])
        days = around[1:-1]
        for document_raw, kinds in ((raw, "with golden and blue hour"), (plain, "plain")):
            chart = Chart(document_raw)
            check({"Day", "Civil twilight", "Nautical twilight", "Night"} <= chart.names(),
                  "%s: legend %s" % (what, chart.names()))
            check_scale(chart, days, what)
            check_against_json(chart, around, "%s %s" % (what, kinds))
            check_colours(chart, what)
            check_polar(chart, around, what)
        check_ephemeris(Chart(plain), days, lat, lon_east, what)
        check_marks(plain, days, zone if "/" in zone else None, what)
        check(document(binary, words + year) == plain, "%s: other bytes the second time" % what)


def check_same_bytes(binary):
    """No moment, zone or stamp of the run in the document; the year of -d
    is the range of that year."""
    words = PLACES[0][3] + ["-d", "6/21/2027"]
    first = document(binary, words)
    check(document(binary, words, {"SOURCE_DATE_EPOCH": "1"}) == first,
          "other bytes with SOURCE_DATE_EPOCH")
    for moment in (1900000000, 1234567890):
        got, _ = dayarc_run.run_at(binary, words + ["--format=svg"], moment=moment)
        check(got is not None and got.stdout.encode("utf-8", "surrogateescape") == first,
              "other bytes at the moment %d" % moment)
    got = dayarc_run.run(binary, words + ["--format=svg"], tz="America/New_York")
    check(got.stdout.encode("utf-8", "surrogateescape") == first, "other bytes under TZ")
    check(document(binary, PLACES[0][3] + ["-d", "1/1/2027", "--days", "365"]) == first,
          "-d 6/21/2027 is not the year 2027")
    leap = document(binary, PLACES[0][3] + ["-d", "2028-02-29"])
    if leap is not None:
        check(Chart(leap).frame.sx * 366 > 0 and
              ("Day", 365) in Chart(leap).spans and ("Day", 366) not in Chart(leap).spans,
              "the year 2028 has not 366 columns")
    # Without -d, the year of the present moment (the clock's zone is UTC).
    got, at = dayarc_run.run_at(binary, PLACES[0][3] + ["--format=svg"])
    if got is not None:
        year = datetime.datetime.fromtimestamp(at, datetime.timezone.utc).year
        check(got.stdout.encode("utf-8", "surrogateescape") ==
              document(binary, PLACES[0][3] + ["-d", "1/1/%d" % year, "--to", "12/31/%d" % year]),
              "without -d: not the chart of the year %d" % year)
    for more in (["-p"], ["--length"], ["--almanac"], ["--twilight=civil", "--noon"]):
        check(document(binary, words + more) == first, "%s changes the chart" % more)


# Dates of clock changes: Kiruna's astronomical dawn before the clocks go
# forward, in the offset before the change, Troll's sunrise in the hour
# after its clock goes back; and a month of the midnight sun, whose
# twilights are never crossed.
CHANGES = [
    ("Kiruna", ["-a", "67.8558N", "-o", "20.2253E", "-z", "Europe/Stockholm",
                "-d", "3/20/2027", "--days", "16"]),
    ("Troll", ["-a", "72.0114S", "-o", "2.5350E", "-z", "Antarctica/Troll",
               "-d", "10/25/2027", "--days", "12"]),
    ("Tromso's June", ["-a", "69.65", "-o", "-18.96", "-z", "Europe/Oslo", "-d", "6/1/2027",
                       "--days", "30"]),
    # A sunrise at 0:02 GMT on the morning London's clocks go forward, at
    # a place 90 degrees east (warned of its zone).
    ("the equator on London's clock", ["-a", "0", "-o", "-90", "-z", "Europe/London",
                                       "-d", "3/25/2027", "--days", "6"]),
]


def check_changes(binary):
    for what, words in CHANGES:
        raw = document(binary, words + ["--golden-hour", "--blue-hour"], warned=True)
        if raw is None:
            continue
        around = json_around(binary, words + ["--almanac", "--golden-hour", "--blue-hour"])
        days = around[1:-1]
        other = [(d["date"], k) for d in days for k, v in d.items()
                 if isinstance(v, str) and "T" in v and not v.endswith(d["zone"]["offset"])]
        check(other or what.startswith(("Troll", "Tromso")), "%s: no event in another offset"
              % what)
        check(not what.startswith("the equator") or ("2027-03-28", "sunrise") in other,
              "%s: the sunrise is not in the offset before the change: %s" % (what, other))
        chart = Chart(raw)
        check_scale(chart, days, what, legible=not what.startswith("the equator"))
        check_against_json(chart, around, what)
        check_polar(chart, around, what)


def check_skipped(binary):
    """A date that the zone's clocks skipped: a column with no band,
    marked."""
    words = ["-a", "-13.83", "-o", "171.77", "-z", "Pacific/Apia", "-d", "12/25/2011",
             "--days", "10"]
    raw = document(binary, words)
    if raw is None:
        return
    chart = Chart(raw)
    check(not any(column == 5 for _, column in chart.spans) and
          all(("Day", c) in chart.spans for c in (4, 6)),
          "Apia: the skipped date's column %s" % sorted(chart.spans)[:12])
    check("2011-12-30 skipped by the clocks" in desc_of(raw), "Apia: %r" % desc_of(raw))
    check("longest" not in desc_of(raw) and "shortest" not in desc_of(raw),
          "Apia: ten flat days have a longest or shortest: %r" % desc_of(raw))
    check_against_json(chart, json_around(binary, words + ["--almanac"]), "Apia")


def check_altitudes(binary):
    """Each altitude of --altitude a line of its rising and setting."""
    words = PLACES[3][3] + ["-d", "1/1/2027", "--altitude=10,-2.5"]
    raw = document(binary, words)
    if raw is None:
        return
    around = json_around(binary, words + ["--days", "365", "--almanac"])
    lines = dict(LINES)
    lines["Sun at 10\u00b0"] = ["altitude_10_rise", "altitude_10_set"]
    lines["Sun at -2.5\u00b0"] = ["altitude_-2.5_rise", "altitude_-2.5_set"]
    chart = Chart(raw)
    check(set(lines) <= chart.names(), "--altitude: legend %s" % chart.names())
    check_against_json(chart, around, "--altitude", lines)


def check_place(binary):
    """A place that --place took is named by the gazetteer's names in the
    title, as the JSON names it; where the gazetteer is not installed the
    places' own test says so."""
    words = ["--place=Tromso", "-d", "2027-01-01"]
    got = run(binary, words + ["--format=json"])
    if got.returncode != 0:
        print("chart: --place=Tromso: %s: the title's place not checked" % got.stderr.strip())
        return
    place = json.loads(got.stdout)["place"]
    raw = document(binary, words)
    if raw is not None:
        title = ET.fromstring(raw).find(SVG + "title").text
        check(title.startswith("Daylight 2027: %s, %s, %s (" % (place["name"], place["region"],
                                                               place["country"])) and
              title.endswith("; zone Europe/Oslo"), "--place: title %r" % title)


def check_partial(binary):
    """Part of a year: its turning point is marked, an end of the range
    is not."""
    words = PLACES[0][3] + ["-d", "3/1/2027", "--to", "9/30/2027"]
    raw = document(binary, words)
    if raw is None:
        return
    text = desc_of(raw)
    days = json_days(binary, words + ["--length"])
    value = max(d["day_length"] for d in days)
    dates = [d["date"] for d in days if d["day_length"] == value]
    check(("longest day %s" % dates[0] if len(dates) == 1 else "longest days %s" % dates[0])
          in text and "shortest" not in text, "March to September: %r" % text)


def check_sizes(binary):
    """Ten years stay within ten times a year's bound; the longest range
    a chart takes is drawn."""
    raw = document(binary, PLACES[1][3] + ["-d", "1/1/2027", "--days", "3653", "--golden-hour",
                                           "--blue-hour", "--altitude=10"])
    if raw is not None:
        check(len(raw) <= 10 * YEAR_BYTES, "ten years: %d bytes" % len(raw))
        check_standalone(raw, "ten years", ["2027\u20132036"])


USAGE = "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n"


def check_faults(binary):
    chart = ("dayarc: --format=svg: a chart is of 2 to 3653 dates (ten years), and this one "
             "is of %d; without --days or --to it is of the year of -d\n")
    cases = [
        (["--days", "1"], chart % 1, USAGE),
        (["-d", "1/1/2027", "--to", "1/1/2027"], chart % 1, USAGE),
        (["--days", "3654"], chart % 3654, USAGE),
        (["-d", "1/1/2027", "--to", "1/1/2037"], chart % 3654, USAGE),
        (["-v"], "dayarc: --format=svg: a chart takes no trace (-v), whose lines would break "
         "it; trace the text or --format=table\n", USAGE),
        (["--next=sunset"], "dayarc: --next=sunset: its answer is written as text, csv or "
         "json\n", USAGE),
        (["--now"], "dayarc: --now: its answer is written as text, csv or json\n", USAGE),
    ]
    for words, err, out in cases:
        got = run(binary, ["-a", "51.5", "-o", "0", "-z", "0"] + words + ["--format=svg"])
        check(got.returncode == 1 and got.stderr == err and got.stdout == out,
              "%s: status %s, %r, %r" % (words, got.returncode, got.stderr, got.stdout))
    got = run(binary, ["-a", "51.5", "-o", "0", "-z", "0", "-d", "1/1/2027", "--days", "3653",
                       "--format=svg"])
    check(got.returncode == 0, "3653 dates refused: %r" % got.stderr)


# Zone names that XML must hold: markup's characters, characters beyond
# ASCII, bytes of no character.
NAMES = [b"Test/A&B<C>\"'", b"Test/]]>", "Test/S\u00e3o_Tom\u00e9".encode(), b"Test/\xff\xfe"]


def check_names(binary):
    directory = tempfile.mkdtemp(prefix="dayarc-zones.")
    try:
        berlin = "/usr/share/zoneinfo/Europe/Berlin"
        if not check(os.path.isfile(berlin), "no zone database at /usr/share/zoneinfo"):
            return
        for name in NAMES:
            path = os.path.join(directory.encode(), name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            shutil.copyfile(berlin, path)
        for name in NAMES:
            raw = document(binary, ["-a", "52.52", "-o", "-13.4", "-z", name, "-d", "3/27/2027",
                                    "--days", "3"], {"TZDIR": directory})
            if raw is None:
                continue
            try:
                title = ET.fromstring(raw).find(SVG + "title").text
            except ET.ParseError as e:
                check(False, "%r: not XML: %s" % (name, e))
                continue
            shown = name.decode("utf-8", "replace")
            check(title.endswith("zone " + shown), "%r: title %r" % (name, title))
    finally:
        shutil.rmtree(directory, ignore_errors=True)


def check_renders(binary):
    """rsvg-convert draws each kind of chart without a word on its error
    stream; headless Chromium draws one where it is installed."""
    raw = document(binary, PLACES[1][3] + ["-d", "1/1/2027", "--golden-hour", "--blue-hour",
                                           "--altitude=10"])
    if raw is None:
        return
    directory = tempfile.mkdtemp(prefix="dayarc-chart.")
    try:
        svg = os.path.join(directory, "chart.svg")
        with open(svg, "wb") as f:
            f.write(raw)
        rsvg = shutil.which("rsvg-convert")
        if rsvg is None:
            print("chart: rsvg-convert is not installed (Debian: librsvg2-bin): not rendered")
            check(not dayarc_run.IN_CI, "rsvg-convert missing under CI=true")
        else:
            png = os.path.join(directory, "chart.png")
            done = subprocess.run([rsvg, svg, "-o", png], capture_output=True, timeout=60)
            check(done.returncode == 0 and done.stderr == b"" and os.path.getsize(png) > 10000,
                  "rsvg-convert: status %s, %r" % (done.returncode, done.stderr))
        chromium = shutil.which("chromium") or shutil.which("chromium-browser")
        if chromium is None:
            print("chart: chromium is not installed (Debian: chromium): not rendered in a browser")
            check(not dayarc_run.IN_CI, "chromium missing under CI=true")
            return
        png = os.path.join(directory, "browser.png")
        done = subprocess.run([chromium, "--headless", "--no-sandbox", "--disable-gpu",
                               "--screenshot=" + png, "--window-size=960,680",
                               "file://" + svg], capture_output=True, timeout=120,
                              env=dict(os.environ, HOME=directory))
        check(done.returncode == 0 and os.path.isfile(png) and os.path.getsize(png) > 10000,
              "chromium: status %s, %r" % (done.returncode, done.stderr[-300:]))
    finally:
        shutil.rmtree(directory, ignore_errors=True)


def check_readme(binary, readme):
    """The README's chart: the file that the command of the development
    notes writes, which the README shows, holds what the command writes
    today."""
    top = os.path.dirname(os.path.abspath(readme))
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    with open(os.path.join(top, "doc", "development.md"), encoding="utf-8") as f:
        notes = f.read()
    found = re.search(r"^ +build/dayarc (.*--format=svg) > (\S+\.svg)$", notes, re.M)
    if not check(found is not None, "the development notes give no command of the chart"):
        return
    words = found.group(1).split()
    path = os.path.join(top, found.group(2))
    check(found.group(2) in re.findall(r"!\[[^]]*\]\(([^)]+)\)", text),
          "the README does not show %s" % found.group(2))
    got = run(binary, words)
    with open(path, "rb") as f:
        kept = f.read()
    check(got.returncode == 0 and got.stdout.encode("utf-8", "surrogateescape") == kept,
          "%s is not what `build/dayarc %s` writes: run it again" % (found.group(2),
                                                                    " ".join(words)))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    binary, readme = sys.argv[1], sys.argv[2]
    check_places(binary)
    check_same_bytes(binary)
    check_sizes(binary)
    check_changes(binary)
    check_skipped(binary)
    check_partial(binary)
    check_altitudes(binary)
    check_place(binary)
    check_faults(binary)
    check_names(binary)
    check_renders(binary)
    check_readme(binary, readme)
    for f in failures[:60]:
        print("FAILED:", f)
    if len(failures) > 60:
        print("... and %d more" % (len(failures) - 60))
    if failures:
        sys.exit(1)
    print("chart: all checks passed: %(edges)d band edges and %(points)d points of lines "
          "against the JSON, %(ephemeris)d against the ephemeris" % compared)


if __name__ == "__main__":
    main()
