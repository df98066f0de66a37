// SPDX-License-Identifier: MIT
// The printed minutes of the method: hours and degrees as whole units and
// minutes, rounded as the report prints them.
#ifndef DAYARC_METHOD_MINUTES_H
#define DAYARC_METHOD_MINUTES_H

// split_minutes: whole units and minutes of a decimal value.
//   Given:    value, hours or degrees, within the range of int.
//   Returned: whole, the units truncated toward zero; minutes, rounded to
//             the nearest minute for a positive value (up when more than
//             29.5 sixtieths of a minute are left), a carry to 60 going
//             into whole, which is not reduced (23.995 gives 24 and 0).  A
//             negative value gives both truncated toward zero, each with
//             the sign (-1.25 gives -1 and -15).
void split_minutes(double value, int &whole, int &minutes);

#endif
