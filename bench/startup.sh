#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Whole-process cost of one dayarc run, for the default dynamic build and
# for the static one, each against its floor: a C program built and
# linked the same way that makes only the C library calls every run must
# make (time and localtime from the system clock, one sscanf, one sine,
# one printf).  Each pair is timed in alternation, so that both see the same state of the
# machine.  Prints the median wall times, the ratios and the peak resident
# sets.  Run by hand from the repository (needs cmake, g++ and gcc):
#   bench/startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

gcc -O2 -o "$work/paired" bench/paired.c
# The floor is hardened as dayarc is, as Debian builds every package.
hardening=(-fstack-protector-strong -fstack-clash-protection -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3)
if echo 'int main(void) { return 0; }' | gcc -fcf-protection -x c -o /dev/null - 2>/dev/null; then
	hardening+=(-fcf-protection)
fi
gcc -O2 -static -s -o "$work/peak_rss" bench/peak_rss.c
words=(-p -d 12/3/1987 -t 9:0:0)
# peak: the largest peak resident set of 20 runs, in KiB.
peak() {
	local most=0 kib
	for _ in $(seq 20); do
		kib=$("$work/peak_rss" "$@")
		[ "$kib" -gt "$most" ] && most=$kib
	done
	echo "$most"
}

echo "median wall time of $runs runs each, in alternation with its floor:"
for linking in dynamic static; do
	static=OFF flags=()
	[ $linking = static ] && static=ON flags=(-static)
	cmake -B "build-bench-$linking" -DCMAKE_BUILD_TYPE=Release -DDAYARC_TESTS=OFF \
	    -DDAYARC_STATIC=$static >/dev/null
	cmake --build "build-bench-$linking" --parallel >/dev/null
	cmake --install "build-bench-$linking" --prefix "$work/$linking" --strip >/dev/null
	gcc -O2 "${hardening[@]}" "${flags[@]}" -Wl,-z,relro -Wl,-z,now -s \
	    -o "$work/floor-$linking" bench/libc_calls.c -lm
	dayarc=("$work/$linking/bin/dayarc" "${words[@]}")
	floor=("$work/floor-$linking" 0.5)
	read -r t_floor t_dayarc < <("$work/paired" "$runs" "${floor[@]}" -- "${dayarc[@]}")
	rss_floor=$(peak "${floor[@]}")
	rss_dayarc=$(peak "${dayarc[@]}")
	awk -v l=$linking -v f="$t_floor" -v d="$t_dayarc" -v rf="$rss_floor" -v rd="$rss_dayarc" 'BEGIN {
		printf "  %-7s floor  %7.1f us   peak RSS %5d KiB\n", l, f, rf
		printf "  %-7s dayarc %7.1f us   peak RSS %5d KiB   ratio %.3f, RSS %+d KiB\n", l, d, rd, d / f, rd - rf
	}'
done
