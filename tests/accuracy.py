#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""dayarc against an accurate ephemeris (PyEphem).

For each place of the survey, all round the world and each in its own
zone by name, every few days of a year, the clock times of sunrise and
sunset that dayarc prints are compared with the ephemeris's first rising
and setting of the sun's centre after local midnight, at the same horizon
(-0.835608 degrees, no atmosphere beyond it).  With -p, the azimuths of
rising and setting are compared with the ephemeris's azimuths at those
moments, and the sun's present azimuth and altitude with the ephemeris's
geometric ones at several clock times of each day.  Prints per city the
largest and the mean differences and fails when any exceeds its limit.

With --grid it surveys instead a grid of places within 62 degrees of the
equator, each in the whole-hour zone nearest its longitude / 15, and prints
the places with the largest differences, without a limit.

With --plot FILE it draws, into a PNG, each city's difference through the
year for sunrise and for sunset, the polar places' differences, and the
largest difference over the year against latitude from 85 degrees south
to 85 degrees north, with the limits as dashed lines.

With --polar-grid it surveys latitudes 60 to 85 degrees north and south
on seven meridians, each in its own zone, every second day: the largest
differences, and the days on which dayarc and the ephemeris disagree on
whether the sun rises and sets.

With --every-day it prints each place's largest difference of sunrise and
sunset on any day of the year, the largest first.

With --world-centuries it prints, for every second century from 1600 to
3000, the largest difference of sunrise and sunset at the survey's places
within 60 degrees of the equator, each in its own zone, every sixth day.

With --drift it prints, for each century from 1600, the largest
difference of sunrise and sunset at mid-latitudes on one day of each
month: how far the fixed orbit and the sidereal time drift from the sky.

With --almanac it compares instead the almanac's lines (dayarc --almanac)
at the cities and the polar places, every fourth day of the year and on
days spread over 1584 to 3000: each twilight's beginning and end, and
solar noon and its altitude, against the ephemeris's, with their limits;
grazing days are left out and counted.

With --altitudes it compares the lines of --altitude (-15, -2, 10, 30 and
55 degrees), --golden-hour and --blue-hour at the same places, every ninth
day of 2027 and on days spread over 1584 to 3000, against the crossings
of the ephemeris's geometric altitude of the sun's centre (PyEphem with
pressure 0), picked by the twilights' rules of the date: within a minute
as printed, each line with the events the ephemeris has.

With --position-centuries it measures the altitude of -p's present
position against the ephemeris's geometric altitude at the almanac's
cities and four places far from their zone's meridian (Kiritimati in
zone -14, Nuku'alofa in -13, Kashgar in -8, Madrid in -2), on eight
days of every 59th year from 1584 to 3000 at eight clock hours each,
and prints the largest difference of each span of years and where it
lies.

Exits 77 (skipped) when PyEphem is missing, and fails instead under
CI=true, where nothing may be skipped.

Usage: accuracy.py path/to/dayarc [year] | accuracy.py --grid path/to/dayarc | accuracy.py --polar-grid path/to/dayarc |
       accuracy.py --drift path/to/dayarc | accuracy.py --centuries path/to/dayarc |
       accuracy.py --world-centuries path/to/dayarc | accuracy.py --every-day path/to/dayarc |
       accuracy.py --plot FILE path/to/dayarc | accuracy.py --almanac path/to/dayarc |
       accuracy.py --altitudes path/to/dayarc | accuracy.py --position-centuries path/to/dayarc
