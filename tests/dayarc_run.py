# SPDX-License-Identifier: MIT
"""How every script in tests/ runs dayarc, and reaches the ephemeris.

run() runs the built program as a user does: with nothing in its
environment but TZ (the system clock's zone), through the command line of
DAYARC_WRAPPER when that is set (an emulator, say "qemu-s390x-static",
so that a binary built for another architecture meets the same
expectations), and within a time limit, so that a run that loops fails
its check instead of hanging it.

present() is the test's one present moment: DAYARC_TEST_NOW (seconds
since 1970) where it is set, else the real clock, read once.  run_at()
runs dayarc with its clock frozen at that moment (under Debian's
faketime library), so that a test computes what it expects for the very moment
the program reads; where faketime cannot reach the binary (an emulator, a
sanitizer's runtime) it falls back to the real clock, read just before
and after a run within one second.

zone() and dst_in_force() give a TZ's offsets and daylight-saving state
from the zone's own rules (the POSIX rule's fields, a zone file through
Python's zoneinfo), never from the interpreter's view of the machine.

tool() finds a program where Debian puts it, whatever the PATH.

ephemeris() gives PyEphem, the reference of every check that compares
with the sky.  Where it is missing a check may go on without it and say
so, except under CI=true, where nothing may be skipped: there it fails.
"""
import datetime
import glob
import io
import math
import os
import re
import shlex
import shutil
import struct
import subprocess
import sys
import time
import zoneinfo

# Seconds: a run takes about a millisecond, and under an emulator a few
# tens of milliseconds.
LIMIT_SECONDS = 10
WRAPPER = shlex.split(os.environ.get("DAYARC_WRAPPER", ""))
IN_CI = os.environ.get("CI") == "true"
MISSING = "PyEphem is not installed (Debian: python3-ephem)"
# The sun's centre at the lowered horizon, with no atmosphere beyond it.
HORIZON = "-0.835608"
# An event grazes where the sun's highest or lowest altitude about its date
# lies this near the altitude sought, in degrees: there a thousandth of a
# degree moves it by minutes, or to the other side.
GRAZING_DEGREES = 0.15


def pattern(text, pieces):
    """The regular expression of a row's expected text, and the kinds of its
    values in order.  pieces maps each placeholder ("{t}") to the regular
    expression it stands for and the kind of value it holds, or None for
    one that holds none; the rest of the text must match byte for byte."""
    parts = re.split("(%s)" % "|".join(re.escape(p) for p in pieces), text)
    regex, kinds = "", []
    for part in parts:
        if part in pieces:
            piece, kind = pieces[part]
            regex += piece
            if kind is not None:
                kinds.append(kind)
        else:
            regex += re.escape(part)
    return re.compile(regex + r"\Z"), kinds


def clock_minutes_apart(got, want):
    """The minutes from want to got, hours of a clock, counted round it:
    -720 up to 720."""
    return ((got - want) * 60 + 720) % 1440 - 720


class Run:
    """What one run gave: its standard output and error stream as text
    (bytes that are not UTF-8 kept as lone surrogates, so that nothing is
    lost) and its exit status, or None for a run killed at the limit."""

    def __init__(self, stdout, stderr, returncode):
        self.stdout, self.stderr, self.returncode = stdout, stderr, returncode


def _text(data):
    return (data or b"").decode("utf-8", "surrogateescape")


def tool(name):
    """The path of the program name: on the PATH, or where Debian puts it
    (zic is in /usr/sbin, which a user's PATH lacks).  A missing one ends
    the script as a failure that names it."""
    found = shutil.which(name) or shutil.which(name, path="/usr/sbin:/usr/bin:/sbin:/bin")
    if found is None:
        sys.exit("FAILED: %s is not installed (Debian: %s)" % (name, DEBIAN_PACKAGE.get(name, name)))
    return found


DEBIAN_PACKAGE = {"zic": "libc-bin", "faketime": "faketime", "python3": "python3"}


def _moment_from_environment():
    text = os.environ.get("DAYARC_TEST_NOW")
    if text is None:
        return int(time.time())
    if not re.fullmatch(r"-?[0-9]{1,12}", text.strip()):
        sys.exit("FAILED: DAYARC_TEST_NOW=%s is not a whole number of seconds since 1970" % text)
    return int(text)


_PRESENT = []


def present():
    """This test's present moment, seconds since 1970 (UTC): DAYARC_TEST_NOW
    where it is set, else the real clock, read at the first call and the
    same at every call after it."""
    if not _PRESENT:
        _PRESENT.append(_moment_from_environment())
    return _PRESENT[0]


