#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Whole-process cost of one dayarc run against a program that does nothing
# and against one that makes only the C library calls of every run (local
# time from the system clock, sscanf, the trigonometric functions, one
# printf), all static and stripped, each timed in alternation with the
# do-nothing program.  Prints the median wall times, the ratios and
# dayarc's peak resident set.  Run by hand from the repository (needs cmake,
# g++ and gcc):
#   bench/startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -B build-bench -DCMAKE_BUILD_TYPE=Release -DDAYARC_TESTS=OFF >/dev/null
cmake --build build-bench >/dev/null
cmake --install build-bench --prefix "$work/install" --strip >/dev/null
dayarc=("$work/install/bin/dayarc" -p -d 12/3/1987 -t 9:0:0)
for prog in nothing libc_calls; do
	gcc -O2 -static -s -o "$work/$prog" "bench/$prog.c" -lm
done
gcc -O2 -o "$work/paired" bench/paired.c
gcc -O2 -static -s -o "$work/peak_rss" bench/peak_rss.c

read -r base_a run_dayarc < <("$work/paired" "$runs" "$work/nothing" -- "${dayarc[@]}")
read -r base_b run_calls < <("$work/paired" "$runs" "$work/nothing" -- "$work/libc_calls")
peak=0
for _ in $(seq 20); do
	kib=$("$work/peak_rss" "${dayarc[@]}")
	[ "$kib" -gt "$peak" ] && peak=$kib
done

echo "median wall time of $runs runs each, in alternation with the do-nothing program:"
awk -v a="$base_a" -v d="$run_dayarc" -v b="$base_b" -v c="$run_calls" 'BEGIN {
	printf "  %-34s %7.1f us\n", "do-nothing static program", a
	printf "  %-34s %7.1f us   ratio %.3f\n", "dayarc -p -d 12/3/1987 -t 9:0:0", d, d / a
	printf "  %-34s %7.1f us\n", "do-nothing static program", b
	printf "  %-34s %7.1f us   ratio %.3f\n", "its C library calls alone", c, c / b
}'
echo "dayarc peak RSS: $peak KiB"
