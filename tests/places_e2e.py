#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whole runs of dayarc with --place against the same runs with -a, -o and
-z.  The cities below are GeoNames' as its gazetteer (Debian's
libgeonames0) writes them: name, region, country, degrees north and east,
zone.  Each is picked by the rules of the manual page: the folded name
equal to the query's, a region or country after the last comma, the most
populous of those left.  For every city:

- the text report (with -p) and the table of three dates are the same,
  byte for byte and status for status, as those of -a LAT -o LON -z ZONE,
  the longitude turned to west positive by the test; the error stream
  names the place, "dayarc place: NAME, REGION, COUNTRY; -a .. -o .. -z ..",
  the coordinates in the fewest decimals that read back as GeoNames'
  values;
- JSON, CSV and iCalendar are the same but for the place's names: the
  JSON place's name, region and country (valid by doc/dayarc.schema.json), the CSV's last column, the
  iCalendar events' LOCATION and GEO.

Then -a, -o and -z beside --place replace their part, before or after it;
--list-places names every place of a name, most populous first, each with
words that pick exactly it; names the gazetteer lacks, and hostile words,
are refused with their reasons and the usage line; and with the library
hidden (a dlopen preloaded that refuses it, from the test's own
hide_gazetteer module) --place names the package, while a run without
--place never tries to open it.  The binary itself names no GLib.