"""
import datetime
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

ephem = dayarc_run.ephemeris_or_skip("accuracy check")

# Limits, from the largest differences measured over the survey and a
# year: clock times in minutes; the azimuths of rising and setting in
# degrees; the present position in degrees.  The present position takes
# the mean of the sun's places at 0h UT on the date and the day after, so
# it is off by up to about half a day's motion; its azimuth is compared
# only below ALT_FOR_AZIMUTH, since near the zenith a small error of place
# is a large one of azimuth (Kashgar, three hours from its zone's
# meridian, has the sun near 70 degrees at the clock's afternoon hours).
LIMIT_MINUTES = 3.8
LIMIT_EVENT_AZIMUTH = 0.5
LIMIT_ALTITUDE = 1.1
LIMIT_AZIMUTH = 3.0
ALT_FOR_AZIMUTH = 70.0
STEP_DAYS = 4
CLOCK_HOURS = (3, 7, 10, 12, 14, 17, 21)
HORIZON = "-0.835608"

# The almanac's cities and the picture's: name, latitude (north positive),
# longitude (WEST positive, as dayarc takes it), zone in whole hours west
# of Greenwich near the place's own.
HOUR_CITIES = [
    ("Toronto", 43.65997, 79.39492, 5),
    ("Los Angeles", 34.05, 118.24, 8),
    ("Honolulu", 21.31, 157.86, 10),
    ("Anchorage", 61.22, 149.90, 10),
    ("Quito", -0.18, 78.47, 5),
    ("Buenos Aires", -34.60, 58.38, 4),
    ("London", 51.51, 0.13, 0),
    ("Oslo", 59.91, -10.75, -1),
    ("Cape Town", -33.92, -18.42, -1),
    ("Mumbai", 19.08, -72.88, -5),
    ("Singapore", 1.35, -103.82, -7),
    ("Tokyo", 35.68, -139.69, -9),
    ("Sydney", -33.87, -151.21, -10),
    ("Auckland", -36.85, -174.76, -12),
]

# The survey of sunrise and sunset: places all round the world within 62
# degrees of the equator, each in its own zone as its people keep it (the
# zone's name, with each date's daylight-saving time), so that the figure
# is the one a user meets; among them places far from their zone's
# meridian (Madrid, Kashgar, Dakar, the date line's islands).  Name,
# latitude, longitude (WEST positive), zone.
CITIES = [
    ("Toronto", 43.65997, 79.39492, "America/Toronto"),
    ("Los Angeles", 34.05, 118.24, "America/Los_Angeles"),
    ("Honolulu", 21.31, 157.86, "Pacific/Honolulu"),
    ("Anchorage", 61.22, 149.90, "America/Anchorage"),
    ("Quito", -0.18, 78.47, "America/Guayaquil"),
    ("Buenos Aires", -34.60, 58.38, "America/Argentina/Buenos_Aires"),
    ("London", 51.51, 0.13, "Europe/London"),
    ("Oslo", 59.91, -10.75, "Europe/Oslo"),
    ("Cape Town", -33.92, -18.42, "Africa/Johannesburg"),
    ("Mumbai", 19.08, -72.88, "Asia/Kolkata"),
    ("Singapore", 1.35, -103.82, "Asia/Singapore"),
    ("Tokyo", 35.68, -139.69, "Asia/Tokyo"),
    ("Sydney", -33.87, -151.21, "Australia/Sydney"),
    ("Auckland", -36.85, -174.76, "Pacific/Auckland"),
    ("Dunedin", -45.87, -170.50, "Pacific/Auckland"),
    ("Chatham", -43.95, 176.56, "Pacific/Chatham"),
    ("Nuku'alofa", -21.14, 175.20, "Pacific/Tongatapu"),
    ("Apia", -13.83, 171.77, "Pacific/Apia"),
    ("Kiritimati", 1.87, 157.43, "Pacific/Kiritimati"),
    ("Hanga Roa", -27.11, 109.35, "Pacific/Easter"),
    ("Mexico City", 19.43, 99.13, "America/Mexico_City"),
    ("Santiago", -33.45, 70.67, "America/Santiago"),
    ("Sao Paulo", -23.55, 46.63, "America/Sao_Paulo"),
    ("St. John's", 47.56, 52.71, "America/St_Johns"),
    ("Dakar", 14.72, 17.47, "Africa/Dakar"),
    ("Madrid", 40.42, 3.70, "Europe/Madrid"),
    ("Lagos", 6.52, -3.38, "Africa/Lagos"),
    ("Cairo", 30.04, -31.24, "Africa/Cairo"),
    ("Nairobi", -1.29, -36.82, "Africa/Nairobi"),
    ("Moscow", 55.76, -37.62, "Europe/Moscow"),
    ("Tehran", 35.69, -51.39, "Asia/Tehran"),
    ("Kathmandu", 27.72, -85.32, "Asia/Kathmandu"),
    ("Kashgar", 39.47, -75.99, "Asia/Shanghai"),
    ("Beijing", 39.90, -116.41, "Asia/Shanghai"),
    ("Perth", -31.95, -115.86, "Australia/Perth"),
    ("Adelaide", -34.93, -138.60, "Australia/Adelaide"),
    ("Vladivostok", 43.12, -131.89, "Asia/Vladivostok"),
    ("Petropavlovsk", 53.02, -158.65, "Asia/Kamchatka"),
]


# Places beyond the polar circles, and one at their edge: name, latitude,
# longitude (west positive), zone.  There the days must agree with the
# ephemeris on whether the sun rises and sets, except grazing days, and
# the times and azimuths of the days with both must keep within their
# own limits (the careful answer's, from the orbit of 1980).
POLAR_PLACES = [
    ("Rovaniemi", 66.50, -25.73, -2),
    ("Tromso", 69.65, -18.96, -1),
    ("Utqiagvik", 71.29, 156.79, 9),
    ("Longyearbyen", 78.22, -15.65, -1),
    ("Alert", 82.50, 62.35, 4),
    ("McMurdo", -77.85, -166.67, -12),
    ("Amundsen-Scott", -89.99, 0.0, -12),
]
# The method's own answer serves while it is within 5 minutes and a degree
# of the careful one, which is within about 1.5 minutes and 0.3 degrees of
# the sky.
LIMIT_POLAR_MINUTES = 6.5
LIMIT_POLAR_AZIMUTH = 1.3
# A day grazes where an event lies within this many hours of the date's
# ends, or the sun's highest or lowest altitude within GRAZING_DEGREES of
# the lowered horizon: the fixed orbit may then be on the other side.
GRAZING_HOURS = 0.1
GRAZING_DEGREES = dayarc_run.GRAZING_DEGREES


def run_dayarc(binary, date, lat, lon, tz, clock=None):
    """dayarc's report as its words, or None when it ends early."""
    words = ["-d", "%d/%d/%d" % (date.month, date.day, date.year),
             "-a", repr(lat), "-o", repr(lon), "-z", str(tz)]
    if clock is not None:
        words += ["-p", "-t", "%d:0:0" % clock]
    run = dayarc_run.run(binary, words)
    if run.returncode != 0:
        return None
    return run.stdout.split()


def minutes_of(clock):
    hour, minute = clock.split(":")
    return int(hour) * 60 + int(minute)


def degrees_of(whole, minutes):
    """An angle printed as whole degrees and minutes of arc (both signed)."""
    return int(whole) + int(minutes.rstrip("'")) / 60.0


def dayarc_minutes(binary, date, lat, lon, tz):
    """Sunrise and sunset as minutes after local midnight, from dayarc."""
    fields = run_dayarc(binary, date, lat, lon, tz)
    if fields is None:
        return None
    return (minutes_of(fields[1]), minutes_of(fields[3]))


def observer_at(lat, lon, when):
    observer = ephem.Observer()
    observer.lat = str(lat)
    observer.lon = str(-lon)
    observer.pressure = 0
    observer.horizon = HORIZON
    observer.date = when
    return observer


def hours_west(tz, date):
    """A zone's offset on a date, hours west of Greenwich: tz itself for a
    zone in hours; for a zone's name, its offset at local noon of the date,
    rounded to whole minutes as dayarc takes it (local mean times before
    1900 have seconds)."""
    if not isinstance(tz, str):
        return tz
    import zoneinfo
    noon = datetime.datetime(date.year, date.month, date.day, 12, tzinfo=zoneinfo.ZoneInfo(tz))
    east = noon.utcoffset().total_seconds()
    minutes = math.floor(abs(east) / 60.0 + 0.5)
    return (-minutes if east > 0 else minutes) / 60.0


def local_midnight(date, tz):
    return ephem.Date(datetime.datetime(date.year, date.month, date.day)
                      + datetime.timedelta(hours=hours_west(tz, date)))


def ephem_events(date, lat, lon, tz):
    """The ephemeris's first rising and setting after local midnight, as
    (minutes after midnight, azimuth in degrees) each."""
    midnight = local_midnight(date, tz)
    found = []
    for event in ("next_rising", "next_setting"):
        observer = observer_at(lat, lon, midnight)
        sun = ephem.Sun()
        when = getattr(observer, event)(sun, use_center=True)
        observer.date = when
        sun.compute(observer)
        found.append(((when - midnight) * 1440.0, math.degrees(sun.az)))
    return found


def ephem_day(date, lat, lon, tz):
    """Whether the sun both rises and sets on the local date by the
    ephemeris (an event of the hour across a midnight that belongs to it
    counted), whether the day grazes, and the events (minutes after
    midnight, azimuth) where it has both."""
    midnight = local_midnight(date, tz)
    found = dayarc_run.crossings(ephem, (date.year, date.month, date.day), lat, -lon,
                                 round(hours_west(tz, date) * 60))
    grazing = any(min(abs(m / 60.0 - edge) for edge in (-1.0, 0.0, 24.0, 25.0)) < GRAZING_HOURS
                  for m, _, _ in found)
    rise, set_ = dayarc_run.date_events(found)
    for event in ("next_transit", "next_antitransit"):
        observer = observer_at(lat, lon, midnight)
        sun = ephem.Sun()
        observer.date = getattr(observer, event)(sun)
        sun.compute(observer)
        grazing |= abs(math.degrees(sun.alt) - float(HORIZON)) < GRAZING_DEGREES
    if rise is None or set_ is None:
        return False, grazing, []
    return True, grazing, [rise, set_]


