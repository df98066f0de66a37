#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs every example of the README and of the manual page's EXAMPLES and
compares what dayarc prints with what the documents show, byte for byte,
tabs and trailing blanks included, and its exit status with the one the
README's table of exit statuses gives for what is shown.

An example is a line "$ dayarc ..." and the lines after it up to a blank
line or the next "$": in the README, in a block indented by four blanks;
in the manual page, between .EX and .EE in the EXAMPLES section, with the
roff escapes of the page undone.  It runs with TZ=UTC0, a system clock
without daylight-saving time, and what it writes on the error stream is
shown before the usage line, as a terminal shows it.  An example whose
output ends with a line of that table (the usage line, "The object is
circumpolar", ...) must end with the table's status for it; every other
example, the help among them, must end with status 0.

With DAYARC_WRAPPER in the environment, dayarc runs through that command
line (an emulator, say "qemu-s390x-static"), so that a binary built for
another architecture is held to the same documents.

With --accuracy it runs instead the README's example of the accuracy
check against the ephemeris ("$ /usr/bin/python3 tests/accuracy.py
build/dayarc", from the README's directory, with the dayarc given), and
compares its whole output and status 0 in the same way.  When the check
reports itself skipped (status 77), so does this.

Usage: check_docs.py path/to/dayarc README.md dayarc.1 | check_docs.py --accuracy path/to/dayarc README.md
"""
import os
import re
import shlex
import subprocess
import sys

ACCURACY = "/usr/bin/python3 tests/accuracy.py build/dayarc"
SKIPPED = 77


def readme_examples(text, program="dayarc"):
    """(command, expected output) pairs of the README whose command begins
    with program."""
    examples = []
    lines = text.split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("    $ " + program):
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


def exit_statuses(text):
    """The README's table of exit statuses: each line of output that the
    table quotes, with its status."""
    statuses = {}
    for match in re.finditer(r"^\| (\d+) \| [^|]* \| `([^`]+)`", text, re.M):
        statuses[match.group(2)] = int(match.group(1))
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
    printed = run.stdout.decode()
    if printed == shown and run.returncode == status:
        return True
    print("FAILED: %s: $ %s" % (where, command))
    print("  shown:   %r, status %d" % (shown, status))
    print("  printed: %r, status %d" % (printed, run.returncode))
    return False


def check_accuracy(binary, readme):
    with open(readme, encoding="utf-8") as f:
        examples = readme_examples(f.read(), ACCURACY)
    if len(examples) != 1 or examples[0][0] != ACCURACY:
        print("FAILED: the README shows no one example $ %s" % ACCURACY)
        return 1
    command, shown = examples[0]
    words = command.split()
    words[-1] = os.path.abspath(binary)
    run = subprocess.run(words, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         cwd=os.path.dirname(os.path.abspath(readme)), timeout=240)
    if run.returncode == SKIPPED:
        sys.stdout.write(run.stdout.decode())
        return SKIPPED
    if not compare("README", command, shown, 0, run):
        return 1
    print("the README's example of the accuracy check passed")
    return 0


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--accuracy":
        return check_accuracy(sys.argv[2], sys.argv[3])
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    binary, readme, manual = sys.argv[1:]
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    statuses = exit_statuses(text)
    if len(statuses) < 3:
        print("FAILED: the README's table of exit statuses quotes %d lines" % len(statuses))
        return 1
    examples = [("README", c, o) for c, o in readme_examples(text)]
    with open(manual, encoding="utf-8") as f:
        examples += [("manual page", c, o) for c, o in manual_examples(f.read())]
    passed = failed = 0
    for where, command, shown in examples:
        words = shlex.split(command)
        wrapper = shlex.split(os.environ.get("DAYARC_WRAPPER", ""))
        run = subprocess.run(wrapper + [binary] + words[1:], stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, env={"TZ": "UTC0"}, timeout=10)
        if compare(where, command, shown, status_shown(shown, statuses), run):
            passed += 1
        else:
            failed += 1
    if passed == 0:
        print("FAILED: no example found")
        failed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
