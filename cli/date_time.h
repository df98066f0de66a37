// SPDX-License-Identifier: MIT
// Dates and clock times as people write them.
#ifndef DAYARC_CLI_DATE_TIME_H
#define DAYARC_CLI_DATE_TIME_H

#include "run/stop.h"

#include <cstdint>

// read_date_word: the value of -d.
//   Given:    word, the month, the day and the year in full as "%d/%d/%d"
//             reads them, "6/21/2027" (blanks before each number, an
//             optional sign, decimal digits, the slash at once after the
//             number); or the date as ISO 8601 writes it, "2027-06-21":
//             exactly 4, 2 and 2 digits joined by '-'; or the year of four
//             digits first, "2027/6/21", the month and the day of one or
//             two digits each, read as year/month/day.
//   Returned: null, with month, day and year set; else the reason why the
//             word is not a date (a text of its own, or why's), and the
//             fields as they were.
//   Notes:    m/d/y fields are not range-tested here: carry_date carries
//             them into the calendar's ranges.  An ISO date, and one of
//             the year first, is one of the calendar (months 1 to 12, days
//             1 to the month's length), else a fault.
//             Any text after the year is a fault, and so is a number
//             outside -32768 to 32767.
const char *read_date_word(const char *word, Reason &why, int16_t &month, int16_t &day,
    int16_t &year);

// read_clock_word: the value of -t.
//   Given:    word, hour, minute and second of a 24-hour clock as
//             "%d:%d:%d" reads them, "21:00:00", or hour and minute,
//             "21:00", the second then 0.
//   Returned: null, with hour, minute and second set; else the reason why
//             the word is not a clock time of the date, and the fields as
//             they were.  The reason may be why's text.
//   Notes:    hour * 3600 + minute * 60 + second lies from 0 (0:00:00,
//             the start of the date) to 86400 (24:00:00, its end); beyond
//             them the reason names the moment and its day.  Within them
//             minutes and seconds past 59 are read as written (warn_carried_clock
//             tells what they add up to).  A 12-hour time, "9:00:00pm" or
//             "9:00 PM", is refused with the 24-hour time to write.  Any
//             other text after the last number is a fault, and so is a
//             number outside -32768 to 32767.
const char *read_clock_word(const char *word, Reason &why, int16_t &hour, int16_t &minute,
    int16_t &second);

#endif