def worst_of_events(fields, exact, worst_time, worst_az):
    """The largest differences so far, minutes and degrees, with those of
    one report's sunrise and sunset against the ephemeris's (exact)."""
    printed = [(minutes_of(fields[1]), degrees_of(fields[3], fields[4])),
               (minutes_of(fields[6]), degrees_of(fields[8], fields[9]))]
    for (p_min, p_az), (e_min, e_az) in zip(printed, exact):
        worst_time = max(worst_time, abs(clock_difference(p_min, e_min)))
        worst_az = max(worst_az, abs(angle_difference(p_az, e_az)))
    return worst_time, worst_az


def polar_check(binary, year, name, lat, lon, tz, step):
    """One polar place's days: the days that disagree with the ephemeris
    on whether the sun rises and sets (grazing days left out), and the
    largest differences of the times (minutes) and azimuths (degrees), or
    None and None where no day was compared."""
    disagree, worst_time, worst_az, compared = [], 0.0, 0.0, 0
    for date in dates_of(year, step):
        both, grazing, exact = ephem_day(date, lat, lon, tz)
        fields = run_dayarc(binary, date, lat, lon, tz, 12)
        if (fields is not None) != both:
            if not grazing:
                disagree.append(date)
            continue
        if fields is None:
            continue
        compared += 1
        worst_time, worst_az = worst_of_events(fields, exact, worst_time, worst_az)
    if not compared:
        return disagree, None, None
    return disagree, worst_time, worst_az


def clear_of_grazing(year, lat, lon, tz):
    """Whether the ephemeris has, on some day of the year, both a rising
    and a setting on the date, the day clear of grazing."""
    for date in dates_of(year, 1):
        both, grazing, _ = ephem_day(date, lat, lon, tz)
        if both and not grazing:
            return True
    return False


def polar_grid(binary, year=2027):
    """The places of latitudes 60 to 85 north and south, on seven
    meridians each in its own zone, every second day of the year: the
    largest differences, and the days on which dayarc and the ephemeris
    disagree on whether the sun rises and sets."""
    longitudes = (-154.3, -102.9, -51.4, 0.0, 51.4, 102.9, 154.3)
    print("latitude  worst minutes  worst azimuth  stops on days with both  "
          "reports on days without")
    for lat in (60, 65, 70, 75, 80, 85, -60, -65, -70, -75, -80, -85):
        worst_time = worst_az = 0.0
        stops = reports = 0
        for lon in longitudes:
            tz = round(lon / 15)
            for date in dates_of(year, 2):
                both, grazing, exact = ephem_day(date, lat, lon, tz)
                fields = run_dayarc(binary, date, lat, lon, tz, 12)
                if fields is None or not both:
                    stops += fields is None and both
                    reports += fields is not None and not both
                    continue
                worst_time, worst_az = worst_of_events(fields, exact, worst_time, worst_az)
        print("%8.0f  %13.2f  %13.2f  %23d  %24d" % (lat, worst_time, worst_az, stops, reports),
              flush=True)
    return 0


def ephem_minutes(date, lat, lon, tz):
    return tuple(m for m, _ in ephem_events(date, lat, lon, tz))


def ephem_position(date, lat, lon, tz, clock):
    """The sun's geometric altitude and azimuth, degrees, at a clock hour."""
    observer = observer_at(lat, lon, local_midnight(date, tz) + clock * ephem.hour)
    sun = ephem.Sun(observer)
    return math.degrees(sun.alt), math.degrees(sun.az)


def clock_difference(printed, exact):
    """Printed minus exact, in minutes, across midnight the short way."""
    return (printed - exact + 720.0) % 1440.0 - 720.0


def angle_difference(printed, exact):
    """Printed minus exact, in degrees, around the circle the short way."""
    return (printed - exact + 180.0) % 360.0 - 180.0


def dates_of(year, step):
    return [datetime.date(year, 1, 1) + datetime.timedelta(days=offset)
            for offset in range(0, 365, step)]


def differences(binary, year, lat, lon, tz, step):
    """Signed differences of sunrise and sunset at one place, every step
    days of the year: a list of (date, sunrise, sunset) in minutes.  Days
    on which the ephemeris finds no event within the local day are left out;
    a day on which dayarc ends early counts as infinitely far off."""
    found = []
    for date in dates_of(year, step):
        printed = dayarc_minutes(binary, date, lat, lon, tz)
        if printed is None:
            found.append((date, math.inf, math.inf))  # no report is no answer
            continue
        try:
            exact = ephem_minutes(date, lat, lon, tz)
        except ephem.CircumpolarError:
            continue
        if max(exact) > 1440.0 + 120.0:
            continue
        found.append((date,) + tuple(clock_difference(p, e) for p, e in zip(printed, exact)))
    return found


def largest_difference(binary, year, lat, lon, tz, step):
    """The largest difference over the year at one place, and its date."""
    rows = differences(binary, year, lat, lon, tz, step)
    return max(((max(abs(r), abs(s)), date) for date, r, s in rows), default=(0.0, None))


def position_differences(binary, year, lat, lon, tz, step):
    """Largest differences at one place of the rising and setting azimuths,
    and of the present altitude and azimuth at each hour of CLOCK_HOURS."""
    worst = {"event azimuth": 0.0, "altitude": 0.0, "azimuth": 0.0}
    for date in dates_of(year, step):
        events = ephem_events(date, lat, lon, tz)
        for clock in CLOCK_HOURS:
            fields = run_dayarc(binary, date, lat, lon, tz, clock)
            if fields is None:
                continue
            # Sunrise: h:m Azimuth: d m' Sunset: h:m Azimuth: d m'
            # The sun is at: Azimuth: d m' Altitude: d m'
            rise_az = degrees_of(fields[3], fields[4])
            set_az = degrees_of(fields[8], fields[9])
            az = degrees_of(fields[15], fields[16])
            alt = degrees_of(fields[18], fields[19])
            exact_alt, exact_az = ephem_position(date, lat, lon, tz, clock)
            for printed, (_, exact) in zip((rise_az, set_az), events):
                worst["event azimuth"] = max(worst["event azimuth"],
                                             abs(angle_difference(printed, exact)))
            worst["altitude"] = max(worst["altitude"], abs(alt - exact_alt))
            if exact_alt < ALT_FOR_AZIMUTH:
                worst["azimuth"] = max(worst["azimuth"],
                                       abs(angle_difference(az, exact_az)))
    return worst


