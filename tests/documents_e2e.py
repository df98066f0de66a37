#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every document dayarc writes is one of its format, whatever the zone's
name, the system's zone or SOURCE_DATE_EPOCH.

- Zone names that a file of the zone database may have: UTF-8 (Zürich),
  bytes that are not UTF-8, ',', ';', ':', '"', a backslash, a line end,
  a name long enough to fold; and a zone file whose abbreviation holds a
  line end.  JSON writes a UTF-8 name as its characters and every other
  byte as \\u00XX; an iCalendar TZID is quoted where it holds ',', ';' or
  ':', a TEXT value escapes '\\', ';' and ','; a name that the format
  cannot write is refused at the command line with its reason.
- iCalendar lines end in CR LF, hold at most 75 octets, are never empty,
  and a fold never splits a UTF-8 sequence (each line is UTF-8).
- A TZ that names a FIFO holds no run, in any format.
- SOURCE_DATE_EPOCH is decimal seconds from 0 to 253402300799 (the last
  second of 9999), or empty; anything else is a fault.
- A seeded sample of random runs (places, zones, dates, ranges of a few
  days, the almanac's columns): each JSON document parses with python's
  json as one value, each CSV with csv as RFC 4180 rows of one width, each
  iCalendar file with icalendar, by the line rules above.

It needs icalendar: where the Python that runs it lacks it, it runs itself
again with /usr/bin/python3; where that lacks it too it reports itself
skipped (77), and fails under CI=true.

Usage: documents_e2e.py path/to/dayarc
"""
import concurrent.futures
import csv
import io
import json
import os
import random
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

icalendar, = dayarc_run.modules_or_skip(["icalendar"])

USAGE = b"Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n"
SYSTEM_ZONES = os.environ.get("TZDIR") or "/usr/share/zoneinfo"
# Names that a file of a scratch zone database takes, as bytes.
ZURICH = "Zürich".encode()
NOT_UTF8 = b"\x80" * 74
SEPARATORS = b"a,b;c:d"
QUOTE = b'g"h'
LINE_END = b"new\nline"
BACKSLASH = b"back\\slash"
LONG = ("é€" * 40 + "\U0001F305").encode()
BAD_ABBREVIATION = b"Bad/NL"
# Zones of the system's database that the sample names, copied into the
# scratch one.
REAL_ZONES = ["Europe/London", "America/Toronto", "Asia/Kolkata", "Australia/Lord_Howe",
              "Pacific/Chatham", "America/St_Johns", "Europe/Dublin", "Africa/Casablanca"]
SAMPLE_RUNS = 2400
SEED = 33
STAMP = {"SOURCE_DATE_EPOCH": "1800000000"}

# RFC 5545's content line: a name, parameters whose values are quoted
# (no DQUOTE inside) or bare (no ',', ';', ':' or DQUOTE), a colon, the
# value; no control character anywhere but the tab.
_SAFE = r'[^\x00-\x08\x0a-\x1f\x7f";:,]*'
_QUOTED = r'"[^\x00-\x08\x0a-\x1f\x7f"]*"'
_VALUE = "(?:%s|%s)" % (_QUOTED, _SAFE)
CONTENT_LINE = re.compile(r"[A-Za-z0-9-]+(?:;[A-Za-z0-9-]+=%s(?:,%s)*)*:[^\x00-\x08\x0a-\x1f\x7f]*\Z"
                          % (_VALUE, _VALUE))

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def run(binary, words, tz="UTC0", env=None):
    """dayarc's standard output and error stream as bytes, and its status
    (None where it was killed at the time limit)."""
    done = dayarc_run.run(binary, words, tz=tz, environment=env)
    return (done.stdout.encode("utf-8", "surrogateescape"),
            done.stderr.encode("utf-8", "surrogateescape"), done.returncode)


def scratch_database(directory):
    """A zone database of Europe/Zurich's file under every odd name, of
    the same file with its summer abbreviation CEST written C\\nST, and of
    the real zones of the sample."""
    with open(os.path.join(SYSTEM_ZONES, "Europe/Zurich"), "rb") as f:
        zurich = f.read()
    root = os.fsencode(directory)
    for name in (ZURICH, NOT_UTF8, SEPARATORS, QUOTE, LINE_END, BACKSLASH, LONG):
        with open(os.path.join(root, name), "wb") as f:
            f.write(zurich)
    os.mkdir(os.path.join(root, b"Bad"))
    with open(os.path.join(root, BAD_ABBREVIATION), "wb") as f:
        f.write(zurich.replace(b"CEST\0", b"C\nST\0"))
    for zone in REAL_ZONES:
        os.makedirs(os.path.join(directory, os.path.dirname(zone)), exist_ok=True)
        shutil.copyfile(os.path.join(SYSTEM_ZONES, zone), os.path.join(directory, zone))
    return {"TZDIR": directory}


def ics_fault(raw):
    """Where raw breaks RFC 5545's lines: the reason, or None.  Lines end
    in CR LF, none is empty or longer than 75 octets, each is UTF-8 with
    no control byte but the tab, and a line after the first that begins
    with a blank or a tab continues the one before."""
    if not raw.endswith(b"\r\n"):
        return "no CR LF at the end"
    lines = raw[:-2].split(b"\r\n")
    for line in lines:
        if b"\r" in line or b"\n" in line:
            return "a lone CR or LF in %r" % line
        if line == b"" or line in (b" ", b"\t"):
            return "an empty line"
        if len(line) > 75:
            return "a line of %d octets: %r" % (len(line), line)
        try:
            text = line.decode("utf-8")
        except UnicodeDecodeError:
            return "a line that is not UTF-8 (a split sequence?): %r" % line
        if any(ord(c) < 0x20 and c != "\t" or ord(c) == 0x7f for c in text):
            return "a control character in %r" % line
    if lines[0][:1] in (b" ", b"\t"):
        return "a first line that continues nothing"
    open_components = []
    for line in unfolded(raw):
        if not CONTENT_LINE.match(line):
            return "not a content line: %r" % line
        if not open_components and not line.startswith("BEGIN:"):
            return "%r outside the calendar" % line
        if line.startswith("BEGIN:"):
            open_components.append(line[6:])
        elif line.startswith("END:") and open_components.pop() != line[4:]:
            return "%s closes another component" % line
    if unfolded(raw)[0] != "BEGIN:VCALENDAR" or unfolded(raw)[-1] != "END:VCALENDAR" or \
            open_components:
        return "not one VCALENDAR"
    return None


def unfolded(raw):
    """The content lines of an iCalendar file, folds undone."""
    return raw.decode("utf-8").replace("\r\n ", "").replace("\r\n\t", "").split("\r\n")[:-1]


def csv_fault(raw):
    """Where raw breaks RFC 4180 as dayarc writes it: the reason, or None.
    Every record ends in CR LF and has the header's width."""
    if not raw.endswith(b"\r\n"):
        return "no CR LF at the end"
    text = raw.decode("utf-8")
    rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    if len(rows) < 2 or any(len(row) != len(rows[0]) for row in rows):
        return "rows of different widths"
    # Each record's own line end: a CR LF outside quotes ends it.
    if text.count("\r\n") - sum(field.count("\r\n") for row in rows for field in row) != len(rows):
        return "a record that does not end in CR LF"
    return None


def document_fault(kind, raw):
    """Where raw is not one document of its kind: the reason, or None."""
    try:
        if kind == "json":
            json.loads(raw.decode("utf-8"))
            return None
        if kind == "csv":
            return csv_fault(raw)
        fault = ics_fault(raw)
        if fault is None:
            calendar = icalendar.Calendar.from_ical(raw)
            if calendar.name != "VCALENDAR" or not calendar.walk("VEVENT") and \
                    b"BEGIN:VEVENT" in raw:
                return "icalendar reads no calendar"
        return fault
    except (ValueError, csv.Error) as e:
        return "%s: %s" % (type(e).__name__, e)


def check_names(binary, env):
    """Each odd zone name in each format: written as the format's rules say,
    or refused with its reason."""
    year = ["-a", "47.37", "-o", "-8.54", "-d", "3/27/2027", "--days", "3"]
    env = dict(env, **STAMP)
    # JSON: a UTF-8 name as its characters, other bytes as \u00XX.
    for name, written, read in ((ZURICH, b'"Z\xc3\xbcrich"', "Zürich"),
                                (NOT_UTF8, b'"' + b"\\u0080" * 74 + b'"', "\x80" * 74),
                                (QUOTE, b'"g\\"h"', 'g"h'),
                                (BACKSLASH, b'"back\\\\slash"', "back\\slash")):
        out, err, status = run(binary, year + ["-z", name, "--format=json"], env=env)
        doc = json.loads(out.decode("utf-8")) if status == 0 else None
        check(doc is not None and b'"name": ' + written in out and doc["zone"]["name"] == read,
              "json -z %r: status %s, %r" % (name, status, out[:200]))
    # Refused, in every format for a control byte, in iCalendar for the
    # rest: the usage line and the reason, at once.
    refusals = [
        (LINE_END, fmt, b"dayarc: -z new\\012line: a control character (a line end, a tab) "
         b"in a zone name, which no format can write\n") for fmt in ("table", "json", "ics")] + [
        (NOT_UTF8, "ics", b"dayarc: -z " + b"\\200" * 74 + b": not UTF-8, which an iCalendar "
         b"TZID must be; --format=json writes its bytes as escapes\n"),
        (QUOTE, "ics", b'dayarc: -z g"h: a double quote in a zone name, which an iCalendar '
         b"TZID cannot hold\n")]
    for name, fmt, reason in refusals:
        got = run(binary, year + ["-z", name, "--format=" + fmt], env=env)
        check(got == (USAGE, reason, 1), "-z %r --format=%s: %r" % (name, fmt, got))
    # iCalendar: the TZID as a TEXT value in the VTIMEZONE, as a parameter
    # (quoted where it holds ',', ';' or ':') in each event, and folded
    # between characters.
    for name, text, parameter in ((SEPARATORS, "a\\,b\\;c:d", '"a,b;c:d"'),
                                  (BACKSLASH, "back\\\\slash", "back\\slash"),
                                  (LONG, LONG.decode(), LONG.decode())):
        out, err, status = run(binary, year + ["-z", name, "--format=ics"], env=env)
        fault = document_fault("ics", out) if status == 0 else "status %s" % status
        if not check(fault is None, "ics -z %r: %s" % (name, fault)):
            continue
        lines = unfolded(out)
        events = [line for line in lines if line.startswith("DTSTART;")]
        check("TZID:" + text in lines and len(events) == 6 and
              all(line.startswith("DTSTART;TZID=%s:2027032" % parameter) for line in events),
              "ics -z %r: TZID lines %r" % (name, [x for x in lines if "TZID" in x]))
        calendar = icalendar.Calendar.from_ical(out)
        check(all(str(e.get("DTSTART").params.get("TZID")) == name.decode() for e in
                  calendar.walk("VEVENT")) and
              str(calendar.walk("VTIMEZONE")[0]["TZID"]) == name.decode(),
              "ics -z %r: icalendar reads another TZID" % name)
    # A state's name that is no abbreviation is written as its offset.
    out, err, status = run(binary, year + ["-z", BAD_ABBREVIATION, "--format=ics"], env=env)
    fault = document_fault("ics", out) if status == 0 else "status %s" % status
    names = [line for line in unfolded(out) if line.startswith("TZNAME:")] if fault is None else []
    check(fault is None and names == ["TZNAME:CET", "TZNAME:+0200"],
          "ics -z Bad/NL: %s, %r" % (fault, names))


def check_fifo(binary, env):
    """A TZ that names a FIFO: every format ends, as with TZ=UTC0 (and a
    warning where the system's zone is the report's)."""
    with tempfile.TemporaryDirectory() as directory:
        fifo = os.path.join(directory, "fifo")
        os.mkfifo(fifo)
        for zone in (["-z", "5"], ["-z", "Europe/Paris"], ["-z", "UTC+1"], []):
            for fmt in ("ics", "json", "csv", "table"):
                words = ["-d", "6/21/2027", "--days", "2"] + zone + ["--format=" + fmt]
                got = run(binary, words, tz=fifo, env=STAMP)
                want = run(binary, words, tz="UTC0", env=STAMP)
                warning = b"" if zone else (b"dayarc: warning: TZ=%s names a FIFO, not a zone "
                                            b"file: the system's zone is taken as universal "
                                            b"time\n" % os.fsencode(fifo))
                # universal time keeps standard time, as UTC0 does
                check(got[0] == want[0] and got[1] == warning + want[1] and got[2] == 0 and
                      (zone or want[1] == dayarc_run.default_zone_warning(
                          "UTC0", (2027, 6, 21)).encode()),
                      "TZ=FIFO %s: %r" % (words, got))


def check_epoch(binary):
    """SOURCE_DATE_EPOCH: the DTSTAMP of decimal seconds (hand-computed
    moments), a fault for anything else."""
    words = ["-d", "6/21/2027", "-a", "51.5", "-o", "0.13", "-z", "0", "--format=ics"]
    for value, stamp in (("0", "19700101T000000Z"), ("951782400", "20000229T000000Z"),
                         ("1800000000", "20270115T080000Z"),
                         ("0001800000000", "20270115T080000Z"),
                         ("253402300799", "99991231T235959Z")):
        out, err, status = run(binary, words, env={"SOURCE_DATE_EPOCH": value})
        stamps = {line for line in out.decode().split("\r\n") if line.startswith("DTSTAMP:")}
        check(status == 0 and stamps == {"DTSTAMP:" + stamp},
              "SOURCE_DATE_EPOCH=%s: %s, %r" % (value, status, stamps))
    # Empty is unset: the present moment, the test's own, at which the
    # run's clock stands (where it cannot, the clock's second around it).
    done, now = dayarc_run.run_at(binary, words, environment={"SOURCE_DATE_EPOCH": ""})
    stamps = {line[8:] for line in done.stdout.split("\r\n") if line.startswith("DTSTAMP:")}
    want = time.strftime("%Y%m%dT%H%M%SZ", time.gmtime(now)) if now is not None else None
    check(done.returncode == 0 and stamps == {want},
          "SOURCE_DATE_EPOCH empty: %s, %r at %s" % (done.returncode, stamps, want))
    digits = b"not a count of seconds since 1970 in decimal digits alone\n"
    late = (b"seconds past 9999-12-31 23:59:59 UTC, the last moment an iCalendar DTSTAMP "
            b"can write\n")
    for value, reason in (("-1", digits), ("1e99", digits), ("abc", digits), ("0x10", digits),
                          ("1800000000.5", digits), (" 1", digits), ("+1", digits),
                          ("253402300800", late), ("999999999999999999", late),
                          ("9" * 30, late)):
        got = run(binary, words, env={"SOURCE_DATE_EPOCH": value})
        check(got == (USAGE, b"dayarc: SOURCE_DATE_EPOCH=%s: %s" % (value.encode(), reason), 1),
              "SOURCE_DATE_EPOCH=%s: %r" % (value, got))
    # Other formats have no stamp: the variable is not read.
    got = run(binary, words[:-1] + ["--format=json"], env={"SOURCE_DATE_EPOCH": "abc"})
    check(got[2] == 0, "SOURCE_DATE_EPOCH=abc --format=json: %r" % (got,))


def random_words(rng):
    """One random run that must write a whole document: a place, a zone
    (hours, an offset from UTC, a name of the system's database or of the
    scratch one), a date of 1584 to 3000, one to five days, a format, the
    almanac's columns now and then."""
    zone = rng.choice([
        str(rng.randint(-14, 14)), "%d:%02d" % (rng.randint(-12, 12), rng.choice((0, 30, 45))),
        "UTC", "UTC+5:30", "UTC-3", "UTC\u22121", "UTC\u221209:30"] + REAL_ZONES + [
        ZURICH, SEPARATORS, BACKSLASH, LONG, BAD_ABBREVIATION])
    year = rng.randint(1585, 2999)
    words = ["-a", "%.4f" % rng.uniform(-89.9, 89.9), "-o", "%.4f" % rng.uniform(-180, 180),
             "-z", zone, "-d", "%d/%d/%d" % (rng.randint(1, 12), rng.randint(1, 28), year)]
    words += rng.choice([[], ["--days", str(rng.randint(1, 5))],
                         ["--days=%d" % rng.randint(1, 5)]])
    words += rng.choice([[], [], ["--almanac"], ["--noon"], ["--twilight=civil,astronomical"],
                         ["--length", "-p"]])
    return words + ["--format=" + rng.choice(("json", "csv", "ics"))]


def check_sample(binary, env):
    """The seeded sample: every run a whole document of its format."""
    rng = random.Random(SEED)
    runs = []
    for _ in range(SAMPLE_RUNS):
        words = random_words(rng)
        environment = dict(env, SOURCE_DATE_EPOCH=str(rng.randint(0, 253402300799)))
        runs.append((words, environment))
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(lambda r: run(binary, r[0], env=r[1]), runs))
    for (words, environment), (out, err, status) in zip(runs, results):
        kind = words[-1].split("=")[1]
        fault = document_fault(kind, out) if status == 0 else "status %s, %r" % (status, err)
        check(fault is None, "SOURCE_DATE_EPOCH=%s dayarc %r: %s" % (
            environment["SOURCE_DATE_EPOCH"], words, fault))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    binary = sys.argv[1]
    directory = tempfile.mkdtemp(prefix="documents_e2e.")
    try:
        env = scratch_database(directory)
        check_names(binary, env)
        check_fifo(binary, {})
        check_epoch(binary)
        check_sample(binary, env)
    finally:
        shutil.rmtree(directory)
    for f in failures[:50]:
        print("FAILED:", f)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
