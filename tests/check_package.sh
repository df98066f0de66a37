#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from a build tree and checks it as a Debian
# maintainer would: lintian --pedantic reports no error and no warning; the
# package holds the binary, the manual page, the copyright file and the
# changelog; its version is the build's, and the changelog's newest entry
# names it; it depends on the C library's package and needs no C++
# runtime; and the binary runs from the unpacked tree.  Exits 77 (skipped) when a tool it needs is missing,
# and fails instead under CI=true, where nothing may be skipped.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)

for tool in cpack dpkg-deb dpkg-shlibdeps lintian file readelf; do
	if ! command -v "$tool" >/dev/null; then
		reason="$tool is not installed (Debian: dpkg-dev lintian file)"
		if [ "${CI:-}" = true ]; then
			echo "package check FAILED: $reason" >&2
			exit 1
		fi
		echo "package check skipped: $reason"
		exit 77
	fi
done

fail() { echo "package check: $*" >&2; exit 1; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$version" ] || fail "no version in $build/CPackConfig.cmake"
arch=$(dpkg --print-architecture)
(cd "$build" && rm -f dayarc_*.deb && cpack -G DEB >/dev/null)
deb="$build/dayarc_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $deb"

# lintian refuses nothing as root, but says so on the error stream.
report=$(lintian --pedantic --info "$deb" 2>/dev/null) || true
echo "$report"
if grep -E '^[EW]: ' <<<"$report" >/dev/null; then
	fail "lintian reports errors or warnings"
fi

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/dayarc ./usr/share/man/man1/dayarc.1.gz \
    ./usr/share/doc/dayarc/copyright ./usr/share/doc/dayarc/changelog.gz \
    ./usr/share/lintian/overrides/dayarc; do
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
bin="$root/usr/bin/dayarc"
if file "$bin" | grep -q 'statically linked'; then
	[ -z "$(dpkg-deb -f "$deb" Depends)" ] || fail "static binary with dependencies"
else
	dpkg-deb -f "$deb" Depends | grep -q '^libc6 ' || fail "dynamic binary without libc6"
fi
file "$bin" | grep -q ', stripped' || fail "binary not stripped"
# The early end leaves the run's frames by longjmp, which runs no
# destructor: the binary holds no C++ runtime, neither the C++ library
# nor the unwinder.
needed=$(readelf -d "$bin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
echo "needed libraries:" $needed
! grep -qE '^(libstdc\+\+|libgcc_s)' <<<"$needed" || fail "needs the C++ runtime: $needed"
! readelf -S "$bin" | grep -qE '\.comment|\.note[[:space:]]' || fail ".comment or .note section left"
newest=$(zcat "$root/usr/share/doc/dayarc/changelog.gz" | sed -n '1s/^dayarc (\([^)]*\)).*/\1/p')
[ "$newest" = "$version" ] || fail "changelog's newest entry is $newest, the build's version $version"
zcat "$root/usr/share/man/man1/dayarc.1.gz" | grep -q "^\.TH DAYARC 1 .* \"dayarc $version\"" ||
	fail "manual page does not carry version $version"
want=$'Sunrise:  7:32\t\tSunset:  16:41      '
got=$(TZ=UTC0 timeout 10 "$bin" -d 12/3/1987 -z 5)
[ "$got" = "$want" ] || fail "unpacked dayarc printed: $got"

dpkg-deb -f "$deb"
echo "package check passed: $deb"