def survey(binary, year=2027):
    """Largest differences over a grid of places within 62 degrees."""
    rows = []
    for lat in [l + 0.3 for l in range(-62, 62, 4)]:
        for lon in [l + 0.7 for l in range(-180, 180, 15)]:
            tz = round(lon / 15)
            worst, date = largest_difference(binary, year, lat, lon, tz, 6)
            rows.append((worst, lat, lon, tz, date))
    rows.sort(reverse=True)
    print("largest differences over %d places, every sixth day of %d:" % (len(rows), year))
    for worst, lat, lon, tz, date in rows[:8]:
        print("  %5.2f minutes at latitude %6.1f, longitude %6.1f W, zone %3d, on %s"
              % (worst, lat, lon, tz, date))
    return 0


def every_day(binary, year=2027):
    """The survey's largest differences of sunrise and sunset on every day
    of the year, the largest first, each place in its own zone."""
    from concurrent.futures import ThreadPoolExecutor

    def place_worst(city):
        name, lat, lon, tz = city
        return largest_difference(binary, year, lat, lon, tz, 1) + (name, lat)
    with ThreadPoolExecutor(4) as pool:
        rows = sorted(pool.map(place_worst, CITIES), key=lambda r: r[0], reverse=True)
    print("largest difference of sunrise or sunset on any day of %d, minutes:" % year)
    for worst, date, name, lat in rows:
        print("  %5.2f  %-14s %6.2f  %s" % (worst, name, lat, date))
    return 0


# The years of the survey over the centuries: every second century from
# 1600 to 3000.
WORLD_YEARS = list(range(1600, 3001, 200))


def world_centuries(binary, step=6):
    """The survey's places within 60 degrees of the equator, each in its
    own zone, every step days of each of WORLD_YEARS: the largest
    difference of sunrise or sunset from the ephemeris by year, and where."""
    from concurrent.futures import ThreadPoolExecutor
    places = [c for c in CITIES if abs(c[1]) <= 60.0]

    def year_worst(year):
        return max((largest_difference(binary, year, lat, lon, tz, step) + (name,)
                    for name, lat, lon, tz in places), key=lambda r: r[0])
    with ThreadPoolExecutor(4) as pool:
        rows = list(pool.map(year_worst, WORLD_YEARS))
    print("year   max min  where")
    for year, (worst, date, name) in zip(WORLD_YEARS, rows):
        print("%4d  %7.2f  %s, %s" % (year, worst, name, date), flush=True)
    return 0


# Mid-latitudes, and the years of the drift table: every century from 1600
# to 3500 (Python's dates end with 9999).
DRIFT_LATITUDES = (-50.0, -30.0, 0.0, 30.0, 50.0)
DRIFT_YEARS = range(1600, 3600, 100)


def drift(binary, years=DRIFT_YEARS):
    """The largest difference of sunrise and sunset from the ephemeris, by
    year, at mid-latitudes on Greenwich's meridian in its zone, on one day
    in each month: the fixed orbit and the sidereal-time polynomial drift
    away from the sky."""
    print("year   largest difference, minutes (latitudes %s, the 1st of each month)"
          % ", ".join("%g" % l for l in DRIFT_LATITUDES))
    for year in years:
        worst = 0.0
        for lat in DRIFT_LATITUDES:
            for month in range(1, 13):
                date = datetime.date(year, month, 1)
                printed = dayarc_minutes(binary, date, lat, 0.0, 0)
                if printed is None:
                    worst = float("nan")  # refused
                    break
                exact = ephem_minutes(date, lat, 0.0, 0)
                worst = max([worst] + [abs(clock_difference(p, e))
                                       for p, e in zip(printed, exact)])
        print("%5d  %6.2f" % (year, worst) if worst == worst else "%5d  refused" % year,
              flush=True)
    return 0


def reported_differences(binary, year, lat, lon, tz, step):
    """Like differences, but only the days on which both dayarc and the
    ephemeris have a rising and a setting on the date, grazing days left
    out: there the first setting may be a dip of a few minutes below the
    horizon just after midnight by the one, and the evening's by the
    other."""
    found = []
    for date in dates_of(year, step):
        both, grazing, exact = ephem_day(date, lat, lon, tz)
        printed = dayarc_minutes(binary, date, lat, lon, tz)
        if printed is None or not both or grazing:
            continue
        found.append((date,) + tuple(clock_difference(p, e)
                                     for p, (e, _) in zip(printed, exact)))
    return found


def plot(path, binary, year=2027):
    """Draws into a PNG at path: each city's difference through the year
    for sunrise and for sunset, each in its own colour; the polar places'
    largest difference of each day; and the largest difference over the
    year against latitude from 85 degrees south to 85 north.  The
    documented limits are drawn as dashed lines."""
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    ephemeris = "the ephemeris (PyEphem %s, sun's centre at -0.835608 degrees)" % ephem.__version__
    colours = plt.get_cmap("tab20").colors
    figure, axes = plt.subplots(4, 1, figsize=(10, 17))
    for number, (name, lat, lon, tz) in enumerate(HOUR_CITIES):
        rows = differences(binary, year, lat, lon, tz, 2)
        dates = [r[0] for r in rows]
        colour = colours[number % len(colours)]
        axes[0].plot(dates, [r[1] for r in rows], label=name, linewidth=1, color=colour)
        axes[1].plot(dates, [r[2] for r in rows], label=name, linewidth=1, color=colour)
    for ax, event in zip(axes[:2], ("sunrise", "sunset")):
        ax.set_title("%s at the cities: dayarc minus %s, %d" % (event, ephemeris, year),
                     fontsize=10)
        ax.axhline(LIMIT_MINUTES, color="black", linestyle="--", linewidth=0.8)
        ax.axhline(-LIMIT_MINUTES, color="black", linestyle="--", linewidth=0.8,
                   label="the limit, %.1f minutes" % LIMIT_MINUTES)
    axes[0].legend(ncol=5, fontsize=7)

    for number, (name, lat, lon, tz) in enumerate(POLAR_PLACES):
        rows = reported_differences(binary, year, lat, lon, tz, 2)
        if not rows:
            continue
        axes[2].plot([r[0] for r in rows], [max(r[1:], key=abs) for r in rows], ".",
                     markersize=3, label="%s (%.1f)" % (name, lat),
                     color=colours[(2 * number + 1) % len(colours)])
    axes[2].set_title("beyond the polar circles: the larger of the sunrise and sunset "
                      "differences from the ephemeris,\ndays with both, grazing days left out, "
                      "%d" % year, fontsize=10)
    axes[2].axhline(LIMIT_POLAR_MINUTES, color="black", linestyle="--", linewidth=0.8)
    axes[2].axhline(-LIMIT_POLAR_MINUTES, color="black", linestyle="--", linewidth=0.8,
                    label="the limit there, %.1f minutes" % LIMIT_POLAR_MINUTES)
    axes[2].legend(ncol=4, fontsize=7)
    for ax in axes[:3]:
        ax.set_ylabel("minutes")
        ax.axhline(0, color="black", linewidth=0.5)
        ax.grid(True, linewidth=0.3)

    latitudes = [l * 2.5 for l in range(-34, 35)]
    longitudes = (-150.0, -75.0, 0.0, 75.0, 150.0)
    largest = []
    for lat in latitudes:
        sizes = [abs(d) for lon in longitudes
                 for row in reported_differences(binary, year, lat, lon, round(lon / 15), 3)
                 for d in row[1:]]
        largest.append(max(sizes, default=0.0))
    axes[3].plot(latitudes, largest, marker=".", color="tab:red", label="dayarc")
    axes[3].plot([-62, 62], [LIMIT_MINUTES] * 2, color="black", linestyle="--", linewidth=0.8,
                 label="limit within 62 degrees, %.1f minutes" % LIMIT_MINUTES)
    for side in (-1, 1):
        axes[3].plot([side * 62, side * 85], [LIMIT_POLAR_MINUTES] * 2, color="tab:blue",
                     linestyle="--", linewidth=0.8,
                     label=None if side < 0 else
                     "limit beyond, %.1f minutes" % LIMIT_POLAR_MINUTES)
    axes[3].set_title("largest difference from %s over %d, sunrise or sunset, grazing days "
                      "left out,\nat longitudes 150 W, 75 W, 0, 75 E and 150 E, in zones "
                      "+10, +5, 0, -5 and -10 hours (west positive)"
                      % (ephemeris.split(" (")[0], year), fontsize=10)
    axes[3].set_xlabel("latitude, degrees (south negative)")
    axes[3].set_ylabel("minutes")
    axes[3].set_xlim(-85, 85)
    axes[3].set_ylim(0, None)
    axes[3].legend(fontsize=7)
    axes[3].grid(True, linewidth=0.3)
    figure.tight_layout()
    figure.savefig(path, dpi=80)
    for lat, worst in zip(latitudes, largest):
        print("%6.1f %6.2f" % (lat, worst))
    return 0


