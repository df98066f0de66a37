// SPDX-License-Identifier: MIT
// Names as people write them: a place's name read as lower-case ASCII
// words, by dayarc's own rules, the same for a query and for the
// gazetteer's names, whatever the user's locale.
#ifndef DAYARC_PLACE_FOLD_H
#define DAYARC_PLACE_FOLD_H

#include <cstddef>

// The longest key of a name, with its NUL, in bytes.
inline constexpr size_t key_size = 512;

// Key: a name as words of lower-case ASCII letters and digits, one blank
// between words, none at the ends.
struct Key {
	char text[key_size];
};

// The readings of a name:
// - a Latin letter with marks is its base letter ("é" is "e", "ı" is "i",
//   "đ" is "d", "ǝ" is "e", "ł" is "l", "ø" is "o"); a letter written as two
//   ("ß" and "ẞ" "ss", "æ" "ae", "œ" "oe", "þ" "th") is them;
// - case is aside;
// - a full stop and an apostrophe (', ʼ, ‘, ’, ʻ) join what they stand
//   between ("St." is "st", "Xi'an" is "xian"); every other mark or blank
//   parts words ("Winston-Salem" is "winston salem");
// - the word "st" before another word is "saint" ("St. Petersburg", "St
//   Petersburg" and "Saint Petersburg" are the same words).
// A letter of another script has no reading: it is kept as "?" in a key
// and matches nothing.

// fold_key: text (n bytes of UTF-8) as its key.
//   Returned: the key; other_script, where given, set when the text holds
//             a letter of another script (Cyrillic, Greek, Han...).
Key fold_key(const char *text, size_t n, bool *other_script);
Key fold_key(const char *text);

// name_matches: whether the gazetteer's name reads as the key.  Besides
// the readings above, a letter written as two may stand as its first alone
// ("Tromso" and "Tromsoe" for Tromsø, "Sao" for "São"), and "ä", "ö",
// "ü" and "å" may stand as "ae", "oe", "ue" and "aa" ("Muenchen" for
// München).
//   Given:    name, UTF-8, NUL-ended; key, fold_key of a query.
bool name_matches(const char *name, const Key &key);

// words_hold: whether the words of key hold those of part as a run of
// whole words, the last of part also as the start of a word where it has
// at least 3 letters ("maine" and "state of maine" in "state of maine";
// "calif" in "california"; "me" in neither "america" nor "maine").
bool words_hold(const Key &key, const Key &part);

#endif
