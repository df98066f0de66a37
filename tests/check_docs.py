#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs every example of the README and of the manual page's EXAMPLES and
compares what dayarc prints with what the documents show, byte for byte,
tabs and trailing blanks included.

An example is a line "$ dayarc ..." and the lines after it up to a blank
line or the next "$": in the README, in a block indented by four blanks;
in the manual page, between .EX and .EE in the EXAMPLES section, with the
roff escapes of the page undone.  It runs with TZ=UTC0, a system clock
without daylight-saving time, and what it writes on the error stream is
shown before the usage line, as a terminal shows it.

Usage: check_docs.py path/to/dayarc README.md dayarc.1
"""
import shlex
import subprocess
import sys


def readme_examples(text):
    """(command, expected output) pairs of the README."""
    examples = []
    lines = text.split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("    $ dayarc"):
            command = line[len("    $ "):]
            shown = []
            i += 1
            while i < len(lines) and lines[i].startswith("    ") and \
                    not lines[i].startswith("    $ "):
                shown.append(lines[i][4:] + "\n")
                i += 1
            examples.append((command, "".join(shown)))
        else:
            i += 1
    return examples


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


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    binary, readme, manual = sys.argv[1:]
    with open(readme, encoding="utf-8") as f:
        examples = [("README", c, o) for c, o in readme_examples(f.read())]
    with open(manual, encoding="utf-8") as f:
        examples += [("manual page", c, o) for c, o in manual_examples(f.read())]
    passed = failed = 0
    for where, command, shown in examples:
        words = shlex.split(command)
        run = subprocess.run([binary] + words[1:], stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, env={"TZ": "UTC0"}, timeout=10)
        printed = run.stdout.decode()
        if printed == shown:
            passed += 1
        else:
            failed += 1
            print("FAILED: %s: $ %s" % (where, command))
            print("  shown:   %r" % shown)
            print("  printed: %r" % printed)
    if passed == 0:
        print("FAILED: no example found")
        failed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