def check(binary, year):
    """The cities' differences against the limits."""
    failed = False
    print("%-14s %6s %6s %7s %6s %6s" % ("place", "max", "mean", "rise/set", "alt", "az"))
    print("%-14s %6s %6s %7s %6s %6s" % ("", "min", "min", "az deg", "deg", "deg"))
    largest = (0.0, "")
    for name, lat, lon, tz in CITIES:
        rows = differences(binary, year, lat, lon, tz, STEP_DAYS)
        sizes = [abs(d) for row in rows for d in row[1:]]
        worst = max(sizes)
        position = position_differences(binary, year, lat, lon, tz, STEP_DAYS * 3)
        print("%-14s %6.2f %6.2f %7.2f %6.2f %6.2f" % (
            name, worst, sum(sizes) / len(sizes), position["event azimuth"],
            position["altitude"], position["azimuth"]))
        if abs(lat) <= 60.0:
            largest = max(largest, (worst, name))
        failed |= worst > LIMIT_MINUTES
        failed |= position["event azimuth"] > LIMIT_EVENT_AZIMUTH
        failed |= position["altitude"] > LIMIT_ALTITUDE
        failed |= position["azimuth"] > LIMIT_AZIMUTH
    print("largest within 60 degrees of the equator: %.2f minutes (%s)" % largest)
    print()
    print("%-14s %6s %7s  %s" % ("polar place", "max", "rise/set", "days that disagree on"))
    print("%-14s %6s %7s  %s" % ("", "min", "az deg", "whether the sun rises and sets"))
    for name, lat, lon, tz in POLAR_PLACES:
        disagree, worst, worst_az = polar_check(binary, year, name, lat, lon, tz, STEP_DAYS)
        days = " ".join(str(d) for d in disagree) or "none"
        failed |= bool(disagree)
        if worst is None:
            # A place where nothing could be compared passes only where
            # nothing can be: no day of the year has a rising and a
            # setting clear of grazing.
            if clear_of_grazing(year, lat, lon, tz):
                days += "; FAILED: no day compared, though the ephemeris has days to compare"
                failed = True
            else:
                days += "; no day of %d has a rising and a setting clear of grazing" % year
            print("%-14s %6s %7s  %s" % (name, "n/a", "n/a", days))
            continue
        print("%-14s %6.2f %7.2f  %s" % (name, worst, worst_az, days))
        failed |= worst > LIMIT_POLAR_MINUTES
        failed |= worst_az > LIMIT_POLAR_AZIMUTH
    limits = ("%.1f minutes; azimuths of rising and setting %.1f degrees; present "
              "altitude %.1f and azimuth %.1f degrees (below %.0f degrees altitude)"
              % (LIMIT_MINUTES, LIMIT_EVENT_AZIMUTH, LIMIT_ALTITUDE, LIMIT_AZIMUTH,
                 ALT_FOR_AZIMUTH) + "; beyond the polar circles %.1f minutes and %.1f "
              "degrees, and the days agree on whether the sun rises and sets"
              % (LIMIT_POLAR_MINUTES, LIMIT_POLAR_AZIMUTH))
    if failed:
        print("FAILED: a difference exceeds its limit: " + limits)
        return 1
    print("passed: every difference within " + limits)
    return 0


# The centuries of the careful answer's sun: at the polar places, on days
# clear of grazing, every century from 1584 to 3000 keeps within these
# (the method's own times serve within 5 minutes of the careful ones).
CENTURY_YEARS = [1584] + list(range(1600, 3001, 100))
CENTURY_MINUTES = 6.0
CENTURY_AZIMUTH = 1.2
CLEAR_DEGREES = 0.5     # the day's extremes this far from the lowered horizon
CLEAR_HOURS = 0.5       # and its events this far from the date's midnights


def clear_day(date, lat, lon, tz, events):
    """Whether a day is clear of grazing: its events at least half an hour
    from the midnights, and the sun's highest and lowest altitudes at least
    half a degree from the lowered horizon."""
    if any(min(abs(m / 60.0 - edge) for edge in (0.0, 24.0)) < CLEAR_HOURS
           for m, _ in events):
        return False
    midnight = local_midnight(date, tz)
    for event in ("next_transit", "next_antitransit"):
        observer = observer_at(lat, lon, midnight)
        sun = ephem.Sun()
        observer.date = getattr(observer, event)(sun)
        sun.compute(observer)
        if abs(math.degrees(sun.alt) - float(HORIZON)) < CLEAR_DEGREES:
            return False
    return True