# The moment of the probe of faketime's reach, 2009-02-13 23:31:30 UTC,
# as -v's settings line writes it in a zone of 0 hours.
PROBE_MOMENT, PROBE_TIME = 1234567890, "Time: 23:31:30,"
# A sanitizer's runtime that faketime's library stands before may hang the
# start: the probe gives up then.
PROBE_LIMIT_SECONDS = 3
_REACH = {}


def faketime_reaches(binary):
    """Whether faketime's library can freeze the clock that binary reads:
    not under an emulator (a static binary maps no library), not before a
    sanitizer's runtime, nor with DAYARC_FAKETIME=off."""
    if os.environ.get("DAYARC_FAKETIME") == "off" or WRAPPER:
        return False
    if binary not in _REACH:
        got = run(binary, ["-v", "-d", "1/1/2000", "-a", "0", "-o", "0", "-z", "0"],
                  wrapper=frozen_at(PROBE_MOMENT), limit=PROBE_LIMIT_SECONDS)
        _REACH[binary] = got.returncode == 0 and PROBE_TIME in got.stdout
    return _REACH[binary]


# Debian's faketime library, where the dynamic loader finds it for the
# binary's own architecture ($LIB), as the faketime command preloads it.
FAKETIME_LIBRARY = "/usr/$LIB/faketime/libfaketime.so.1"


def faked_clock(value, *settings):
    """The command line that runs a program on the clock that FAKETIME=value
    gives ("@2027-06-21 12:00:00" starts there and runs on, read in the
    program's TZ; "2027-06-21 12:00:00" stands still there; " x60" after
    either runs sixty times as fast), with settings ("NAME=VALUE") beside
    it: faketime's library, preloaded without the faketime command, whose
    semaphores, named by its process number, a killed run leaves behind
    for a later one of the same number to fail on."""
    if not glob.glob(FAKETIME_LIBRARY.replace("$LIB", "lib/*")):
        sys.exit("FAILED: faketime is not installed (Debian: faketime): no %s" % FAKETIME_LIBRARY)
    return [tool("env"), "LD_PRELOAD=" + FAKETIME_LIBRARY] + list(settings) + ["FAKETIME=" + value]


def frozen_at(moment):
    """The command line that runs a program with its clock stopped at
    moment (seconds since 1970), whatever its TZ: faketime's library
    reads an absolute time in the format of FAKETIME_FMT, seconds here."""
    return faked_clock("%d" % moment, "FAKETIME_FMT=%s")


def _clock_second():
    """The second of the system clock, or None where its two readings
    differ: the C library's time() may read the kernel's coarse clock,
    which stands up to a tick behind the precise one."""
    precise = int(time.time())
    coarse = getattr(time, "CLOCK_REALTIME_COARSE", 5 if sys.platform.startswith("linux") else None)
    if coarse is not None and int(time.clock_gettime(coarse)) != precise:
        return None
    return precise


_SAID = []


def run_at(binary, words, tz="UTC0", moment=None, environment=None):
    """dayarc run with TZ=tz and its clock at moment (present() unless
    given), and the moment it read: (Run, seconds since 1970).  Where
    faketime cannot reach the binary the run reads the real clock, which
    is read just before and after it until both fall in one second (None
    and None after ten tries)."""
    if faketime_reaches(binary):
        at = present() if moment is None else moment
        return run(binary, words, tz, wrapper=frozen_at(at), environment=environment), at
    if not _SAID:
        _SAID.append(True)
        print("the present moment is the real clock's: faketime cannot reach %s%s" %
              (binary, " (DAYARC_TEST_NOW is passed over)" if "DAYARC_TEST_NOW" in os.environ
               else ""))
    for _ in range(10):
        before = _clock_second()
        got = run(binary, words, tz, environment=environment)
        after = _clock_second()
        if before is not None and before == after:
            return got, before
        time.sleep(0.05)
    return None, None


def _posix_zone(rule):
    """A tzinfo of the POSIX TZ rule alone: a zone file of no transitions
    whose footer is the rule, which zoneinfo reads as the file's future."""
    def header():
        # isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt
        return b"TZif2" + bytes(15) + struct.pack(">6l", 0, 0, 0, 0, 1, 1)
    block = struct.pack(">lBB", 0, 0, 0) + b"\0"
    data = header() + block + header() + block + b"\n" + rule.encode() + b"\n"
    return zoneinfo.ZoneInfo.from_file(io.BytesIO(data), key=rule)


def _zone_path(tz):
    name = tz[1:] if tz.startswith(":") else tz
    if name.startswith("/"):
        return name
    return os.path.join(os.environ.get("TZDIR") or "/usr/share/zoneinfo", name)


