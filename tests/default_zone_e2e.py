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
machine in Sydney, as in July on one in universal time, each warned.  A
machine whose zone keeps daylight-saving time all year (a TZ rule) reads
the same on every date.

Usage: default_zone_e2e.py path/to/dayarc
"""
import datetime
import glob
import os
import sys
import time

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


def library():
    found = sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))
    return found[0] if found else None


class Checker:
    def __init__(self, binary):
        self.binary, self.faults, self.runs = binary, [], 0

    def check(self, tz, date, now, environment=None, dst_rule=None):
        """One run without -z on a machine in tz at the moment now; dst_rule,
        where given, is the daylight-saving state of a zone that keeps it
        all year or never, which zoneinfo cannot read from a TZ rule."""
        words = [] if date is None else ["-d", "%d/%d/%d" % (date[1], date[2], date[0])]
        got = dayarc_run.run(self.binary, words, tz, environment=environment)
        self.runs += 1
        if dst_rule is None:
            zone = dayarc_run.system_zone(tz)
            dst_now = dayarc_run.daylight_in_force(zone, now)
        else:
            dst_now = dst_rule
        report_date = date
        if report_date is None:
            clock = datetime.datetime.fromtimestamp(now, datetime.timezone.utc) - \
                datetime.timedelta(hours=4 if dst_now else 5)
            report_date = (clock.year, clock.month, clock.day)
        label = "EDT" if dst_now else "EST"
        if dst_rule is None:
            want = dayarc_run.default_zone_warning(tz, date, now)
            noon = datetime.datetime(*report_date, 12, tzinfo=zone).timestamp() \
                if zone is not None else None
            season_due = date is not None and zone is not None and \
                dayarc_run.daylight_in_force(zone, noon) != dst_now
        else:
            want = self.all_year_warning(report_date, dst_rule)
            season_due = False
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

    @staticmethod
    def all_year_warning(date, dst):
        import zoneinfo
        toronto = datetime.datetime(*date, 12, tzinfo=zoneinfo.ZoneInfo(dayarc_run.TORONTO))
        if bool(toronto.dst()) == dst:
            return ""
        return ("dayarc: warning: the report is in %s, as the system's zone keeps %s now; on "
                "%d/%d/%d Toronto keeps %s (-z America/Toronto follows Toronto's rules)\n" % (
                    "EDT" if dst else "EST",
                    "daylight-saving time" if dst else "standard time",
                    date[1], date[2], date[0], toronto.tzname()))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    checker = Checker(sys.argv[1])
    now = dayarc_run.present()
    for tz in ZONES:
        for date in DATES:
            checker.check(tz, date, now)
    for date in DATES[1:]:
        checker.check(ALL_YEAR, date, now, dst_rule=True)
    lib = library()
    if dayarc_run.WRAPPER or os.environ.get("DAYARC_FAKETIME") == "off" or lib is None:
        print("default_zone: faketime cannot reach this build, or is missing: the present "
              "moment alone")
    else:
        for moment in MOMENTS:
            target = datetime.datetime(*moment, tzinfo=datetime.timezone.utc).timestamp()
            for tz in ZONES:
                for date in DATES:
                    shift = "%+ds" % round(target - time.time())
                    checker.check(tz, date, target,
                                  {"LD_PRELOAD": lib, "FAKETIME": shift})
        # The examples of the rule: Sydney in January, universal time in July.
        for tz, moment, date in (("Australia/Sydney", MOMENTS[0], (2027, 1, 15)),
                                 ("UTC0", MOMENTS[1], (2027, 7, 15))):
            target = datetime.datetime(*moment, tzinfo=datetime.timezone.utc).timestamp()
            if not dayarc_run.default_zone_warning(tz, date, target):
                checker.faults.append("TZ=%s at %s: the rule warns of nothing" % (tz, moment))
        shift = "%+ds" % round(datetime.datetime(*MOMENTS[0], tzinfo=datetime.timezone.utc)
                               .timestamp() - time.time())
        got = dayarc_run.run(checker.binary, ["-d", "1/15/2027"], "Australia/Sydney",
                             environment={"LD_PRELOAD": lib, "FAKETIME": shift})
        if got.stdout != SYDNEY_JANUARY:
            checker.faults.append("Sydney in January: %r, not %r" % (got.stdout, SYDNEY_JANUARY))
    for fault in checker.faults:
        print("FAILED: " + fault)
    print("%d runs, %d failed" % (checker.runs, len(checker.faults)))
    return 1 if checker.faults else 0


if __name__ == "__main__":
    sys.exit(main())