def century_worst(binary, year, step=6):
    """The largest differences of the polar places' sunrises and sunsets
    (minutes) and their azimuths (degrees) in a year, on clear days, and
    the count of days compared."""
    worst_time, worst_az, compared = 0.0, 0.0, 0
    for name, lat, lon, tz in POLAR_PLACES[:-1]:
        for offset in range(0, 365, step):
            date = datetime.date(year, 1, 1) + datetime.timedelta(days=offset)
            both, _, exact = ephem_day(date, lat, lon, tz)
            if not both or not clear_day(date, lat, lon, tz, exact):
                continue
            fields = run_dayarc(binary, date, lat, lon, tz, 12)
            if fields is None:
                worst_time = math.inf
                continue
            worst_time, worst_az = worst_of_events(fields, exact, worst_time, worst_az)
            compared += 1
    return worst_time, worst_az, compared


def centuries(binary):
    """The polar places' largest differences from the ephemeris, each
    century from 1584 to 3000, on days clear of grazing."""
    from concurrent.futures import ThreadPoolExecutor
    with ThreadPoolExecutor(8) as pool:
        rows = list(pool.map(lambda y: century_worst(binary, y), CENTURY_YEARS))
    print("year   max min  max az deg  days")
    failed = False
    for year, (minutes, degrees, days) in zip(CENTURY_YEARS, rows):
        print("%4d  %7.2f  %10.2f  %4d" % (year, minutes, degrees, days))
        failed |= minutes > CENTURY_MINUTES or degrees > CENTURY_AZIMUTH or days == 0
    limits = "%.1f minutes and %.1f degrees" % (CENTURY_MINUTES, CENTURY_AZIMUTH)
    if failed:
        print("FAILED: a difference exceeds " + limits)
        return 1
    print("passed: every century within " + limits)
    return 0


# The almanac's events (--almanac): the twilights' beginnings and ends,
# the sun's centre at each altitude with no atmosphere, and solar noon,
# the sun's passage of the meridian (PyEphem's next_transit).  Each
# printed time must lie within ALMANAC_LIMIT_MINUTES of the ephemeris's,
# and every line must agree with the ephemeris on whether the twilight
# begins and ends on the date.  A date grazes where the sun's highest or
# lowest altitude lies within GRAZING_DEGREES of a twilight's, or an
# event within GRAZING_HOURS of the date's ends or of the hour beyond
# them: those lines are left out and counted.
ALMANAC_LIMIT_MINUTES = 1.0
ALMANAC_LIMIT_DEGREES = 1.5 / 60
TWILIGHTS = (("Civil", -6.0), ("Nautical", -12.0), ("Astronomical", -18.0))
ALMANAC_STEP_DAYS = 4
# Days over the whole range: one every ALMANAC_YEAR_STEP years from 1584
# to 3000 at each place, each on a day of the year that moves with the
# year.
ALMANAC_YEAR_STEP = 59


def ephem_altitude(lat, lon, when):
    """The sun's geometric altitude by the ephemeris at a moment, degrees."""
    sun = ephem.Sun()
    sun.compute(observer_at(lat, lon, when))
    return math.degrees(sun.alt)


def ephem_crossings(midnight, lat, lon, altitude, scan):
    """The date's dawn and dusk as dayarc picks them from every crossing
    of the altitude from an hour before local midnight to an hour after
    the next: the first rising of the date and the first setting after
    it, even in the hour after; a date that does not rise takes the last
    rising of the hour before its first setting.  Hours after midnight,
    None where it has none, and the hours of every crossing.  The
    crossings are the roots of the ephemeris's altitude, bracketed by the
    scan of it (hours, degrees) and halved to a tenth of a second: its
    own search (next_rising) need not end within a tenth of a degree of
    a pole."""
    found = []
    for (a, ha), (b, hb) in zip(scan, scan[1:]):
        if (ha > altitude) == (hb > altitude):
            continue
        rising = hb > altitude
        while b - a > 0.1 / 3600.0:
            m = (a + b) / 2
            if (ephem_altitude(lat, lon, midnight + m * ephem.hour) > altitude) == rising:
                b = m
            else:
                a = m
        found.append(((a + b) / 2, rising))

    def first(rising, after, before):
        times = [h for h, r in found if r == rising and after <= h < before]
        return min(times) if times else None
    dawn = first(True, 0.0, 24.0)
    first_dusk = first(False, 0.0, 24.0)
    if dawn is not None:
        following = first(False, dawn, 25.0)
        dusk = following if following is not None else first_dusk
    else:
        dusk = first_dusk
        earlier = [h for h, r in found if r and -1.0 <= h < 0.0]
        dawn = max(earlier) if earlier and dusk is not None else None
    return dawn, dusk, [h for h, _ in found]


def scan_crossings(midnight, lat, lon, altitude, rising, scan):
    """The hours after local midnight of every crossing of the altitude in
    one direction within the scan (hours, degrees), each the root of the
    ephemeris's altitude halved to a tenth of a second."""
    found = []
    for (a, ha), (b, hb) in zip(scan, scan[1:]):
        if (ha > altitude) == (hb > altitude) or (hb > altitude) != rising:
            continue
        while b - a > 0.1 / 3600.0:
            m = (a + b) / 2
            if (ephem_altitude(lat, lon, midnight + m * ephem.hour) > altitude) == rising:
                b = m
            else:
                a = m
        found.append((a + b) / 2)
    return found


def ledger_pair(starts, ends):
    """The start and the end that a date owns, hours after its midnight
    (None where it owns none), from the crossings of the date before, the
    date and the date after: the date's first start, and the first end it
    owns after it (else the first it owns).  A start belongs to the date
    its moment falls on; an end to the date of the start it ends (the last
    start before it, with no end between them) where that start falls on
    the end's date or the date before, else to its own date."""
    def day(h):
        return math.floor(h / 24.0)

    def owner(e):
        before = [s for s in starts if s < e]
        if not before or any(max(before) < x < e for x in ends):
            return day(e)
        d = day(max(before))
        return d if d in (day(e), day(e) - 1) else day(e)
    start = next((s for s in starts if 0 <= s < 24), None)
    owned = [e for e in ends if owner(e) == 0]
    after = [e for e in owned if start is not None and e > start]
    end = after[0] if after else (owned[0] if owned else None)
    return start, end


def ephem_noon(midnight, lat, lon):
    """Solar noon of the date, hours after local midnight, and the sun's
    altitude then: the first passage from midnight, or, where the date
    has none, the nearer of those in the hours before and after it."""
    observer = observer_at(lat, lon, midnight - ephem.hour)
    sun = ephem.Sun()
    when = observer.next_transit(sun)
    if (when - midnight) * 24.0 < 0.0:
        later = observer_at(lat, lon, when + ephem.minute).next_transit(ephem.Sun())
        if (later - midnight) * 24.0 < 24.0 or later - (midnight + 1) < midnight - when:
            when = later
    observer.date = when
    sun.compute(observer)
    return (when - midnight) * 24.0, math.degrees(sun.alt)