def zone(tz):
    """A tzinfo for the value of TZ: a zone file by name or path (with or
    without ':'), else a POSIX rule."""
    path = _zone_path(tz)
    if tz and os.path.isfile(path):
        with open(path, "rb") as f:
            return zoneinfo.ZoneInfo.from_file(f, key=tz)
    return _posix_zone(tz)


def standard_offset(tz):
    """Seconds east of Greenwich of the standard time that the rule of TZ
    names first (a zone file's: its footer's), as the C library keeps
    it."""
    rule = tz
    path = _zone_path(tz)
    if tz and os.path.isfile(path):
        with open(path, "rb") as f:
            rule = f.read().rstrip(b"\n").rsplit(b"\n", 1)[-1].decode()
    found = re.match(r"(?:<[^>]*>|[A-Za-z]+)([+-]?)(\d+)(?::(\d+))?(?::(\d+))?", rule)
    if found is None:
        return 0
    sign, h, m, s = found.groups()
    west = int(h) * 3600 + int(m or 0) * 60 + int(s or 0)
    return west if sign == "-" else -west


def offset_at(tz, moment):
    """Seconds east of Greenwich that the clock of TZ keeps at moment."""
    return int(datetime.datetime.fromtimestamp(moment, zone(tz)).utcoffset().total_seconds())


MONTH_SECONDS = 2629746     # a twelfth of a mean Gregorian year


def dst_in_force(tz, moment):
    """The clock of TZ is ahead of its standard time at moment: ahead of
    the least of its rule's standard offset and the offsets it keeps at
    eleven twelfths of a year around moment."""
    kept = [offset_at(tz, moment + k * MONTH_SECONDS) for k in range(-6, 6) if k != 0]
    return offset_at(tz, moment) > min([standard_offset(tz)] + kept)


def run(binary, words, tz="UTC0", merge=False, limit=LIMIT_SECONDS, wrapper=None,
        environment=None):
    """dayarc run with words (str or bytes each) and TZ=tz, through
    wrapper (a command line) or else DAYARC_WRAPPER's.  With merge, the
    error stream goes where standard output goes, as a terminal shows
    both, and Run.stderr is empty.  environment adds variables beside
    TZ."""
    argv = (WRAPPER if wrapper is None else wrapper) + [binary] + [w if isinstance(w, bytes) else w.encode() for w in words]
    try:
        done = subprocess.run(argv, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT if merge else subprocess.PIPE,
                              env=dict({"TZ": tz}, **(environment or {})), timeout=limit)
    except subprocess.TimeoutExpired as late:
        return Run(_text(late.stdout), _text(late.stderr) +
                   "(killed: still running after %g s)\n" % limit, None)
    if done.stdout.startswith(b"BEGIN:VCALENDAR"):
        check_zones(done.stdout, argv)
    return Run(_text(done.stdout), _text(done.stderr), done.returncode)


def check_zones(document, argv):
    """Every VTIMEZONE of an iCalendar document must build into a zone
    with python's icalendar (to_tz), as a calendar that reads the file
    builds it; a run whose document holds one that does not ends the
    script with the reason.  Where icalendar is missing nothing is checked
    here (the scripts that need it say so)."""
    try:
        import icalendar
    except ImportError:
        return
    for block in re.findall(rb"BEGIN:VTIMEZONE\r\n.*?END:VTIMEZONE\r\n", document, re.S):
        try:
            calendar = icalendar.Calendar.from_ical(
                b"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//check//EN\r\n" + block +
                b"END:VCALENDAR\r\n")
            for zone in calendar.walk("VTIMEZONE"):
                zone.to_tz()
        except Exception as fault:  # any fault of the reader is the document's
            raise AssertionError("%s: icalendar cannot build its VTIMEZONE (%s: %s):\n%s" % (
                " ".join(shlex.quote(w if isinstance(w, str) else _text(w)) for w in argv), type(fault).__name__, fault,
                _text(block))) from None


# The report's zone without -z: Toronto's place, zone 5, or 4 while the
# system's zone keeps daylight-saving time; the years that have a report.
TORONTO = "America/Toronto"
FIRST_YEAR, LAST_YEAR = 1584, 3000


def system_is_universal(tz):
    """Whether dayarc takes the system's zone as universal time: a TZ that
    names something other than a zone file (a FIFO, a device, a
    directory), which it never opens."""
    path = _zone_path(tz)
    return bool(tz) and os.path.exists(path) and not os.path.isfile(path)


def system_dst(tz, moment):
    """The system zone's daylight-saving state at moment, as dayarc takes
    it (dst_in_force; universal time for system_is_universal)."""
    return False if system_is_universal(tz) else dst_in_force(tz, moment)


