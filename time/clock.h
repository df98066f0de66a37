// SPDX-License-Identifier: MIT
// The clock's whole units, named once for every folder, and the split of
// a count of minutes or of seconds into days and a clock time.
#ifndef DAYARC_TIME_CLOCK_H
#define DAYARC_TIME_CLOCK_H

#include <cstdint>

#include "time/days.h"

// The whole units of the clock are int; where one meets a double it is
// converted exactly, so that a division by it is the same one.
inline constexpr int seconds_per_minute = 60, seconds_per_hour = 3600, seconds_per_day = 86400;
inline constexpr int minutes_per_hour = 60, minutes_per_day = 1440;

// DayMinute: a count of minutes as the days after a 0:00 and the clock
// time of that day.
//   day      whole days after the 0:00, rounded down: -1 for the minutes
//            before it.
//   hour     0 to 23.
//   minute   0 to 59.
struct DayMinute {
	int64_t day;
	int32_t hour, minute;
};

// day_minute: the day and clock time of a count of minutes from a 0:00.
//   Given:    minutes, either sign, from 0:00 of a day.
//   Returned: the day it falls on, counted from that day, and its hour
//             and minute there: -1 minute is 23:59 of day -1, 1440 is
//             0:00 of day 1.
inline DayMinute day_minute(int64_t minutes)
{
	int64_t day = floor_div(minutes, minutes_per_day);
	int64_t rest = minutes - day * minutes_per_day;
	return DayMinute{day, (int32_t)(rest / minutes_per_hour), (int32_t)(rest % minutes_per_hour)};
}

// DaySecond: a count of seconds as the days after a 0:00 and the clock
// time of that day.
//   day      whole days after the 0:00, rounded down: -1 for the seconds
//            before it.
//   hour     0 to 23.
//   minute   0 to 59.
//   second   0 to 59.
struct DaySecond {
	int64_t day;
	int32_t hour, minute, second;
};

// day_second: the day and clock time of a count of seconds from a 0:00.
//   Given:    seconds, either sign, any int64_t, from 0:00 of a day.
//   Returned: the day it falls on, counted from that day, and its hour,
//             minute and second there: -1 second is 23:59:59 of day -1.
inline DaySecond day_second(int64_t seconds)
{
	int64_t rest = floor_mod(seconds, seconds_per_day);
	return DaySecond{floor_div(seconds, seconds_per_day), (int32_t)(rest / seconds_per_hour),
	    (int32_t)(rest % seconds_per_hour / seconds_per_minute),
	    (int32_t)(rest % seconds_per_minute)};
}

#endif