def labelled_lines(binary, date, lat, lon, tz, options):
    """dayarc's lines by label, the text after each label, for options."""
    words = ["-d", "%d/%d/%d" % (date.month, date.day, date.year),
             "-a", repr(lat), "-o", repr(lon), "-z", str(tz)] + options
    run = dayarc_run.run(binary, words)
    lines = {}
    for line in run.stdout.splitlines():
        label, _, rest = line.partition(":")
        lines[label] = rest.strip()
    return lines


def almanac_lines(binary, date, lat, lon, tz):
    """dayarc's almanac lines by label, the text after each label."""
    return labelled_lines(binary, date, lat, lon, tz, ["--almanac"])


def printed_hours(text):
    hour, minute = text.split(":")
    return int(hour) + int(minute) / 60.0


def almanac_twilight(text):
    """The dawn and dusk that a twilight's line shows, "h:mm" each, None
    where it shows none, or "?" for a line of no known form."""
    forms = [(r"none: ", lambda m: (None, None)),
             (r"no start to +(\d+:\d\d): ", lambda m: (None, m[1])),
             (r"(\d+:\d\d) to no end: ", lambda m: (m[1], None)),
             (r"ends +(\d+:\d\d), begins again +(\d+:\d\d): ", lambda m: (m[2], m[1])),
             (r"(\d+:\d\d) to +(\d+:\d\d)$", lambda m: (m[1], m[2]))]
    for form, shown in forms:
        match = re.match(form, text)
        if match:
            return shown(match)
    return "?", "?"


def almanac_day(binary, date, lat, lon, tz, tally):
    """One date's almanac against the ephemeris, into the tally: the
    largest differences, the lines compared, left out and wrong."""
    midnight = local_midnight(date, tz)
    lines = almanac_lines(binary, date, lat, lon, tz)
    extremes = dayarc_run.extremes(ephem, midnight, lat, -lon)
    scan = [(h, ephem_altitude(lat, lon, midnight + h * ephem.hour))
            for h in (-1.0 + 0.25 * i for i in range(105))]
    for name, altitude in TWILIGHTS:
        dawn, dusk, every = ephem_crossings(midnight, lat, lon, altitude, scan)
        near_ends = any(abs(h - edge) < GRAZING_HOURS for h in every
                        for edge in (-1.0, 0.0, 24.0, 25.0))
        if near_ends or any(abs(a - altitude) < GRAZING_DEGREES for a in extremes):
            tally["grazing"] += 1
            continue
        tally["lines"] += 1
        text = lines.get(name + " twilight", "")
        shown_dawn, shown_dusk = almanac_twilight(text)
        for shown, exact in ((shown_dawn, dawn), (shown_dusk, dusk)):
            if (shown is None) != (exact is None) or shown == "?":
                tally["wrong"].append("%s %s %s twilight: %r" % (tally["place"], date, name, text))
                break
            if shown is not None:
                off = abs(clock_difference(printed_hours(shown) * 60.0, exact * 60.0))
                tally["twilight"] = max(tally["twilight"], off)
    noon, alt = ephem_noon(midnight, lat, lon)
    fields = lines.get("Solar noon", "").replace("'", "").split()
    off = abs(clock_difference(printed_hours(fields[0]) * 60.0, (noon % 24.0) * 60.0))
    tally["noon"] = max(tally["noon"], off)
    tally["altitude"] = max(tally["altitude"], abs(degrees_of(fields[2], fields[3]) - alt))


def almanac(binary, year=2027):
    """The almanac's events at the cities and the polar places, every
    ALMANAC_STEP_DAYS days of the year and on days spread over 1584 to
    3000, against the ephemeris and the limits."""
    failed = False
    print("%-14s %8s %8s %8s %8s %8s %8s" % ("place", "twilight", "twilight", "noon",
                                              "noon alt", "grazing", "wrong"))
    print("%-14s %8s %8s %8s %8s %8s %8s" % ("", "lines", "max min", "max min", "max deg",
                                              "lines", "lines"))
    wrong = []
    for name, lat, lon, tz in HOUR_CITIES + POLAR_PLACES:
        tally = {"place": name, "twilight": 0.0, "noon": 0.0, "altitude": 0.0,
                 "grazing": 0, "lines": 0, "wrong": []}
        days = dates_of(year, ALMANAC_STEP_DAYS)
        days += [datetime.date(y, 1, 1) + datetime.timedelta(days=(y * 37) % 365)
                 for y in range(1584, 3001, ALMANAC_YEAR_STEP)] + [datetime.date(3000, 12, 31)]
        for date in days:
            almanac_day(binary, date, lat, lon, tz, tally)
        print("%-14s %8d %8.2f %8.2f %8.3f %8d %8d" % (
            name, tally["lines"], tally["twilight"], tally["noon"], tally["altitude"],
            tally["grazing"], len(tally["wrong"])), flush=True)
        wrong += tally["wrong"]
        failed |= bool(tally["wrong"])
        failed |= tally["twilight"] > ALMANAC_LIMIT_MINUTES
        failed |= tally["noon"] > ALMANAC_LIMIT_MINUTES
        failed |= tally["altitude"] > ALMANAC_LIMIT_DEGREES
    for line in wrong[:10]:
        print("wrong: " + line)
    limits = ("twilights and noon %.1f minute as printed, noon's altitude %.3f degrees, "
              "and every line agrees on whether the twilight begins and ends"
              % (ALMANAC_LIMIT_MINUTES, ALMANAC_LIMIT_DEGREES))
    if failed:
        print("FAILED: a difference exceeds its limit: " + limits)
        return 1
    print("passed: " + limits)
    return 0


# The altitudes of --altitude and the intervals of --golden-hour and
# --blue-hour, by the rules of the twilights' dates: at the almanac's
# cities and the polar places, on days of 2027 and spread over 1584 to
# 3000.  Each altitude's line shows its first rising and setting, each
# interval's line the crossings of its two altitudes in its direction
# (the morning's risings through -4 and 6 degrees, the evening's settings
# through 6 and -4); a line is left out where either altitude grazes.
ALTITUDES = (-15.0, -2.0, 10.0, 30.0, 55.0)
BANDS = (("Golden hour (am)", -4.0, 6.0, True), ("Golden hour (pm)", 6.0, -4.0, False),
         ("Blue hour (am)", -6.0, -4.0, True), ("Blue hour (pm)", -4.0, -6.0, False))
ALTITUDE_STEP_DAYS = 9
ALTITUDE_YEAR_STEP = 71


def altitude_lines(binary, date, lat, lon, tz):
    """dayarc's lines of the altitudes and intervals, by label."""
    return labelled_lines(binary, date, lat, lon, tz,
                          ["--altitude=" + ",".join("%g" % a for a in ALTITUDES),
                           "--golden-hour", "--blue-hour"])


