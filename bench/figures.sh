#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The figures of dayarc's speed in one command, each with its goal, all
# counted in instructions by valgrind's callgrind (which the machine's
# load does not move), with TZ=UTC0, for Toronto over 2027:
#   - a year's table, zone in hours, against hdate's year;
#   - a year's table, named zone, against hdate's year;
#   - the whole almanac of the year as JSON, named zone, against hdate's;
#   - the named year's table with --precise against the same without;
#   - one --now at a moment given;
#   - one report (-p -d 12/3/1987 -t 9:0:0) less a C program that prints
#     one line, built with the same hardening and immediate binding;
# then the symbols imported (each bound at start) and the system calls
# of one report, against the floor's and the one-line program's (strace,
# where it is installed); then the start-up against the floor of
# bench/libc_calls.c (median wall time of runs in alternation,
# bench/paired.c) and both peak resident sets.  Needs valgrind and
# Debian's hdate.  Run by hand from the repository, after a release
# build:
#   bench/figures.sh [BUILD] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-2000}
dayarc=$build/dayarc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TZ=UTC0
# hdate writes a config file on its first run: that run is not counted.
export HOME="$work"
hdate=(/usr/bin/hdate -s -l 43.65 -L -79.39 -z -5 2027)
"${hdate[@]}" >/dev/null 2>&1 || true

hardening=(-fstack-protector-strong -fstack-clash-protection -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3)
if echo 'int main(void) { return 0; }' | gcc -fcf-protection -x c -o /dev/null - 2>/dev/null; then
	hardening+=(-fcf-protection)
fi
printf '#include <stdio.h>\nint main(void) { puts("Sunrise:  7:25"); return 0; }\n' >"$work/line.c"
gcc -O2 "${hardening[@]}" -Wl,-z,relro -Wl,-z,now -s -o "$work/line" "$work/line.c"
gcc -O2 "${hardening[@]}" -Wl,-z,relro -Wl,-z,now -s -o "$work/floor" bench/libc_calls.c -lm
gcc -O2 -o "$work/paired" bench/paired.c
gcc -O2 -static -s -o "$work/peak_rss" bench/peak_rss.c

count() {
	valgrind --tool=callgrind --callgrind-out-file="$work/out" "$@" 2>&1 >/dev/null |
	    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
place=(-a 43.65997 -o 79.39492)
named=("${place[@]}" -z America/Toronto)
year=(-d 1/1/2027 --days=365)

h=$(count "${hdate[@]}")
hours=$(count "$dayarc" "${year[@]}" --format=table "${place[@]}" -z 5)
table=$(count "$dayarc" "${year[@]}" --format=table "${named[@]}")
json=$(count "$dayarc" "${year[@]}" --format=json --almanac "${named[@]}")
precise=$(count "$dayarc" "${year[@]}" --format=table --precise "${named[@]}")
now=$(count "$dayarc" --now -d 6/21/2027 -t 12:00:00 "${named[@]}")
report=$(count "$dayarc" -p -d 12/3/1987 -t 9:0:0)
line=$(count "$work/line")

echo "instructions (valgrind --tool=callgrind), TZ=UTC0, Toronto over 2027:"
awk -v h="$h" -v hours="$hours" -v table="$table" -v json="$json" -v precise="$precise" \
    -v now="$now" -v report="$report" -v line="$line" 'BEGIN {
	printf "  hdate, its year                        %11d\n", h
	printf "  %-38s %11d   %6.2f of hdate     goal <= 0.6\n", "year table, zone in hours", hours, hours / h
	printf "  %-38s %11d   %6.2f of hdate     goal <= 0.75\n", "year table, named zone", table, table / h
	printf "  %-38s %11d   %6.2f of hdate     goal <= 1.5\n", "almanac as JSON, named zone", json, json / h
	printf "  %-38s %11d   %6.2f of the table  goal <= 2\n", "year table, --precise", precise, precise / table
	printf "  %-38s %11d   goal <= 300000\n", "one --now", now
	printf "  %-38s %11d   less one line %d: %d, goal <= 60000\n", "one report (-p)", report, line, report - line
}'

# The symbols the binary imports, which immediate binding makes the
# loader look up at start, and the system calls of one report.
imports() {
	nm -D --undefined-only "$1" | wc -l
}
echo "symbols imported, each bound at start: dayarc $(imports "$dayarc"), the floor $(imports "$work/floor"), the one-line program $(imports "$work/line")"
if command -v strace >/dev/null; then
	calls() {
		strace -f -c -o "$work/calls" "$@" >/dev/null 2>&1 || true
		awk '$NF == "total" { print $4 }' "$work/calls"
	}
	echo "system calls of one report (strace -c): dayarc $(calls "$dayarc" -p -d 12/3/1987 -t 9:0:0), the floor $(calls "$work/floor" 0.5), the one-line program $(calls "$work/line")"
fi

# The start and the memory of the binary as it is installed: stripped.
strip -o "$work/dayarc" "$dayarc"
words=(-p -d 12/3/1987 -t 9:0:0)
read -r t_floor t_dayarc < <("$work/paired" "$runs" "$work/floor" 0.5 -- "$work/dayarc" "${words[@]}")
# peak: the largest peak resident set of 20 runs, in KiB.
peak() {
	local most=0 kib
	for _ in $(seq 20); do
		kib=$("$work/peak_rss" "$@")
		[ "$kib" -gt "$most" ] && most=$kib
	done
	echo "$most"
}
rss_floor=$(peak "$work/floor" 0.5)
rss_dayarc=$(peak "$work/dayarc" "${words[@]}")
echo "start-up, median wall time of $runs runs each, in alternation with the floor:"
awk -v f="$t_floor" -v d="$t_dayarc" -v rf="$rss_floor" -v rd="$rss_dayarc" 'BEGIN {
	printf "  floor  %7.1f us   peak RSS %5d KiB\n", f, rf
	printf "  dayarc %7.1f us   peak RSS %5d KiB   ratio %.3f (goal <= 1.06), RSS %+d KiB (goal <= +128)\n", d, rd, d / f, rd - rf
}'
