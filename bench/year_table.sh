#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A year of sunrise and sunset for one place in one process, against
# Debian's hdate printing the same year (hdate -s), timed in alternation,
# then with solar noon, the day's length and civil twilight added.  Prints
# the median wall times and their ratio; with valgrind, the instructions
# of each run and per date; and the peak resident sets of 1, 365 and 36600
# dates, which rows written as they are computed keep flat.  Run by hand
# from the repository, after a build:
#   bench/year_table.sh [BUILD] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gcc -O2 -o "$work/paired" bench/paired.c
gcc -O2 -static -s -o "$work/peak_rss" bench/peak_rss.c
# hdate writes a config file on its first run: that run is not timed.
export HOME="$work"
hdate=(/usr/bin/hdate -s -l 43.65 -L -79.39 -z -5 2027)
"${hdate[@]}" >/dev/null 2>&1 || true
place=(-a 43.65 -o 79.39 -z 5 -d 1/1/2027)
table=("$build/dayarc" "${place[@]}" --days 365)
almanac=("$build/dayarc" "${place[@]}" --days 365 --noon --length --twilight=civil)

echo "median wall time of $runs runs each, in alternation with hdate's year:"
for what in table almanac; do
	declare -n cmd=$what
	read -r t_hdate t_dayarc < <("$work/paired" "$runs" "${hdate[@]}" -- "${cmd[@]}")
	awk -v w=$what -v h="$t_hdate" -v d="$t_dayarc" 'BEGIN {
		printf "  %-8s hdate %8.1f us   dayarc %8.1f us   ratio %.2f\n", w, h, d, d / h
	}'
done

if command -v valgrind >/dev/null; then
	echo "instructions (valgrind --tool=callgrind):"
	count() {
		valgrind --tool=callgrind --callgrind-out-file="$work/out" "$@" 2>&1 >/dev/null |
		    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
	}
	h=$(count "${hdate[@]}")
	one=$(count "$build/dayarc" "${place[@]}" --days 1)
	year=$(count "${table[@]}")
	ten=$(count "$build/dayarc" "${place[@]}" --days 3650)
	alm=$(count "${almanac[@]}")
	awk -v h="$h" -v o="$one" -v y="$year" -v t="$ten" -v a="$alm" 'BEGIN {
		printf "  hdate, its year                      %11d\n", h
		printf "  dayarc, 1 date                       %11d\n", o
		printf "  dayarc, 365 dates                    %11d   %6d a date\n", y, (y - o) / 364
		printf "  dayarc, 3650 dates                   %11d   %6d a date\n", t, (t - o) / 3649
		printf "  dayarc, 365 dates, noon/length/civil %11d   %6d a date\n", a, (a - o) / 364
	}'
fi

echo "peak resident set, JSON of a named zone's dates from 1/1/2000:"
for days in 1 365 36600; do
	printf "  %5d dates  %5d KiB\n" "$days" "$("$work/peak_rss" "$build/dayarc" \
	    -a 43.65 -o 79.39 -z America/Toronto -d 1/1/2000 --days "$days" --format json)"
done
