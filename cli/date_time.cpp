// SPDX-License-Identifier: MIT
// Dates and clock times as people write them: m/d/y and ISO 8601 dates,
// clock times of a 24-hour clock.
#include "cli/date_time.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "astro/constants.h"
#include "civil/gregorian.h"
#include "cli/carry.h"
#include "cli/number.h"
#include "run/whole_number.h"

// Hours of the 12-hour clock, and the last hour of the afternoon.
static const long half_day_hours = 12, last_afternoon_hour = 5;

static const char date_form[] = "not a date m/d/y";
static const char iso_form[] =
    "not a date: m/d/y, or YYYY-MM-DD as ISO 8601 writes it (2027-06-21)";
static const char clock_form[] = "not a clock time h:m:s";


// digits_at: whether p holds count decimal digits; value is their number.
// No sign may stand among them; count is at most 4.
static bool digits_at(const char *p, int count, int16_t &value)
{
	long long v;
	if (std::strspn(p, "0123456789") < (size_t)count ||
	    read_whole(p, p + count, 0, 9999, v) != nullptr)
		return false;
	value = (int16_t)v;
	return true;
}

// read_iso_date: the fields of YYYY-MM-DD; false when the word has
// another shape.
static bool read_iso_date(const char *word, int16_t &month, int16_t &day,
    int16_t &year)
{
	return std::strlen(word) == 10 && digits_at(word, 4, year) && word[4] == '-' &&
	    digits_at(word + 5, 2, month) && word[7] == '-' && digits_at(word + 8, 2, day);
}

// year_first: the fields of YYYY/M/D, a year of four digits first, as
// much of the world writes a date; false when the word has another shape.
// Read as month/day/year it would be a month past 1000, carried by
// centuries.
static bool year_first(const char *word, int16_t &month, int16_t &day, int16_t &year)
{
	if (!digits_at(word, 4, year) || word[0] == '0' || word[4] != '/')
		return false;
	const char *p = word + 5;
	int16_t *fields[2] = {&month, &day};
	for (int i = 0; i < 2; i++) {
		size_t n = std::strspn(p, "0123456789");
		if (n < 1 || n > 2 || !digits_at(p, (int)n, *fields[i]))
			return false;
		p += n;
		if (*p != (i == 0 ? '/' : '\0'))
			return false;
		p++;
	}
	return true;
}

const char *read_date_word(const char *word, Reason &why, int16_t &month, int16_t &day,
    int16_t &year)
{
	int16_t m, d, y;
	if (year_first(word, m, d, y)) {
		if (m < 1 || m > months_per_year) {
			std::snprintf(why.text, sizeof why.text, "not a date: with the year first it is "
			    "year/month/day, and there is no month %d", m);
			return why.text;
		}
		if (d < 1 || d > month_length(y, m)) {
			std::snprintf(why.text, sizeof why.text, "not a date: with the year first it is "
			    "year/month/day, and %s %d has %d days", month_name(m), y,
			    month_length(y, m));
			return why.text;
		}
		month = m;
		day = d;
		year = y;
		return nullptr;
	}
	if (read_iso_date(word, m, d, y)) {
		if (m < 1 || m > months_per_year || d < 1 || d > month_length(y, m))
			return "no such day in the calendar: months 01 to 12, days 01 to the "
			    "month's length";
		month = m;
		day = d;
		year = y;
		return nullptr;
	}

	const char *p = word;
	long values[3];
	for (int i = 0; i < 3; i++) {
		if (i > 0 && *p != '/')
			return i == 1 && *p == '-' ? iso_form : date_form;
		if (i > 0)
			p++;
		bool negative;
		const char *fault = read_int16(p, date_form, values[i], negative);
		if (fault != nullptr)
			return fault;
	}
	if (*p != '\0')
		return "not a date m/d/y: nothing may follow the year";
	if (values[2] < 0)
		return "a year is not negative: it is written in full (1987), and the first date "
		    "with a report is 1/1/1584";
	month = (int16_t)values[0];
	day = (int16_t)values[1];
	year = (int16_t)values[2];
	return nullptr;
}

