# SPDX-License-Identifier: MIT
"""The ephemeris's moon (PyEphem) as the moon's tests read it: an observer
with no atmosphere, and every rising and setting of the upper limb over a
span, found on PyEphem's altitudes; and moments as Julian dates of UT
read on a zone's clock."""
import datetime
import math
import zoneinfo

# PyEphem's dates count days from 1899 December 31, 12h UT.
EPHEM_EPOCH_JD = 2415020


def observer(ephem, lat, east, jd):
    """An observer at sea level, no pressure (no refraction), at jd UT,
    with the epoch of the date (apparent places)."""
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(east)
    o.pressure = 0
    o.elevation = 0
    o.date = jd - EPHEM_EPOCH_JD
    o.epoch = o.date
    return o


def limb(ephem, lat, east, jd):
    """PyEphem's upper limb above the horizon of -0:34, degrees."""
    m = ephem.Moon(observer(ephem, lat, east, jd))
    return math.degrees(m.alt + m.radius) + 34.0 / 60


def root(ephem, lat, east, a, fa, b):
    for i in range(40):
        m = (a + b) / 2
        fm = limb(ephem, lat, east, m)
        if (fm > 0) == (fa > 0):
            a, fa = m, fm
        else:
            b = m
    return (a + b) / 2


def limb_crossings(ephem, lat, east, start, end):
    """Every rising and setting of the upper limb from start to end, by
    PyEphem's altitudes: sampled every STEP days, each change of sign
    bisected, and each turn of the limb near the horizon followed to its
    extreme, so that a graze between two samples is found too.  PyEphem's
    own next_rising searches without end on some grazing days beyond 75
    degrees."""
    step = 10.0 / 1440
    n = int(math.ceil((end - start) / step))
    ts = [start + i * step for i in range(n + 1)]
    fs = [limb(ephem, lat, east, t) for t in ts]
    found = {"rise": [], "set": []}

    def add(a, fa, b):
        t = root(ephem, lat, east, a, fa, b)
        if start <= t < end:
            found["rise" if fa <= 0 else "set"].append(t)

    for i in range(n):
        if (fs[i] > 0) != (fs[i + 1] > 0):
            add(ts[i], fs[i], ts[i + 1])
        if 0 < i and abs(fs[i]) < 0.3 and (fs[i] - fs[i - 1]) * (fs[i + 1] - fs[i]) < 0:
            # a turn: its extreme by golden sections over the two steps
            a, b, sign = ts[i - 1], ts[i + 1], 1 if fs[i] > fs[i - 1] else -1
            g = (math.sqrt(5) - 1) / 2
            for j in range(40):
                c, d = b - g * (b - a), a + g * (b - a)
                if sign * limb(ephem, lat, east, c) > sign * limb(ephem, lat, east, d):
                    b = d
                else:
                    a = c
            x = (a + b) / 2
            fx = limb(ephem, lat, east, x)
            same = (fs[i - 1] > 0) == (fs[i] > 0) == (fs[i + 1] > 0)
            if same and (fx > 0) != (fs[i] > 0):
                # a graze between two samples: a crossing either side of x
                l, r = (ts[i - 1], ts[i]) if x < ts[i] else (ts[i], ts[i + 1])
                add(l, limb(ephem, lat, east, l), x)
                add(x, fx, r)
    for k in found:
        found[k].sort()
    return found


UNIX_EPOCH_JD = 2440587.5


def local_of(zone, jd):
    """The moment jd (UT) on the zone's clock (hours east, or a zone's
    name): a naive datetime."""
    t = datetime.datetime(1970, 1, 1, tzinfo=datetime.timezone.utc) + \
        datetime.timedelta(days=jd - UNIX_EPOCH_JD)
    if isinstance(zone, str):
        return t.astimezone(zoneinfo.ZoneInfo(zone)).replace(tzinfo=None)
    return (t - datetime.timedelta(hours=zone)).replace(tzinfo=None)


def minute_of(zone, jd):
    """The moment's date and minute, to the nearest, on the zone's clock."""
    t = local_of(zone, jd + 30 / 86400.0)
    return t.date(), t.hour * 60 + t.minute


def noon_of(zone, d):
    """12:00 of the date on the zone's clock, a Julian date of UT."""
    noon = datetime.datetime(d.year, d.month, d.day, 12)
    if isinstance(zone, str):
        noon = noon.replace(tzinfo=zoneinfo.ZoneInfo(zone)).astimezone(
            datetime.timezone.utc).replace(tzinfo=None)
    else:
        noon += datetime.timedelta(hours=zone)
    return UNIX_EPOCH_JD + (noon - datetime.datetime(1970, 1, 1)).total_seconds() / 86400.0


def jd_of_date(d):
    """0h UT of a date, a Julian date."""
    return UNIX_EPOCH_JD + (d - datetime.date(1970, 1, 1)).days
