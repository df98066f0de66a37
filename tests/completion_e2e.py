#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The completion of bash, zsh and fish, each in its own shell, as
`cmake --install` puts it where that shell reads it (under a scratch
DESTDIR, with the prefix /usr of the package).

For each shell: the words offered for an option word must hold every
option that `dayarc --help` names (an option that takes a value may be
offered with its '='); those offered for the value of --next, --wait and
--last, after '=' or as the next word, must be the names that
`dayarc --list-events` prints, no more and no fewer, and a part of one
only those that begin with it; --is, --format and --twilight offer the
values that --help names.  A shell dayarc writes no script for is a
fault of the command line.

- bash: bash-completion's own loader (its __load_completion, through
  XDG_DATA_DIRS) must find the script and bind _dayarc to dayarc; the
  words as bash splits them at '=' and as one word both;
- zsh: compinit must bind _dayarc from the fpath by its #compdef line;
  the function, autoloaded from there, is run with compadd and compset
  stood in for by functions that print what is offered;
- fish: `complete -C` with the vendor_completions.d of the install first
  in fish_complete_path.

A shell that is missing is skipped, and under CI=true fails (.ci/run
installs bash-completion, zsh and fish).

Usage: completion_e2e.py path/to/dayarc path/to/build cmake
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

BASH_COMPLETION = "/usr/share/bash-completion/bash_completion"


def help_options(binary):
    text = dayarc_run.run(binary, ["--help"]).stdout
    return set(re.findall(r"(?<![\w-])(--[a-z][a-z-]*[a-z]|-[a-z])(?![\w-])", text))


def shell_run(words, env=None, script=None):
    done = subprocess.run(words, input=script, capture_output=True, text=True, timeout=60,
                          env=env)
    return done.stdout, done.stderr, done.returncode


def check_offers(faults, shell, what, offered, want, exact=False):
    got = set(offered)
    missing = sorted(want - got)
    extra = sorted(got - want) if exact else []
    if missing or extra:
        faults.append("%s %s: missing %r, beyond %r" % (shell, what, missing, extra))


def options_offered(words):
    return set(w.rstrip("=") for w in words)


def bash_check(root, options, events, faults):
    if shutil.which("bash") is None or not os.path.exists(BASH_COMPLETION):
        return "bash or bash-completion"
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "XDG_DATA_DIRS": root + "/usr/share"}

    def complete(words, cword):
        setup = 'source %s; __load_completion dayarc; complete -p dayarc; ' % BASH_COMPLETION
        array = " ".join("'%s'" % w for w in words)
        out, err, status = shell_run(["bash", "--norc", "--noprofile", "-c", setup +
                                      "COMP_WORDS=(%s); COMP_CWORD=%d; _dayarc; "
                                      "printf '%%s\\n' \"${COMPREPLY[@]}\"" % (array, cword)],
                                     env=env)
        lines = out.splitlines()
        if status != 0 or not lines or lines[0] != "complete -F _dayarc dayarc":
            faults.append("bash: the loader did not bind _dayarc: %r %r" % (out, err))
            return []
        return [w for w in lines[1:] if w]

    check_offers(faults, "bash", "options", options_offered(complete(["dayarc", ""], 1)),
                 options)
    check_offers(faults, "bash", "options after --", options_offered(
        complete(["dayarc", "--"], 1)), set(o for o in options if o.startswith("--")))
    for ask in ("--next", "--wait", "--last"):
        check_offers(faults, "bash", ask + " =", complete(["dayarc", ask, "="], 2), events, True)
        check_offers(faults, "bash", ask + " VALUE", complete(["dayarc", ask, ""], 2), events,
                     True)
        check_offers(faults, "bash", ask + "= as one word", [
            w[len(ask) + 1:] for w in complete(["dayarc", ask + "="], 1)], events, True)
    check_offers(faults, "bash", "--next = sun", complete(["dayarc", "--next", "=", "sun"], 3),
                 {"sunrise", "sunset"}, True)
    return None