// twelve_hour_mark: 'a' or 'p' where the text at p, after spaces or tabs,
// is "am" or "pm" to the end, in either case and with or without points
// ("PM", "p.m."); else '\0'.
static char twelve_hour_mark(const char *p)
{
	while (*p == ' ' || *p == '\t')
		p++;
	char half = (char)std::tolower((unsigned char)*p);
	if (half != 'a' && half != 'p')
		return '\0';
	p++;
	if (*p == '.')
		p++;
	if (std::tolower((unsigned char)*p) != 'm')
		return '\0';
	p++;
	if (*p == '.')
		p++;
	while (*p == ' ' || *p == '\t')
		p++;
	return *p == '\0' ? half : '\0';
}

// twelve_hour_reason: the reason for a time of the 12-hour clock, half
// 'a' or 'p', with the time of the 24-hour clock to write: 12 a.m. is
// midnight, 0:00:00, and 12 p.m. noon.
static const char *twelve_hour_reason(char half, const long v[3], Reason &why)
{
	long hour = v[0], minute = v[1], second = v[2];
	if (hour < 1 || hour > half_day_hours || minute < 0 || minute >= seconds_per_minute ||
	    second < 0 || second >= seconds_per_minute)
		return "a 24-hour clock time h:m:s, without am or pm";

	char spoken[24];
	if (second != 0)
		std::snprintf(spoken, sizeof spoken, "%ld:%02ld:%02ld", hour, minute, second);
	else if (minute != 0)
		std::snprintf(spoken, sizeof spoken, "%ld:%02ld", hour, minute);
	else
		std::snprintf(spoken, sizeof spoken, "%ld", hour);
	bool on_the_hour = minute == 0 && second == 0;
	char when[48];
	if (half == 'a' && hour == half_day_hours)
		std::snprintf(when, sizeof when, on_the_hour ? "midnight" : "%s at night", spoken);
	else if (half == 'a')
		std::snprintf(when, sizeof when, "%s in the morning", spoken);
	else if (hour == half_day_hours && on_the_hour)
		std::snprintf(when, sizeof when, "noon");
	else
		std::snprintf(when, sizeof when, "%s in the %s", spoken,
		    hour == half_day_hours || hour <= last_afternoon_hour ? "afternoon" : "evening");
	long hour24 = hour % half_day_hours + (half == 'p' ? half_day_hours : 0);
	std::snprintf(why.text, sizeof why.text,
	    "a 24-hour clock time h:m:s: for %s write %ld:%02ld:%02ld", when, hour24, minute,
	    second);
	return why.text;
}

// beyond_date_reason: the reason for a clock time of total seconds outside
// its date, with the moment it names and that moment's day.
static const char *beyond_date_reason(long total, Reason &why)
{
	long days = total / seconds_per_day;
	long rest = total % seconds_per_day;
	if (rest < 0) {
		rest += seconds_per_day;
		days--;
	}
	char day[48];
	if (days == 1)
		std::snprintf(day, sizeof day, " of the day after,");
	else if (days == -1)
		std::snprintf(day, sizeof day, " of the day before,");
	else
		std::snprintf(day, sizeof day, ", %ld days %s the date,", days > 0 ? days : -days,
		    days > 0 ? "after" : "before");
	std::snprintf(why.text, sizeof why.text,
	    "a clock time lies from 0:00:00 to 24:00:00 of the date; for %ld:%02ld:%02ld%s "
	    "give that day with -d", rest / seconds_per_hour,
	    rest % seconds_per_hour / seconds_per_minute, rest % seconds_per_minute, day);
	return why.text;
}

const char *read_clock_word(const char *word, Reason &why, int16_t &hour, int16_t &minute,
    int16_t &second)
{
	const char *p = word;
	long values[3] = {0, 0, 0};
	int count = 0;
	do {
		if (count > 0)
			p++;	/* the colon */
		bool negative;
		const char *fault = read_int16(p, clock_form, values[count], negative);
		if (fault != nullptr)
			return fault;
		count++;
	} while (count < 3 && *p == ':');

	char half = twelve_hour_mark(p);
	if (half != '\0')
		return twelve_hour_reason(half, values, why);
	if (count == 1 || (count == 2 && *p != '\0'))
		return clock_form;
	if (*p != '\0')
		return "not a clock time h:m:s: nothing may follow the seconds";
	long total = values[0] * seconds_per_hour + values[1] * seconds_per_minute + values[2];
	if (total < 0 || total > seconds_per_day)
		return beyond_date_reason(total, why);
	hour = (int16_t)values[0];
	minute = (int16_t)values[1];
	second = (int16_t)values[2];
	return nullptr;
}
