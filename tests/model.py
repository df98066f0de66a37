#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A second transcription of dayarc's method, in Python, for the
end-to-end tests.

It is not an independent reading: it follows the same description of the
method, step by step and in the same order of operations, so a misreading
of the method that the C++ sources share passes it.  What it catches are
faults of wiring, typing and argument order: a value handed to the wrong
step, an integer where a double belongs, two results or arguments
swapped, a trace line out of place.  Misreadings of the method are the
ephemeris checks' to catch (accuracy.py).

For one command line and one reading of the system clock it gives the
standard output and the exit status that dayarc must give.  Python's
floats are the same IEEE doubles and its math module calls the same C
library, so the two agree to the last bit, and the trace lines and the
report to the byte.

It reads only well-formed command lines (the faults of the option walk are
tested on their own) and the range reductions remove one period per pass,
as the method defines them, rather than dayarc's remainder form.

The careful answer that checks the method is found here its own way, by a
fine search of the date before, the date and the date after, each halved
down to a millisecond, and the rules of which date a crossing belongs to
as they are stated, applied to all of them on one clock, not by dayarc's
steps (a search near the method's answer, then the next date or the date
before where it must): the two agree on every printed minute except
within a fraction of a second of a minute's rounding, which the table's
rows keep clear of.
"""
import datetime
import math
import time

import dayarc_run

PI = 3.141592654             # the degree arithmetic's pi
PI_HORIZON = 3.14159265      # the horizon routine's own
HORIZON_SHIFT = 0.835608
SIDEREAL_DAY = 0.99727 * 24.0


class Stop(Exception):
    """An early end: the one line printed and exit status 1."""


class Run:
    def __init__(self, now, system_zone):
        """A run at moment now (seconds since 1970) on a machine whose
        zone is the TZ value system_zone."""
        self.out = []
        self.date_given = self.time_given = False
        self.err = ""
        self.tz, self.label = 5, "(EST)"
        if dayarc_run.dst_in_force(system_zone, now):
            self.tz, self.label = 4, "(EDT)"
        self.lat, self.lon = 43.65997, 79.39492
        self.verbose = self.position = 0

    def fill(self, now):
        """The fields that no option gave: the present moment in the
        report's zone, universal time less the zone."""
        tm = time.gmtime(now - self.tz * 3600)
        if not self.date_given:
            self.month, self.day, self.year = tm.tm_mon, tm.tm_mday, tm.tm_year
        if not self.time_given:
            self.hour, self.minute, self.second = tm.tm_hour, tm.tm_min, tm.tm_sec

    def printf(self, fmt, *values):
        self.out.append(fmt % values)

    def trace(self, fmt, *values):
        if self.verbose:
            self.printf(fmt, *values)

    def stop(self, line):
        self.printf(line)
        raise Stop()

    # -- degree arithmetic ------------------------------------------------
    @staticmethod
    def d2r(d):
        return d * PI / 180

    @staticmethod
    def r2d(r):
        return r * 180 / PI

    def sind(self, d):
        return math.sin(self.d2r(d))

    def cosd(self, d):
        return math.cos(self.d2r(d))

    def tand(self, d):
        return math.tan(self.d2r(d))

    def asind(self, x):
        return self.r2d(math.asin(x))

    def acosd(self, x):
        return self.r2d(math.acos(x))

    @staticmethod
    def reduce(a, period):
        while a < 0:
            a += period
        while a > period:
            a -= period
        return a

    def atan2d(self, y, x):
        if y == 0:
            angle = 0.0
        elif x == 0:
            angle = 90.0 if y > 0 else -90.0
        else:
            angle = self.r2d(math.atan(y / x))
        if x < 0:
            return angle + 180
        if y < 0:
            return angle + 360
        return angle

    @staticmethod
    def split(v):
        whole = int(v)
        minutes = int((v - whole) * 60)
        leftover = (v - whole) * 60 - minutes
        if leftover * 60 + 0.5 > 30:
            minutes += 1
        if minutes == 60:
            minutes, whole = 0, whole + 1
        return whole, minutes

    # -- calendar and sidereal time --------------------------------------
    def refuse_early(self, year):
        why = "the first date with a report is 1/1/1584"
        if year < 1000:
            why = ("%d is the year %d: the year is written in full (1987, not 87); "
                   % (year, year)) + why
        self.err = "dayarc: %s\n" % why
        self.stop("Can't handle dates before 1583\n")

    def julian_date(self, month, day, year):
        m, y = month, year
        if month in (1, 2):
            m, y = month + 12, year - 1
        if y < 1583:
            self.refuse_early(year)
        a = int(y / 100)
        b = 2 - a + int(a / 4)
        c = int(365.25 * y)
        mo = int(30.6001 * (m + 1))
        jd = (float(day) + float(b + c + mo)) + 1720994.5
        if jd < 2299238.5:
            self.refuse_early(year)
        if jd > 2817151.5:
            self.err = ("dayarc: %d/%d/%d: after 3000 the orbit drifts more than 5 minutes "
                        "from the sky\n" % (month, day, year))
            self.stop("Can't handle dates after 3000\n")
        self.trace("Julian date for %d/%d/%d is %f \n", m, day, y, jd)
        return jd

    def frac_hours(self, h, m, s):
        hours = (float(h) + float(m) / 60) + float(s) / 3600
        self.trace("For time %d:%d:%d frac hours are: %f \n", h, m, s, hours)
        return hours

    def gst(self, jd, f):
        t = (jd - 2451545.0) / 36525
        w = math.floor(t)
        p = ((jd - (w * 36525 + 2451545.0)) + 0.5) / 36525
        s = 184.812866 * w + 24110.54841
        s = 8640184.812866 * p + s
        s = 0.093104 * t * t + s
        s = s - 0.0000062 * t * t * t
        s = s / 86400
        s = s - math.floor(s)
        g = ((f - 0.5) * 1.002737909 + s) * 24
        if g < 0:
            g += 24
        if g > 24:
            g -= 24
        self.trace("For jd = %f, f = %f, gst = %f \n", jd, f, g)
        return g

    def lst_to_clock(self, lst, jd):
        g = self.lon / 15 + lst
        if g > 24:
            g -= 24
        j0 = self.julian_date(1, 0, self.year)
        n = jd - j0
        t = (j0 - 2415020.0) / 36525
        r = (2400.05126 * t + 6.6460656) + 0.0000258 * t * t
        b = 24 - (r - float(24 * (self.year - 1900)))
        t0 = 0.0657098 * n - b
        if t0 < 0:
            t0 += 24
        u = self.reduce(g - t0, 24.0)
        c = 0.99727 * u - self.tz
        while c < 0:
            c += SIDEREAL_DAY
        while c >= 24:
            c -= SIDEREAL_DAY
        return self.split(c)

    # -- the sun ----------------------------------------------------------
    def solar_longitude(self, days):
        n = self.reduce((360.0 * days) / 365.2422, 360.0)
        m = self.reduce((n + 278.83354) - 282.596403, 360.0)
        mr = self.d2r(m)
        e = mr
        r = (e - 0.016718 * math.sin(e)) - mr
        while abs(r) > 1e-7:
            e = e - r / (1 - 0.016718 * math.cos(e))
            r = (e - 0.016718 * math.sin(e)) - mr
        v = 2 * math.atan(1.0168601 * math.tan(e / 2))
        lam = self.reduce(self.r2d(v) + 282.596403, 360.0)
        self.trace("Solar Longitude for %f days is %f \n", days, lam)
        return lam

    def equatorial(self, lon):
        lr = self.d2r(lon)
        er = self.d2r(23.441884)
        ra = self.atan2d(math.sin(lr) * math.cos(er), math.cos(lr)) / 15.0
        decl = self.asind(math.sin(er) * math.sin(lr))
        self.trace("Right ascension, declination for lon %f is %f, %f \n", lon, ra, decl)
        return ra, decl

    def rise_set(self, ra, decl):
        q = self.sind(decl) / self.cosd(self.lat)
        if not (-1 <= q <= 1):
            return None
        ar = self.acosd(q)
        as_ = 360 - ar
        cos_h = min(1.0, max(-1.0, -self.tand(self.lat) * self.tand(decl)))
        h = self.acosd(cos_h) / 15
        lstr = (24 + ra) - h
        if lstr > 24:
            lstr -= 24
        lsts = ra + h
        if lsts > 24:
            lsts -= 24
        self.trace("For ra, decl. of %f, %f: \n", ra, decl)
        self.trace("lstr = %f, lsts = %f, \n", lstr, lsts)
        self.trace("ar =   %f, as =   %f \n", ar, as_)
        return lstr, lsts, ar, as_

    def horizon(self, ra, decl, gmt):
        k = PI_HORIZON / 180.0
        phi = self.lat * k
        east = (360.0 - self.lon) * k
        self.trace("Given R. A. = %f, DECL. = %f, gmt = %f \n", ra, decl, gmt)
        alpha = (ra * 15.0) * k
        delta = decl * k
        g = (gmt * 15.0) * k
        h = (g - alpha) + east
        s = math.sin(phi) * math.sin(delta) + (math.cos(phi) * math.cos(delta)) * math.cos(h)
        c = 1.0 - s * s
        if c > 0:
            alt = math.atan(s / math.sqrt(c))
        else:
            alt = (s / abs(s)) * (PI_HORIZON / 2.0)
        n = (-math.cos(delta)) * math.sin(h)
        d = math.cos(phi) * math.sin(delta) - (math.sin(phi) * math.cos(delta)) * math.cos(h)
        if d == 0:
            az = 0.0 if n == 0 else (n / abs(n)) * (PI_HORIZON / 2.0)
        else:
            az = math.atan(n / d)
            if d < 0:
                az += PI_HORIZON
        if az < 0:
            az += 2.0 * PI_HORIZON
        alt, az = alt / k, az / k
        self.trace("alt = %f, az = %f \n", alt, az)
        return alt, az

    # -- the careful answer's sun ------------------------------------------
    @staticmethod
    def within_turn(a):
        """An angle within 0 to 360 by one rounded step, as the solar
        theory brings its arguments."""
        return a - 360.0 * math.floor(a / 360.0)

    @staticmethod
    def delta_t(jd):
        """TT - UT, seconds: Espenak and Meeus's polynomials from 1500 to
        2050, their join to 2150, Morrison and Stephenson's parabola
        outside."""
        year = (jd - 2451544.5) / 365.2425 + 2000
        u = (year - 1820) / 100
        parabola = 32 * u * u + -20
        if not year >= 1500 or year >= 2150:
            return parabola
        if year >= 2050:
            return parabola - 0.5628 * (2150 - year)
        pieces = [
            (1500, 1000, 100, [1574.2, -556.01, 71.23472, 0.319781, -0.8503463,
                               -0.005050998, 0.0083572073, 0]),
            (1600, 1600, 1, [120, -0.9808, -0.01532, 1.0 / 7129, 0, 0, 0, 0]),
            (1700, 1700, 1, [8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000, 0, 0, 0]),
            (1800, 1800, 1, [13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436,
                             0.0000121272, -0.0000001699, 0.000000000875]),
            (1860, 1860, 1, [7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624,
                             1.0 / 233174, 0, 0]),
            (1900, 1900, 1, [-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197, 0, 0, 0]),
            (1920, 1920, 1, [21.20, 0.84493, -0.076100, 0.0020936, 0, 0, 0, 0]),
            (1941, 1950, 1, [29.07, 0.407, -1.0 / 233, 1.0 / 2547, 0, 0, 0, 0]),
            (1961, 1975, 1, [45.45, 1.067, -1.0 / 260, -1.0 / 718, 0, 0, 0, 0]),
            (1986, 2000, 1, [63.86, 0.3345, -0.060374, 0.0017275, 0.000651814,
                             0.00002373599, 0, 0]),
            (2005, 2000, 1, [62.92, 0.32217, 0.005589, 0, 0, 0, 0, 0]),
        ]
        start, origin, scale, c = [p for p in pieces if year >= p[0]][-1]
        t = (year - origin) / scale
        value = 0.0
        for k in reversed(c):
            value = value * t + k
        return value

    def apparent_sun(self, jd, f):
        """The sun's apparent right ascension (hours) and declination by
        the low-precision solar theory of Meeus's Astronomical Algorithms,
        chapters 22 and 25, with Newcomb's five largest periodic terms, at
        the instant jd + f of universal time."""
        def poly(t, c0, c1, c2):
            return (c2 * t + c1) * t + c0
        sind, cosd = self.sind, self.cosd
        tt = f + self.delta_t(jd + f) / 86400
        t = ((jd - 2451545.0) + tt) / 36525
        l0 = self.within_turn(poly(t, 280.46646, 36000.76983, 0.0003032))
        m = self.within_turn(poly(t, 357.52911, 35999.05029, -0.0001537))
        e = poly(t, 0.016708634, -0.000042037, -0.0000001267)
        c = (poly(t, 1.914602, -0.004817, -0.000014) * sind(m)
             + poly(t, 0.019993, -0.000101, 0) * sind(2 * m)) + 0.000289 * sind(3 * m)
        r = (1.000001018 * (1 - e * e)) / (1 + e * cosd(m + c))
        t1 = t + 1
        venus1 = self.within_turn(poly(t1, 153.23, 22518.7541, 0))
        venus2 = self.within_turn(poly(t1, 216.57, 45037.5082, 0))
        jupiter = self.within_turn(poly(t1, 312.69, 32964.3577, 0))
        moon_d = self.within_turn(poly(t1, 350.74, 445267.1142, -0.00144))
        long_period = self.within_turn(poly(t1, 231.19, 20.20, 0))
        newcomb = (((0.00134 * cosd(venus1) + 0.00154 * cosd(venus2))
                    + 0.00200 * cosd(jupiter)) + 0.00179 * sind(moon_d)) \
            + 0.00178 * sind(long_period)
        longitude = (l0 + c) + newcomb
        node = self.within_turn(poly(t, 125.04452, -1934.136261, 0.0020708))
        sun = self.within_turn(poly(t, 280.4665, 36000.7698, 0))
        moon = self.within_turn(poly(t, 218.3165, 481267.8813, 0))
        dpsi = ((-17.20 * sind(node) - 1.32 * sind(2 * sun))
                - 0.23 * sind(2 * moon)) + 0.21 * sind(2 * node)
        deps = ((9.20 * cosd(node) + 0.57 * cosd(2 * sun))
                + 0.10 * cosd(2 * moon)) - 0.09 * cosd(2 * node)
        lam = longitude + (dpsi - 20.4898 / r) / 3600
        eps0 = 23 + 26.0 / 60 + 21.448 / 3600
        de = ((0.001813 * t - 0.00059) * t - 46.8150) * t
        eps = eps0 + (de + deps) / 3600
        sin_lam = sind(lam)
        return (self.atan2d(cosd(eps) * sin_lam, cosd(lam)) / 15.0,
                self.asind(sind(eps) * sin_lam))

    # -- the careful answer -----------------------------------------------
    def height(self, jd, clock):
        """The sun's altitude above the lowered horizon and its azimuth at a
        clock time of the date, untraced."""
        verbose, self.verbose = self.verbose, 0
        x = (clock + self.tz) / 24.0 + 0.5
        noon = jd - 0.5 + math.floor(x)
        f = x - math.floor(x)
        ra, decl = self.apparent_sun(noon, f)
        alt, az = self.horizon(ra, decl, self.gst(noon, f))
        self.verbose = verbose
        return alt + HORIZON_SHIFT, az

    def all_crossings(self, jd):
        """Every crossing of the date whose 0h UT is jd and of the hours
        next to it, as (clock, rising): every two minutes, with each turn
        of the altitude looked at, and each crossing halved down to a
        millisecond."""
        step = 1.0 / 30.0
        times = [-1 + i * step for i in range(26 * 30 + 1)]
        heights = [self.height(jd, t)[0] for t in times]

        def root(a, b):
            up = self.height(jd, b)[0] > 0
            while b - a > 1e-7:
                m = (a + b) / 2
                if (self.height(jd, m)[0] > 0) == up:
                    b = m
                else:
                    a = m
            return (a + b) / 2, up

        found = []
        for i in range(len(times) - 1):
            if (heights[i] > 0) != (heights[i + 1] > 0):
                found.append(root(times[i], times[i + 1]))
        for i in range(1, len(times) - 1):
            up = heights[i] > 0
            sign = -1 if up else 1
            if any((heights[j] > 0) != up for j in (i - 1, i + 1)):
                continue
            if sign * heights[i] < max(sign * heights[i - 1], sign * heights[i + 1]):
                continue
            a, b = times[i - 1], times[i + 1]
            for _ in range(60):
                m1, m2 = a + (b - a) / 3, b - (b - a) / 3
                if sign * self.height(jd, m1)[0] > sign * self.height(jd, m2)[0]:
                    b = m2
                else:
                    a = m1
            m = (a + b) / 2
            if (self.height(jd, m)[0] > 0) != up:
                found += [root(times[i - 1], m), root(m, times[i + 1])]
        return found

    def crossings(self, jd):
        """The date's sunrise and sunset, as {"rise": (clock, azimuth,
        day), "set": ...} (day -1, 0 or 1 from the date, the clock of that
        day), or {"before": (clock, azimuth, 0)} for a date whose one
        setting is the date before's sunset; and whether the sun is up at
        0:00.  From the rules as they are stated, on every crossing from
        the start of the date before to the end of the date after, each
        date's own from 0:00 up to 24:00, on one clock: the sunrise is the
        date's first rising, and the sunset the first setting after it, to
        the end of the next date.  A date that sets but does not rise
        takes the last rising before its first setting, from the start of
        the date before, unless that rising is the date before's first:
        then that setting is the date before's sunset."""
        timeline = sorted((m + 24 * k, up) for k in (-1, 0, 1)
                          for m, up in self.all_crossings(jd + k) if 0 <= m < 24)
        rises = [t for t, up in timeline if up]
        sets = [t for t, up in timeline if not up]
        rise = next((t for t in rises if 0 <= t < 24), None)
        set_ = None
        events = {}
        if rise is not None:
            set_ = next((t for t in sets if rise < t < 48), None)
        else:
            set_ = next((t for t in sets if 0 <= t < 24), None)
            if set_ is not None:
                rise = next((t for t in reversed(rises) if t < set_), None)
                if rise is not None and rise == next((t for t in rises if t >= -24), None) \
                        and rise < 0:
                    events["before"] = (set_, 0.0, 0)
                    rise = set_ = None
        for name, moment in (("rise", rise), ("set", set_)):
            if moment is not None:
                day = -1 if moment < 0 else 1 if moment >= 24 else 0
                events[name] = (moment - 24 * day, self.height(jd, moment)[1], day)
        return events, self.height(jd, 0.0)[0] > 0

    def why(self, events, up):
        at = lambda e: "%d:%02d" % self.split(events[e][0])
        if "before" in events:
            before = datetime.date(self.year, self.month, self.day) - datetime.timedelta(1)
            text = ("the sun sets at %s but does not rise on this date: that setting is "
                    "the sunset of %d/%d/%d" % (at("before"), before.month, before.day,
                                                before.year))
        elif "rise" in events:
            text = ("the sun rises at %s and does not set after it on this date or the next"
                    % at("rise"))
        elif "set" in events:
            text = ("the sun sets at %s and does not rise before it on this date or the "
                    "one before" % at("set"))
        elif up:
            text = "the sun stays above the horizon all day (midnight sun)"
        else:
            text = "the sun stays below the horizon all day (polar night)"
        self.err = "dayarc: %d/%d/%d: %s\n" % (self.month, self.day, self.year, text)
        self.stop("The object is circumpolar\n")

    def event(self, fmt, name, method, careful):
        """One event's time and, with -p, azimuth: the method's (lst, az),
        or the careful (clock, az) where the method has none or is more
        than 5 minutes or 1 degree off."""
        printed = lambda v: (lambda w, m: w + m / 60.0)(*self.split(v))
        use_time = use_az = True
        if method is not None:
            hour, minute = self.lst_to_clock(method[0], method[2])
            gap = abs(hour * 60 + minute - careful[0] * 60) % 1440
            use_time = min(gap, 1440 - gap) > 5
            # The method's minute, placed nearest the careful moment, must be
            # one of that moment's day, 0:00 to 24:00.
            at = min((hour * 60 + minute + k * 1440 for k in (0, -1, 1)),
                     key=lambda a: abs(a - careful[0] * 60))
            if at < 0 or at > 1440:
                use_time = True
            elif not use_time and at == 1440:
                hour, minute = 24, 0
            gap = abs(method[1] - careful[1]) % 360
            use_az = min(gap, 360 - gap) > 1
        else:
            self.julian_date(1, 0, self.year)
        use_az = use_az and self.position
        if use_time:
            if method is not None:
                self.trace("%s corrected from %f to %f \n", name, hour + minute / 60.0,
                           printed(careful[0]))
            else:
                self.trace("%s taken as %f \n", name, printed(careful[0]))
        if use_az:
            if method is not None:
                self.trace("%s azimuth corrected from %f to %f \n", name, printed(method[1]),
                           printed(careful[1]))
            else:
                self.trace("%s azimuth taken as %f \n", name, printed(careful[1]))
        if use_time:
            hour, minute = self.split(careful[0])
        self.printf(fmt, hour, minute)
        if self.position:
            self.angle("Azimuth: %3d %02d'\n", careful[1] if use_az else method[1])

    # -- the report -------------------------------------------------------
    def interpolate(self, st1, st2, lst_midnight, event, name):
        hours = self.reduce(st1 - lst_midnight, 24.0)
        self.trace("about %f hours from midnight to %s \n", hours, event)
        frac = hours / 24.07
        self.trace("%f is how far %s is into the day \n", frac, event)
        moved = st2
        if st2 < st1 - 12.0:
            moved = st2 + 24.0
        elif st2 > st1 + 12.0:
            moved = st2 - 24.0
        if moved != st2:
            self.trace("%s corrected from %f to %f \n", name, st2, moved)
        return self.reduce((1.0 - frac) * st1 + frac * moved, 24.0)

    def angle(self, fmt, value):
        self.printf(fmt, *self.split(value))

    def report(self):
        self.trace("Date: %d/%d/%d,  Time: %d:%d:%d, Tz: %d, Lat: %f, Lon: %f \n",
                   self.month, self.day, self.year, self.hour, self.minute,
                   self.second, self.tz, self.lat, self.lon)
        jd = self.julian_date(self.month, self.day, self.year)
        days = jd - 2444238.5
        lam1 = self.solar_longitude(days)
        lam2 = self.solar_longitude(days + 1.0)
        ra1, decl1 = self.equatorial(lam1)
        ra2, decl2 = self.equatorial(lam2)
        decl_mean = (decl1 + decl2) / 2.0
        first = self.rise_set(ra1, decl1)
        second = first and self.rise_set(ra2, decl2)
        rising = setting = None
        if second:
            st1r, st1s, ar1, as1 = first
            st2r, st2s, ar2, as2 = second
            lst_midnight = self.reduce(self.gst(jd - 0.5, float(self.tz) / 24.0 + 0.5)
                                       - self.lon / 15.0, 24.0)
            self.trace("local sidereal time of midnight is %f \n", lst_midnight)
            rise = self.interpolate(st1r, st2r, lst_midnight, "dawn", "st2r")
            set_ = self.interpolate(st1s, st2s, lst_midnight, "sunset", "st2s")
            self.trace("Uncorrected rise = %f, set = %f \n", rise, set_)
            az_rise = (ar1 * 360.0) / (360.0 + ar1 - ar2)
            az_set = (as1 * 360.0) / (360.0 + as1 - as2)

            cos_h0 = ((self.sind(-HORIZON_SHIFT) - self.sind(self.lat) * self.sind(decl_mean))
                      / (self.cosd(self.lat) * self.cosd(decl_mean)))
            psi = self.acosd(self.sind(self.lat) / self.cosd(decl_mean))
            x_ratio = self.sind(HORIZON_SHIFT) / self.sind(psi)
            da_ratio = self.tand(HORIZON_SHIFT) / self.tand(psi)
            if -1 <= cos_h0 <= 1 and abs(x_ratio) <= 1 and abs(da_ratio) <= 1:
                x = self.asind(x_ratio)
                da = self.asind(da_ratio)
                dt = ((240.0 * x) / self.cosd(decl_mean)) / 3600.0
                cos_hg = min(1.0, max(-1.0, -self.tand(self.lat) * self.tand(decl_mean)))
                exact = (self.acosd(cos_h0) - self.acosd(cos_hg)) / 15.0
                if abs(dt - exact) > 1.0 / 60.0:
                    dt = exact
                self.trace("Corrections: dt = %f, da = %f \n", dt, da)
                rising = (rise - dt, az_rise - da, jd)
                setting = (set_ + dt, az_set + da, jd)

        events, up = self.crossings(jd)
        if "rise" not in events or "set" not in events:
            self.why(events, up)
        self.event("Sunrise: %2d:%02d\t\t", "sunrise", rising, events["rise"])
        self.event("Sunset:  %2d:%02d   ", "sunset", setting, events["set"])
        if not self.position:
            self.printf("%s\n", self.label)
            return

        if ra1 < ra2:
            ra_mean = (ra1 + ra2) / 2.0
        else:
            ra_mean = (ra1 + 24.0 + ra2) / 2.0
        if ra_mean > 24.0:
            ra_mean -= 24.0
        day_frac = (self.frac_hours(self.hour, self.minute, self.second) + self.tz) / 24.0
        if day_frac > 0.5:
            day_frac, jd = day_frac - 0.5, jd + 0.5
        else:
            day_frac, jd = day_frac + 0.5, jd - 0.5
        alt, az = self.horizon(ra_mean, decl_mean, self.gst(jd, day_frac))
        self.printf("The sun is at:   ")
        self.angle("Azimuth: %3d %02d'  ", az)
        self.angle("Altitude: %3d %02d'\n", alt)

    # -- the command line, well-formed words only -------------------------
    def parse(self, words):
        words = list(words)
        while words:
            word = words.pop(0)
            for letter in word[1:]:
                if letter == "p":
                    self.position += 1
                elif letter == "v":
                    self.verbose += 1
                elif letter == "t":
                    self.hour, self.minute, self.second = map(int, words.pop(0).split(":"))
                    self.time_given = True
                elif letter == "d":
                    self.month, self.day, self.year = map(int, words.pop(0).split("/"))
                    self.date_given = True
                elif letter == "z":
                    self.tz, self.label = int(words.pop(0)), "   "
                elif letter in "ao":
                    value = words.pop(0)
                    sign = 1.0
                    if value[-1] in "SsEe":
                        value, sign = value[:-1], -1.0
                    elif value[-1] in "NnWw":
                        value = value[:-1]
                    angle = sign * float(value)
                    if letter == "o" and abs(angle) > 360:
                        angle = math.fmod(angle, 360.0)
                    if letter == "a":
                        self.lat = angle
                    else:
                        self.lon = angle
                else:
                    raise ValueError("the model reads no option -" + letter)


def expected(words, now=0, system_zone="UTC0", error=False):
    """dayarc's standard output and exit status for the words, with the
    system clock reading now (seconds since 1970) and its zone the TZ
    value system_zone; with error, also its error stream."""
    run = Run(now, system_zone)
    run.parse(words)
    run.fill(now)
    try:
        run.report()
        status = 0
    except Stop:
        status = 1
    if error:
        return "".join(run.out), status, run.err
    return "".join(run.out), status
