// SPDX-License-Identifier: MIT
// Names as people write them, read by dayarc's own table of the Latin
// letters, so that a query and the gazetteer's names are read alike.
#include "place/fold.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstring>

#include "run/escape.h"

// Letter: a Latin letter beyond ASCII and its readings: narrow, as people
// write it without marks, and wide, another way they write it, or "".
// The letters of Latin-1, Latin Extended-A and -B and Latin Extended
// Additional, each read by its canonical decomposition in Unicode's
// UnicodeData.txt with the combining marks left out; the letters that
// have none by their usual transliteration (ı i, đ and ð d, ǝ and ə e,
// ł l, ø o, ħ h, ŧ t, ŋ n, ß ss, æ ae, œ oe, þ th).
struct Letter {
	// Sixteen bits are enough for the entries here, the highest being U+1EF9; the search compares
	// this code with the full decoded code point.
	unsigned short code;
	// Room for two letters and their NUL, so a reading of three letters needs these arrays
	// widened.
	char narrow[3], wide[3];
};

// The entries must stay in ascending order of code, since read_units finds them by binary search;
// one out of place can hide itself or its neighbours. Capitals and small letters each need an
// entry (U+00C9 and U+00E9 both give "e"), because read_units folds case by arithmetic for ASCII
// alone.
static const Letter letters[] = {
	{0x00c0, "a", ""}, {0x00c1, "a", ""}, {0x00c2, "a", ""}, {0x00c3, "a", ""},
	{0x00c4, "a", "ae"}, {0x00c5, "a", "aa"}, {0x00c6, "ae", "a"}, {0x00c7, "c", ""},
	{0x00c8, "e", ""}, {0x00c9, "e", ""}, {0x00ca, "e", ""}, {0x00cb, "e", ""},
	{0x00cc, "i", ""}, {0x00cd, "i", ""}, {0x00ce, "i", ""}, {0x00cf, "i", ""},
	{0x00d0, "d", ""}, {0x00d1, "n", ""}, {0x00d2, "o", ""}, {0x00d3, "o", ""},
	{0x00d4, "o", ""}, {0x00d5, "o", ""}, {0x00d6, "o", "oe"}, {0x00d8, "o", "oe"},
	{0x00d9, "u", ""}, {0x00da, "u", ""}, {0x00db, "u", ""}, {0x00dc, "u", "ue"},
	{0x00dd, "y", ""}, {0x00de, "th", "t"}, {0x00df, "ss", "s"}, {0x00e0, "a", ""},
	{0x00e1, "a", ""}, {0x00e2, "a", ""}, {0x00e3, "a", ""}, {0x00e4, "a", "ae"},
	{0x00e5, "a", "aa"}, {0x00e6, "ae", "a"}, {0x00e7, "c", ""}, {0x00e8, "e", ""},
	{0x00e9, "e", ""}, {0x00ea, "e", ""}, {0x00eb, "e", ""}, {0x00ec, "i", ""},
	{0x00ed, "i", ""}, {0x00ee, "i", ""}, {0x00ef, "i", ""}, {0x00f0, "d", ""},
	{0x00f1, "n", ""}, {0x00f2, "o", ""}, {0x00f3, "o", ""}, {0x00f4, "o", ""},
	{0x00f5, "o", ""}, {0x00f6, "o", "oe"}, {0x00f8, "o", "oe"}, {0x00f9, "u", ""},
	{0x00fa, "u", ""}, {0x00fb, "u", ""}, {0x00fc, "u", "ue"}, {0x00fd, "y", ""},
	{0x00fe, "th", "t"}, {0x00ff, "y", ""}, {0x0100, "a", ""}, {0x0101, "a", ""},
	{0x0102, "a", ""}, {0x0103, "a", ""}, {0x0104, "a", ""}, {0x0105, "a", ""},
	{0x0106, "c", ""}, {0x0107, "c", ""}, {0x0108, "c", ""}, {0x0109, "c", ""},
	{0x010a, "c", ""}, {0x010b, "c", ""}, {0x010c, "c", ""}, {0x010d, "c", ""},
	{0x010e, "d", ""}, {0x010f, "d", ""}, {0x0110, "d", ""}, {0x0111, "d", ""},
	{0x0112, "e", ""}, {0x0113, "e", ""}, {0x0114, "e", ""}, {0x0115, "e", ""},
	{0x0116, "e", ""}, {0x0117, "e", ""}, {0x0118, "e", ""}, {0x0119, "e", ""},
	{0x011a, "e", ""}, {0x011b, "e", ""}, {0x011c, "g", ""}, {0x011d, "g", ""},
	{0x011e, "g", ""}, {0x011f, "g", ""}, {0x0120, "g", ""}, {0x0121, "g", ""},
	{0x0122, "g", ""}, {0x0123, "g", ""}, {0x0124, "h", ""}, {0x0125, "h", ""},
	{0x0126, "h", ""}, {0x0127, "h", ""}, {0x0128, "i", ""}, {0x0129, "i", ""},
	{0x012a, "i", ""}, {0x012b, "i", ""}, {0x012c, "i", ""}, {0x012d, "i", ""},
	{0x012e, "i", ""}, {0x012f, "i", ""}, {0x0130, "i", ""}, {0x0131, "i", ""},
	{0x0132, "ij", ""}, {0x0133, "ij", ""}, {0x0134, "j", ""}, {0x0135, "j", ""},
	{0x0136, "k", ""}, {0x0137, "k", ""}, {0x0138, "k", ""}, {0x0139, "l", ""},
	{0x013a, "l", ""}, {0x013b, "l", ""}, {0x013c, "l", ""}, {0x013d, "l", ""},
	{0x013e, "l", ""}, {0x013f, "l", ""}, {0x0140, "l", ""}, {0x0141, "l", ""},
	{0x0142, "l", ""}, {0x0143, "n", ""}, {0x0144, "n", ""}, {0x0145, "n", ""},
	{0x0146, "n", ""}, {0x0147, "n", ""}, {0x0148, "n", ""}, {0x0149, "n", ""},
	{0x014a, "n", ""}, {0x014b, "n", ""}, {0x014c, "o", ""}, {0x014d, "o", ""},
	{0x014e, "o", ""}, {0x014f, "o", ""}, {0x0150, "o", ""}, {0x0151, "o", ""},
	{0x0152, "oe", "o"}, {0x0153, "oe", "o"}, {0x0154, "r", ""}, {0x0155, "r", ""},
	{0x0156, "r", ""}, {0x0157, "r", ""}, {0x0158, "r", ""}, {0x0159, "r", ""},
	{0x015a, "s", ""}, {0x015b, "s", ""}, {0x015c, "s", ""}, {0x015d, "s", ""},
	{0x015e, "s", ""}, {0x015f, "s", ""}, {0x0160, "s", ""}, {0x0161, "s", ""},
	{0x0162, "t", ""}, {0x0163, "t", ""}, {0x0164, "t", ""}, {0x0165, "t", ""},
	{0x0166, "t", ""}, {0x0167, "t", ""}, {0x0168, "u", ""}, {0x0169, "u", ""},
	{0x016a, "u", ""}, {0x016b, "u", ""}, {0x016c, "u", ""}, {0x016d, "u", ""},
	{0x016e, "u", ""}, {0x016f, "u", ""}, {0x0170, "u", ""}, {0x0171, "u", ""},
	{0x0172, "u", ""}, {0x0173, "u", ""}, {0x0174, "w", ""}, {0x0175, "w", ""},
	{0x0176, "y", ""}, {0x0177, "y", ""}, {0x0178, "y", ""}, {0x0179, "z", ""},
	{0x017a, "z", ""}, {0x017b, "z", ""}, {0x017c, "z", ""}, {0x017d, "z", ""},
	{0x017e, "z", ""}, {0x017f, "s", ""}, {0x0180, "b", ""}, {0x0181, "b", ""},
	{0x0186, "o", ""}, {0x0187, "c", ""}, {0x0188, "c", ""}, {0x018a, "d", ""},
	{0x018e, "e", ""}, {0x018f, "e", ""}, {0x0190, "e", ""}, {0x0191, "f", ""},
	{0x0192, "f", ""}, {0x0193, "g", ""}, {0x0197, "i", ""}, {0x0198, "k", ""},
	{0x0199, "k", ""}, {0x019a, "l", ""}, {0x019d, "n", ""}, {0x019f, "o", ""},
	{0x01a0, "o", ""}, {0x01a1, "o", ""}, {0x01a4, "p", ""}, {0x01a5, "p", ""},
	{0x01a6, "r", ""}, {0x01ac, "t", ""}, {0x01ad, "t", ""}, {0x01af, "u", ""},
	{0x01b0, "u", ""}, {0x01b2, "v", ""}, {0x01b3, "y", ""}, {0x01b4, "y", ""},
	{0x01b5, "z", ""}, {0x01b6, "z", ""}, {0x01b7, "z", ""}, {0x01b8, "z", ""},
	{0x01b9, "z", ""}, {0x01c4, "dz", ""}, {0x01c5, "dz", ""}, {0x01c6, "dz", ""},
	{0x01c7, "lj", ""}, {0x01c8, "lj", ""}, {0x01c9, "lj", ""}, {0x01ca, "nj", ""},
	{0x01cb, "nj", ""}, {0x01cc, "nj", ""}, {0x01cd, "a", ""}, {0x01ce, "a", ""},
	{0x01cf, "i", ""}, {0x01d0, "i", ""}, {0x01d1, "o", ""}, {0x01d2, "o", ""},
	{0x01d3, "u", ""}, {0x01d4, "u", ""}, {0x01d5, "u", ""}, {0x01d6, "u", ""},
	{0x01d7, "u", ""}, {0x01d8, "u", ""}, {0x01d9, "u", ""}, {0x01da, "u", ""},
	{0x01db, "u", ""}, {0x01dc, "u", ""}, {0x01dd, "e", ""}, {0x01de, "a", ""},
	{0x01df, "a", ""}, {0x01e0, "a", ""}, {0x01e1, "a", ""}, {0x01e2, "ae", ""},
	{0x01e3, "ae", ""}, {0x01e6, "g", ""}, {0x01e7, "g", ""}, {0x01e8, "k", ""},
	{0x01e9, "k", ""}, {0x01ea, "o", ""}, {0x01eb, "o", ""}, {0x01ec, "o", ""},
	{0x01ed, "o", ""}, {0x01ee, "z", ""}, {0x01ef, "z", ""}, {0x01f0, "j", ""},
	{0x01f1, "dz", ""}, {0x01f2, "dz", ""}, {0x01f3, "dz", ""}, {0x01f4, "g", ""},
	{0x01f5, "g", ""}, {0x01f8, "n", ""}, {0x01f9, "n", ""}, {0x01fa, "a", ""},
	{0x01fb, "a", ""}, {0x01fc, "ae", ""}, {0x01fd, "ae", ""}, {0x01fe, "o", ""},
	{0x01ff, "o", ""}, {0x0200, "a", ""}, {0x0201, "a", ""}, {0x0202, "a", ""},
	{0x0203, "a", ""}, {0x0204, "e", ""}, {0x0205, "e", ""}, {0x0206, "e", ""},
	{0x0207, "e", ""}, {0x0208, "i", ""}, {0x0209, "i", ""}, {0x020a, "i", ""},
	{0x020b, "i", ""}, {0x020c, "o", ""}, {0x020d, "o", ""}, {0x020e, "o", ""},
	{0x020f, "o", ""}, {0x0210, "r", ""}, {0x0211, "r", ""}, {0x0212, "r", ""},
	{0x0213, "r", ""}, {0x0214, "u", ""}, {0x0215, "u", ""}, {0x0216, "u", ""},
	{0x0217, "u", ""}, {0x0218, "s", ""}, {0x0219, "s", ""}, {0x021a, "t", ""},
	{0x021b, "t", ""}, {0x021e, "h", ""}, {0x021f, "h", ""}, {0x0224, "z", ""},
	{0x0225, "z", ""}, {0x0226, "a", ""}, {0x0227, "a", ""}, {0x0228, "e", ""},
	{0x0229, "e", ""}, {0x022a, "o", ""}, {0x022b, "o", ""}, {0x022c, "o", ""},
	{0x022d, "o", ""}, {0x022e, "o", ""}, {0x022f, "o", ""}, {0x0230, "o", ""},
	{0x0231, "o", ""}, {0x0232, "y", ""}, {0x0233, "y", ""}, {0x0238, "db", ""},
	{0x0239, "qp", ""}, {0x023d, "l", ""}, {0x0243, "b", ""}, {0x0244, "u", ""},
	{0x1e00, "a", ""}, {0x1e01, "a", ""}, {0x1e02, "b", ""}, {0x1e03, "b", ""},
	{0x1e04, "b", ""}, {0x1e05, "b", ""}, {0x1e06, "b", ""}, {0x1e07, "b", ""},
	{0x1e08, "c", ""}, {0x1e09, "c", ""}, {0x1e0a, "d", ""}, {0x1e0b, "d", ""},
	{0x1e0c, "d", ""}, {0x1e0d, "d", ""}, {0x1e0e, "d", ""}, {0x1e0f, "d", ""},
	{0x1e10, "d", ""}, {0x1e11, "d", ""}, {0x1e12, "d", ""}, {0x1e13, "d", ""},
	{0x1e14, "e", ""}, {0x1e15, "e", ""}, {0x1e16, "e", ""}, {0x1e17, "e", ""},
	{0x1e18, "e", ""}, {0x1e19, "e", ""}, {0x1e1a, "e", ""}, {0x1e1b, "e", ""},
	{0x1e1c, "e", ""}, {0x1e1d, "e", ""}, {0x1e1e, "f", ""}, {0x1e1f, "f", ""},
	{0x1e20, "g", ""}, {0x1e21, "g", ""}, {0x1e22, "h", ""}, {0x1e23, "h", ""},
	{0x1e24, "h", ""}, {0x1e25, "h", ""}, {0x1e26, "h", ""}, {0x1e27, "h", ""},
	{0x1e28, "h", ""}, {0x1e29, "h", ""}, {0x1e2a, "h", ""}, {0x1e2b, "h", ""},
	{0x1e2c, "i", ""}, {0x1e2d, "i", ""}, {0x1e2e, "i", ""}, {0x1e2f, "i", ""},
	{0x1e30, "k", ""}, {0x1e31, "k", ""}, {0x1e32, "k", ""}, {0x1e33, "k", ""},
	{0x1e34, "k", ""}, {0x1e35, "k", ""}, {0x1e36, "l", ""}, {0x1e37, "l", ""},
	{0x1e38, "l", ""}, {0x1e39, "l", ""}, {0x1e3a, "l", ""}, {0x1e3b, "l", ""},
	{0x1e3c, "l", ""}, {0x1e3d, "l", ""}, {0x1e3e, "m", ""}, {0x1e3f, "m", ""},
	{0x1e40, "m", ""}, {0x1e41, "m", ""}, {0x1e42, "m", ""}, {0x1e43, "m", ""},
	{0x1e44, "n", ""}, {0x1e45, "n", ""}, {0x1e46, "n", ""}, {0x1e47, "n", ""},
	{0x1e48, "n", ""}, {0x1e49, "n", ""}, {0x1e4a, "n", ""}, {0x1e4b, "n", ""},
	{0x1e4c, "o", ""}, {0x1e4d, "o", ""}, {0x1e4e, "o", ""}, {0x1e4f, "o", ""},
	{0x1e50, "o", ""}, {0x1e51, "o", ""}, {0x1e52, "o", ""}, {0x1e53, "o", ""},
	{0x1e54, "p", ""}, {0x1e55, "p", ""}, {0x1e56, "p", ""}, {0x1e57, "p", ""},
	{0x1e58, "r", ""}, {0x1e59, "r", ""}, {0x1e5a, "r", ""}, {0x1e5b, "r", ""},
	{0x1e5c, "r", ""}, {0x1e5d, "r", ""}, {0x1e5e, "r", ""}, {0x1e5f, "r", ""},
	{0x1e60, "s", ""}, {0x1e61, "s", ""}, {0x1e62, "s", ""}, {0x1e63, "s", ""},
	{0x1e64, "s", ""}, {0x1e65, "s", ""}, {0x1e66, "s", ""}, {0x1e67, "s", ""},
	{0x1e68, "s", ""}, {0x1e69, "s", ""}, {0x1e6a, "t", ""}, {0x1e6b, "t", ""},
	{0x1e6c, "t", ""}, {0x1e6d, "t", ""}, {0x1e6e, "t", ""}, {0x1e6f, "t", ""},
	{0x1e70, "t", ""}, {0x1e71, "t", ""}, {0x1e72, "u", ""}, {0x1e73, "u", ""},
	{0x1e74, "u", ""}, {0x1e75, "u", ""}, {0x1e76, "u", ""}, {0x1e77, "u", ""},
	{0x1e78, "u", ""}, {0x1e79, "u", ""}, {0x1e7a, "u", ""}, {0x1e7b, "u", ""},
	{0x1e7c, "v", ""}, {0x1e7d, "v", ""}, {0x1e7e, "v", ""}, {0x1e7f, "v", ""},
	{0x1e80, "w", ""}, {0x1e81, "w", ""}, {0x1e82, "w", ""}, {0x1e83, "w", ""},
	{0x1e84, "w", ""}, {0x1e85, "w", ""}, {0x1e86, "w", ""}, {0x1e87, "w", ""},
	{0x1e88, "w", ""}, {0x1e89, "w", ""}, {0x1e8a, "x", ""}, {0x1e8b, "x", ""},
	{0x1e8c, "x", ""}, {0x1e8d, "x", ""}, {0x1e8e, "y", ""}, {0x1e8f, "y", ""},
	{0x1e90, "z", ""}, {0x1e91, "z", ""}, {0x1e92, "z", ""}, {0x1e93, "z", ""},
	{0x1e94, "z", ""}, {0x1e95, "z", ""}, {0x1e96, "h", ""}, {0x1e97, "t", ""},
	{0x1e98, "w", ""}, {0x1e99, "y", ""}, {0x1e9b, "s", ""}, {0x1e9e, "ss", "s"},
	{0x1ea0, "a", ""}, {0x1ea1, "a", ""}, {0x1ea2, "a", ""}, {0x1ea3, "a", ""},
	{0x1ea4, "a", ""}, {0x1ea5, "a", ""}, {0x1ea6, "a", ""}, {0x1ea7, "a", ""},
	{0x1ea8, "a", ""}, {0x1ea9, "a", ""}, {0x1eaa, "a", ""}, {0x1eab, "a", ""},
	{0x1eac, "a", ""}, {0x1ead, "a", ""}, {0x1eae, "a", ""}, {0x1eaf, "a", ""},
	{0x1eb0, "a", ""}, {0x1eb1, "a", ""}, {0x1eb2, "a", ""}, {0x1eb3, "a", ""},
	{0x1eb4, "a", ""}, {0x1eb5, "a", ""}, {0x1eb6, "a", ""}, {0x1eb7, "a", ""},
	{0x1eb8, "e", ""}, {0x1eb9, "e", ""}, {0x1eba, "e", ""}, {0x1ebb, "e", ""},
	{0x1ebc, "e", ""}, {0x1ebd, "e", ""}, {0x1ebe, "e", ""}, {0x1ebf, "e", ""},
	{0x1ec0, "e", ""}, {0x1ec1, "e", ""}, {0x1ec2, "e", ""}, {0x1ec3, "e", ""},
	{0x1ec4, "e", ""}, {0x1ec5, "e", ""}, {0x1ec6, "e", ""}, {0x1ec7, "e", ""},
	{0x1ec8, "i", ""}, {0x1ec9, "i", ""}, {0x1eca, "i", ""}, {0x1ecb, "i", ""},
	{0x1ecc, "o", ""}, {0x1ecd, "o", ""}, {0x1ece, "o", ""}, {0x1ecf, "o", ""},
	{0x1ed0, "o", ""}, {0x1ed1, "o", ""}, {0x1ed2, "o", ""}, {0x1ed3, "o", ""},
	{0x1ed4, "o", ""}, {0x1ed5, "o", ""}, {0x1ed6, "o", ""}, {0x1ed7, "o", ""},
	{0x1ed8, "o", ""}, {0x1ed9, "o", ""}, {0x1eda, "o", ""}, {0x1edb, "o", ""},
	{0x1edc, "o", ""}, {0x1edd, "o", ""}, {0x1ede, "o", ""}, {0x1edf, "o", ""},
	{0x1ee0, "o", ""}, {0x1ee1, "o", ""}, {0x1ee2, "o", ""}, {0x1ee3, "o", ""},
	{0x1ee4, "u", ""}, {0x1ee5, "u", ""}, {0x1ee6, "u", ""}, {0x1ee7, "u", ""},
	{0x1ee8, "u", ""}, {0x1ee9, "u", ""}, {0x1eea, "u", ""}, {0x1eeb, "u", ""},
	{0x1eec, "u", ""}, {0x1eed, "u", ""}, {0x1eee, "u", ""}, {0x1eef, "u", ""},
	{0x1ef0, "u", ""}, {0x1ef1, "u", ""}, {0x1ef2, "y", ""}, {0x1ef3, "y", ""},
	{0x1ef4, "y", ""}, {0x1ef5, "y", ""}, {0x1ef6, "y", ""}, {0x1ef7, "y", ""},
	{0x1ef8, "y", ""}, {0x1ef9, "y", ""},
};