def default_zone_warning(tz, date=None, now=None):
    """The warning line a run without -z writes where the report's season,
    that of the system's zone (TZ) at the present moment (now, else
    present()), is not the one Toronto's own rules keep at local noon of
    the report's date (year, month, day; None for the present date on the
    report's clock), while the system's zone keeps the report's season on
    that date (else the date's own warning of the season is due, or none);
    "" where none is due."""
    now = present() if now is None else now
    dst_now = system_dst(tz, now)
    if date is None:
        clock = datetime.datetime.fromtimestamp(now, datetime.timezone.utc) - \
            datetime.timedelta(hours=4 if dst_now else 5)
        date = (clock.year, clock.month, clock.day)
    if not FIRST_YEAR <= date[0] <= LAST_YEAR:
        return ""
    if not system_is_universal(tz):
        noon = datetime.datetime(*date, 12, tzinfo=zone(tz)).timestamp()
        if dst_in_force(tz, noon) != dst_now:
            return ""
    toronto = datetime.datetime(*date, 12, tzinfo=zoneinfo.ZoneInfo(TORONTO))
    if bool(toronto.dst()) == dst_now:
        return ""
    return ("dayarc: warning: the report is in %s, as the system's zone keeps %s now; on "
            "%d/%d/%d Toronto keeps %s (-z %s follows Toronto's rules)\n" % (
                "EDT" if dst_now else "EST",
                "daylight-saving time" if dst_now else "standard time",
                date[1], date[2], date[0], toronto.tzname(), TORONTO))


# Debian's Python, which has the packages the checks name (python3-ephem,
# python3-icalendar, python3-jsonschema) where another python3 comes
# first on the PATH without them.
SYSTEM_PYTHON = "/usr/bin/python3"


def modules_or_skip(names):
    """The modules of names, imported.  Where the Python that runs the
    script lacks one, the script runs again under SYSTEM_PYTHON (once);
    where that lacks it too, it ends skipped (status 77), and under
    CI=true as a failure."""
    import importlib
    try:
        return [importlib.import_module(name) for name in names]
    except ImportError:
        if os.path.exists(SYSTEM_PYTHON) and os.path.realpath(sys.executable) != \
                os.path.realpath(SYSTEM_PYTHON) and "DAYARC_REEXEC" not in os.environ:
            os.environ["DAYARC_REEXEC"] = "1"
            os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
        print("skipped: %s missing in %s and %s" % (" or ".join(names), sys.executable,
                                                     SYSTEM_PYTHON))
        sys.exit(1 if IN_CI else 77)


def ephemeris_or_skip(check):
    """The ephem module, for a check that has nothing to compare without
    it: where it is missing the script ends skipped (status 77), and under
    CI=true as a failure."""
    try:
        import ephem
    except ImportError:
        if IN_CI:
            sys.exit("%s FAILED: %s" % (check, MISSING))
        print("%s skipped: %s" % (check, MISSING))
        sys.exit(77)
    return ephem


def ephemeris(check):
    """The ephem module; None where it is missing, after saying that
    check goes on without it; under CI=true a missing ephem ends the
    script as a failure."""
    try:
        import ephem
    except ImportError:
        if IN_CI:
            sys.exit("%s FAILED: %s, and under CI=true nothing may be skipped" % (check, MISSING))
        print("%s: %s: the ephemeris's values are taken as written" % (check, MISSING))
        return None
    return ephem


def crossings(ephem, date, lat, lon_east, minutes_west):
    """Every rising and setting of the ephemeris's sun (its centre at the
    lowered horizon) from an hour before the local date (year, month, day)
    in a zone minutes_west of Greenwich to an hour after it, as (minutes
    after midnight, rising, azimuth in degrees)."""
    midnight = ephem.Date(datetime.datetime(*date) + datetime.timedelta(minutes=minutes_west))
    found = []
    for event, rising in (("next_rising", True), ("next_setting", False)):
        observer = ephem.Observer()
        observer.lat, observer.lon = str(lat), str(lon_east)
        observer.pressure = 0
        observer.horizon = HORIZON
        observer.date = ephem.Date(midnight - ephem.hour)
        sun = ephem.Sun()
        while True:
            try:
                when = getattr(observer, event)(sun, use_center=True)
            except ephem.CircumpolarError:
                break
            minutes = (when - midnight) * 1440.0
            if minutes >= 25 * 60:
                break
            observer.date = when
            sun.compute(observer)
            found.append((minutes, rising, math.degrees(sun.az)))
            observer.date = ephem.Date(when + ephem.second)
    return found


