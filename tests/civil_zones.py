#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The civil-time layer against Python's zoneinfo, each reading the same
files of the system's zone database: offsets, daylight flags and
abbreviations at moments from 1584 to 3000 and a second either side of
every change of the clocks from 1970 to 2040; the changes themselves,
which zoneinfo is stepped and bisected for; and the moments that local
readings around each change name (none in a gap, two in a repeated hour).

Usage: civil_zones.py CIVIL_PROBE"""

import datetime
import random
import subprocess
import sys
import zoneinfo

ZONES = [
    "Europe/London", "America/New_York", "Pacific/Apia", "Pacific/Kiritimati",
    "Antarctica/Troll", "America/Nuuk", "Australia/Lord_Howe", "Asia/Kolkata",
    "America/St_Johns", "Africa/Casablanca", "Europe/Dublin", "Atlantic/Stanley",
    "America/Sao_Paulo", "Pacific/Chatham",
]

UTC = datetime.timezone.utc
EPOCH = datetime.datetime(1970, 1, 1, tzinfo=UTC)


def moment(year, month=1, day=1):
    return int((datetime.datetime(year, month, day, tzinfo=UTC) - EPOCH).total_seconds())


FIRST, LAST = moment(1584), moment(3001)
CHANGES_FROM, CHANGES_TO = moment(1970), moment(2041)
# Zoneinfo is looked at every 6 hours between 1970 and 2040 for changes:
# no zone of the list changes twice within so few.
STEP = 6 * 3600


def state(tz, t):
    """Offset (seconds east), daylight flag and abbreviation at moment t."""
    local = datetime.datetime.fromtimestamp(t, tz)
    return (int(local.utcoffset().total_seconds()), int(local.dst() != datetime.timedelta(0)),
            local.tzname())


def clock(s):
    return s[:2]


def changes(tz):
    """Every change of the offset or daylight flag in [CHANGES_FROM, CHANGES_TO)."""
    found = []
    t = CHANGES_FROM
    before = clock(state(tz, t - 1))
    while t < CHANGES_TO + STEP:
        after = clock(state(tz, t))
        if after != before:
            low, high = t - STEP, t    # the change lies in (low, high]
            while high - low > 1:
                mid = (low + high) // 2
                if clock(state(tz, mid)) == before:
                    low = mid
                else:
                    high = mid
            if CHANGES_FROM <= high < CHANGES_TO:
                found.append((high, before, after))
            before = after
        t += STEP
    return found


def local_answer(tz, reading):
    """The moments (earlier first) at which the clock reads the naive
    datetime reading, and the offsets: fold 0's and fold 1's in a gap."""
    moments = []
    for fold in (0, 1):
        aware = reading.replace(tzinfo=tz, fold=fold)
        t = int(aware.timestamp())
        if datetime.datetime.fromtimestamp(t, tz).replace(tzinfo=None) == reading:
            off = int(aware.utcoffset().total_seconds())
            if (t, off) not in moments:
                moments.append((t, off))
    moments.sort()
    if not moments:
        return (0, [int(reading.replace(tzinfo=tz, fold=f).utcoffset().total_seconds())
                    for f in (0, 1)])
    offs = [o for _, o in moments]
    return (len(moments), [t for t, _ in moments], offs if len(offs) == 2 else offs * 2)


def probe(binary, path, queries):
    run = subprocess.run([binary, path], input="".join(q + "\n" for q in queries),
                         capture_output=True, text=True, timeout=120, check=False)
    if run.returncode != 0:
        sys.exit(f"{path}: civil_probe failed ({run.returncode}): {run.stderr}")
    lines = run.stdout.splitlines()
    if len(lines) != len(queries):
        sys.exit(f"{path}: {len(lines)} answers to {len(queries)} queries")
    return lines


def check_zone(binary, name, rng):
    path = f"{zoneinfo.TZPATH[0]}/{name}"
    with open(path, "rb") as f:
        tz = zoneinfo.ZoneInfo.from_file(f, key=name)
    faults = []
    shifts = changes(tz)
    moments = [rng.randrange(FIRST, LAST) for _ in range(600)]
    moments += [moment(y) for y in range(1584, 3001, 7)]
    moments += [moment(y, 7) for y in range(1584, 3001, 7)]
    for at, _, _ in shifts:
        moments += [at - 1, at, at + 1]
    readings = []
    for at, before, after in shifts:
        for t in (at + before[0], at + after[0]):
            for d in (-3600, -1, 0, 1, 1800, 3600):
                readings.append(datetime.datetime(1970, 1, 1) + datetime.timedelta(seconds=t + d))
    readings += [datetime.datetime.fromtimestamp(t, UTC).replace(tzinfo=None)
                 for t in moments[:300]]
    queries = [f"s {t}" for t in moments]
    queries += [f"l {r.year} {r.month} {r.day} {r.hour * 3600 + r.minute * 60 + r.second}"
                for r in readings]
    queries.append(f"c {CHANGES_FROM} {CHANGES_TO}")
    answers = probe(binary, path, queries)
    for t, line in zip(moments, answers):
        want = state(tz, t)
        got = line.split(" ")
        if (int(got[0]), int(got[1]), got[2]) != want:
            faults.append(f"{name} at {t}: {line!r}, zoneinfo {want}")
    for r, line in zip(readings, answers[len(moments):]):
        want = local_answer(tz, r)
        got = [int(x) for x in line.split(" ")]
        if got[0] != want[0] or (want[0] > 0 and got[1:1 + want[0]] != want[1]) \
                or got[3:5] != want[-1]:
            faults.append(f"{name} reading {r}: {line!r}, zoneinfo {want}")
    got = answers[-1].split()
    assert got[-1] == ";"
    values = [int(x) for x in got[:-1]]
    mine = [(values[i], (values[i + 1], values[i + 2]), (values[i + 3], values[i + 4]))
            for i in range(0, len(values), 5)]
    if mine != shifts:
        faults.append(f"{name}: changes {mine[:6]}..., zoneinfo {shifts[:6]}...")
    return faults, len(queries)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    rng = random.Random(8536)
    faults, total = [], 0
    for name in ZONES:
        f, n = check_zone(sys.argv[1], name, rng)
        faults += f
        total += n
    for f in faults[:40]:
        print(f)
    print(f"{len(ZONES)} zones, {total} queries, {len(faults)} differences from zoneinfo")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
