#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Plants small faults in the sources, one at a time, and judges each by
the test suite: a comparison turned round, + for - and * for /, a
statement deleted, a constant moved by one or by 1%, and two arguments
swapped in a call of a routine that returns several results of one type
through its arguments (MULTI_OUTPUT, found by name wherever they are
called), the fault that such a signature invites.

dayarc built with each fault runs first on a fixed probe set of command
lines (those of the tables of whole runs, each with its system clock's
zone; lines that put every long option and every format to work: ranges
across the days the clocks change, polar rows with and without -p, solar
noon on either side of midnight, sunsets after midnight, and zone names
of every byte class from a scratch zone database; and random ones from a
fixed seed), beside dayarc built without it; where standard output, the error stream and the exit status are the
same on every line, the fault changes nothing a user can see there, and
it is counted apart.  Every other fault is judged by the test suite: it
is caught where a test fails, and survives where every test passes.
Prints the counts, the share of the faults a user could see that the
tests catch, the faults that change nothing a user can see, and the
survivors, each with a probe line that shows it.
The present moment is frozen for both builds with faketime where it is
installed (Debian: faketime); without it the probe lines that read the
clock are left out, and it says so.

It does not plant faults in headers, in lines that hold a printf (the
formats are checked byte for byte by the end-to-end tests), in constant
tables (static const char), in declarations (a deleted declaration does
not build), nor swapped arguments of any other call.

Run by hand from the repository; it builds and runs the test suite once
for each fault a user can see.  The files are every .cpp of the
program's folders (run/, cli/, front/ with front/formats/, method/, astro/,
time/), or the files and folders named.  --kind limits it to one kind of fault;
--sample plants only that share of the faults, the same ones for the
same --seed; --minutes stops planting new faults after that long and
reports the faults judged:

    tests/plant_faults.py [-j WORKERS] [--kind KIND] [--sample SHARE] [--seed N]
                          [--minutes M] [FILE|FOLDER ...]
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SWAPS = [(" < ", " > "), (" > ", " < "), (" <= ", " >= "), (" >= ", " <= "),
         (" == ", " != "), (" != ", " == "), (" + ", " - "), (" - ", " + "),
         (" * ", " / "), (" / ", " * ")]
NUMBER = re.compile(r"(?<![\w.])(\d+\.\d*|\d+)(?![\w.])")
MULTI_OUTPUT = ("rise_set", "sun_places", "interpolate_events")
KINDS = ("operator", "constant", "deletion", "arguments")
# The program's folders, each with the folders inside it.
FOLDERS = ("run", "cli", "front", "method", "astro", "time")


def code_part(line):
    """The line without its comment and with its strings blanked, so that
    no fault lands in either."""
    line = re.sub(r'"(\\.|[^"\\])*"', lambda m: '"' + "_" * (len(m.group(0)) - 2) + '"', line)
    for mark in ("//", "/*"):
        if mark in line:
            line = line[:line.index(mark)]
    return line


def call_arguments(code, name):
    """The spans (start, end) of the arguments of the call of name on a
    line, or [] when the line holds none, or only its declaration, or the
    call goes on past the line."""
    match = re.search(r"(?<![\w.])" + name + r"\s*\(", code)
    if match is None or re.search(r"\b(void|double|int)\s+" + name + r"\s*\(", code):
        return []
    spans, depth, start = [], 0, match.end()
    for at in range(match.end(), len(code)):
        if code[at] == "(":
            depth += 1
        elif code[at] == ")" and depth > 0:
            depth -= 1
        elif code[at] in ",)" and depth == 0:
            spans.append((start, at))
            start = at + 1
            if code[at] == ")":
                return spans
    return []


def swapped_arguments(line, code):
    """Every swap of two arguments in a call of a routine of MULTI_OUTPUT:
    (description, new line)."""
    found = []
    for name in MULTI_OUTPUT:
        spans = call_arguments(code, name)
        words = [line[a:b].strip() for a, b in spans]
        for i in range(len(spans)):
            for j in range(i + 1, len(spans)):
                swapped = list(words)
                swapped[i], swapped[j] = words[j], words[i]
                new = line[:spans[0][0]] + ", ".join(swapped) + line[spans[-1][1]:]
                found.append(("%s: %s and %s swapped" % (name, words[i], words[j]), new))
    return found