// The apostrophes beyond ASCII, which join what they stand between as '
// does: the modifier letters apostrophe and turned comma, the single
// quotation marks.
static bool apostrophe(unsigned long c)
{
	// These must be recognised before the tests of ranges in read_units, which would otherwise
	// turn them into blanks: "Xi’an" would read "xi an" and no longer equal "xian".
	return c == 0x02bc || c == 0x02bb || c == 0x2018 || c == 0x2019 || c == 0x02b9;
}

// The combining marks (U+0300 to U+036F), which a name written
// decomposed puts after its letters: left out, as the letters' own are.
static bool combining(unsigned long c)
{
	// Without this test a mark would fall among the codes below U+0370 that part words, and "São"
	// written as a, U+0303, o would read "sa o".
	return c >= 0x0300 && c <= 0x036f;
}

// Unit: one letter's readings, or a blank (narrow " ").
struct Unit {
	// Up to three letters and a NUL. An empty wide means that the letter has no second reading.
	char narrow[4], wide[4];
};

// The most units of a name that are read.
static const int most_units = 256;

// Units: a name's letters, blanks between its words.
struct Units {
	Unit unit[most_units];
	// At most most_units; the units from here on are not initialised and must not be read.
	int count;
	// Set for a valid character that the table lacks and that is not taken for punctuation, but
	// not for malformed bytes, though both become "?".
	bool other_script;
};

