// SPDX-License-Identifier: MIT
// Angles as people write them.
#ifndef DAYARC_CLI_ANGLE_H
#define DAYARC_CLI_ANGLE_H

// read_degrees: an angle in degrees as people write it.
//   Given:    word, the value of -a or -o; keep and flip, the hemisphere
//             letters that keep the value and negate it ('N' and 'S', or
//             'W' and 'E'), either of which may be written in either case.
//   Returned: value, degrees; nullptr when the word is an angle, else the
//             reason why it is not, and value is then unset.
//   Notes:    the forms, after blanks of any kind and an optional sign:
//               decimal degrees        33.87   33.87°   33.87º   .5   33.
//                 with an exponent     4.35e1  1e-05   1E5
//               degrees and minutes    33°52'  33°52.2'  33:52  33:52.2
//               and seconds            33°52'12"  33°52'12.5"  33:52:12.5
//             with ′ for ' and ″ or '' for ", blanks allowed after each
//             mark, digits of the decimal system only (no hexadecimal).
//             An exponent is that of "%lf" ('e' or 'E', an optional sign,
//             digits) and only decimal degrees take one; an 'e' or 'E'
//             without digits after it is a hemisphere letter, so "1e2E"
//             is 100 east.  Only the last part may carry a fraction, and
//             minutes and seconds lie from 0 to under 60.  Then, after
//             spaces or tabs, a hemisphere letter instead of a sign, and
//             at most spaces or tabs to the end.  The value is
//             (degrees + minutes / 60) + seconds / 3600, each part
//             converted by strtod as written, added in that order; the
//             sign or the letter then holds for the whole.  A decimal
//             value is therefore the double that "%lf" gives for it.  A
//             letter of the other axis, a letter after a sign, a decimal
//             comma and any other text are refused, each with its reason,
//             as is a value too large to be finite.  0 with S or E stays
//             +0.
const char *read_degrees(const char *word, char keep, char flip, double &value);

#endif