def faults_of(path, kinds=KINDS):
    """Every fault of one file of the given kinds: (line number,
    description, new line)."""
    found = []
    with open(path) as f:
        lines = f.read().split("\n")
    for number, line in enumerate(lines):
        code = code_part(line)
        stripped = code.strip()
        if not stripped or stripped.startswith("#") or "printf" in code or "static const char" in code:
            continue
        if "arguments" in kinds:
            found += [(number, what, new) for what, new in swapped_arguments(line, code)]
        for old, new in SWAPS:
            if "operator" not in kinds:
                break
            start = 0
            while True:
                at = code.find(old, start)
                if at < 0:
                    break
                found.append((number, "%r for %r" % (new.strip(), old.strip()),
                              line[:at] + new + line[at + len(old):]))
                start = at + 1
        for match in NUMBER.finditer(code):
            if "constant" not in kinds:
                break
            text = match.group(1)
            if "." in text:
                moved = repr(float(text) * 1.01)
            else:
                moved = str(int(text) + 1)
            found.append((number, "%s for %s" % (moved, text),
                          line[:match.start()] + moved + line[match.end():]))
        if "deletion" in kinds and stripped.endswith(";") and not stripped.startswith(("return", "double ", "int ",
                                                               "int16_t ", "int32_t ", "const ",
                                                               "static ", "char ", "bool ", "long ")):
            found.append((number, "statement deleted", line[:len(line) - len(line.lstrip())] + ";"))
    return lines, found


def build(tree, build_dir, target=None):
    """Whether the tree builds: the whole of it, or target alone."""
    return subprocess.run(["cmake", "--build", build_dir, "--parallel", "2"] +
                          (["--target", target] if target else []),
                          cwd=tree, capture_output=True).returncode == 0


def random_words(rng):
    lat = round(rng.uniform(-89, 89), 2)
    lon = round(rng.uniform(-360, 360), 2)
    words = ["-p", "-d", "%d/%d/%d" % (rng.randint(1, 12), rng.randint(1, 28),
                                      rng.randint(1584, 2999)),
             "-t", "%d:%d:%d" % (rng.randint(0, 23), rng.randint(0, 59), rng.randint(0, 59)),
             "-a", str(lat), "-o", str(lon), "-z", str(rng.randint(-12, 12))]
    if rng.random() < 0.5:
        words.insert(0, "-v")
    return words


# The present moment of every probe line, frozen, where faketime is here.
FAKETIME = shutil.which("faketime") or shutil.which("faketime", path="/usr/bin:/bin")
FROZEN = dayarc_run.faked_clock("2027-06-21 12:34:56") if FAKETIME else None


def reads_clock(words):
    """Whether a command line leaves the date or the clock time to the
    system clock."""
    letters = "".join(w[1:] for w in words if isinstance(w, str) and w.startswith("-")
                      and not w.startswith("--") and w[1:].isalpha())
    return "d" not in letters or "t" not in letters