// put_unit: text into a unit's room of size bytes, cut short to fit and
// ended by zeros to the room's end, so that units compare as whole rooms.
static void put_unit(char *room, size_t size, const char *text)
{
	// Stopping one byte short of size leaves a place for the closing zero: with size 4, "ss" takes
	// two bytes and the loop below fills the other two.
	size_t i = 0;
	for (; i + 1 < size && text[i] != '\0'; i++)
		room[i] = text[i];
	for (; i < size; i++)
		room[i] = '\0';
}

// Appends one unit and keeps the rule that blanks neither lead nor follow one another, so
// read_units can ask for a blank at each mark it meets: the comma and the space of "Burgdorf,
// Hanover" leave a single blank.
static void add(Units &u, const char *narrow, const char *wide)
{
	bool blank = narrow[0] == ' ';
	if (blank && (u.count == 0 || u.unit[u.count - 1].narrow[0] == ' '))
		return;
	// A full list drops further units without a report, so names that differ only after their
	// first 256 units read alike.
	if (u.count == most_units)
		return;
	Unit &x = u.unit[u.count++];
	put_unit(x.narrow, sizeof x.narrow, narrow);
	put_unit(x.wide, sizeof x.wide, wide);
}

// is: whether unit k is the letter c read alone.
static bool is(const Units &u, int k, char c)
{
	// Both readings are tested, so a letter with a wide reading does not count, nor does "ß",
	// whose narrow is "ss". The bound on k lets callers ask about a unit past the end, but k must
	// not be negative.
	return k < u.count && u.unit[k].narrow[0] == c && u.unit[k].narrow[1] == '\0' &&
	    u.unit[k].wide[0] == '\0';
}

