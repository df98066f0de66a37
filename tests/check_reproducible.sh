#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package twice from clones of the same commit, in two
# folders and a few seconds apart, without SOURCE_DATE_EPOCH, and checks
# that the two packages are byte for byte the same.
# Usage: check_reproducible.sh [COMMIT]
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
commit=${1:-HEAD}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH

for side in first second; do
	git clone -q "$src" "$work/$side"
	git -C "$work/$side" checkout -q "$(git -C "$src" rev-parse "$commit")"
	cmake -S "$work/$side" -B "$work/$side/build" -DDAYARC_TESTS=OFF >/dev/null
	cmake --build "$work/$side/build" --parallel >/dev/null
	(cd "$work/$side/build" && cpack -G DEB >/dev/null)
	sleep 2
done
a=$(sha256sum "$work"/first/build/dayarc_*.deb | cut -d' ' -f1)
b=$(sha256sum "$work"/second/build/dayarc_*.deb | cut -d' ' -f1)
if [ "$a" != "$b" ]; then
	echo "reproducibility check: the two packages differ ($a, $b)" >&2
	exit 1
fi
echo "reproducibility check passed: both builds give $a"
