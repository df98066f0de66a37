#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Two builds of dayarc on the same random command lines: counts the runs
whose standard output or exit status differ, and shows the first few.

The places lie within LATITUDE degrees of the equator, each in a whole-hour
zone within SPREAD hours of its meridian (longitude / 15); the dates run
from 1584 to 3000, with and without -p and the trace.

Usage: compare_runs.py OLD NEW [RUNS [LATITUDE [SPREAD [SEED]]]]
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dayarc_run import run  # noqa: E402


def words(rng, latitude, spread):
    lat = rng.uniform(-latitude, latitude)
    lon = rng.uniform(-180, 180)
    tz = rng.choice([z for z in range(-14, 15) if abs(z - lon / 15) <= spread])
    line = ["-d", "%d/%d/%d" % (rng.randint(1, 12), rng.randint(1, 28), rng.randint(1584, 3000)),
            "-a", "%.4f" % lat, "-o", "%.4f" % lon, "-z", str(tz),
            "-t", "%d:%d:%d" % (rng.randint(0, 23), rng.randint(0, 59), rng.randint(0, 59))]
    if rng.random() < 0.5:
        line.append("-p")
    if rng.random() < 0.3:
        line.append("-v")
    return line


def main():
    args = sys.argv[1:]
    if not 2 <= len(args) <= 6:
        sys.exit(__doc__.strip().splitlines()[-1])
    old, new = args[0], args[1]
    runs = int(args[2]) if len(args) > 2 else 3000
    latitude = float(args[3]) if len(args) > 3 else 63.0
    spread = float(args[4]) if len(args) > 4 else 2.0
    rng = random.Random(int(args[5]) if len(args) > 5 else 1)
    differ = 0
    for _ in range(runs):
        line = words(rng, latitude, spread)
        a, b = (run(binary, line) for binary in (old, new))
        if (a.stdout, a.returncode) != (b.stdout, b.returncode):
            differ += 1
            if differ <= 5:
                print("differ: dayarc " + " ".join(line))
    print("%d of %d runs differ (latitudes within %g degrees, zones within %g hours "
          "of their meridian)" % (differ, runs, latitude, spread))
    return 0


if __name__ == "__main__":
    sys.exit(main())
