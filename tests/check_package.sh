#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from a build tree and checks it as a Debian
# maintainer would: lintian --pedantic reports no error and no warning; the
# package holds the binary, the manual page, the copyright file, the
# changelog and the completion of bash, zsh and fish where each reads it; its version is the build's, and the changelog's newest entry
# names it; a plain install leaves the lintian overrides out; it depends
# on the C library's package and needs no C++ runtime; hardening-check
# finds every hardening that Debian's build flags give (see below for
# control-flow integrity); and the binary runs from the unpacked tree.  Exits 77 (skipped) when a tool it needs is missing,
# and fails instead under CI=true, where nothing may be skipped.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)

for tool in cpack dpkg-deb dpkg-shlibdeps lintian file readelf hardening-check; do
	if ! command -v "$tool" >/dev/null; then
		reason="$tool is not installed (Debian: dpkg-dev lintian file devscripts)"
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
    ./usr/share/lintian/overrides/dayarc ./usr/share/bash-completion/completions/dayarc \
    ./usr/share/zsh/vendor-completions/_dayarc ./usr/share/fish/vendor_completions.d/dayarc.fish; do
	grep -qx "$f" <<<"$contents" || fail "$f missing"
done
[ "$(dpkg-deb -f "$deb" Package)" = dayarc ] || fail "wrong name"
# The overrides speak to lintian of the package alone: a plain install
# leaves them out of its prefix.
prefix=$(mktemp -d)
cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/dayarc" ] || fail "cmake --install put no bin/dayarc into its prefix"
[ ! -e "$prefix/share/lintian" ] || fail "cmake --install put share/lintian into its prefix"
rm -rf "$prefix"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "wrong version"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "wrong architecture"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no description"
# --place's gazetteer is recommended, never depended on: dayarc runs without it.
[ "$(dpkg-deb -f "$deb" Recommends)" = libgeonames0 ] || fail "does not recommend libgeonames0"
dpkg-deb -f "$deb" Depends | grep -q geonames && fail "depends on the gazetteer"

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
! readelf -S "$bin" | grep -E '\.comment|\.note[[:space:]]' >/dev/null || fail ".comment or .note section left"

# Every hardening reads "yes" (stack clash protection may read "unknown":
# a program with no large frame has no probe to find), except where the
# toolchain cannot give it.  Control-flow integrity is marked by a note
# that the linker keeps only when every object linked carries it, and
# the start files of some toolchains (Debian 12's crt1.o and crti.o) lack
# it: there a C++ file of one empty main built with -fcf-protection reads
# "no" as well, while dayarc's own objects carry the note.
hardening=$(hardening-check "$bin" | tail -n +2) || true
echo "$hardening"
for item in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
    "Read-only relocations" "Immediate binding" "Stack clash protection" \
    "Control flow integrity"; do
	grep -q "^ *$item: " <<<"$hardening" || fail "hardening-check tells nothing of $item"
done
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
while IFS= read -r line; do
	case $line in
	*"Control flow integrity: no"*)
		printf 'int main() { return 0; }\n' >"$root/empty.cpp"
		"$cxx" -O2 -fcf-protection -o "$root/empty" "$root/empty.cpp" ||
			fail "control-flow integrity: no, and $cxx does not build with -fcf-protection"
		empty=$(hardening-check "$root/empty") || true
		grep -q 'Control flow integrity: no' <<<"$empty" ||
			fail "control-flow integrity: no, where the toolchain gives it to an empty program"
		objects=$(find "$build/CMakeFiles" -path '*/dayarc*.dir/*' -name '*.o')
		[ -n "$objects" ] || fail "control-flow integrity: no, and no object of dayarc found"
		for object in $objects; do
			readelf -n "$object" | grep -q 'x86 feature: IBT, SHSTK' ||
				fail "control-flow integrity: no, and $object is not marked for it"
		done
		echo "control-flow integrity: no, as for an empty program built with -fcf-protection:" \
		    "the toolchain's start files lack the note; dayarc's objects carry it" ;;
	*": yes"* | *"Stack clash protection: unknown"*) ;;
	*) fail "hardening-check: $line" ;;
	esac
done <<<"$hardening"

newest=$(zcat "$root/usr/share/doc/dayarc/changelog.gz" | sed -n '1s/^dayarc (\([^)]*\)).*/\1/p')
[ "$newest" = "$version" ] || fail "changelog's newest entry is $newest, the build's version $version"
# grep reads the whole page, so that zcat never writes to a closed pipe.
zcat "$root/usr/share/man/man1/dayarc.1.gz" | grep "^\.TH DAYARC 1 .* \"dayarc $version\"" >/dev/null ||
	fail "manual page does not carry version $version"
want=$'Sunrise:  7:32\t\tSunset:  16:41      '
got=$(TZ=UTC0 timeout 10 "$bin" -d 12/3/1987 -z 5)
[ "$got" = "$want" ] || fail "unpacked dayarc printed: $got"

dpkg-deb -f "$deb"
echo "package check passed: $deb"
