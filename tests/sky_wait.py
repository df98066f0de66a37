#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""--wait for real, on a wall clock that Debian's faketime moves.

Each wait runs dayarc itself under faketime's library (LD_PRELOAD and
FAKETIME, with only TZ beside them), so that the process timed and
signalled is dayarc's:

- the clock started 3 seconds before the event's second (as --next gives
  it with -d and -t, to the second): the wait ends when the event comes,
  not before, 3 to 4 seconds later, having used under 10 ms of CPU, and
  prints the line --next prints for the same moment;
- the clock running 60 times fast from 3 minutes before it: the wait
  ends 3 seconds later, not before;
- a wait that --not-after=21:00 bounds, from 3 seconds before 21:00
  (BST, 20:00 UTC), ends at that bound, 3 to 4 seconds later, and prints
  the line --next prints from the same moment;
- SIGINT and SIGTERM end a wait of hours at once with their default
  action (a shell shows 130 and 143).

Without faketime, under DAYARC_WRAPPER (an emulator) or with
DAYARC_FAKETIME=off (a static build, the sanitizers) the script ends
skipped (status 77); under CI=true a missing faketime fails.

Usage: sky_wait.py path/to/dayarc
"""
import datetime
import glob
import json
import os
import resource
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

PLACE = ["-a", "51.48", "-o", "0", "-z", "Europe/London"]
CPU_SECONDS = 0.010


def library():
    found = sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))
    return found[0] if found else None


def stamp(moment):
    return moment.strftime("@%Y-%m-%d %H:%M:%S")


def start(binary, lib, faketime, words):
    env = {"TZ": "UTC0", "LD_PRELOAD": lib, "FAKETIME": faketime}
    # A signal's default action, whatever the test's runner left ignored.
    return subprocess.Popen([binary] + words, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            env=env,
                            preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))


def timed_wait(binary, lib, faketime, words):
    """The wait's output, status, seconds elapsed and seconds of CPU."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    began = time.monotonic()
    p = start(binary, lib, faketime, words)
    out, err = p.communicate(timeout=dayarc_run.LIMIT_SECONDS)
    elapsed = time.monotonic() - began
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return out.decode(), err.decode(), p.returncode, elapsed, cpu


def main():
    binary = sys.argv[1]
    lib = library()
    if lib is None:
        sys.exit("sky_wait FAILED: faketime is not installed (Debian: faketime)")
    if dayarc_run.WRAPPER or os.environ.get("DAYARC_FAKETIME") == "off":
        print("sky_wait skipped: faketime cannot reach this build")
        return 77
    faults = []
    # The event's second, from the same place and moment.
    asked = ["--next=sunset", "-d", "6/21/2027", "-t", "20:00"]
    record = json.loads(dayarc_run.run(binary, PLACE + asked + ["--format=json"]).stdout)
    local = datetime.datetime.fromisoformat("%sT%s%s" % (record["date"], record["time"],
                                                          record["zone"]["offset"]))
    event = local.astimezone(datetime.timezone.utc).replace(tzinfo=None)
    line = dayarc_run.run(binary, PLACE + asked).stdout

    bounded = ["--next=sunset", "--not-after=21:00", "-d", "6/21/2027", "-t", "20:59:57"]
    bound_line = dayarc_run.run(binary, PLACE + bounded).stdout
    bound = datetime.datetime(2027, 6, 21, 20, 0, 0)
    for faketime, least, most, what, words in (
            (stamp(event - datetime.timedelta(seconds=3)), 3.0, 4.5, "3 s before",
             ["--wait=sunset"]),
            (stamp(event - datetime.timedelta(minutes=3)) + " x60", 3.0, 3.8,
             "3 min before, 60 times fast", ["--wait=sunset"]),
            (stamp(bound - datetime.timedelta(seconds=3)), 3.0, 4.5, "3 s before the bound",
             ["--wait=sunset", "--not-after=21:00"])):
        if words != ["--wait=sunset"]:
            line = bound_line
        out, err, status, elapsed, cpu = timed_wait(binary, lib, faketime, PLACE + words)
        print("%s: %.3f s, CPU %.4f s" % (what, elapsed, cpu))
        if out != line or err or status != 0:
            faults.append("%s: status %r, output %r, error %r, --next %r" % (
                what, status, out, err, line))
        if not least - 0.05 <= elapsed <= most:
            faults.append("%s: the wait took %.3f s, not %g to %g" % (what, elapsed, least, most))
        if cpu >= CPU_SECONDS:
            faults.append("%s: the wait used %.4f s of CPU" % (what, cpu))

    for signum, shell in ((signal.SIGINT, 130), (signal.SIGTERM, 143)):
        p = start(binary, lib, stamp(event - datetime.timedelta(hours=3)),
                  PLACE + ["--wait=sunset"])
        time.sleep(0.5)
        p.send_signal(signum)
        sent = time.monotonic()
        try:
            out, err = p.communicate(timeout=dayarc_run.LIMIT_SECONDS)
        except subprocess.TimeoutExpired:
            p.kill()
            out, err = p.communicate()
        late = time.monotonic() - sent
        print("%s: status %r (a shell shows %d), ended %.3f s after it" % (
            signum.name, p.returncode, shell, late))
        if p.returncode != -signum or out or err or late > 1:
            faults.append("%s: status %r after %.3f s, output %r, error %r" % (
                signum.name, p.returncode, late, out, err))
    for f in faults:
        print("FAILED: " + f)
    print("%d failed" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
