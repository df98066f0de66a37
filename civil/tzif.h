// SPDX-License-Identifier: MIT
// Zone files of the zone database (TZif, RFC 8536, versions 1 to 4) and
// the POSIX TZ rule of their footer, read from bytes into a value.
// Version 4 (RFC 9636, which takes up RFC 8536) changes only what a leap
// second table may hold: it is read as version 3 is.
#ifndef DAYARC_CIVIL_TZIF_H
#define DAYARC_CIVIL_TZIF_H

#include <cstddef>
#include <cstdint>

// The most a zone value holds.  The database's largest files have 310
// transitions, 18 local time types and 40 bytes of abbreviations; a type
// is named by one byte, so there are never more than 256.
inline constexpr int32_t tzif_most_transitions = 1000;
inline constexpr int32_t tzif_most_types = 256;
inline constexpr int32_t tzif_most_chars = 256;
// Leap seconds: 27 from 1972 to 2016.
inline constexpr int32_t tzif_most_leaps = 64;
// An abbreviation as the value keeps it: at most 15 bytes and its NUL
// (the database's are 3 to 6).
inline constexpr size_t tzif_name_size = 16;

// TzifType: a local time type (RFC 8536 section 3.2, ttinfo).
//   offset     seconds EAST of universal time, -89999 to 93599.
//   daylight   the file's isdst flag: daylight-saving time, which Ireland's
//              and Morocco's rules give to their winter time, the less of
//              their two offsets.
//   name_at    where its abbreviation begins in Tzif::chars.
struct TzifType {
	int32_t offset;
	bool daylight;
	uint8_t name_at;
};

// RuleDate: a date of a TZ rule and the local time on it.
//   kind       rule_julian for Jn (day 1 to 365, February 29 never
//              counted), rule_day for n (day 0 to 365 from 1 January, the
//              leap day counted), rule_month for Mm.w.d.
//   day        n of Jn or n; month 1 to 12, week 1 to 5 (5 the last),
//              weekday 0 (Sunday) to 6 of Mm.w.d.
//   time       the local time of the change on that date, seconds from
//              its midnight, -167 to +167 hours (RFC 8536 section 3.3.1);
//              02:00:00 where the rule names none.
enum RuleDateKind { rule_julian, rule_day, rule_month };
struct RuleDate {
	RuleDateKind kind;
	int32_t day, month, week, weekday;
	int32_t time;
};

// PosixRule: a POSIX TZ rule, std offset [dst [offset] ,start,end].
//   std_offset, dst_offset   seconds EAST (the rule writes them west);
//                            dst_offset is std's plus an hour where the
//                            rule names none.
//   std_name, dst_name       the abbreviations, without the <> of quoted ones.
//   has_dst                  whether the rule keeps daylight-saving time;
//                            without it only std_* hold.
//   start, end               when daylight-saving time begins (on standard
//                            time's clock) and ends (on its own clock).
struct PosixRule {
	int32_t std_offset, dst_offset;
	char std_name[tzif_name_size], dst_name[tzif_name_size];
	bool has_dst;
	RuleDate start, end;
};

// Tzif: the zone a file holds, with the data of the 64-bit block from
// version 2 on, of the 32-bit one in version 1.
//   version        0 for version 1, else '2', '3' or '4'.
//   transitions    how many moments the zone changes type at: at[i]
//                  seconds of the Unix epoch, strictly ascending, and
//                  type_of[i] the type that begins there.
//   types, type    the local time types; type[0] holds before at[0].
//   chars          the abbreviations, each ended by a NUL.
//   leap_seconds   how many leap second records the file has: where
//                  any, its transitions count the leap seconds too (the
//                  right/ zones), and a moment is read against them as
//                  the C library reads them, as given; leap_at[i] is the
//                  count at which the i-th leap second is inserted (or
//                  removed), leap_correction[i] the seconds inserted in
//                  all from then on.  Strictly ascending.
//   has_rule       whether the footer holds a rule: it then gives the
//                  zone's state after the last transition; else the last
//                  transition's type holds for ever (a version 1 file, or
//                  an empty footer).
struct Tzif {
	char version;
	int32_t transitions, types, leap_seconds;
	int64_t at[tzif_most_transitions];
	uint8_t type_of[tzif_most_transitions];
	TzifType type[tzif_most_types];
	int64_t leap_at[tzif_most_leaps];
	int32_t leap_correction[tzif_most_leaps];
	char chars[tzif_most_chars];
	bool has_rule;
	PosixRule rule;
};

