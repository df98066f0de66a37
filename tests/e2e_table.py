#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""One table of whole runs of dayarc that puts every branch of the report
to work: each row's standard output, exit status and error stream (its
warnings aside: the reason of an early end) are compared, byte for byte,
with those of the second transcription of the method in model.py.  The
clock rows compare the date, the time and the daylight-saving state that
dayarc takes from the system clock with those of the test's present
moment (DAYARC_TEST_NOW, or the real clock read once), at which dayarc
runs; so does every row for the fields that its options leave to the
clock.

Each run goes through dayarc_run.run: with DAYARC_WRAPPER in the
environment, through that command line (an emulator, say
"qemu-s390x-static"), so that a binary built for another architecture is
compared with the same expectations.

Usage: e2e_table.py path/to/dayarc
"""
import difflib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import model  # noqa: E402
from dayarc_run import run, run_at  # noqa: E402

DST_ALL_YEAR = "EST5EDT,0/0,J365/25"
LONDON = ["-a", "51.48", "-o", "0", "-z", "0"]
TORONTO = ["-z", "5"]

# what the row shows, its words, the system clock's zone.  A run checked
# elsewhere against an expectation from outside the program is not
# repeated here: the worked example traced (-v -p -d 12/3/1987 -t 9:00:00
# -z 5) and with its label of standard time (-d 12/3/1987), in the README
# and e2e_test.cpp; Sydney by hemisphere letters, against the ephemeris,
# and a date before 1583 by its fields, in e2e_test.cpp.
ROWS = [
    # the date, the clock time and the daylight-saving state of the clock
    ("the system clock", ["-v", "-p"], "UTC0"),
    ("the system clock in daylight-saving time", ["-v", "-p"], DST_ALL_YEAR),
    ("the system clock east of Greenwich", ["-v", "-p", "-a", "-33.87", "-o", "-151.21"],
     "AEST-10AEDT,M10.1.0,M4.1.0/3"),
    ("the zone label of daylight-saving time", ["-d", "12/3/1987"], DST_ALL_YEAR),
    # wraps of the second day's times past 24, with their trace lines
    ("st2r wraps past 24", ["-v", "-d", "7/13/2027"] + TORONTO, "UTC0"),
    ("st2r wraps past 24 in the south",
     ["-v", "-d", "6/5/2027", "-a", "-33.87", "-o", "-151.21", "-z", "-10"], "UTC0"),
    ("st2s wraps past 24",
     ["-v", "-d", "1/6/2027", "-a", "35.68", "-o", "-139.69", "-z", "-9"], "UTC0"),
    ("a real move of more than an hour a day is no wrap",
     ["-v", "-p", "-t", "12:00:00", "-d", "10/23/2027", "-a", "78.4", "-o", "0", "-z", "0"],
     "UTC0"),
    # the horizon correction, linearised and exact
    ("the exact correction on a grazing path",
     ["-v", "-d", "12/21/2027", "-a", "66.4", "-o", "-25", "-z", "-2"], "UTC0"),
    ("the exact correction in June", ["-v", "-d", "6/10/2027", "-a", "65.4", "-o", "-25", "-z", "-2"],
     "UTC0"),
    ("the linearised correction 0.9995 minute off, kept",
     ["-v", "-d", "6/10/2027", "-a", "63.55", "-o", "-25", "-z", "-2"], "UTC0"),
    ("the linearised correction 1.001 minutes off, replaced",
     ["-v", "-d", "6/10/2027", "-a", "63.553", "-o", "-25", "-z", "-2"], "UTC0"),
    ("the method's sunset a minute after midnight, the careful one before it",
     ["-d", "6/21/2027", "-a", "65.5", "-o", "7.0", "-z", "0"], "UTC0"),
    # the daylight's own events: a sunset on the next date, a rising with
    # none after it, a setting that is the date before's sunset, 24:00
    ("the sunset that ends the daylight, on the next date",
     ["-v", "-d", "5/13/2027", "-a", "68.3607", "-o", "133.7230", "-z", "6"], "UTC0"),
    ("a rising with no setting after it to the end of the next date",
     ["-d", "4/18/2027", "-a", "78.22", "-o", "-15.65", "-z", "-2"], "UTC0"),
    ("a setting that is the date before's sunset",
     ["-d", "2/2/2027", "-a", "-72.01", "-o", "-15.65", "-z", "0"], "UTC0"),
    ("a sunrise at 24:00 of the date",
     ["-v", "-d", "2/24/2027", "-a", "-78.4644", "-o", "-106.8372", "-z", "-5"], "UTC0"),
    # the mean right ascension across 24 hours
    ("the right ascension passes 24 h between the days",
     ["-v", "-p", "-d", "3/20/2027", "-t", "12:00:00"] + TORONTO, "UTC0"),
    ("the right ascension just before it", ["-p", "-d", "3/19/2027", "-t", "12:00:00"] + TORONTO,
     "UTC0"),
    # the universal time before and after noon, and on the next day
    ("universal time before noon", ["-v", "-p", "-d", "12/3/1987", "-t", "6:00:00", "-z", "5"],
     "UTC0"),
    ("universal time exactly noon", ["-v", "-p", "-d", "12/3/1987", "-t", "7:00:00", "-z", "5"],
     "UTC0"),
    ("universal time just after noon", ["-v", "-p", "-d", "12/3/1987", "-t", "7:05:00", "-z", "5"],
     "UTC0"),
    ("universal time on the next day", ["-p", "-d", "12/3/1987", "-t", "21:30:00", "-z", "5"],
     "UTC0"),
    # the sun in each quarter of the sky, and the zenith and the nadir
    ("the sun in the north-east", ["-p", "-d", "6/21/2027", "-t", "5:00:00"] + LONDON, "UTC0"),
    ("the sun in the south-east", ["-p", "-d", "6/21/2027", "-t", "9:00:00"] + LONDON, "UTC0"),
    ("the sun in the south-west", ["-p", "-d", "6/21/2027", "-t", "15:00:00"] + LONDON, "UTC0"),
    ("the sun in the north-west", ["-p", "-d", "6/21/2027", "-t", "20:00:00"] + LONDON, "UTC0"),
    ("the sun in the north-west, below the horizon",
     ["-p", "-d", "12/21/2027", "-t", "22:00:00"] + LONDON, "UTC0"),
    ("the sun north of the zenith, in the tropics",
     ["-p", "-d", "6/21/2027", "-t", "12:00:00", "-a", "10", "-o", "0", "-z", "0"], "UTC0"),
    ("the sun at the zenith, exactly on the meridian",
     ["-v", "-p", "-d", "6/21/2027", "-t", "12:0:0", "-z", "0",
      "-a", "23.44097860067427", "-o", "359.57842723846"], "UTC0"),
    ("the sun at the nadir",
     ["-v", "-p", "-d", "6/21/2027", "-t", "12:0:0", "-z", "0",
      "-a", "-23.44097860067428", "-o", "179.57842751846002"], "UTC0"),
    # a clock minute that rounds into the next hour
    ("17:59.9 prints as 18:00", ["-d", "2/25/2027"] + TORONTO, "UTC0"),
    # the century step of the calendar, from 2100 on
    ("2100, not a leap year", ["-v", "-d", "3/1/2100"] + TORONTO, "UTC0"),
    ("2400, a leap year", ["-v", "-d", "2/29/2400"] + TORONTO, "UTC0"),
    ("2999", ["-d", "12/31/2999", "-p", "-t", "12:0:0"] + LONDON, "UTC0"),
    ("the cubic term of the sidereal time, six centuries from 2000",
     ["-v", "-p", "-d", "2/20/2636", "-t", "18:24:11", "-a", "-6.27", "-o", "-298.82", "-z", "-8"],
     "UTC0"),
    ("a year from 1901 to 1924, where the old sidereal constants count whole days",
     ["-v", "-p", "-d", "9/4/1919", "-t", "16:53:25", "-a", "-22.3", "-o", "-43.95", "-z", "-1"],
     "UTC0"),
    # places named with letters, and longitudes beyond a turn
    ("a longitude of ten billion turns", ["-v", "-p", "-d", "6/21/2027", "-t", "12:0:0", "-z", "0",
                                          "-o", "3600000000280"], "UTC0"),
    # the early ends
    ("March 1583 stops at sunrise",
     ["-v", "-d", "3/15/1583", "-t", "12:0:0", "-a", "51.5", "-o", "0", "-z", "0"], "UTC0"),
    ("circumpolar in rise_set", ["-v", "-d", "6/21/2027", "-a", "70", "-o", "-20", "-z", "-1"],
     "UTC0"),
    ("circumpolar at the lowered horizon",
     ["-v", "-d", "6/21/2027", "-a", "65.8", "-o", "21.94", "-z", "0"], "UTC0"),
]



def expected(words, tz, now):
    return model.expected(words, now, tz, error=True)


def reasons(stderr):
    """The error stream without its warnings (a zone far from the
    meridian), which the second transcription does not give."""
    return "".join(line for line in stderr.splitlines(True)
                   if not line.startswith("dayarc: warning: "))


def compare(name, got, want, error_stream=reasons):
    """A run against its expected standard output, status and error
    stream, this last as error_stream takes it (without its warnings)."""
    if (got.stdout, got.returncode, error_stream(got.stderr)) == want:
        return True
    print("FAILED: %s" % name)
    if got.returncode != want[1]:
        print("  status %s, expected %d" % (got.returncode, want[1]))
    if error_stream(got.stderr) != want[2]:
        print("  error stream: %r, expected %r" % (got.stderr, want[2]))
    sys.stdout.writelines("  " + line for line in difflib.unified_diff(
        want[0].splitlines(True), got.stdout.splitlines(True), "expected", "dayarc"))
    return False


def run_in_one_second(binary, name, words, tz):
    """A run at the test's present moment and that moment; None and None,
    with the failure said, where it could not be run at one known
    second."""
    got, now = run_at(binary, words, tz)
    if got is None:
        print("FAILED: %s: the clock moved on during every try" % name)
    return got, now


def check_row(binary, name, words, tz):
    """A run compared with the method's for the moment it ran at."""
    got, now = run_in_one_second(binary, name, words, tz)
    return got is not None and compare(name, got, expected(words, tz, now))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    binary = sys.argv[1]
    passed = failed = 0
    for name, words, tz in ROWS:
        if check_row(binary, name, words, tz):
            passed += 1
        else:
            failed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