# Places and spans of dates whose rows hold what a writer may get wrong:
# the days the clocks change (Toronto, London, Sydney), polar rows with
# their azimuths near due south and the sun's first and last days
# (Tromso, Longyearbyen), solar noon just after midnight (February, 0.75
# degrees east, 12 hours east) and just before it (November, on
# Greenwich's meridian), sunsets after midnight (Nome in May).
SPANS = [
    (["-a", "43.65", "-o", "79.38", "-z", "America/Toronto"], ["-d", "3/12/2027", "--days", "4"]),
    (["-a", "43.65", "-o", "79.38", "-z", "America/Toronto"], ["-d", "10/31/2027", "--to",
                                                               "11/9/2027"]),
    (["-a", "51.5", "-o", "0.13", "-z", "Europe/London"], ["-d", "3/27/2027", "--days=3"]),
    (["-a", "51.5", "-o", "0.13", "-z", "Europe/London"], ["-d", "10/30/2027", "--to=11/1/2027"]),
    (["-a", "-33.87", "-o", "-151.21", "-z", "Australia/Sydney"], ["-d", "4/3/2027", "--days",
                                                                   "3"]),
    (["-a", "69.65", "-o", "-18.96", "-z", "-1"], ["-d", "1/15/2027", "--days", "3"]),
    (["-a", "69.65", "-o", "-18.96", "-z", "Europe/Oslo"], ["-d", "5/16/2027", "--days", "6"]),
    (["-a", "78.22", "-o", "-15.65", "-z", "Europe/Oslo"], ["-d", "2/14/2027", "--days", "4"]),
    (["-a", "78.22", "-o", "-15.65", "-z", "UTC+1"], ["-d", "4/17/2027", "--days", "3"]),
    (["-a", "0", "-o", "-0.75", "-z", "-12"], ["-d", "2/9/2027", "--days", "4"]),
    (["-a", "0", "-o", "0", "-z", "-12"], ["-d", "11/2/2027", "--days", "3"]),
    (["-a", "64.5", "-o", "165.4", "-z", "America/Nome"], ["-d", "5/13/2027", "--days", "3"]),
]
FORMATS = ([], ["--format=table"], ["--format", "csv"], ["--format=json"], ["--format=ics"],
           ["--format=svg"])
SHOWN = ([], ["-p"], ["--almanac"], ["--noon", "--length"],
         ["--twilight=civil,astronomical", "-p"], ["--twilight", "nautical"],
         ["--altitude=-2,10", "--golden-hour", "--blue-hour"])
# One date with the options of the almanac, and each long option's faults.
SINGLES = [
    ["-d", "2/11/2027", "-a", "0", "-o", "-0.75", "-z", "-12", "--noon"],
    ["-d", "11/3/2027", "-a", "0", "-o", "0", "-z", "-12", "--noon", "-p"],
    ["-d", "5/14/2027", "-a", "64.5", "-o", "165.4", "-z", "America/Nome", "--length"],
    ["-d", "6/21/2027", "-a", "69.65", "-o", "-18.96", "-z", "-2", "--almanac", "-p"],
    ["-d", "12/21/2027", "-a", "69.65", "-o", "-18.96", "-z", "-1", "--almanac"],
    ["-d", "3/20/2027", "-a", "51.5", "-o", "0.13", "--twilight=all", "--format=text"],
    ["-v", "-d", "3/20/2027", "--almanac"],
    ["-v", "-d", "3/13/2027", "--days", "2", "--format=table", "-z", "America/Toronto"],
    ["-d", "1/1/2027", "--days=0"], ["-d", "1/1/2027", "--days", "36601"],
    ["-d", "1/1/2027", "--days"], ["-d", "1/1/2027", "--days", "3", "--to", "1/9/2027"],
    ["-d", "1/1/2027", "--to", "12/31/2026"], ["-d", "2/27/2027", "--to", "2/30/2027"],
    ["-d", "1/1/2027", "--format", "xml"], ["-d", "1/1/2027", "--days", "2", "--format=text"],
    ["-v", "-d", "1/1/2027", "--format=json"], ["-d", "1/1/2027", "--twilight=dusk"],
    ["-d", "1/1/2027", "--noon=yes"], ["-d", "1/1/2027", "--dayz=3"], ["--help"],
    ["-d", "12/21/2027", "-a", "69.65", "-o", "-18.96", "-z", "-1", "--altitude=1",
     "--golden-hour", "--blue-hour"],
    ["-d", "3/20/2027", "-a", "89.5", "-o", "0", "-z", "0", "--golden-hour"],
    ["-d", "1/1/2027", "--altitude=61"], ["-d", "1/1/2027", "--altitude=1,,2"],
    ["--version"], ["-d", "12/1/3000", "--days", "32"],
    ["-d", "12/31/1583", "--to", "1/2/1584"], ["-d", "1/1/2027", "--days", "2", "--", "-p"],
    ["-d", "6/21/2027", "-a", "51.5", "-o", "0.13", "-z", "Europe/London", "--format=svg",
     "--golden-hour"],
    ["-d", "1/1/2027", "-a", "69.65", "-o", "-18.96", "-z", "Europe/Oslo", "--format=svg"],
    ["-d", "1/1/2027", "--days", "1", "--format=svg"], ["-v", "--format=svg"],
    ["-d", "1/1/2027", "--days", "3654", "--format=svg"],
]
# Zone names of every byte class that a writer escapes or folds: a quote
# and a backslash, C0 controls, DEL, bytes that are not UTF-8, characters
# of two, three and four octets, and names whose lines in an iCalendar
# file reach 74, 75 and 76 octets or put a character across the fold.
HOSTILE_NAMES = [b'Q"uote\\back', b"c\x01t\x1fl\tn", b"del\x7f", b"hi\x80\xbf\xfe\xff",
                 "Zürich/Genève".encode(), "東京".encode(), "\U0001f600".encode(),
                 b"a" * 69, b"b" * 70, b"c" * 71, b"d" * 68 + "é".encode(),
                 b"e" * 69 + "€".encode(), b"f" * 67 + "\U0001f600".encode()]