def altitude_day(binary, date, lat, lon, tz, tally):
    """One date's altitude and interval lines against the ephemeris."""
    midnight = local_midnight(date, tz)
    lines = altitude_lines(binary, date, lat, lon, tz)
    extremes = dayarc_run.extremes(ephem, midnight, lat, -lon)
    # The date before, the date and the date after, whose crossings the
    # ledger gives to one date each.
    scan = [(h, ephem_altitude(lat, lon, midnight + h * ephem.hour))
            for h in (-24.0 + 0.25 * i for i in range(289))]
    crossings, grazing = {}, {}
    for altitude in set(ALTITUDES) | {-6.0, -4.0, 6.0}:
        for rising in (True, False):
            crossings[(altitude, rising)] = scan_crossings(midnight, lat, lon, altitude,
                                                           rising, scan)
        every = crossings[(altitude, True)] + crossings[(altitude, False)]
        grazing[altitude] = (any(abs(h - edge) < GRAZING_HOURS for h in every
                                 for edge in (-24.0, 0.0, 24.0, 48.0)) or
                             any(abs(a - altitude) < GRAZING_DEGREES for a in extremes))
    expected = [("Above %g degrees" % a, [a]) +
                ledger_pair(crossings[(a, True)], crossings[(a, False)]) for a in ALTITUDES]
    for label, start, end, rising in BANDS:
        expected.append((label, [start, end]) +
                        ledger_pair(crossings[(start, rising)], crossings[(end, rising)]))
    for label, altitudes, first, second in expected:
        if any(grazing[a] for a in altitudes):
            tally["grazing"] += 1
            continue
        tally["lines"] += 1
        text = lines.get(label, "")
        shown = (None, None) if text.startswith("all day: ") else almanac_twilight(text)
        for printed, exact in zip(shown, (first, second)):
            if (printed is None) != (exact is None) or printed == "?":
                tally["wrong"].append("%s %s %s: %r" % (tally["place"], date, label, text))
                break
            if printed is not None:
                off = abs(clock_difference(printed_hours(printed) * 60.0, exact * 60.0))
                tally["worst"] = max(tally["worst"], off)


def altitudes(binary, year=2027):
    """The altitudes' and intervals' lines at the cities and the polar
    places against the ephemeris and the limit of a minute as printed."""
    failed = False
    print("%-14s %8s %8s %8s %8s" % ("place", "lines", "max min", "grazing", "wrong"))
    wrong = []
    for name, lat, lon, tz in HOUR_CITIES + POLAR_PLACES:
        tally = {"place": name, "worst": 0.0, "grazing": 0, "lines": 0, "wrong": []}
        days = dates_of(year, ALTITUDE_STEP_DAYS)
        days += [datetime.date(y, 1, 1) + datetime.timedelta(days=(y * 53) % 365)
                 for y in range(1584, 3001, ALTITUDE_YEAR_STEP)] + [datetime.date(3000, 12, 31)]
        for date in days:
            altitude_day(binary, date, lat, lon, tz, tally)
        print("%-14s %8d %8.2f %8d %8d" % (name, tally["lines"], tally["worst"],
                                           tally["grazing"], len(tally["wrong"])), flush=True)
        wrong += tally["wrong"]
        failed |= bool(tally["wrong"]) or tally["worst"] > ALMANAC_LIMIT_MINUTES
    for line in wrong[:10]:
        print("wrong: " + line)
    limits = ("altitudes and intervals %.1f minute as printed, and every line agrees on "
              "which events the date has" % ALMANAC_LIMIT_MINUTES)
    if failed:
        print("FAILED: a difference exceeds its limit: " + limits)
        return 1
    print("passed: " + limits)
    return 0


# Places far from their zone's meridian, whose local dates lie far from
# the universal ones, beside the almanac's cities: name, latitude,
# longitude (WEST positive), zone in hours west.
FAR_ZONES = [("Kiritimati", 1.87, 157.4, -14), ("Nuku'alofa", -21.14, 175.2, -13),
             ("Kashgar", 39.47, -75.99, -8), ("Madrid", 40.42, 3.7, -2)]
POSITION_YEARS = list(range(1584, 3001, 59)) + [3000]
POSITION_SPANS = ((1584, 2100), (2101, 2600), (2601, 3000))


def position_year(binary, name, lat, lon, tz, year):
    """The largest difference of -p's altitude from the ephemeris's on
    eight days of a year at eight clock hours, and where it lies."""
    worst = (0.0, None)
    for k in range(8):
        date = datetime.date(year, 1, 1) + datetime.timedelta(days=(year * 7 + k * 45 + 20) % 365)
        for clock in (0, 3, 6, 9, 12, 15, 18, 21):
            fields = run_dayarc(binary, date, lat, lon, tz, clock)
            if fields is None:
                continue
            alt = degrees_of(fields[18], fields[19])
            exact, _ = ephem_position(date, lat, lon, tz, clock)
            if abs(alt - exact) > worst[0]:
                worst = (abs(alt - exact), "%s %s %d:00" % (name, date, clock))
    return worst


def position_centuries(binary):
    """-p's altitude over the years, at the cities and the far zones."""
    worst = {span: (0.0, None) for span in POSITION_SPANS}
    for name, lat, lon, tz in HOUR_CITIES + FAR_ZONES:
        for year in POSITION_YEARS:
            w = position_year(binary, name, lat, lon, tz, year)
            span = next(s for s in POSITION_SPANS if s[0] <= year <= s[1])
            worst[span] = max(worst[span], w, key=lambda x: x[0])
    for (first, last), (difference, where) in worst.items():
        print("%d-%d  altitude within %.2f degrees (largest: %s)" % (first, last, difference,
                                                                   where))
    return 0


def main():
    args = sys.argv[1:]
    if len(args) == 2 and args[0] == "--position-centuries":
        return position_centuries(args[1])
    if len(args) == 2 and args[0] == "--grid":
        return survey(args[1])
    if len(args) == 2 and args[0] == "--polar-grid":
        return polar_grid(args[1])
    if len(args) == 2 and args[0] == "--almanac":
        return almanac(args[1])
    if len(args) == 2 and args[0] == "--altitudes":
        return altitudes(args[1])
    if len(args) == 2 and args[0] == "--every-day":
        return every_day(args[1])
    if len(args) == 2 and args[0] == "--world-centuries":
        return world_centuries(args[1])
    if len(args) == 2 and args[0] == "--drift":
        return drift(args[1])
    if len(args) == 2 and args[0] == "--centuries":
        return centuries(args[1])
    if len(args) == 3 and args[0] == "--plot":
        return plot(args[1], args[2])
    if len(args) not in (1, 2) or args[0].startswith("--"):
        sys.exit(__doc__[__doc__.index("Usage:"):].strip())
    return check(args[0], int(args[1]) if len(args) == 2 else 2027)


if __name__ == "__main__":
    sys.exit(main())