def extremes(ephem, midnight, lat, lon_east):
    """The sun's altitudes, degrees, at its passages of the meridian above
    and below the pole nearest the date whose local midnight (universal
    time, an ephem.Date) is given: its highest and its lowest."""
    altitudes = []
    for event in ("next_transit", "next_antitransit"):
        for start in (midnight - ephem.hour, midnight + 12 * ephem.hour):
            observer = ephem.Observer()
            observer.lat, observer.lon = str(lat), str(lon_east)
            observer.pressure = 0
            observer.date = start
            sun = ephem.Sun()
            observer.date = getattr(observer, event)(sun)
            sun.compute(observer)
            altitudes.append(math.degrees(sun.alt))
    return altitudes


def date_events(found):
    """The date's sunrise and sunset among the crossings, as dayarc takes
    them: the date's first rising and the setting that follows it, up to
    an hour after the date, or without a rising, its first setting and the
    last rising of the hour before it.  Each (minutes after the date's
    midnight, azimuth), or None."""
    rises = sorted((m, az) for m, up, az in found if up)
    sets = sorted((m, az) for m, up, az in found if not up)
    rise = next((e for e in rises if 0 <= e[0] < 1440), None)
    first_set = next((e for e in sets if 0 <= e[0] < 1440), None)
    if rise is not None:
        return rise, next((e for e in sets if rise[0] <= e[0] < 1500), first_set)
    if first_set is not None:
        return next((e for e in reversed(rises) if -60 <= e[0] < 0), None), first_set
    return None, None


def events(ephem, date, lat, lon_east, minutes_west):
    """The ephemeris's sunrise and sunset on the local date as dayarc
    takes them (date_events), each (minutes after the midnight of its own
    day, azimuth in degrees), or None for an event that does not come."""
    found = date_events(crossings(ephem, date, lat, lon_east, minutes_west))
    return [None if e is None else (e[0] % 1440.0, e[1]) for e in found]


def sky_crossings(ephem, midnight, lat, lon_east, start_hours, end_hours, step_minutes=6):
    """Every rising and setting of the ephemeris's sun (its centre at the
    lowered horizon) from start_hours to end_hours after midnight (an
    ephem.Date), as (minutes after midnight, rising, azimuth in degrees):
    its altitude every step_minutes, each change of side halved down to a
    tenth of a second.  Unlike next_rising, it finds the first setting
    after a midnight sun too."""
    observer = ephem.Observer()
    observer.lat, observer.lon = str(lat), str(lon_east)
    observer.pressure = 0
    sun = ephem.Sun()
    horizon = math.radians(float(HORIZON))

    def height(t):
        observer.date = t
        sun.compute(observer)
        return sun.alt - horizon

    found = []
    step = step_minutes * ephem.minute
    a = ephem.Date(midnight + start_hours * ephem.hour)
    ha = height(a)
    while a < midnight + end_hours * ephem.hour:
        b = ephem.Date(a + step)
        hb = height(b)
        if (ha > 0) != (hb > 0):
            low, high = a, b
            while high - low > 0.1 * ephem.second:
                middle = (low + high) / 2
                if (height(middle) > 0) == (hb > 0):
                    high = middle
                else:
                    low = middle
            when = (low + high) / 2
            height(when)
            found.append(((when - midnight) * 1440.0, hb > 0, math.degrees(sun.az)))
        a, ha = b, hb
    return found


def daylight_events(ephem, date, lat, lon_east, minutes_west):
    """The date's sunrise and sunset by the rule of the daylight: its first
    rising, and the setting that ends the daylight it begins, up to the end
    of the next date; without a rising, its first setting, unless a rising
    of the date before begins the daylight it ends (the setting is then the
    date before's: the date has neither, and the setting is given as the
    third).  Each (minutes after the date's midnight, azimuth), or None."""
    midnight = ephem.Date(datetime.datetime(*date) + datetime.timedelta(minutes=minutes_west))
    found = sorted(sky_crossings(ephem, midnight, lat, lon_east, -24, 48))
    rises = [(m, az) for m, up, az in found if up]
    sets = [(m, az) for m, up, az in found if not up]
    rise = next((e for e in rises if 0 <= e[0] < 1440), None)
    if rise is not None:
        return rise, next((e for e in sets if rise[0] < e[0] < 2880), None), None
    first_set = next((e for e in sets if 0 <= e[0] < 1440), None)
    if first_set is None:
        return None, None, None
    before = next((e for e in reversed(rises) if -1440 <= e[0] < 0), None)
    if before is not None and not any(before[0] < e[0] < first_set[0] for e in sets):
        return None, None, first_set
    return None, first_set, None
