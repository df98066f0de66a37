// SPDX-License-Identifier: MIT
// Dates and clock times outside their calendar ranges, carried as the
// calendar arithmetic carries them, with a warning that says so.
#ifndef DAYARC_CLI_CARRY_H
#define DAYARC_CLI_CARRY_H

#include <cstdio>

#include "run/request.h"
#include "run/stop.h"

#include <cstdint>

// month_name: a month's name in English, "June".
//   Given:    month, 1 to 12.
const char *month_name(int32_t month);

// range_date_fault: why a date of a range (-d or --to with --days or
// --to) outside the calendar's ranges is a fault.
//   Given:    month, day, year, as written.
//   Returned: null for a date of the calendar; else the reason, in why's
//             text: "February 2027 has
//             28 days: a range's dates are not carried (to 3/2/2027)",
//             or for a date that reads as written day first "there is
//             no month 21; dates are month/day/year: for 21 June write
//             6/21/2027".
const char *range_date_fault(int16_t month, int16_t day, int16_t year, Reason &why);

// carry_date: the date of -d, within the calendar's ranges.
//   Returned: when the month lies outside 1 to 12 or the day outside 1 to
//             the month's length, month, day and year of the settings
//             become the date of the Julian date that the calendar
//             formulas give for them (2/30/2027 is 3/2/2027, 13/1/2027
//             is 1/1/2028, 1/0/1584 is 12/31/1583), so that every step,
//             the first date with a report and the year that lst_to_clock
//             reads included, works on that date; a warning names it, and
//             for a date that reads as written day first (the month 13 to
//             31 and a day of the month the day names, 21/6/2027) also
//             the date as month/day/year.  A date in range is left as it
//             is.  A date carried to before the year -32768 keeps its
//             fields, without a warning: its Julian date, the same, is
//             refused as before 1584 all the same.
//   Returned: true; false, with stop's fault (usage), when the date is
//   carried past the year 32767, which the year's 16 bits cannot hold,
//   and for a date outside the ranges that begins a range (days not 0),
//   with range_date_fault's reason.  The warning goes to err.
//   Called:   calendar_jd, calendar_date, warn, usage.
bool carry_date(Request &s, FILE *err, Stop &stop);

// warn_carried_clock: the clock time of -t, read within the clock's ranges.
//   Given:    hour, minute and second of the settings, which add up to a
//             moment of the date, 0:00:00 to 24:00:00 (read_clock_word).
//   Returned: nothing changes: frac_hours takes hour, minute and second as
//             they are, and the position is that of the moment they add
//             up to.  When the hour lies outside 0 to 23, or the minute or
//             the second outside 0 to 59, a warning names that moment as
//             a reading of the clock (-t 12:61:00 is 13:01:00; -t
//             23:59:60 is 24:00:00, the end of the date); 24:00:00 itself,
//             the end of the date, draws none.
//   Called:   warn.
void warn_carried_clock(const Request &s, FILE *err);

#endif