Usage: places_e2e.py path/to/dayarc path/to/hide_gazetteer.so
"""
import ctypes
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

USAGE = "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n"
DATE = "6/21/2027"
TZ = "UTC0"

# words, then the gazetteer's place: name, region, country, north, east,
# zone.  Every continent, both hemispheres both ways; names with accents
# written with and without them; names that several places share, told
# apart by a region or a country; zones other than the capital's; a name
# with a comma.
CITIES = [
    ("Tromso", "Tromsø", "Troms og Finnmark", "Norway", 69.6489, 18.95508, "Europe/Oslo"),
    ("Tromsø", "Tromsø", "Troms og Finnmark", "Norway", 69.6489, 18.95508, "Europe/Oslo"),
    ("Zürich", "Zurich", "Canton of Zurich", "Switzerland", 47.36667, 8.55, "Europe/Zurich"),
    ("Kraków", "Krakow", "Lesser Poland Voivodeship", "Poland", 50.06143, 19.93658,
     "Europe/Warsaw"),
    ("São Paulo", "São Paulo", "São Paulo", "Brazil", -23.5475, -46.63611, "America/Sao_Paulo"),
    ("Sydney", "Sydney", "New South Wales", "Australia", -33.86785, 151.20732,
     "Australia/Sydney"),
    ("Sydney, Canada", "Sydney", "Nova Scotia", "Canada", 46.1351, -60.1831,
     "America/Glace_Bay"),
    ("Portland, Oregon", "Portland", "Oregon", "United States of America", 45.52345,
     -122.67621, "America/Los_Angeles"),
    ("portland, maine", "Portland", "State of Maine", "United States of America", 43.65737,
     -70.2589, "America/New_York"),
    ("San José, Costa Rica", "San José", "San José", "Costa Rica", 9.93333, -84.08333,
     "America/Costa_Rica"),
    ("San Jose", "San Jose", "California", "United States of America", 37.33939, -121.89496,
     "America/Los_Angeles"),
    ("Nairobi", "Nairobi", "Nairobi Area", "Kenya", -1.28333, 36.81667, "Africa/Nairobi"),
    ("Reykjavík", "Reykjavik", "Capital Region", "Iceland", 64.13548, -21.89541,
     "Atlantic/Reykjavik"),
    ("Kolkata", "Kolkata", "State of West Bengal", "India", 22.56263, 88.36304, "Asia/Kolkata"),
    ("Tokyo", "Tokyo", "Tokyo", "Japan", 35.6895, 139.69171, "Asia/Tokyo"),
    ("Anchorage", "Anchorage", "Alaska", "United States of America", 61.21806, -149.90028,
     "America/Anchorage"),
    ("Perth", "Perth", "Western Australia", "Australia", -31.95224, 115.8614,
     "Australia/Perth"),
    ("Perth, Scotland", "Perth", "Scotland", "United Kingdom", 56.39522, -3.43139,
     "Europe/London"),
    # A name of the gazetteer with a comma of its own.
    ("Burgdorf, Hanover", "Burgdorf, Hanover", "Lower Saxony", "Germany", 52.44628, 10.0064,
     "Europe/Berlin"),
    ("Ushuaia", "Ushuaia", "Tierra del Fuego Province", "Argentina", -54.81084, -68.31591,
     "America/Argentina/Ushuaia"),
]


def decimal(value):
    """The fewest decimals that read back as value (Python's repr)."""
    text = repr(abs(value))
    return text[:-2] if text.endswith(".0") else text


def words_of(north, east):
    return ("%s%s" % (decimal(north), "N" if north >= 0 else "S"),
            "%s%s" % (decimal(east), "E" if east >= 0 else "W"))


def full_name(name, region, country):
    return ", ".join(part for part in (name, region, country) if part)


failures = []


def check(what, ok, detail=""):
    if not ok:
        failures.append(what)
        print("FAILED: %s%s" % (what, ("\n  " + detail) if detail else ""))


def run(words, environment=None):
    return dayarc_run.run(BINARY, words, TZ, environment=environment)


def others_line(words, full):
    """The warning of a name that several places share, which names the
    place taken, or "" (its candidates are checked in places_names_e2e)."""
    return "dayarc: warning: --place %s: " % words, "; took the most populous, %s" % full


def without_others(stderr, words, full):
    """The error stream without the warning of other places of the name,
    where it is there and names the place taken."""
    head, taken = others_line(words, full)
    lines = stderr.splitlines(True)
    return "".join(x for x in lines if not (x.startswith(head) and taken in x))


def same_run(what, got, want, stderr=None, words=None, full=None):
    check(what + ": standard output", got.stdout == want.stdout,
          "got %r\n  want %r" % (got.stdout, want.stdout))
    check(what + ": status", got.returncode == want.returncode,
          "got %r, want %r" % (got.returncode, want.returncode))
    # The error stream: the place's line, then what the same run says.
    if stderr is not None:
        seen = got.stderr if words is None else without_others(got.stderr, words, full)
        check(what + ": error stream", seen == stderr + want.stderr,
              "got %r\n  want %r" % (got.stderr, stderr + want.stderr))


def unfolded(ics):
    return ics.replace("\r\n ", "").split("\r\n")


def check_city(words, name, region, country, north, east, zone):
    lat, lon = words_of(north, east)
    exact = ["-a", repr(north), "-o", repr(0.0 - east), "-z", zone]
    said = "dayarc place: %s; -a %s -o %s -z %s\n" % (full_name(name, region, country), lat,
                                                      lon, zone)
    for extra in (["-d", DATE, "-p", "-t", "12:00"], ["-d", DATE, "--days=3", "--almanac"]):
        same_run("%s %s" % (words, " ".join(extra)), run(["--place=" + words] + extra),
                 run(exact + extra), said, words, full_name(name, region, country))
    # Near the equinox, when every place has its sunrise and sunset.
    base = ["-d", "3/20/2027", "--days=2", "--noon"]
    # JSON: the place's names beside the same document.
    got, want = run(["--place", words, "--format=json"] + base), run(exact + ["--format=json"] + base)
    check(words + " json: status", got.returncode == want.returncode == 0)
    check(words + " json: no line on the error stream but the other places'",
          without_others(got.stderr, words, full_name(name, region, country)) == "", got.stderr)
    doc, ref = json.loads(got.stdout), json.loads(want.stdout)
    if SCHEMA is not None:
        errors = [e.message for e in SCHEMA.iter_errors(doc)]
        check(words + " json: valid by the schema", not errors, "; ".join(errors))
    named = {k: doc["place"].pop(k, None) for k in ("name", "region", "country")}
    check(words + " json: the place's names",
          named == {"name": name, "region": region or None, "country": country}, repr(named))
    check(words + " json: the rest", doc == ref)
    # The questions of the sky: --is writes nothing, the records name the
    # place beside the same answer.
    # Of the error stream, only the warnings a name draws (another place
    # of the same name), never the line that names the place.
    sky = ["-d", "3/20/2027", "-t", "12:00"]
    warned = "".join(line for line in run(["--place=" + words] + sky).stderr.splitlines(True)
                     if line.startswith("dayarc: warning: "))
    for part in ("day", "night"):
        got, want = run(["--place=" + words, "--is=" + part] + sky), run(exact + ["--is=" + part] + sky)
        check(words + " --is=" + part, (got.returncode, got.stdout, got.stderr) ==
              (want.returncode, "", warned), repr((got.returncode, got.stdout, got.stderr)))
    for ask in ("--next=sunset", "--last=sunrise", "--now"):
        got = run(["--place=" + words, ask, "--format=json"] + sky)
        want = run(exact + [ask, "--format=json"] + sky)
        record, ref = json.loads(got.stdout), json.loads(want.stdout)
        if SCHEMA is not None:
            errors = [e.message for e in SCHEMA.iter_errors(record)]
            check(words + " " + ask + ": valid by the schema", not errors, "; ".join(errors))
        named = {k: record["place"].pop(k, None) for k in ("name", "region", "country")}
        check(words + " " + ask + ": the place's names",
              named == {"name": name, "region": region or None, "country": country}, repr(named))
        check(words + " " + ask + ": the rest", record == ref and got.stderr == warned,
              "%r %r" % (got.stdout, got.stderr))
    # CSV: a last column that names the place.
    got, want = run(["--place=" + words, "--format=csv"] + base), run(exact + ["--format=csv"] + base)
    rows, ref = got.stdout.split("\r\n"), want.stdout.split("\r\n")
    check(words + " csv: header", rows[0] == ref[0] + ",place", rows[0])
    field = '"%s"' % full_name(name, region, country)
    check(words + " csv: rows", len(rows) == len(ref) == 4 and
          all(r == w + "," + field for r, w in zip(rows[1:3], ref[1:3])), got.stdout)
    # iCalendar: LOCATION and GEO in each event.
    stamp = {"SOURCE_DATE_EPOCH": "1798000000"}
    got = run(["--place=" + words, "--format=ics"] + base, stamp)
    want = run(exact + ["--format=ics"] + base, stamp)
    lines, ref = unfolded(got.stdout), unfolded(want.stdout)
    location = "LOCATION:" + full_name(name, region, country).replace(",", "\\,")
    geo = "GEO:%.6f;%.6f" % (north, east)
    events = ref.count("BEGIN:VEVENT")
    check(words + " ics: LOCATION and GEO in every event",
          lines.count(location) == events == lines.count(geo) == 4,
          "\n  ".join(lines))
    check(words + " ics: the rest", [x for x in lines if x not in (location, geo)] == ref)


def refused(words, reason):
    return "dayarc: --place %s: %s\n" % (words, reason)


def check_faults():
    miss = "no place of that name in the gazetteer (GeoNames' places of about 15,000 people or more)"
    got = run(["--place=Trumso", "-d", DATE])
    check("a miss: refused with the usage line",
          got.returncode == 1 and got.stdout == USAGE, repr(got.stdout))
    check("a miss: the nearest name first",
          got.stderr.startswith(refused("Trumso", miss + "; did you mean Tromsø, Norway")[:-1]),
          got.stderr)
    # The gazetteer's names are GeoNames' English ones; dayarc's own table
    # names the same places as their people write them.
    for words, taken in (("Köln", "Cologne, North Rhine-Westphalia, Germany"),
                         ("Cologne", "Cologne, North Rhine-Westphalia, Germany"),
                         ("München", "Munich, Bavaria, Germany"),
                         ("Munich", "Munich, Bavaria, Germany"), ("Qxqzvwk", None)):
        got = run(["--place=" + words, "-d", DATE])
        if taken is None:
            check(words + ": a miss", got.returncode == 1 and
                  got.stderr.startswith(refused(words, miss)[:-1]), got.stderr)
        else:
            check(words + ": taken", got.returncode == 0 and
                  got.stderr.startswith("dayarc place: %s; " % taken), got.stderr)
    always = "; or give -a LAT -o LON -z ZONE, which always name a place"
    got = run(["--place=Qxqzvw"])
    check("a miss with nothing near",
          got.stderr == refused("Qxqzvw", miss + always), got.stderr)
    got = run(["--place=Portland, Oregn"])
    check("a region that none of the name's places has: the places of the name",
          got.returncode == 1 and got.stderr == refused(
              "Portland, Oregn", "no place of that name in that region or country; did you "
              "mean Portland; or Portland, State of Maine; or Portland, Texas" + always),
          got.stderr)
    for what, words, shown, reason in [
            ("empty", "", "", "an empty name names no place"),
            ("blanks", "   ", "   ", "a name of blanks names no place"),
            # A word of more than 100 bytes is shown cut, with its length.
            ("too long", "a" * 201, "a" * 56 + "... (209 bytes)",
             "a place's name of more than 200 bytes; the gazetteer has none so long"),
            ("a control character", "Oslo\x01", "Oslo\\001",
             "a control or format character (U+0001) in a place's name"),
            ("a line end", "Oslo\nRome", "Oslo\\012Rome",
             "a control or format character (U+000A) in a place's name"),
            ("not UTF-8", b"Troms\xf8", "Troms\\370", "a place's name is not UTF-8"),
            ("no name before the comma", " , Norway", " , Norway",
             "no name before the region; write NAME or NAME, REGION"),
            ("nothing after the comma", "Paris, ", "Paris, ",
             "no region or country after the comma; write NAME, REGION")]:
        word = words if isinstance(words, bytes) else words.encode()
        got = run([b"--place=" + word])
        check("refused, " + what, got.returncode == 1 and got.stdout == USAGE and
              got.stderr == "dayarc: --place=%s: %s\n" % (shown, reason),
              repr(got.stderr))
    # The words as the next word: the fault names the option apart.
    got = run(["--place", "Oslo\x1b"])
    check("refused, the value as the next word",
          got.stderr == "dayarc: --place Oslo\\033: a control or format character (U+001B) in a "
          "place's name\n",
          repr(got.stderr))
    got = run(["--list-places"])
    check("--list-places without --place", got.returncode == 1 and got.stderr ==
          "dayarc: --list-places: lists the places of a name: give the name with "
          "--place=NAME\n", got.stderr)
    got = run(["--place"])
    check("--place without its words",
          got.stderr == "dayarc: --place: the option needs a value\n", got.stderr)


def check_overrides():
    # Reykjavik keeps universal time: -z 0 agrees with it and says nothing.
    for words in (["--place=Reykjavik", "-z", "0"], ["-z", "0", "--place=Reykjavik"]):
        same_run(" ".join(words), run(words + ["-d", DATE, "-p", "-t", "12:00"]),
                 run(["-a", "64.13548", "-o", "21.89541", "-z", "0", "-d", DATE, "-p", "-t",
                      "12:00"]),
                 "dayarc place: Reykjavik, Capital Region, Iceland; -a 64.13548N -o 21.89541W\n")
    for words, exact, said in [
            (["-a", "60", "--place=Tromsø"], ["-a", "60", "-o", "-18.95508", "-z", "Europe/Oslo"],
             "-o 18.95508E -z Europe/Oslo"),
            (["--place=Tromsø", "-o", "-20"], ["-a", "69.6489", "-o", "-20", "-z", "Europe/Oslo"],
             "-a 69.6489N -z Europe/Oslo"),
            # All three given: the place is theirs, the name not looked up.
            (["--place=Tromsø", "-a", "60", "-o", "-20", "-z", "-1"],
             ["-a", "60", "-o", "-20", "-z", "-1"], None)]:
        same_run(" ".join(words), run(words + ["-d", DATE]), run(exact + ["-d", DATE]),
                 "dayarc place: Tromsø, Troms og Finnmark, Norway; %s\n" % said
                 if said is not None else "")


def check_list():
    got = run(["--place=Springfield", "--list-places"])
    lines = got.stdout.splitlines()
    check("--list-places: status and error stream", got.returncode == 0 and got.stderr == "")
    check("--list-places: Springfield's places", len(lines) >= 5, got.stdout)
    people = [int(line.rsplit("; ", 1)[1].split()[0]) for line in lines]
    check("--list-places: most populous first", people == sorted(people, reverse=True),
          repr(people))
    check("--list-places: the first, Missouri's",
          lines[0] == "--place='Springfield'; Springfield, Missouri, United States of America; "
          "-a 37.21533N -o 93.29824W -z America/Chicago; 166810 people", lines[0])
    for line in lines:
        picker, name, exact = line.split("; ")[:3]
        words = picker[len("--place='"):-1] if picker.startswith("--place=") else None
        check("--list-places: words for " + name, words is not None, line)
        if words is None:
            continue
        got = run(["--place=" + words, "-d", DATE])
        check("--list-places: %r picks %s" % (words, name),
              without_others(got.stderr, words, name) == "dayarc place: %s; %s\n" %
              (name, exact), got.stderr)
    got = run(["--place=Springfield, Oregon", "--list-places"])
    check("--list-places with a region",
          got.stdout == "--place='Springfield, Oregon'; Springfield, Oregon, United States of "
          "America; -a 44.04624N -o 123.02203W -z America/Los_Angeles; 60870 people\n",
          got.stdout)


def check_hidden(shim):
    hidden = {"LD_PRELOAD": shim}
    refusal = "hide_gazetteer: dlopen of libgeonames.so.0 refused\n"
    got = run(["--place=Oslo", "-d", DATE], hidden)
    check("hidden: --place names the package", got.returncode == 1 and got.stdout == USAGE and
          got.stderr == refusal + refused(
              "Oslo", "the gazetteer libgeonames.so.0 is not installed (libgeonames-hidden.so.0: "
              "cannot open shared object file: No such file or directory): install the package "
              "libgeonames0 (Debian: apt install libgeonames0), or give -a, -o and -z"),
          repr(got.stderr))
    # -p at a clock time of its own: the present moment would differ
    # between the two runs.
    for words in (["-d", DATE, "-p", "-t", "12:00"], ["-d", DATE, "--days=2", "--format=json"],
                  ["--help"]):
        same_run("hidden: a run without --place tries nothing: " + " ".join(words),
                 run(words, hidden), run(words), "")
    check("hidden: the stand-in is preloaded", run(["--place=Oslo"], hidden).stderr.startswith(
        refusal))
    needed = subprocess.run(["readelf", "-d", BINARY], capture_output=True, text=True).stdout
    check("the binary needs no GLib", "NEEDED" in needed and "glib" not in needed.lower() and
          "geonames" not in needed, needed)


def schema():
    """The JSON Schema's validator, or None where jsonschema is missing
    (outside CI)."""
    try:
        import jsonschema
    except ImportError:
        if dayarc_run.IN_CI:
            raise
        print("jsonschema is not installed (Debian: python3-jsonschema): the schema is not checked")
        return None
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "doc",
                        "dayarc.schema.json")
    with open(path, encoding="utf-8") as f:
        return jsonschema.Draft202012Validator(json.load(f))


def main():
    global BINARY, SCHEMA
    BINARY = sys.argv[1]
    SCHEMA = schema()
    try:
        ctypes.CDLL("libgeonames.so.0")
    except OSError:
        print("the gazetteer is not installed (Debian: libgeonames0)")
        return 1 if dayarc_run.IN_CI else 77
    for city in CITIES:
        check_city(*city)
    check_faults()
    check_overrides()
    check_list()
    if dayarc_run.WRAPPER:
        print("hidden gazetteer: not checked under %s" % " ".join(dayarc_run.WRAPPER))
    else:
        check_hidden(os.path.abspath(sys.argv[2]))
    print("%d failed" % len(failures) if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