// read_units: the units of n bytes of text.
static void read_units(const char *text, size_t n, Units &u)
{
	// Callers hand over an uninitialised Units, so both fields are set before the first add, which
	// looks at count.
	u.count = 0;
	u.other_script = false;
	// Unsigned bytes keep those from 0x80 up positive in the comparisons.
	const unsigned char *p = (const unsigned char *)text, *end = p + n;
	// A NUL ends the reading even where n reaches beyond it.
	while (p < end && *p != '\0') {
		int length = utf8_length(p);
		// Covers malformed bytes and a character that the n bytes cut in two. Moving on by a
		// single byte keeps the loop advancing and lets it pick up again at the next character
		// that is well formed.
		if (length <= 0 || p + length > end) {
			add(u, "?", "");
			p++;
			continue;
		}
		unsigned long c = code_point(p, length);
		p += length;
		if (c < 0x80) {
			char letter[2] = {(char)c, '\0'};
			// Plain arithmetic rather than tolower, whose answer depends on the locale. c itself
			// keeps its case, which is why the test below names both ranges.
			if (c >= 'A' && c <= 'Z')
				letter[0] = (char)(c - 'A' + 'a');
			// Letters and digits become units; a full stop or an apostrophe adds nothing, so its
			// neighbours join ("St." gives s, t); any other ASCII character, a hyphen or a control
			// character included, asks for a blank.
			if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
				add(u, letter, "");
			else if (c != '.' && c != '\'')
				add(u, " ", "");
			continue;
		}
		// Skipped with no unit at all, so the letters on either side stay next to each other.
		if (apostrophe(c) || combining(c))
			continue;
		// Finds the first entry whose code is not below c. That may be the end of the table or a
		// later letter, hence the test for equality that follows.
		const Letter *hit = std::lower_bound(std::begin(letters), std::end(letters), c,
		    [](const Letter &l, unsigned long code) { return l.code < code; });
		if (hit != std::end(letters) && hit->code == c) {
			// Both readings are stored here; it is fold_key and name_matches that differ in which
			// of them they use.
			add(u, hit->narrow, hit->wide);
		} else if (c < 0x0370 || (c >= 0x2000 && c <= 0x206f) || (c >= 0x3000 && c <= 0x303f)) {
			// Symbols, blanks and marks of punctuation part words.
			add(u, " ", "");
		} else {
			u.other_script = true;
			add(u, "?", "");
		}
	}
	// One step back is enough, since add never leaves two blanks in a row. It also gives the loop
	// below its guarantee that a blank is followed by another word.
	if (u.count > 0 && u.unit[u.count - 1].narrow[0] == ' ')
		u.count--;
	// The word "st" before another is "saint" (alone it is a code: ST is
	// Sao Tome and Principe's).
	for (int k = 0; k + 1 < u.count; k++) {
		// The two letters must be a whole word: the "st" that ends "Brest" has a letter before it
		// and stays.
		bool starts = k == 0 || u.unit[k - 1].narrow[0] == ' ';
		// A blank two units on means that a further word follows, so "St" alone, or as the last
		// word, stays "st".
		bool ends = k + 2 < u.count && u.unit[k + 2].narrow[0] == ' ';
		if (!starts || !ends || !is(u, k, 's') || !is(u, k + 1, 't'))
			continue;
		// The longer word needs three more units. If they do not fit here they fit for no later
		// "st" either, so the loop ends and the rest stay as written.
		if (u.count + 3 > most_units)
			break;
		// Opens the gap before count grows, as the length moved is taken from the old count; the
		// ranges can overlap, hence memmove. For "St. Petersburg" there are 13 units and k is 0:
		// the 11 from unit 2 move to unit 5, count becomes 16, and units 0 to 4 take the letters
		// of "saint".
		std::memmove(u.unit + k + 5, u.unit + k + 2, sizeof(Unit) * (size_t)(u.count - k - 2));
		u.count += 3;
		static const char saint[] = "saint";
		for (int i = 0; i < 5; i++)
			u.unit[k + i] = Unit{{saint[i], '\0'}, ""};
		// Leaves k on the final t, and the loop's own step then moves it to the blank.
		k += 4;
	}
}