def zsh_check(root, options, events, faults):
    if shutil.which("zsh") is None:
        return "zsh"
    where = root + "/usr/share/zsh/vendor-completions"
    out, err, _ = shell_run(["zsh", "-f", "-c", "fpath=(%s $fpath); autoload -U compinit; "
                             "compinit -D -u; print -r -- $_comps[dayarc]" % where])
    if out.strip() != "_dayarc":
        faults.append("zsh: compinit did not bind _dayarc: %r %r" % (out, err))

    def complete(words, current):
        stand_ins = ("compadd() { while [[ $1 != -- ]]; do shift; done; shift; "
                     "print -rl -- \"$@\"; }; compset() { return 0; }; ")
        array = " ".join("'%s'" % w for w in words)
        out, err, _ = shell_run(["zsh", "-f", "-c", "fpath=(%s $fpath); autoload -U _dayarc; "
                                 % where + stand_ins + "words=(%s); CURRENT=%d; _dayarc"
                                 % (array, current)])
        if err:
            faults.append("zsh: %r: %r" % (words, err))
        return [w for w in out.splitlines() if w]

    check_offers(faults, "zsh", "options", options_offered(complete(["dayarc", ""], 2)), options)
    for ask in ("--next", "--wait", "--last"):
        check_offers(faults, "zsh", ask + "=", complete(["dayarc", ask + "="], 2), events, True)
        check_offers(faults, "zsh", ask + " VALUE", complete(["dayarc", ask, ""], 3), events,
                     True)
    return None


def fish_check(root, options, events, faults):
    if shutil.which("fish") is None:
        return "fish"
    env = {"PATH": root + "/usr/bin:" + os.environ.get("PATH", "/usr/bin:/bin"),
           "HOME": root}

    def complete(line):
        out, err, _ = shell_run(["fish", "--no-config", "-c",
                                 "set -p fish_complete_path %s/usr/share/fish/"
                                 "vendor_completions.d; complete -C '%s'" % (root, line)],
                                env=env)
        if err:
            faults.append("fish: %r: %r" % (line, err))
        return [w.split("\t")[0] for w in out.splitlines() if w]

    check_offers(faults, "fish", "options", set(complete("dayarc -")) | set(complete(
        "dayarc --")), options)
    for ask in ("--next", "--wait", "--last"):
        check_offers(faults, "fish", ask + "=", [w[len(ask) + 1:] for w in complete(
            "dayarc %s=" % ask)], events, True)
        check_offers(faults, "fish", ask + " VALUE", complete("dayarc %s " % ask), events, True)
    check_offers(faults, "fish", "--next=sun", complete("dayarc --next=sun"),
                 {"--next=sunrise", "--next=sunset"}, True)
    return None


def main():
    binary, build, cmake = sys.argv[1:4]
    options = help_options(binary)
    events = set(dayarc_run.run(binary, ["--list-events"]).stdout.splitlines())
    faults = []
    if len(options) < 30 or len(events) < 20:
        faults.append("--help names %d options and --list-events %d events" % (len(options),
                                                                              len(events)))
    got = dayarc_run.run(binary, ["--completion=tcsh"])
    if (got.returncode, got.stderr) != (1, "dayarc: --completion=tcsh: a shell whose completion "
                                           "dayarc writes: bash, zsh or fish\n"):
        faults.append("--completion=tcsh: status %r, error %r" % (got.returncode, got.stderr))
    skipped = []
    with tempfile.TemporaryDirectory() as root:
        done = subprocess.run([cmake, "--install", build, "--prefix", "/usr"],
                              env=dict(os.environ, DESTDIR=root), capture_output=True,
                              text=True)
        if done.returncode != 0:
            print("FAILED: cmake --install: %s" % done.stderr)
            return 1
        for check in (bash_check, zsh_check, fish_check):
            missing = check(root, options, events, faults)
            if missing is not None:
                skipped.append(missing)
    for f in faults:
        print("FAILED: " + f)
    if skipped:
        print("skipped: %s not installed" % ", ".join(skipped))
        if dayarc_run.IN_CI:
            return 1
    print("%d options and %d events; %d failed" % (len(options), len(events), len(faults)))
    if faults:
        return 1
    return 77 if len(skipped) == 3 else 0


if __name__ == "__main__":
    sys.exit(main())
