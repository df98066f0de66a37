#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The ephemeris's values of tests/search_test.cpp: prints its tables.

The sun's centre at a geometric altitude (PyEphem, no atmosphere: pressure
0), found by scanning PyEphem's altitude every 5 minutes from the start
and bisecting to 0.01 s; the transits by PyEphem's next_transit; the
places by Sun.compute.  Every moment is a Julian date of UT.  Run it with
a Python that has ephem: /usr/bin/python3 tests/search_cases.py
"""
import math

import ephem

DUBLIN = 2415020.0  # ephem.Date 0 is this Julian date


def observer(lat, lon_west):
    o = ephem.Observer()
    o.lat = str(lat)
    o.lon = str(-lon_west)
    o.pressure = 0
    o.elevation = 0
    return o


def altitude(o, jd):
    o.date = ephem.Date(jd - DUBLIN)
    s = ephem.Sun()
    s.compute(o)
    return math.degrees(s.alt), math.degrees(s.az)


def crossing(lat, lon_west, start, limit, rising, alt0):
    o = observer(lat, lon_west)
    step = 5 / 1440
    a = start
    fa = altitude(o, a)[0] - alt0
    while a < limit:
        b = min(a + step, limit)
        fb = altitude(o, b)[0] - alt0
        if (fa <= 0 < fb) if rising else (fa > 0 >= fb):
            while b - a > 0.01 / 86400:
                m = (a + b) / 2
                fm = altitude(o, m)[0] - alt0
                if (fm > 0) == (fb > 0):
                    b = m
                else:
                    a, fa = m, fm
            return (a + b) / 2
        a, fa = b, fb
    return None


def jd_of(text):
    return float(ephem.Date(text)) + DUBLIN


RISE = -0.835608
# place, lat, lon (west), start (UT), days searched, rising?, altitude
CROSSINGS = [
    ("Toronto, setting across 0h UT", 43.65997, 79.39492, "2027/6/21 00:00", 1, False, RISE),
    ("Toronto", 43.65997, 79.39492, "2027/6/21 00:00", 1, True, RISE),
    ("Los Angeles, setting across 0h UT", 34.05, 118.25, "2027/6/21 12:00", 1, False, RISE),
    ("Sydney", -33.87, -151.21, "2027/12/3 12:00", 1, True, RISE),
    ("Quito, civil dawn", -0.18, 78.47, "2027/3/20 00:00", 1, True, -6.0),
    ("London 1600", 51.5074, 0.1278, "1600/3/20 00:00", 1, True, RISE),
    ("London 1600", 51.5074, 0.1278, "1600/3/20 00:00", 1, False, RISE),
    ("Cape Town 2900", -33.92, -18.42, "2900/9/1 00:00", 1, True, RISE),
    ("Cape Town 2900", -33.92, -18.42, "2900/9/1 00:00", 1, False, RISE),
    ("Tokyo 2900, 10 degrees", 35.68, -139.69, "2900/1/1 00:00", 1, False, 10.0),
    ("Tromso, the sun's return", 69.65, -18.96, "2027/1/15 00:00", 1, True, RISE),
    ("Tromso, the sun's return", 69.65, -18.96, "2027/1/15 00:00", 1, False, RISE),
    ("Longyearbyen, last setting", 78.22, -15.65, "2027/4/17 00:00", 5, False, RISE),
    ("McMurdo", -77.85, -166.67, "2027/2/20 00:00", 1, False, RISE),
    ("McMurdo 1600", -77.85, -166.67, "1600/2/20 00:00", 1, True, RISE),
    ("Alert 2900", 82.5, 62.3, "2900/3/1 00:00", 2, True, RISE),
    ("North Pole, the sun's first rising", 90.0, 0.0, "2027/3/1 00:00", 31, True, RISE),
    ("Tromso, polar night", 69.65, -18.96, "2027/12/21 00:00", 1, True, RISE),
    ("Svalbard, midnight sun", 78.22, -15.65, "2027/6/21 00:00", 2, False, RISE),
]

TRANSITS = [
    ("Toronto", 43.65997, 79.39492, "2027/6/21 00:00"),
    ("Sydney", -33.87, -151.21, "2027/12/3 12:00"),
    ("London 1600", 51.5074, 0.1278, "1600/3/20 18:00"),
    ("Cape Town 2900", -33.92, -18.42, "2900/9/1 00:00"),
    ("Tromso", 69.65, -18.96, "2027/12/21 00:00"),
]

PLACES = [
    ("Toronto", 43.65997, 79.39492, "1987/12/3 14:00"),
    ("Tromso at night", 69.65, -18.96, "2027/1/15 23:00"),
    ("Sydney", -33.87, -151.21, "2027/12/3 3:00"),
    ("Quito near the zenith", -0.18, 78.47, "2027/3/20 17:00"),
    ("London 1600", 51.5074, 0.1278, "1600/6/21 12:00"),
    ("Cape Town 2900", -33.92, -18.42, "2900/9/1 9:30"),
]


def main():
    print("crossings: place, lat, lon, start, limit, rising, altitude, moment or 0")
    for place, lat, lon, start, days, rising, alt0 in CROSSINGS:
        s = jd_of(start)
        jd = crossing(lat, lon, s, s + days, rising, alt0)
        print('\t{"%s", %.5f, %.5f, %.6f, %.6f, %s, %.6f, %.7f},' % (
            place, lat, lon, s, s + days, "true" if rising else "false", alt0, jd or 0))
    print("transits: place, lat, lon, start, moment")
    for place, lat, lon, start in TRANSITS:
        o = observer(lat, lon)
        o.date = start
        t = float(o.next_transit(ephem.Sun())) + DUBLIN
        print('\t{"%s", %.5f, %.5f, %.6f, %.7f},' % (place, lat, lon, jd_of(start), t))
    print("places: place, lat, lon, moment, alt, az")
    for place, lat, lon, at in PLACES:
        alt, az = altitude(observer(lat, lon), jd_of(at))
        print('\t{"%s", %.5f, %.5f, %.6f, %.4f, %.4f},' % (place, lat, lon, jd_of(at), alt, az))


main()
