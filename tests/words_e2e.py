#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""One table of words as people write them, each run through the built
dayarc as a user runs it (TZ=UTC0, a bound of 10 s a run), comparing the
exit status and the whole error stream, and standard output either whole
or, for a report, against values from outside the program:

- the latitude and longitude that the trace line shows, computed by hand
  from degrees + minutes / 60 + seconds / 3600;
- sunrise and sunset against the PyEphem ephemeris within 3.5 minutes,
  the method's documented accuracy.  The ephemeris's times are written in
  the table (minutes after local midnight, the sun's centre at -0.835608
  degrees, no atmosphere); when python3-ephem is importable they are
  computed again and must agree within 0.1 minute (under CI=true it must
  be);
- for a date or clock time that is carried, the report of the date or
  time that the calendar says it is, written in range.

Usage: words_e2e.py path/to/dayarc path/to/CMakeLists.txt
"""
import datetime
import os
import re
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402
from dayarc_run import run  # noqa: E402

USAGE = "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n"
EARLY = "Can't handle dates before 1583\n"
FIRST = "dayarc: the first date with a report is 1/1/1584\n"
TOLERANCE = 3.5      # minutes
EPHEM_AGREEMENT = 0.1

# The ephemeris's first rising and setting after local midnight, minutes:
# (latitude north, longitude east, zone west, date) -> (rising, setting).
EPHEMERIS = {
    "Sydney": ((-33.87, 151.21, -10, (2027, 6, 21)), (419.89, 1013.77)),
    "New York": ((40.71, -74.01, 5, (2027, 6, 21)), (264.99, 1170.71)),
    "Kashgar": ((39.47, 75.99, -8, (2027, 6, 21)), (448.98, 1346.55)),
    "Madrid in summer": ((40.42, -3.70, -2, (2027, 6, 21)), (404.68, 1308.46)),
    "Toronto, 1 January 1584": ((43.65997, -79.39492, 5, (1584, 1, 1)), (472.39, 1011.64)),
}

SYD = ["-d", "6/21/2027", "-z", "-10", "-v"]
NY = ["-d", "6/21/2027", "-a", "40.71"]
NY_WARNING_WEST = ("dayarc: warning: zone 5 hours west of Greenwich against longitude "
                   "74.01 east, 9.9 hours from its meridian; dayarc counts both west of "
                   "Greenwich positive: did you mean -o 74.01W or -z -5?\n")
NY_WARNING_EAST = ("dayarc: warning: zone 5 hours east of Greenwich against longitude "
                   "74.01 west, 9.9 hours from its meridian; dayarc counts both west of "
                   "Greenwich positive: did you mean -o 74.01E or -z 5?\n")


NEGATIVE_YEAR = ("a year is not negative: it is written in full (1987), and the first date "
                 "with a report is 1/1/1584")


def refused(word, reason):
    return "dayarc: %s: %s\n" % (word, reason)


def octal(text):
    """text as the error stream shows what a terminal would act on."""
    return "".join("\\%03o" % b for b in text.encode())


# Every character of Unicode's format class that this Python knows.
FORMAT_CLASS = "".join(chr(c) for c in range(0x110000) if unicodedata.category(chr(c)) == "Cf")

LATITUDE_FORMS = ("not a latitude: write 33.87, 33.87\u00b0, 33\u00b052'12\" or 33:52:12, "
                  "with N or S instead of a sign")

# A row: what it shows, the words, then what is expected:
#   status, stderr, and stdout as text, or as ("place", name, lat, lon)
#   for a traced report checked by hand values and the ephemeris, or as
#   ("same", words) for the report of the same date written in range.
ROWS = [
    # Sydney in each written form, 33 deg 52 min S, 151 deg 12 min E
    ("decimal, signed", SYD + ["-a", "-33.87", "-o", "-151.21"], 0, "",
     ("place", "Sydney", -33.87, -151.21)),
    ("decimal with letters", SYD + ["-a", "33.87S", "-o", "151.21 E"], 0, "",
     ("place", "Sydney", -33.87, -151.21)),
    ("a degree sign", SYD + ["-a", "33.87\u00b0S", "-o", "151.21\u00b0E"], 0, "",
     ("place", "Sydney", -33.87, -151.21)),
    ("the ordinal for a degree sign", SYD + ["-a", "33.87\u00ba S", "-o", "151.21\u00ba\tE"],
     0, "", ("place", "Sydney", -33.87, -151.21)),
    ("degrees and minutes", SYD + ["-a", "33\u00b052'S", "-o", "151\u00b012'E"], 0, "",
     ("place", "Sydney", -(33 + 52 / 60), -(151 + 12 / 60))),
    ("minutes with a prime", SYD + ["-a", "33\u00b052\u2032S", "-o", "151\u00b012\u2032E"],
     0, "", ("place", "Sydney", -(33 + 52 / 60), -(151 + 12 / 60))),
    ("seconds", SYD + ["-a", "33\u00b052'12\"S", "-o", "151\u00b012'36\"E"], 0, "",
     ("place", "Sydney", -33.87, -151.21)),
    ("seconds with primes and blanks",
     SYD + ["-a", "33\u00b0 52\u2032 12\u2033 S", "-o", "151\u00b0 12\u2032 36\u2033 E"], 0, "",
     ("place", "Sydney", -33.87, -151.21)),
    ("seconds with two apostrophes", SYD + ["-a", "33\u00b052'12''S", "-o", "151\u00b012'36''E"],
     0, "", ("place", "Sydney", -33.87, -151.21)),
    ("colons", SYD + ["-a", "33:52S", "-o", "151:12E"], 0, "",
     ("place", "Sydney", -(33 + 52 / 60), -(151 + 12 / 60))),
    ("colons with a fraction of a second", SYD + ["-a", "33:52:12.5S", "-o", "151:12:36E"], 0, "",
     ("place", "Sydney", -(33 + 52 / 60 + 12.5 / 3600), -151.21)),
    ("colons, signed", SYD + ["-a", "-33:52:12", "-o", "-151:12:36"], 0, "",
     ("place", "Sydney", -33.87, -151.21)),
    ("a fraction of a minute", SYD + ["-a", "33\u00b052.2'S", "-o", "151:12.6E"], 0, "",
     ("place", "Sydney", -33.87, -151.21)),
    ("exponents, as %lf reads them", SYD + ["-a", "-3.387e1", "-o", "-1.5121E+02"], 0, "",
     ("place", "Sydney", -33.87, -151.21)),
    ("exponents with letters", SYD + ["-a", "3387e-2S", "-o", "1.5121e2 E"], 0, "",
     ("place", "Sydney", -33.87, -151.21)),
    # angles refused, each with its reason
    ("a decimal comma", ["-a", "51,48"], 1, refused("-a 51,48", "write a decimal point, not a comma"),
     USAGE),
    ("minutes of 60", ["-a", "33\u00b060'S"], 1,
     refused("-a 33\u00b060'S", "minutes lie from 0 to under 60"), USAGE),
    ("seconds of 60", ["-o", "151:12:60E"], 1,
     refused("-o 151:12:60E", "seconds lie from 0 to under 60"), USAGE),
    ("a no-break space before the letter", ["-a", "33.87\u00a0S"], 1,
     refused("-a 33.87\u00a0S", "only spaces and tabs stand between the number and its letter"),
     USAGE),
    ("a newline before the letter", ["-a", "33.87\nS"], 1,
     refused("-a 33.87\\012S", "only spaces and tabs stand between the number and its letter"),
     USAGE),
    ("text after the number", ["-a", "43.5xyz"], 1, refused("-a 43.5xyz", LATITUDE_FORMS), USAGE),
    ("a fraction before minutes", ["-a", "33.5:10"], 1,
     refused("-a 33.5:10", "only the last of degrees, minutes and seconds has a fraction"), USAGE),
    ("minutes without their mark", ["-a", "33\u00b052S"], 1,
     refused("-a 33\u00b052S", "minutes end in ' or \u2032"), USAGE),
    ("an exponent with minutes", ["-o", "1e2:30"], 1,
     refused("-o 1e2:30", "only decimal degrees take an exponent, not degrees with minutes"),
     USAGE),
    ("hexadecimal", ["-o", "0x10"], 1,
     refused("-o 0x10", "degrees are decimal digits, not hexadecimal"), USAGE),
    ("a letter after a sign", ["-a", "-33:52S"], 1,
     refused("-a -33:52S", "a number with a sign takes no hemisphere letter"), USAGE),
    ("a letter of the other axis", ["-o", "151\u00b012'S"], 1,
     refused("-o 151\u00b012'S", "a longitude is west (W) or east (E)"), USAGE),
    # dates and clock times carried, with their warnings (February 2027
    # has 28 days, February 2028 29, February 2100 28, November 30)
    ("30 February", ["-d", "2/30/2027", "-z", "5"], 0,
     "dayarc: warning: -d 2/30/2027 is taken as 3/2/2027\n", ("same", ["-d", "3/2/2027", "-z", "5"])),
    ("month 13", ["-d", "13/1/2027", "-z", "5"], 0,
     "dayarc: warning: -d 13/1/2027 is taken as 1/1/2028; dates are month/day/year: "
     "for 13 January write -d 1/13/2027\n", ("same", ["-d", "1/1/2028", "-z", "5"])),
    # day first: month 21 is 30.6001 x 22 days from March 2026, Julian date
    # 2462021.5, 7 September 2028; month 31, Julian date 2462325.5, 8 July
    # 2029, and 31 April is no day
    ("a date written day first", ["-d", "21/6/2027", "-z", "5"], 0,
     "dayarc: warning: -d 21/6/2027 is taken as 9/7/2028; dates are month/day/year: "
     "for 21 June write -d 6/21/2027\n", ("same", ["-d", "9/7/2028", "-z", "5"])),
    ("31/4 is no date written day first", ["-d", "31/4/2027", "-z", "5"], 0,
     "dayarc: warning: -d 31/4/2027 is taken as 7/8/2029\n", ("same", ["-d", "7/8/2029", "-z", "5"])),
    ("day 0", ["-d", "1/0/2027", "-z", "5"], 0,
     "dayarc: warning: -d 1/0/2027 is taken as 12/31/2026\n",
     ("same", ["-d", "12/31/2026", "-z", "5"])),
    ("29 February of a leap year is no carry", ["-d", "2/29/2028", "-z", "5"], 0, "",
     ("same", ["-d", "3/0/2028", "-z", "5"])),
    ("29 February 2100", ["-d", "2/29/2100", "-z", "5"], 0,
     "dayarc: warning: -d 2/29/2100 is taken as 3/1/2100\n", ("same", ["-d", "3/1/2100", "-z", "5"])),
    ("29 February 2000, a leap year divisible by 400", ["-d", "2/29/2000", "-z", "5"], 0, "",
     ("same", ["-d", "3/0/2000", "-z", "5"])),
    ("29 February 1900, divisible by 100 and not by 400", ["-d", "2/29/1900", "-z", "5"], 0,
     "dayarc: warning: -d 2/29/1900 is taken as 3/1/1900\n", ("same", ["-d", "3/1/1900", "-z", "5"])),
    ("an ISO 8601 date", ["-d", "2027-06-21", "-a", "40.71", "-o", "74.01", "-z", "5", "-v"], 0, "",
     ("place", "New York", 40.71, 74.01)),
    ("an ISO 8601 date that is no day", ["-d", "2027-02-29"], 1,
     refused("-d 2027-02-29",
             "no such day in the calendar: months 01 to 12, days 01 to the month's length"), USAGE),
    ("a date with dashes not as ISO 8601 writes it", ["-d", "2027-6-21"], 1,
     refused("-d 2027-6-21",
             "not a date: m/d/y, or YYYY-MM-DD as ISO 8601 writes it (2027-06-21)"), USAGE),
    # a year of four digits first: year/month/day, not the month 2027
    # carried by centuries to a year of three digits
    ("a year first", ["-d", "2027/6/21", "-a", "40.71", "-o", "74.01", "-z", "5", "-v"], 0, "",
     ("place", "New York", 40.71, 74.01)),
    ("a year first, with zeros", ["-d", "2027/02/01", "-z", "5"], 0, "",
     ("same", ["-d", "2/1/2027", "-z", "5"])),
    ("a year first and no such month", ["-d", "2027/21/6"], 1,
     refused("-d 2027/21/6",
             "not a date: with the year first it is year/month/day, and there is no month 21"),
     USAGE),
    ("a year first and no such day", ["-d", "2100/2/29"], 1,
     refused("-d 2100/2/29", "not a date: with the year first it is year/month/day, and "
             "February 2100 has 28 days"), USAGE),
    ("a year first with text after it", ["-d", "2027/6/21x"], 1,
     refused("-d 2027/6/21x", "not a date m/d/y: nothing may follow the year"), USAGE),
    ("text after the date", ["-d", "6/21/2027xyz"], 1,
     refused("-d 6/21/2027xyz", "not a date m/d/y: nothing may follow the year"), USAGE),
    ("a fourth number after the date", ["-d", "1/2/2027/5"], 1,
     refused("-d 1/2/2027/5", "not a date m/d/y: nothing may follow the year"), USAGE),
    ("a fraction of a year", ["-d", "6/21/2027.5"], 1,
     refused("-d 6/21/2027.5", "not a date m/d/y: nothing may follow the year"), USAGE),
    ("a negative year says one thing, whatever its month and day",
     ["-d", "-32768/-32768/-32768"], 1, refused("-d -32768/-32768/-32768", NEGATIVE_YEAR), USAGE),
    ("61 minutes", ["-p", "-d", "6/1/2027", "-t", "12:61:00", "-z", "5"], 0,
     "dayarc: warning: -t 12:61:00 is taken as 13:01:00\n",
     ("same", ["-p", "-d", "6/1/2027", "-t", "13:01:00", "-z", "5"])),
    ("a leap second", ["-p", "-d", "6/1/2027", "-t", "23:59:60", "-z", "5"], 0,
     "dayarc: warning: -t 23:59:60 is taken as 24:00:00, the end of the date\n",
     ("same", ["-p", "-d", "6/1/2027", "-t", "24:0:0", "-z", "5"])),
    ("24:00:00, the end of the date, draws no warning",
     ["-p", "-d", "6/1/2027", "-t", "24:00:00", "-z", "5"], 0, "",
     ("same", ["-p", "-d", "6/1/2027", "-t", "24:00", "-z", "5"])),
    ("minutes below 0 within the date", ["-p", "-d", "6/1/2027", "-t", "1:-30:0", "-z", "5"], 0,
     "dayarc: warning: -t 1:-30:00 is taken as 0:30:00\n",
     ("same", ["-p", "-d", "6/1/2027", "-t", "0:30:00", "-z", "5"])),
    ("h:m is h:m:00", ["-p", "-d", "6/1/2027", "-t", "13:01", "-z", "5"], 0, "",
     ("same", ["-p", "-d", "6/1/2027", "-t", "13:01:00", "-z", "5"])),
    # clock times outside their date
    ("an hour before midnight", ["-p", "-d", "6/1/2027", "-t", "-1:0:0", "-z", "5"], 1,
     refused("-t -1:0:0", "a clock time lies from 0:00:00 to 24:00:00 of the date; "
             "for 23:00:00 of the day before, give that day with -d"), USAGE),
    ("a second past the date", ["-t", "24:00:01"], 1,
     refused("-t 24:00:01", "a clock time lies from 0:00:00 to 24:00:00 of the date; "
             "for 0:00:01 of the day after, give that day with -d"), USAGE),
    ("half a year of hours", ["-p", "-d", "12/21/2027", "-t", "4380:00:00", "-z", "5"], 1,
     refused("-t 4380:00:00", "a clock time lies from 0:00:00 to 24:00:00 of the date; "
             "for 12:00:00, 182 days after the date, give that day with -d"), USAGE),
    # the 12-hour clock, and text after the clock time
    ("9 in the evening", ["-t", "9:00:00pm"], 1,
     refused("-t 9:00:00pm", "a 24-hour clock time h:m:s: for 9 in the evening write 21:00:00"),
     USAGE),
    ("9 PM with a space", ["-t", "9:00:00 PM"], 1,
     refused("-t 9:00:00 PM", "a 24-hour clock time h:m:s: for 9 in the evening write 21:00:00"),
     USAGE),
    ("half past 9 in the morning", ["-t", "9:30am"], 1,
     refused("-t 9:30am", "a 24-hour clock time h:m:s: for 9:30 in the morning write 9:30:00"),
     USAGE),
    ("12 a.m. is midnight", ["-t", "12:00:00 a.m."], 1,
     refused("-t 12:00:00 a.m.", "a 24-hour clock time h:m:s: for midnight write 0:00:00"), USAGE),
    ("12 PM is noon", ["-t", "12PM"], 1,
     refused("-t 12PM", "a 24-hour clock time h:m:s: for noon write 12:00:00"), USAGE),
    ("12:15 a.m.", ["-t", "12:15am"], 1,
     refused("-t 12:15am", "a 24-hour clock time h:m:s: for 12:15 at night write 0:15:00"), USAGE),
    ("a 24-hour time with pm", ["-t", "14:30pm"], 1,
     refused("-t 14:30pm", "a 24-hour clock time h:m:s, without am or pm"), USAGE),
    ("text after the clock time", ["-t", "9:00:00x"], 1,
     refused("-t 9:00:00x", "not a clock time h:m:s: nothing may follow the seconds"), USAGE),
    ("an hour alone", ["-t", "9"], 1, refused("-t 9", "not a clock time h:m:s"), USAGE),
    # the first date with a report, however it is written
    ("1/1/1584", ["-d", "1/1/1584", "-z", "5", "-v"], 0, "",
     ("place", "Toronto, 1 January 1584", 43.65997, 79.39492)),
    ("13/1/1583 is 1/1/1584", ["-d", "13/1/1583", "-z", "5"], 0,
     "dayarc: warning: -d 13/1/1583 is taken as 1/1/1584; dates are month/day/year: "
     "for 13 January write -d 1/13/1583\n", ("same", ["-d", "1/1/1584", "-z", "5"])),
    ("12/32/1583 is 1/1/1584", ["-d", "12/32/1583", "-z", "5"], 0,
     "dayarc: warning: -d 12/32/1583 is taken as 1/1/1584\n", ("same", ["-d", "1/1/1584", "-z", "5"])),
    ("2/-30/1584 is 1/1/1584", ["-d", "2/-30/1584", "-z", "5"], 0,
     "dayarc: warning: -d 2/-30/1584 is taken as 1/1/1584\n", ("same", ["-d", "1/1/1584", "-z", "5"])),
    ("12/31/1583", ["-d", "12/31/1583", "-z", "5"], 1, FIRST, EARLY),
    ("1/0/1584 is 12/31/1583", ["-d", "1/0/1584", "-z", "5"], 1,
     "dayarc: warning: -d 1/0/1584 is taken as 12/31/1583\n" + FIRST, EARLY),
    ("13/0/1583 is 12/31/1583", ["-d", "13/0/1583", "-z", "5"], 1,
     "dayarc: warning: -d 13/0/1583 is taken as 12/31/1583\n" + FIRST, EARLY),
    ("11/61/1583 is 12/31/1583", ["-d", "11/61/1583", "-z", "5"], 1,
     "dayarc: warning: -d 11/61/1583 is taken as 12/31/1583\n" + FIRST, EARLY),
    ("a year cut short", ["-d", "6/21/27", "-z", "5"], 1,
     "dayarc: 27 is the year 27: the year is written in full (1987, not 87); "
     "the first date with a report is 1/1/1584\n", EARLY),
    ("the year 999", ["-d", "6/21/999", "-z", "5"], 1,
     "dayarc: 999 is the year 999: the year is written in full (1987, not 87); "
     "the first date with a report is 1/1/1584\n", EARLY),
    ("the year 1000", ["-d", "6/21/1000", "-z", "5"], 1, FIRST, EARLY),
    # the zone against the longitude
    # a zone half a day off: the daylight that begins in the afternoon
    # ends the next morning, which the warning names
    ("New York east positive", NY + ["-o", "-74.01", "-z", "5"], 0, NY_WARNING_WEST +
     "dayarc: warning: 6/21/2027: the sun sets at 9:38 on 6/22/2027, after midnight\n",
     "Sunrise: 18:32\t\tSunset:   9:38      \n"),
    ("New York with the zone as UTC-5", NY + ["-o", "74.01", "-z", "-5"], 0, NY_WARNING_EAST +
     "dayarc: warning: 6/21/2027: the sun sets at 5:31 on 6/22/2027, after midnight\n",
     "Sunrise: 14:26\t\tSunset:   5:31      \n"),
    ("New York written rightly", NY + ["-o", "74.01", "-z", "5", "-v"], 0, "",
     ("place", "New York", 40.71, 74.01)),
    ("New York with a letter", NY + ["-o", "74.01W", "-z", "5", "-v"], 0, "",
     ("place", "New York", 40.71, 74.01)),
    ("Kashgar in China's zone, 2.9 hours off", ["-d", "6/21/2027", "-a", "39.47", "-o", "75.99E",
                                                "-z", "-8", "-v"], 0, "",
     ("place", "Kashgar", 39.47, -75.99)),
    ("Madrid in summer", ["-d", "6/21/2027", "-a", "40.42", "-o", "3.70W", "-z", "-2", "-v"], 0, "",
     ("place", "Madrid in summer", 40.42, 3.70)),
    # Toronto keeps EDT on the date, the system's zone (UTC0) standard time
    ("Sydney without -z", ["-d", "6/21/2027", "-a", "33.87S", "-o", "151.21E"], 0,
     dayarc_run.default_zone_warning("UTC0", (2027, 6, 21)) +
     "dayarc: warning: zone 5 hours west of Greenwich, Toronto's unless -z gives another, "
     "against longitude 151.21 east, 8.9 hours from its meridian; dayarc counts both west of "
     "Greenwich positive: did you mean -z -10?\n"
     "dayarc: warning: 6/21/2027: the sun sets at 1:53 on 6/22/2027, after midnight\n",
     "Sunrise: 15:59\t\tSunset:   1:53   (EST)\n"),
    # help and version, where an option is expected
    ("-h", ["-h"], 0, "", "help"),
    ("--help", ["--help"], 0, "", "help"),
    ("-h in a word of letters, the walk reaching it first", ["-ph", "-x"], 0, "", "help"),
    ("--help after a date before 1584", ["-d", "1/1/1500", "--help"], 0, "", "help"),
    ("a fault before -h ends the run first", ["-x", "-h"], 1,
     refused("-x", "'x' is not an option letter; see dayarc --help or man dayarc"), USAGE),
    ("-h as the value of -d", ["-d", "-h"], 1, refused("-d -h", "not a date m/d/y"), USAGE),
    ("--version", ["--version"], 0, "", "version"),
    ("--version before -h", ["-v", "--version", "-h"], 0, "", "version"),
    # odd words
    ("a '-' alone", ["-d", "6/21/2027", "-"], 1,
     refused("-", "not an option: a '-' alone names no option letter"), USAGE),
    ("'--' ends the options", ["-d", "6/21/2027", "-z", "5", "--"], 0, "",
     ("same", ["-d", "6/21/2027", "-z", "5"])),
    ("a word after '--'", ["--", "-p"], 1,
     refused("-p", "a word after '--', which ends the options; dayarc takes no other words"),
     USAGE),
    ("--help after '--' is a word", ["--", "--help"], 1,
     refused("--help", "a word after '--', which ends the options; dayarc takes no other words"),
     USAGE),
    ("--versio", ["--versio"], 1,
     refused("--versio", "not an option (did you mean --version?); see dayarc --help or man dayarc"),
     USAGE),
    ("--hel", ["--hel"], 1,
     refused("--hel", "not an option (did you mean --help?); see dayarc --help or man dayarc"),
     USAGE),
    ("--vresion, with a value", ["--vresion=2"], 1,
     refused("--vresion=2",
             "not an option (did you mean --version?); see dayarc --help or man dayarc"), USAGE),
    ("--HELP", ["--HELP"], 1,
     refused("--HELP", "not an option (did you mean --help?); see dayarc --help or man dayarc"),
     USAGE),
    # what a person meant: a word for one of the options, the one long
    # option a name begins, a slip of the keys, a value kept; a word far
    # from every option is told where the options are
    *[("long option " + word, ["-d", "6/21/2027", word], 1,
       refused(word, "not an option (did you mean %s?); see dayarc --help or man dayarc" % meant),
       USAGE)
      for word, meant in [
          ("--json", "--format=json"), ("--csv", "--format=csv"), ("--ics", "--format=ics"),
          ("--fmt=csv", "--format=csv"), ("--twi=civil", "--twilight=civil"),
          ("--twilite", "--twilight"), ("--twilite=civil", "--twilight=civil"),
          ("--=3", "--days=3"), ("--dasy=3", "--days=3"), ("--Days", "--days"),
          ("--date=6/21/2027", "-d 6/21/2027"), ("--tz=5", "-z 5"), ("--zone", "-z"),
          ("--lat=43", "-a 43"), ("--noom", "--noon"), ("--almanach", "--almanac"),
          ("--too=6/22/2027", "--to=6/22/2027"), ("--form", "--format"),
          ("--city", "--place"), ("--city=Oslo", "--place=Oslo")]],
    *[("long option " + word + ", far from every one", ["-d", "6/21/2027", word], 1,
       refused(word, "not an option; see dayarc --help or man dayarc"), USAGE)
      for word in ["--=x", "--x", "--village"]],
    # --to as -d: the year in full, the day first, no negative year; the
    # limit of --days; a range of one date in the text is its report
    # (a range's dates are never carried)
    ("--to 13/1/2027, day first", ["-d", "1/1/2028", "--to", "13/1/2027", "--format=text",
                                   "-z", "5"], 1,
     refused("--to 13/1/2027", "there is no month 13; dates are month/day/year: "
             "for 13 January write 1/13/2027"), USAGE),
    ("--to a year cut short", ["-d", "1/1/2027", "--to=1/5/27"], 1,
     refused("--to 1/5/27", "27 is the year 27: the year is written in full (1987, not 87)"),
     USAGE),
    ("-d a negative year", ["-d", "1/1/-2027"], 1,
     refused("-d 1/1/-2027", NEGATIVE_YEAR), USAGE),
    ("--to a negative year", ["-d", "1/1/2027", "--to=1/1/-5"], 1,
     refused("--to=1/1/-5", NEGATIVE_YEAR), USAGE),
    ("--to past 36600 dates", ["-d", "1/1/1900", "--to", "3/17/2000"], 1,
     refused("--to 3/17/2000", "a range is of at most 36600 dates, as --days takes, and this "
             "one is of 36601"), USAGE),
    ("--to of the date itself, as text", ["-d", "6/21/2027", "--to", "6/21/2027",
                                          "--format=text", "-z", "5"], 0, "",
     ("same", ["-d", "6/21/2027", "-z", "5"])),
    ("--days=0000001, as text", ["-d", "6/21/2027", "--days=0000001", "--format=text",
                                 "-z", "5"], 0, "", ("same", ["-d", "6/21/2027", "-z", "5"])),
    ("--help with a value", ["--help=all"], 1, refused("--help=all", "the option takes no value"),
     USAGE),
    ("a letter without its value, told with its word", ["-aod"], 1,
     refused("-aod", "'a' needs a value, and no word is left for it"), USAGE),
    ("the second letter without its value", ["-ao", "43.7"], 1,
     refused("-ao", "'o' needs a value, and no word is left for it"), USAGE),
    ("a letter alone without its value", ["-p", "-z"], 1,
     refused("-z", "the option needs a value"), USAGE),
    # what a terminal would act on is escaped in reason lines
    ("a letter outside ASCII, named whole", ["-\u00e9"], 1,
     refused("-\u00e9", "'\u00e9' is not an option letter; see dayarc --help or man dayarc"), USAGE),
    ("a lone byte 0xC3", [b"-\xc3"], 1,
     refused("-\\303", "'\\303' is not an option letter; see dayarc --help or man dayarc"), USAGE),
    ("a right-to-left override", ["-a", "1\u202e2"], 1,
     refused("-a 1\\342\\200\\2562", LATITUDE_FORMS), USAGE),
    ("a first-strong isolate", ["-a", "\u2068"], 1, refused("-a \\342\\201\\250", "not a number"),
     USAGE),
    ("a C1 control, U+009B", ["-a", "\u009b31m"], 1, refused("-a \\302\\23331m", "not a number"),
     USAGE),
    ("an escape, C0", ["-a", "\x1b[31m"], 1, refused("-a \\033[31m", "not a number"), USAGE),
    ("an overlong slash", [b"-a", b"\xc0\xaf"], 1, refused("-a \\300\\257", "not a number"), USAGE),
    ("a surrogate", [b"-a", b"\xed\xa0\x80"], 1, refused("-a \\355\\240\\200", "not a number"),
     USAGE),
    ("bidirectional marks", ["-a", "1\u200e2\u200f3\u061c"], 1,
     refused("-a 1\\342\\200\\2162\\342\\200\\2173\\330\\234", LATITUDE_FORMS), USAGE),
    ("line and paragraph separators", ["-a", "1\u2028\u2029"], 1,
     refused("-a 1\\342\\200\\250\\342\\200\\251", LATITUDE_FORMS), USAGE),
    ("a zero-width space, a byte order mark, a soft hyphen", ["-a", "\u200b\ufeff\u00ad1"], 1,
     refused("-a \\342\\200\\213\\357\\273\\277\\302\\2551", "not a number"), USAGE),
    ("tag characters", ["-a", "1\U000e0001\U000e0041\U000e007f"], 1,
     refused("-a 1\\363\\240\\200\\201\\363\\240\\201\\201\\363\\240\\201\\277",
             LATITUDE_FORMS), USAGE),
    ("every character of the format class", ["-a", "1" + FORMAT_CLASS], 1,
     refused("-a 1" + octal(FORMAT_CLASS), LATITUDE_FORMS), USAGE),
    ("printable UTF-8 passes", ["-a", "\u6771\u4eac"], 1, refused("-a \u6771\u4eac", "not a number"),
     USAGE),
]


def version_of(cmakelists):
    with open(cmakelists, encoding="utf-8") as f:
        return re.search(r"project\(dayarc VERSION ([0-9.]+)", f.read()).group(1)


def report_minutes(out):
    found = re.findall(r"(Sunrise|Sunset): +(\d+):(\d\d)", out)
    return [int(h) * 60 + int(m) for _, h, m in found]


def check_help(out):
    """The usage line, a line for each option, a pointer to the manual."""
    lines = out.splitlines()
    faults = []
    if out.split("\n", 1)[0] + "\n" != USAGE:
        faults.append("the first line is not the usage line")
    for option in ("-d m/d/y", "-a lat", "-o lon", "-z tz", "-p ", "-t h:m:s", "-v ",
                   "-h, --help", "--version"):
        if not any(line.startswith("  ") and option in line for line in lines):
            faults.append("no line for %s" % option)
    if "man dayarc" not in lines[-1]:
        faults.append("the last line does not point to man dayarc")
    return faults


def check_row(binary, version, row):
    name, words, status, err, want = row
    got = run(binary, words)
    out, got_err = got.stdout, got.stderr
    faults = []
    if got.returncode != status:
        faults.append("status %s, expected %d" % (got.returncode, status))
    if got_err != err:
        faults.append("error stream %r, expected %r" % (got_err, err))
    if want == "help":
        faults += check_help(out)
    elif want == "version":
        if out != "dayarc %s\n" % version:
            faults.append("printed %r, expected the version %s" % (out, version))
    elif isinstance(want, str):
        if out != want:
            faults.append("printed %r, expected %r" % (out, want))
    elif want[0] == "same":
        other = run(binary, want[1]).stdout
        if out != other or not out.startswith("Sunrise: "):
            faults.append("printed %r, the date written in range %r" % (out, other))
    else:
        _, place, lat, lon = want
        trace = re.search(r"Lat: (\S+), Lon: (\S+) \n", out)
        if trace is None or trace.groups() != ("%f" % lat, "%f" % lon):
            faults.append("trace %r, expected Lat %f, Lon %f" % (
                trace and trace.groups(), lat, lon))
        minutes = report_minutes(out)
        exact = EPHEMERIS[place][1]
        if len(minutes) != 2 or any(abs(m - e) > TOLERANCE for m, e in zip(minutes, exact)):
            faults.append("sunrise and sunset %r minutes, the ephemeris %r" % (minutes, exact))
    if faults:
        print("FAILED: %s: %r" % (name, words))
        for fault in faults:
            print("  " + fault)
    return not faults


def check_ephemeris():
    """The written ephemeris times against python3-ephem, when it is here."""
    ephem = dayarc_run.ephemeris("words")
    if ephem is None:
        return True
    good = True
    for place, ((lat, lon_east, zone, date), written) in EPHEMERIS.items():
        midnight = ephem.Date(datetime.datetime(*date) + datetime.timedelta(hours=zone))
        for event, minutes in zip(("next_rising", "next_setting"), written):
            observer = ephem.Observer()
            observer.lat, observer.lon = str(lat), str(lon_east)
            observer.pressure = 0
            observer.horizon = "-0.835608"
            observer.date = midnight
            when = getattr(observer, event)(ephem.Sun(), use_center=True)
            exact = (when - midnight) * 1440.0
            if abs(exact - minutes) > EPHEM_AGREEMENT:
                print("FAILED: the ephemeris gives %.2f for %s, %s; the table %.2f" % (
                    exact, place, event, minutes))
                good = False
    return good


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    binary, cmakelists = sys.argv[1:]
    version = version_of(cmakelists)
    good = check_ephemeris()
    passed = sum(check_row(binary, version, row) for row in ROWS)
    print("%d of %d rows passed" % (passed, len(ROWS)))
    return 0 if good and passed == len(ROWS) else 1


if __name__ == "__main__":
    sys.exit(main())
