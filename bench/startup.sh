#!/usr/bin/env bash
# Whole-process cost of one dayarc run against a program that does nothing,
# both static and stripped, run in pairs many times with hyperfine.  Prints
# the median wall time of each, their ratio, and dayarc's peak resident set.
# Run by hand from the repository (needs hyperfine, python3, gcc):
#   bench/startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-2000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -B build-bench -DCMAKE_BUILD_TYPE=Release -DDAYARC_TESTS=OFF >/dev/null
cmake --build build-bench >/dev/null
cmake --install build-bench --prefix "$work/install" --strip >/dev/null
dayarc="$work/install/bin/dayarc"
gcc -O2 -static -s -o "$work/nothing" bench/nothing.c
gcc -O2 -static -s -o "$work/peak_rss" bench/peak_rss.c

args=(-p -d 12/3/1987 -t 9:0:0)
hyperfine -N --warmup 200 --runs "$runs" --export-json "$work/times.json" \
    "$work/nothing" "$dayarc ${args[*]}" >/dev/null

peak=0
for _ in $(seq 20); do
	kib=$("$work/peak_rss" "$dayarc" "${args[@]}")
	[ "$kib" -gt "$peak" ] && peak=$kib
done

python3 - "$work/times.json" "$peak" "${args[*]}" <<'PY'
import json, statistics, sys
results = json.load(open(sys.argv[1]))["results"]
nothing, dayarc = (statistics.median(r["times"]) for r in results)
print("do-nothing static program:  median %6.1f us" % (nothing * 1e6))
print("dayarc %-20s median %6.1f us" % (sys.argv[3] + ":", dayarc * 1e6))
print("ratio dayarc / do-nothing:  %.3f" % (dayarc / nothing))
print("dayarc peak RSS:            %s KiB" % sys.argv[2])
PY