// Joins the narrow readings only, so "München" gives "munchen" while "Muenchen" gives "muenchen".
// The two keys differ on purpose: name_matches, which also tries the wide readings, is what brings
// them together.
Key fold_key(const char *text, size_t n, bool *other_script)
{
	Units u;
	read_units(text, n, u);
	Key key = {};
	size_t used = 0;
	for (int k = 0; k < u.count; k++) {
		size_t m = std::strlen(u.unit[k].narrow);
		// Keeps a byte for the NUL and stops between units, so that a reading of two letters is
		// never halved. The limit can be met: 256 units of two letters make 512 bytes, of which
		// 255 units, 510 bytes, are kept.
		if (used + m >= sizeof key.text)
			break;
		std::memcpy(key.text + used, u.unit[k].narrow, m);
		used += m;
	}
	key.text[used] = '\0';
	// Written as true or false whenever the pointer is given, so the caller need not set it
	// beforehand.
	if (other_script != nullptr)
		*other_script = u.other_script;
	return key;
}

// For text ended by a NUL; it must not be null, as strlen reads it.
Key fold_key(const char *text)
{
	return fold_key(text, std::strlen(text), nullptr);
}

// Follows all the spellings of the name at once instead of building each. For "Tromsø" and the key
// "tromsoe", the first five letters lead to position 5, then "o" and "oe" lead to 6 and 7; 7 is
// the key's length, so it matches. For "tromso" only 6 can be reached, which is its length.
bool name_matches(const char *name, const Key &key)
{
	Units u;
	read_units(name, std::strlen(name), u);
	size_t n = std::strlen(key.text);
	// reached: the positions of the key that the units so far can read up
	// to, in order, each once.
	size_t reached[key_size], next[key_size];
	// One position to begin with, the start of the key, before any unit is read.
	int count = 1, next_count;
	reached[0] = 0;
	// Ends as soon as no spelling fits, so a name with a different first letter costs one round
	// after its units are read.
	for (int k = 0; k < u.count && count > 0; k++) {
		next_count = 0;
		for (int r = 0; r < count; r++) {
			const char *readings[2] = {u.unit[k].narrow, u.unit[k].wide};
			for (const char *reading : readings) {
				size_t m = std::strlen(reading);
				size_t j = reached[r];
				// An empty wide must be passed over: taken as a reading of no letters, it would
				// let the name's letter be missing from the key. The length is tested before the
				// comparison, so a reading that would run past the key's end is refused.
				if (m == 0 || j + m > n || std::memcmp(key.text + j, reading, m) != 0)
					continue;
				// Different routes can arrive at one position. Storing it once bounds the list by
				// the positions 0 to n, at most key_size of them, which is what makes the arrays
				// large enough.
				if (std::find(next, next + next_count, j + m) == next + next_count)
					next[next_count++] = j + m;
			}
		}
		std::memcpy(reached, next, sizeof(size_t) * (size_t)next_count);
		count = next_count;
	}
	// The whole key must be used up: "Par" stops at 3 of the 5 letters of "paris" and fails. A
	// list left empty gives false, while a name without units matches an empty key, since position
	// 0 is then its end.
	return std::find(reached, reached + count, n) != reached + count;
}

