#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from a build tree and checks its contents and
# metadata: the binary and the manual page, the project's version, this
# machine's architecture, and a binary that runs from the unpacked tree.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$1
src=$(cd "$(dirname "$0")/.." && pwd)

version=$(sed -n 's/^project(dayarc VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
arch=$(dpkg --print-architecture)
(cd "$build" && rm -f dayarc_*.deb && cpack -G DEB >/dev/null)
deb="$build/dayarc_${version}_${arch}.deb"
fail() { echo "package check: $*" >&2; exit 1; }
[ -f "$deb" ] || fail "no $deb"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/dayarc ./usr/share/man/man1/dayarc.1.gz; do
	grep -qx "$f" <<<"$contents" || fail "$f missing"
done
[ "$(dpkg-deb -f "$deb" Package)" = dayarc ] || fail "wrong name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "wrong version"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "wrong architecture"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no description"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
# A statically linked binary needs no package; a dynamic one must name
# the packages of its libraries.
if file "$root/usr/bin/dayarc" | grep -q 'statically linked'; then
	[ -z "$(dpkg-deb -f "$deb" Depends)" ] || fail "static binary with dependencies"
else
	dpkg-deb -f "$deb" Depends | grep -q libc6 || fail "dynamic binary without libc6"
fi
want=$'Sunrise:  7:32\t\tSunset:  16:41      '
got=$(TZ=UTC0 "$root/usr/bin/dayarc" -d 12/3/1987 -z 5)
[ "$got" = "$want" ] || fail "unpacked dayarc printed: $got"
zcat "$root/usr/share/man/man1/dayarc.1.gz" | grep -q '^\.SH EXIT STATUS' || fail "manual page"

dpkg-deb -f "$deb"
dpkg-deb -c "$deb"
echo "package check passed: $deb"
