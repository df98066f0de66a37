#!/bin/sh
# SPDX-License-Identifier: MIT
# The house's layers point one way: no file of a folder includes one of a
# folder above it, each include names its path from the top of the tree,
# and every header's guard is DAYARC_ and its path, DAYARC_METHOD_DAY_H for
# method/day.h, so that a header moved or copied says where it is.
# The folders and what each may include beside itself, as
# doc/architecture.md's table gives them, read from that table.  And no file of the program's
# folders reads a zone through the C library (tzset, localtime, mktime,
# gmtime and their _r forms, the globals timezone, daylight and tzname):
# every local clock is civil/'s, read from the zone files themselves.
# The request's reading, the command line's record of its words, is read
# in cli/ alone.
# Usage: check_layers.sh SOURCE_DIR
set -u
cd "$1" || exit 1

# The rule is the last column of doc/architecture.md's table of folders,
# "| `method/` | ... | `astro/`, `time/` |", or "nothing"; each folder's
# line "FOLDER: ALLOWED ...".
rules_of() {
	awk -F'|' '/^\| `[a-z]+\/` \|/ && NF == 5 {
		folder = $2; gsub(/[ `\/]/, "", folder)
		allowed = $4; gsub(/[`\/,]/, " ", allowed)
		if (allowed ~ /nothing/) allowed = ""
		print folder ":" allowed
	}' "$1"
}
rules=$(rules_of doc/architecture.md)
# doc/development.md's table of folders restates the rule beside what
# each folder's files hold: the two must agree.
restated=$(rules_of doc/development.md)

may_include() {
	echo "$rules" | sed -n "s/^$1:[[:space:]]*//p"
}

folders="time astro method run civil place cli front"
faults=0
fault() { echo "check_layers: $*" >&2; faults=$((faults + 1)); }

for folder in $folders; do
	echo "$rules" | grep -q "^$folder:" ||
	    fault "doc/architecture.md's table has no row for $folder/"
done
for folder in $folders; do
	want=$(echo $(echo "$rules" | sed -n "s/^$folder:[[:space:]]*//p"))
	said=$(echo $(echo "$restated" | sed -n "s/^$folder:[[:space:]]*//p"))
	[ "$want" = "$said" ] ||
	    fault "doc/development.md says $folder/ may include ${said:-nothing}, doc/architecture.md ${want:-nothing}"
done
for row in $(echo "$rules" | cut -d: -f1); do
	[ -d "$row" ] || fault "doc/architecture.md's table names $row/, which is no folder"
done

for folder in $folders; do
	allowed=$(echo $folder $(may_include "$folder"))
	for file in $(find "$folder" -name '*.cpp' -o -name '*.h' | sort); do
		# Each quoted include, as "FOLDER/NAME".
		for target in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file"); do
			top=${target%%/*}
			if [ "$top" = "$target" ] || [ "$top" = ".." ] || [ "$top" = "." ]; then
				fault "$file includes \"$target\", not a path from the top of the tree"
				continue
			fi
			case " $allowed " in
			*" $top "*) ;;
			*) fault "$file ($folder/) includes $target: $folder/ may include only $allowed" ;;
			esac
		done
	done
done

for file in $(find time astro method run civil place cli front tests fuzz bench -name '*.h' 2>/dev/null | sort); do
	want=DAYARC_$(echo "${file%.h}" | tr 'a-z/.-' 'A-Z___')_H
	guard=$(sed -n 's/^#ifndef[[:space:]]\{1,\}\([A-Za-z0-9_]*\).*/\1/p' "$file" | head -n 1)
	define=$(sed -n 's/^#define[[:space:]]\{1,\}\([A-Za-z0-9_]*\).*/\1/p' "$file" | head -n 1)
	if [ "$guard" != "$want" ] || [ "$define" != "$want" ]; then
		fault "$file: its guard is ${guard:-missing}, not $want"
	fi
done

# The C library's zone calls and globals, in the code less its comments
# and its strings and characters (a member daylight, .daylight or
# ->daylight, and a declaration "bool daylight" are no use of the global).
uses=$(find time astro method run civil place cli front -name '*.cpp' -o -name '*.h' | sort |
    xargs perl -0777 -ne '
	s{(/\*.*?\*/|//[^\n]*)|("(?:\\.|[^"\\\n])*")|(\x27(?:\\.|[^\x27\\\n])*\x27)}{
		if (defined $1) { (my $c = $1) =~ s/[^\n]//g; " $c" } else { "\"\"" }
	}gse;
	s{\b(?:bool|int|long|char|int32_t|int64_t)\s+\*?(?:timezone|daylight|tzname)\b}{ }g;
	while (/(?<![\w.>])(?:(tzset|localtime|localtime_r|mktime|gmtime|gmtime_r)\s*\(|(timezone|daylight|tzname)\b(?!\s*\())/g) {
		my $line = 1 + (substr($_, 0, $-[0]) =~ tr/\n//);
		print "$ARGV:$line: ", defined $1 ? "$1()" : $2, "\n";
	}')
if [ -n "$uses" ]; then
	while read -r use; do
		fault "$use: a zone through the C library; every local clock is civil/'s"
	done <<EOF
$uses
EOF
fi

# The request's reading part is the command line's own record of its
# words: only cli/ reads it, the layers that run the request never do.
for use in $(grep -rnE '(\.|->)[[:space:]]*reading\b' time astro method run civil place front |
    grep -v '^run/request\.h:' | cut -d: -f1,2); do
	fault "$use: reads the request's reading, which is the command line's alone"
done

if [ "$faults" -ne 0 ]; then
	echo "check_layers: $faults faults" >&2
	exit 1
fi
echo "layers and header guards: every include points down, every guard names its path, no zone goes through the C library, the command line's reading stays in cli/"