// Tries part at each start of a word in key. Both are expected to come from fold_key, whose single
// blanks between words make a plain comparison of bytes enough.
bool words_hold(const Key &key, const Key &part)
{
	size_t n = std::strlen(key.text), m = std::strlen(part.text);
	// An empty part would otherwise be found at the start of any key.
	if (m == 0)
		return false;
	const char *last = std::strrchr(part.text, ' ');
	// The length of part's last word: "state of maine" has 14 letters and blanks with the last
	// blank at 8, which leaves 5. Without a blank, part is one word and counts whole.
	size_t last_letters = last != nullptr ? (size_t)(part.text + m - last - 1) : m;
	// The sum on the left avoids subtracting m from n, which would wrap where part is the longer;
	// the loop then does not run.
	for (size_t s = 0; s + m <= n; s++) {
		// Only the start of the key or the place after a blank can begin a run, so "me" is not
		// found inside "america".
		if (s > 0 && key.text[s - 1] != ' ')
			continue;
		if (std::memcmp(key.text + s, part.text, m) != 0)
			continue;
		// With "north carolina" as the key, "north car" holds through its last word of three
		// letters, but "north c" does not. A failure here only moves the search on: "or" in
		// "oregon or" fails at 0 and is found at 7.
		if (s + m == n || key.text[s + m] == ' ' || last_letters >= 3)
			return true;
	}
	return false;
}
