#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The cost of --place's look-ups: the median CPU time (user and system,
from the kernel's account of each child) of RUNS runs of each look-up, a
hit, a hit with a region, a hit by another name and a miss with its
suggestions, beside a run with -a, -o and -z; and, where valgrind is
installed, the instructions of one run of each (valgrind --tool=callgrind).
Given a second binary (another build, say of an older commit), times both
in alternation, so that both see the same state of the machine, and prints
the ratios.  Run by hand from the repository:

    bench/place_lookup.py build/dayarc [OTHER_DAYARC] [RUNS]
"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

LOOKUPS = [
    ("hit", ["--place=Tromso"]),
    ("region", ["--place=Portland, ME"]),
    ("other name", ["--place=Bombay"]),
    ("miss", ["--place=Trumso"]),
    ("-a -o -z", ["-a", "69.65", "-o", "-18.96", "-z", "-1"]),
]
WORDS = ["-d", "3/20/2027"]


def cpu_ms(binary, words):
    pid = os.fork()
    if pid == 0:
        null = os.open(os.devnull, os.O_WRONLY)
        os.dup2(null, 1)
        os.dup2(null, 2)
        os.execv(binary, [binary] + words + WORDS)
    _, _, usage = os.wait4(pid, 0)
    return (usage.ru_utime + usage.ru_stime) * 1000


def instructions(binary, words):
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "callgrind.out")
        got = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
                              binary] + words + WORDS, capture_output=True, text=True)
        m = re.search(r"Collected : (\d+)", got.stderr)
        return int(m.group(1)) if m else None


def main():
    binaries = [os.path.abspath(a) for a in sys.argv[1:] if not a.isdigit()]
    runs = int(next((a for a in sys.argv[1:] if a.isdigit()), "31"))
    print("median CPU time of %d runs each, in ms%s:" % (
        runs, ", in alternation" if len(binaries) > 1 else ""))
    for name, words in LOOKUPS:
        times = [[] for _ in binaries]
        for _ in range(runs):
            for k, b in enumerate(binaries):
                times[k].append(cpu_ms(b, words))
        medians = [statistics.median(t) for t in times]
        line = "  %-11s" % name + "".join("  %8.1f" % m for m in medians)
        if len(medians) == 2 and medians[1] > 0:
            line += "   ratio %.2f" % (medians[0] / medians[1])
        print(line)
    if shutil.which("valgrind"):
        print("instructions of one run (valgrind --tool=callgrind):")
        for name, words in LOOKUPS:
            counts = [instructions(b, words) for b in binaries]
            print("  %-11s" % name + "".join("  %12s" % c for c in counts))


if __name__ == "__main__":
    main()