def hostile_database(base):
    """A scratch zone database under base of the hostile names, each a
    copy of Berlin's zone; its directory, or None without the system's."""
    berlin = os.path.join(os.environ.get("TZDIR") or "/usr/share/zoneinfo", "Europe", "Berlin")
    if not os.path.isfile(berlin):
        return None
    directory = os.path.join(base, "zones")
    for name in HOSTILE_NAMES:
        path = os.path.join(directory.encode(), name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        shutil.copyfile(berlin, path)
    return directory


def long_option_lines(zones):
    """The probe lines of the long options: (words, clock's zone,
    environment) each."""
    epoch = {"SOURCE_DATE_EPOCH": "1800000000"}
    lines = [(place + dates + fmt + shown, "UTC0", epoch if fmt == ["--format=ics"] else {})
             for place, dates in SPANS for fmt in FORMATS for shown in SHOWN]
    # The stamp of an iCalendar file from the frozen clock.
    lines.append((SPANS[0][0] + SPANS[0][1] + ["--format=ics"], "UTC0", {}))
    lines += [(words, "America/Toronto", {}) for words in SINGLES]
    if zones is not None:
        for name in HOSTILE_NAMES:
            for fmt in FORMATS + ([],):
                dates = ["-d", "3/27/2027"] + (["--days", "2"] if fmt else [])
                lines.append((["-a", "52.5", "-o", "-13.4", "-z", name] + dates + fmt +
                              (["--twilight=civil"] if fmt else ["-p"]), "UTC0",
                              dict(epoch, TZDIR=zones)))
    return lines


def probe_set(zones, random_lines=300):
    """The probe lines: (words, system clock's zone, environment) each."""
    import e2e_table
    import polar_e2e
    import sky_e2e
    import words_e2e
    import zones_e2e
    lines = [(words, tz) for _, words, tz in e2e_table.ROWS]
    lines += [(row[1], row[2]) for row in zones_e2e.REPORTS]
    lines += [(["-d", "6/21/2027", "-z", value], "UTC0") for value, _ in zones_e2e.REFUSALS]
    lines += [(row[1], "UTC0") for row in words_e2e.ROWS + polar_e2e.ROWS]
    # The questions of the sky at their places and moments, and their
    # faults; no wait, which would sleep.
    lines += [(words, "UTC0") for words, _ in sky_e2e.FAULTS]
    lines += [(["-a", repr(r[1]), "-o", repr(r[2]), "-z", r[3], "-d", r[4], "-t", r[5], question]
               + fmt, "UTC0") for r in sky_e2e.ROWS
              for question in ["--next=" + r[6][-1], "--last=" + r[6][0], "--now", "--is=twilight"]
              for fmt in ([[]] if question.startswith("--is") else [[], ["--format=json"]])]
    # The bounds, the events past the dates served, and the lists.
    rows = dict((r[0], r) for r in sky_e2e.ROWS + sky_e2e.EXTRA_ROWS)
    for name, written, before, after, _ in sky_e2e.CLAMPS:
        r = rows[name]
        words = ["-a", repr(r[1]), "-o", repr(r[2]), "-z", r[3], "-d", r[4], "-t", r[5],
                 "--next=" + written]
        words += ["--not-before=" + before] if before else []
        words += ["--not-after=" + after] if after else []
        lines += [(words, "UTC0"), (words + ["--format=csv"], "UTC0")]
    lines += [(words, "UTC0") for words, _ in sky_e2e.BEYOND + sky_e2e.NEVER
              if not any(w.startswith("--wait") for w in words)]
    lines += [(["--list-events"], "UTC0")] + [(["--completion=" + shell], "UTC0")
                                              for shell in ("bash", "zsh", "fish")]
    rng = random.Random(1)
    lines += [(random_words(rng), "UTC0") for _ in range(random_lines)]
    lines = [(words, tz, {}) for words, tz in lines] + long_option_lines(zones)
    if FROZEN is None:
        kept = [line for line in lines if not reads_clock(line[0])]
        print("faketime is not installed (Debian: faketime): %d probe lines that read the "
              "clock left out" % (len(lines) - len(kept)))
        lines = kept
    return lines


def outcome(binary, words, tz, environment):
    """What a user sees of one run: standard output, error stream, status."""
    got = dayarc_run.run(binary, words, tz, limit=5, wrapper=FROZEN or [],
                         environment=environment)
    return got.stdout, got.stderr, got.returncode


def visible(binary, expected, probes):
    """A probe line on which binary differs from what the unchanged
    build gave (expected), or None."""
    for (words, tz, environment), want in zip(probes, expected):
        if outcome(binary, words, tz, environment) != want:
            return words
    return None


def worker_tree(index, base):
    tree = os.path.join(base, "tree%d" % index)
    shutil.copytree(ROOT, tree, ignore=shutil.ignore_patterns("build*", ".git"))
    subprocess.run(["cmake", "-B", "build", "-DDAYARC_TESTS=ON"], cwd=tree,
                   capture_output=True, check=True)
    if not build(tree, "build"):
        sys.exit("the unchanged tree does not build")
    return tree


def judge(tree, path, lines, fault, expected, probes):
    number, what, new_line = fault
    source = os.path.join(tree, path)
    changed = list(lines)
    changed[number] = new_line
    with open(source, "w") as f:
        f.write("\n".join(changed))
    try:
        if not build(tree, "build", "dayarc"):
            return "does not build", None
        shown_by = visible(os.path.join(tree, "build", "dayarc"), expected, probes)
        if shown_by is None:
            return "changes nothing a user can see", None
        if not build(tree, "build"):
            return "does not build", None
        # A fault may make a run loop for ever: every test's time limit,
        # the same as in CI, catches it.
        tests = subprocess.run(["ctest", "--test-dir", "build", "-LE", "package",
                                "--stop-on-failure", "-j", "2"],
                               cwd=tree, capture_output=True)
        if tests.returncode != 0:
            return "caught", shown_by
        return "survives", shown_by
    finally:
        with open(source, "w") as f:
            f.write("\n".join(lines))


def program_files(names):
    """The .cpp files of the named files and folders (each folder with
    the folders inside it), or of every folder of the program."""
    files = []
    for name in names or FOLDERS:
        if os.path.isfile(os.path.join(ROOT, name)):
            files.append(os.path.normpath(name))
            continue
        for directory, _, found in os.walk(os.path.join(ROOT, name)):
            files += [os.path.relpath(os.path.join(directory, f), ROOT)
                      for f in found if f.endswith(".cpp")]
    return sorted(set(files))


def typed(words):
    """A command line as a shell takes it, bytes that are not UTF-8 as
    $'\\xHH'."""
    out = []
    for word in words:
        raw = word if isinstance(word, bytes) else word.encode()
        if re.fullmatch(rb"[A-Za-z0-9_./=:,+@%-]+", raw):
            out.append(raw.decode())
        else:
            out.append("$'" + "".join(chr(b) if 0x20 < b < 0x7f and b not in b"'\\" else
                                      "\\x%02x" % b for b in raw) + "'")
    return " ".join(out)


def main():
    began = time.time()
    parser = argparse.ArgumentParser()
    parser.add_argument("-j", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--kind", choices=KINDS, action="append",
                        help="plant only faults of this kind (may be given again)")
    parser.add_argument("--sample", type=float, default=1.0,
                        help="the share of the faults planted, 0 to 1")
    parser.add_argument("--seed", type=int, default=1, help="which faults --sample takes")
    parser.add_argument("--minutes", type=float,
                        help="plant no new fault after this many minutes")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    files = program_files(args.files)
    jobs = []
    rng = random.Random(args.seed)
    for path in files:
        lines, found = faults_of(os.path.join(ROOT, path), args.kind or KINDS)
        jobs += [(path, lines, fault) for fault in found if rng.random() < args.sample]
    # In an order of chance, so that the faults judged before --minutes
    # ends are a sample of every folder.
    rng.shuffle(jobs)
    print("%d faults in %d files (a share of %g), %d workers"
          % (len(jobs), len(files), args.sample, args.j), flush=True)

    base = tempfile.mkdtemp(prefix="plant_faults.")
    try:
        trees = [worker_tree(i, base) for i in range(args.j)]
        zones = hostile_database(base)
        if zones is None:
            print("no zone database: the hostile zone names left out")
        probes = probe_set(zones)
        reference = os.path.join(trees[0], "build", "dayarc")
        expected = [outcome(reference, *probe) for probe in probes]
        if expected != [outcome(reference, *probe) for probe in probes]:
            sys.exit("the unchanged build differs from itself on the probe set")
        print("%d probe lines" % len(probes), flush=True)
        free = list(trees)
        results = []
        deadline = None if args.minutes is None else began + 60 * args.minutes

        def task(job):
            if deadline is not None and time.time() > deadline:
                return job, ("not judged: out of time", None)
            tree = free.pop()
            try:
                return job, judge(tree, job[0], job[1], job[2], expected, probes)
            finally:
                free.append(tree)

        with concurrent.futures.ThreadPoolExecutor(args.j) as pool:
            for job, (verdict, words) in pool.map(task, jobs):
                results.append((job, verdict, words))
                if len(results) % 50 == 0:
                    print("%d of %d judged, %.0f s" % (len(results), len(jobs),
                                                        time.time() - began), flush=True)
    finally:
        shutil.rmtree(base, ignore_errors=True)

    counts = {}
    for _, verdict, _ in results:
        counts[verdict] = counts.get(verdict, 0) + 1
    print(", ".join("%s: %d" % kv for kv in sorted(counts.items())))
    seen = counts.get("caught", 0) + counts.get("survives", 0)
    if seen:
        print("the tests catch %d of the %d faults a user could see (%.1f%%)"
              % (counts.get("caught", 0), seen, 100.0 * counts.get("caught", 0) / seen))
    # The share of each folder, the folders inside it apart.
    folders = {}
    for (path, _, _), verdict, _ in results:
        tally = folders.setdefault(os.path.dirname(path) + "/", {})
        tally[verdict] = tally.get(verdict, 0) + 1
    for folder, tally in sorted(folders.items()):
        caught, shown = tally.get("caught", 0), tally.get("caught", 0) + tally.get("survives", 0)
        print("%-15s %4d judged, %4d seen, %4d caught (%s), %4d change nothing seen"
              % (folder, sum(tally.values()) - tally.get("not judged: out of time", 0), shown,
                 caught,
                 "%.1f%%" % (100.0 * caught / shown) if shown else "-",
                 tally.get("changes nothing a user can see", 0)))
    for (path, lines, (number, what, new_line)), verdict, _ in results:
        if verdict == "changes nothing a user can see":
            print("%s:%d: %s: changes nothing a user can see on the probe set\n    %s"
                  % (path, number + 1, what, new_line.strip()))
    survivors = [r for r in results if r[1] == "survives"]
    for (path, lines, (number, what, new_line)), _, words in survivors:
        print("%s:%d: %s: SURVIVES, seen with: dayarc %s\n    %s"
              % (path, number + 1, what, typed(words), new_line.strip()))
    print("run time: %.0f s" % (time.time() - began))
    return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main())