// TzifFault: why bytes are not a zone.
enum TzifFault {
	tzif_whole,		/* no fault */
	tzif_not_tzif,		/* no bytes, or bytes that do not begin with "TZif" */
	tzif_version,		/* a version other than 1 to 4 */
	tzif_cut,		/* fewer bytes than the headers announce (a part of "TZif"
				   alone among them), or no footer */
	tzif_counts,		/* counts no zone file has: no type, no abbreviation,
				   indicators not one per type, a type the index cannot name,
				   a first block that does not end at the second header */
	tzif_too_large,		/* more transitions, leap seconds or abbreviations than a
				   Tzif holds */
	tzif_order,		/* transitions or leap seconds not strictly ascending */
	tzif_bad_type,		/* a transition's type beyond the types */
	tzif_bad_offset,	/* an offset beyond -89999..93599 seconds */
	tzif_bad_flag,		/* a daylight flag or an indicator other than 0 or 1 */
	tzif_bad_name,		/* an abbreviation outside the characters or unended */
	tzif_bad_footer		/* a footer that is no TZ rule */
};

// parse_tzif: the zone of a file's bytes.
//   Given:    bytes, length: the whole file; zone, to be filled.
//   Returned: tzif_whole, with zone filled; else the fault, zone then
//             partly written and meaning nothing.
//   Notes:    every count is checked against the bytes left before any is
//             used, in 64 bits, so that no count reads outside the bytes.
//             Bytes after the footer's closing newline are ignored.  A
//             version 1 block and the version 1 header are only skipped
//             from version 2 on (RFC 8536 section 4: readers use the
//             second).  Leap second records, which only the right/ zones
//             have, are kept (leap_seconds, leap_at, leap_correction).
//   References: RFC 8536 sections 3 (format), 3.1 (header), 3.2 (data
//             block), 3.3 (footer), 3.3.1 (extensions of version 3), 4.
TzifFault parse_tzif(const unsigned char *bytes, size_t length, Tzif &zone);

// tzif_fault_text: the words for a fault in a reason, "a zone file cut
// short", ...; "a whole zone file" for tzif_whole.
const char *tzif_fault_text(TzifFault fault);

// parse_posix_rule: a TZ rule as POSIX writes it.
//   Given:    text, length: the rule's bytes (no NUL needed), e.g.
//             "GMT0BST,M3.5.0/1,M10.5.0", "<+1030>-10:30<+11>-11,M10.1.0,
//             M4.1.0", "EST5EDT,0/0,J365/25".
//   Returned: true with rule filled; false for anything else: no name,
//             a name of more than 15 characters, an offset beyond 24
//             hours or without hours, minutes or seconds beyond 59, a
//             daylight-saving time without ",start,end" (its dates would be
//             the system's choice), a date or time out of its range,
//             anything after the rule.
//   Notes:    times of the dates may be negative and up to 167 hours, as
//             RFC 8536 section 3.3.1 allows in every version.  Names are
//             taken as zic writes them, though POSIX asks for 3 letters or
//             more: "A", "<A_B>"; none holds a blank, '<', '>' or ','.
//   References: POSIX.1-2017, Base Definitions, section 8.3 (TZ); RFC 8536
//             sections 3.3 and 3.3.1.
bool parse_posix_rule(const char *text, size_t length, PosixRule &rule);

#endif
