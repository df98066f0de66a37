#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs every example of the documents (the README and doc/*.md, and the
manual page's EXAMPLES) and compares what dayarc prints with what they
show, byte for byte, tabs and trailing blanks included, and its exit
status with the one the manual page's EXIT STATUS gives for what is
shown.

An example is a line "$ dayarc ..." and the lines after it up to a blank
line or the next "$": in a Markdown document, in a block indented by four
blanks; in the manual page, between .EX and .EE in the EXAMPLES section,
with the roff escapes of the page undone.  An example of the present
moment is written "$ TZ=UTC faketime 'STAMP' dayarc ...", with the zone
whose clock STAMP is (an example without TZ= fails: its moment would be
each reader's own zone's), and runs under Debian's faketime at that
moment ("$ TZ=UTC faketime -f '@STAMP' dayarc ...", a clock that starts
there and runs on, for an example that waits), faketime's library
preloaded as the command would; under DAYARC_WRAPPER (an emulator,
which faketime cannot reach) or with DAYARC_FAKETIME=off in the
environment (a build with the sanitizers, whose runtime faketime's
library cannot stand before) it is passed over, and said so; so is an
example with --place under DAYARC_WRAPPER, whose architecture has no
gazetteer.  It runs with the example's TZ, else TZ=UTC0, a system clock
without daylight-saving time, and SOURCE_DATE_EPOCH=1800000000, for the
stamp of a calendar; the lines of --format=csv and --format=ics end in CR
LF, which the documents show as plain line ends.  What it writes on the
error stream is
shown before the usage line, as a terminal shows it.  An example whose
output ends with a line of that table (the usage line, "The object is
circumpolar", ...) must end with the table's status for it; every other
example, the help among them, must end with status 0.

The README stays short, at most README_LINES lines (the details belong to
the manual page and doc/), and its table of exit statuses names the
statuses that the manual page's EXIT STATUS gives, each once.

dayarc runs through dayarc_run.run: with DAYARC_WRAPPER in the
environment, through that command line (an emulator, say
"qemu-s390x-static"), so that a binary built for another architecture is
held to the same documents.

With --accuracy it runs instead the accuracy report's example of the
accuracy check against the ephemeris ("$ python3 tests/accuracy.py
build/dayarc", from the top of the source tree, with this script's Python
and the dayarc given), and compares its whole output and status 0 in the
same way.  When the check reports itself skipped (status 77), so does
this.

Usage: check_docs.py path/to/dayarc DOCUMENT... | check_docs.py --accuracy path/to/dayarc doc/accuracy.md
"""
import os
import re
import shlex
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dayarc_run import WRAPPER, faked_clock, run as run_dayarc  # noqa: E402

ACCURACY = "python3 tests/accuracy.py build/dayarc"
README_LINES = 200
SKIPPED = 77


def readme_examples(text, program=("dayarc", "faketime", "TZ=")):
    """(command, expected output) pairs of the README whose command begins
    with program."""
    examples = []
    lines = text.split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        if any(line.startswith("    $ " + p) for p in
               ((program,) if isinstance(program, str) else program)):
            command = line[len("    $ "):]
            shown = []
            i += 1
            # A blank line inside the block belongs to it when the block
            # goes on after it.
            while i < len(lines) and not lines[i].startswith("    $ "):
                if lines[i].startswith("    "):
                    shown.append(lines[i][4:] + "\n")
                elif lines[i] == "" and i + 1 < len(lines) and \
                        lines[i + 1].startswith("    ") and not lines[i + 1].startswith("    $ "):
                    shown.append("\n")
                else:
                    break
                i += 1
            examples.append((command, "".join(shown)))
        else:
            i += 1
    return examples


def exit_statuses(manual):
    """The manual page's EXIT STATUS: each line of output that it quotes
    under a status, with that status."""
    statuses = {}
    section, status, paragraph = None, None, []

    def close():
        if status is not None:
            for quoted in re.findall(r'"([^"]+)"', " ".join(paragraph)):
                statuses[quoted] = status
    for line in manual.split("\n"):
        if line.startswith(".SH "):
            close()
            section, status, paragraph = line[4:].strip('"'), None, []
        elif section == "EXIT STATUS" and re.match(r"\.B \d+$", line):
            close()
            status, paragraph = int(line[3:]), []
        elif section == "EXIT STATUS" and not line.startswith("."):
            paragraph.append(unroff(line))
    close()
    return statuses


def status_shown(shown, statuses):
    lines = shown.splitlines()
    if lines and lines[-1] in statuses:
        return statuses[lines[-1]]
    return 0


def unroff(line):
    return line.replace("\\-", "-").replace("\\(aq", "'").replace("\\e", "\\")


def manual_examples(text):
    """(command, expected output) pairs of the manual page's EXAMPLES."""
    examples = []
    section = None
    in_example = False
    current = None
    for line in text.split("\n"):
        if line.startswith(".SH "):
            section = line[4:].strip('"')
        elif line == ".EX":
            in_example = True
        elif line == ".EE":
            in_example = False
            if current is not None:
                examples.append(current)
                current = None
        elif in_example and section == "EXAMPLES":
            plain = unroff(line)
            if plain.startswith("$ dayarc"):
                if current is not None:
                    examples.append(current)
                current = (plain[2:], "")
            elif current is not None:
                current = (current[0], current[1] + plain + "\n")
    return examples


def compare(where, command, shown, status, run):
    printed = run.stdout
    if printed == shown and run.returncode == status:
        return True
    print("FAILED: %s: $ %s" % (where, command))
    print("  shown:   %r, status %d" % (shown, status))
    print("  printed: %r, status %s" % (printed, run.returncode))
    return False


def check_accuracy(binary, report):
    with open(report, encoding="utf-8") as f:
        examples = readme_examples(f.read(), ACCURACY)
    if len(examples) != 1 or examples[0][0] != ACCURACY:
        print("FAILED: %s shows no one example $ %s" % (report, ACCURACY))
        return 1
    command, shown = examples[0]
    words = command.split()
    # The Python that runs the tests runs the check, whatever comes first
    # on the PATH.
    words[0] = sys.executable
    words[-1] = os.path.abspath(binary)
    done = subprocess.run(words, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          cwd=os.path.dirname(os.path.dirname(os.path.abspath(report))),
                          timeout=240)
    run = subprocess.CompletedProcess(words, done.returncode, done.stdout.decode(), "")
    if run.returncode == SKIPPED:
        sys.stdout.write(run.stdout)
        return SKIPPED
    if not compare(report, command, shown, 0, run):
        return 1
    print("the accuracy report's example of the accuracy check passed")
    return 0


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--accuracy":
        return check_accuracy(sys.argv[2], sys.argv[3])
    if len(sys.argv) < 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    binary, documents = sys.argv[1], sys.argv[2:]
    examples, statuses, manual_exit_statuses = [], {}, []
    for path in documents:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        where = os.path.basename(path)
        if path.endswith(".md"):
            examples += [(where, c, o) for c, o in readme_examples(text)]
        else:
            examples += [(where, c, o) for c, o in manual_examples(text)]
            statuses.update(exit_statuses(text))
            manual_exit_statuses = [int(n) for n in re.findall(
                r"^\.TP\n\.B (\d+)\n", text.split(".SH EXIT STATUS", 1)[-1].split("\n.SH ", 1)[0],
                re.M)]
    if len(statuses) < 4:
        print("FAILED: the manual page's EXIT STATUS quotes %d lines" % len(statuses))
        return 1
    passed = failed = passed_over = places_over = 0
    for path in documents:
        if os.path.basename(path) != "README.md":
            continue
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
        if len(lines) > README_LINES:
            print("FAILED: README.md has %d lines, more than %d" % (len(lines), README_LINES))
            failed += 1
        table = [re.match(r"\| (\d+) \|", line) for line in lines]
        shown_statuses = sorted(int(m.group(1)) for m in table if m)
        manual_statuses = sorted(manual_exit_statuses)
        if shown_statuses != manual_statuses:
            print("FAILED: README.md's exit statuses %r, the manual's %r" % (shown_statuses,
                                                                          manual_statuses))
            failed += 1
    for where, command, shown in examples:
        words = shlex.split(command)
        wrapper = None
        # The emulated architectures have no gazetteer of their own.
        if WRAPPER and any(w.startswith("--place") for w in words):
            places_over += 1
            continue
        # The zone of the system's clock, where the example sets it.
        tz = "UTC0"
        if words[0].startswith("TZ="):
            tz, words = words[0][3:], words[1:]
        if words[0] == "faketime" and tz == "UTC0" and not command.startswith("TZ="):
            print("FAILED: %s: $ %s\n  sets no TZ: its moment would be the reader's own zone's"
                  % (where, command))
            failed += 1
            continue
        if words[0] == "faketime":
            if WRAPPER or os.environ.get("DAYARC_FAKETIME") == "off":
                passed_over += 1
                continue
            # faketime STAMP starts the clock at STAMP, as FAKETIME=@STAMP
            # does; -f passes FAKETIME as written.
            if words[1] == "-f":
                wrapper, words = faked_clock(words[2]), words[3:]
            else:
                wrapper, words = faked_clock("@" + words[1]), words[2:]
        run = run_dayarc(binary, words[1:], tz=tz, merge=True, wrapper=wrapper,
                         environment={"SOURCE_DATE_EPOCH": "1800000000"})
        if "--format=csv" in words or "--format=ics" in words:
            shown = shown.replace("\n", "\r\n")
        if compare(where, command, shown, status_shown(shown, statuses), run):
            passed += 1
        else:
            failed += 1
    if passed == 0:
        print("FAILED: no example found")
        failed += 1
    if passed_over:
        print("%d examples of the present moment passed over: faketime cannot reach "
              "this build or its emulator" % passed_over)
    if places_over:
        print("%d examples by a place's name passed over: the emulator's architecture has "
              "no gazetteer" % places_over)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
