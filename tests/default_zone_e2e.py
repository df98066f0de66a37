#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whole runs of dayarc without -z, the report of Toronto's place in zone
5, or 4 while the system's zone keeps daylight-saving time, on machines
in many zones, against the rules of the zones (python's zoneinfo for the
system's zone, TZ, and for America/Toronto):

- standard output is the same report as with -z 5, or -z 4 while the
  system's zone keeps daylight-saving time at the present moment, ending
  in "(EST)" or "(EDT)";
- the error stream holds one warning where the report's season is not
  the one Toronto's rules keep at local noon of the report's date, while
  the system's zone keeps the report's season on that date, and names
  -z America/Toronto; on a machine with Toronto's rules there is none;
- where -d asks for a date on which the system's zone keeps the other
  season, the warning of that season, and no other.

The present moment is the runs' own (DAYARC_TEST_NOW where it is set);
where Debian's faketime can reach the build it is also set to moments in
winter and in summer and just before the clocks change, in January on a
machine in Sydney, as in July on one in universal time, each warned.  The
machines' zones are zone files and TZ rules (one that keeps
daylight-saving time all year), each read by its own rules.

Usage: default_zone_e2e.py path/to/dayarc
"""
import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

ZONES = ["UTC0", "America/Toronto", "America/New_York", "Australia/Sydney", "Europe/Dublin",
         "Europe/London", "Asia/Tokyo", "Pacific/Auckland"]
# A zone that keeps daylight-saving time all year, by its TZ rule alone.
ALL_YEAR = "AEST-10AEDT,0/0,J365/25"
# The report's dates: the present one, winter and summer, the days Toronto's
# clocks change and the day Europe's do in spring, and one of 1987.
DATES = [None, (2027, 1, 15), (2027, 7, 15), (2027, 3, 14), (2027, 11, 7), (2027, 3, 28),
         (1987, 12, 3)]
# The moments faketime gives the runs, universal time: winter, summer, and
# half an hour before Toronto's clocks change forward and back.
MOMENTS = [(2027, 1, 15, 12, 0), (2027, 7, 15, 12, 0), (2027, 3, 14, 6, 30),
           (2027, 11, 7, 5, 30)]
SEASON = "dayarc: warning: the report is in %s, the zone of the present moment; on %d/%d/%d " \
    "the system's zone keeps "
# Toronto's sunrise and sunset on 1/15/2027 by the ephemeris, 7:48 and
# 17:06 EST: an hour later in the zone of EDT.
SYDNEY_JANUARY = "Sunrise:  8:48\t\tSunset:  18:06   (EDT)\n"


class Checker:
    def __init__(self, binary):
        self.binary, self.faults, self.runs = binary, [], 0

    def check(self, tz, date, moment=None):
        """One run without -z on a machine in tz at moment (the present
        where None or where faketime cannot reach the build)."""
        words = [] if date is None else ["-d", "%d/%d/%d" % (date[1], date[2], date[0])]
        got, now = dayarc_run.run_at(self.binary, words, tz, moment)
        self.runs += 1
        if got is None:
            self.faults.append("TZ=%s %s: the clock moved on through every run" % (tz, words))
            return
        dst_now = dayarc_run.system_dst(tz, now)
        report_date = date
        if report_date is None:
            clock = datetime.datetime.fromtimestamp(now, datetime.timezone.utc) - \
                datetime.timedelta(hours=4 if dst_now else 5)
            report_date = (clock.year, clock.month, clock.day)
        label = "EDT" if dst_now else "EST"
        want = dayarc_run.default_zone_warning(tz, date, now)
        noon = datetime.datetime(*report_date, 12, tzinfo=dayarc_run.zone(tz)).timestamp()
        season_due = date is not None and dayarc_run.FIRST_YEAR <= date[0] <= \
            dayarc_run.LAST_YEAR and dayarc_run.dst_in_force(tz, noon) != dst_now
        hours = dayarc_run.run(self.binary, ["-d", "%d/%d/%d" % (report_date[1], report_date[2],
                                                                 report_date[0]),
                                             "-z", "4" if dst_now else "5"], "UTC0")
        what = "TZ=%s %s at %s" % (tz, " ".join(words) or "(no -d)",
                                   datetime.datetime.fromtimestamp(now, datetime.timezone.utc))
        lines = got.stderr.splitlines(keepends=True)
        season = [line for line in lines
                  if line.startswith(SEASON % ((label,) + report_date[1:] + report_date[:1]))]
        others = [line for line in lines if line not in season]
        if got.returncode != 0 or got.stdout != hours.stdout.replace("      \n",
                                                                     "   (%s)\n" % label):
            self.faults.append("%s: the report %r, status %r, not zone %s's %r" % (
                what, got.stdout, got.returncode, label, hours.stdout))
        if others != ([want] if want else []) or len(season) != int(season_due):
            self.faults.append("%s: the error stream %r, not %r%s" % (
                what, got.stderr, want, " and the date's season" if season_due else ""))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    checker = Checker(sys.argv[1])
    for tz in ZONES + [ALL_YEAR]:
        for date in DATES:
            checker.check(tz, date)
    if not dayarc_run.faketime_reaches(checker.binary):
        print("default_zone: faketime cannot reach this build: the present moment alone")
    else:
        for moment in MOMENTS:
            target = int(datetime.datetime(*moment, tzinfo=datetime.timezone.utc).timestamp())
            for tz in ZONES + [ALL_YEAR]:
                for date in DATES:
                    checker.check(tz, date, target)
        # The examples of the rule: Sydney in January, universal time in July.
        for tz, moment, date in (("Australia/Sydney", MOMENTS[0], (2027, 1, 15)),
                                 ("UTC0", MOMENTS[1], (2027, 7, 15))):
            target = int(datetime.datetime(*moment, tzinfo=datetime.timezone.utc).timestamp())
            if not dayarc_run.default_zone_warning(tz, date, target):
                checker.faults.append("TZ=%s at %s: the rule warns of nothing" % (tz, moment))
        target = int(datetime.datetime(*MOMENTS[0], tzinfo=datetime.timezone.utc).timestamp())
        got, _ = dayarc_run.run_at(checker.binary, ["-d", "1/15/2027"], "Australia/Sydney", target)
        if got.stdout != SYDNEY_JANUARY:
            checker.faults.append("Sydney in January: %r, not %r" % (got.stdout, SYDNEY_JANUARY))
    for fault in checker.faults:
        print("FAILED: " + fault)
    print("%d runs, %d failed" % (checker.runs, len(checker.faults)))
    return 1 if checker.faults else 0


if __name__ == "__main__":
    sys.exit(main())
