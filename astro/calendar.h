// SPDX-License-Identifier: MIT
// Calendar and sidereal time: Julian dates of the Gregorian calendar by
// the formulas of the text report, the dates they cover by the one day
// count (time/days.h), and Greenwich mean sidereal time, the core's one.
// The method's own older sidereal time, and the clock time of a local
// sidereal time on a date, are the method's (method/riseset.h).
#ifndef DAYARC_ASTRO_CALENDAR_H
#define DAYARC_ASTRO_CALENDAR_H

#include <cstdint>

#include "astro/observer.h"
#include "astro/trace.h"
#include "time/instant.h"

// DateRange: whether the method serves a date.
//   date_in_range    the date has a Julian date (but see date_range).
//   date_too_early   before 1583, as the calendar formulas adjust it.
//   date_too_late    after 31 December 3000.
enum DateRange { date_in_range, date_too_early, date_too_late };

// date_range: the test of the dates the method takes.
//   Given:    date, its fields as the calendar formulas take them.
//   Returned: date_too_early where the adjusted year (January and February
//             count as months 13 and 14 of the year before) is before 1583
//             or the Julian date before 2299238.5 (1 January 1583);
//             date_too_late where the Julian date is after 2817151.5 (31
//             December 3000); else date_in_range.
//   Notes:    a report needs January 0 of its year in range too, for
//             lst_to_clock: 1 January 1584 is the first date with one.
//             After 3000 the fixed orbit and the sidereal time drift more
//             than 5 minutes from the sky.
DateRange date_range(Date date);

// The formulas' day count, written here so that every caller, the
// method's sidereal clock among them, has it at the cost of its own
// arithmetic.  jd_calendar_origin is the Julian date from which its day
// counts are reckoned.
inline constexpr double jd_calendar_origin = 1720994.5;

// calendar_adjust: the month and year the day count takes: January and
// February count as months 13 and 14 of the year before.
inline void calendar_adjust(int16_t month, int16_t year, int32_t &m, int32_t &y)
{
	m = month;
	y = year;
	if (month == 1 || month == 2) {
		m = month + 12;
		y = year - 1;
	}
}

// adjusted_calendar_jd: the Julian date of the formulas for an adjusted
// month (3 to 14 for March to February) and year; no limit, no trace.  The
// steps are 32 bits wide: no 16-bit field value can overflow them.
inline double adjusted_calendar_jd(int32_t m, int32_t day, int32_t y)
{
	int32_t a = y / 100;			/* whole centuries */
	int32_t b = 2 - a + a / 4;		/* Gregorian correction */
	int32_t c = (int32_t)(365.25 * y);	/* days of the whole years */
	int32_t mo = (int32_t)(30.6001 * (m + 1)); /* days of the whole months */
	return (day + (double)(b + c + mo)) + jd_calendar_origin;
}

// julian_date: Julian date of 0h UT of a Gregorian date.
//   Given:    date, within range (date_range); trace, or null.
//   Returned: the Julian date, days; it ends in .5.
//   Trace:    "Julian date for %d/%d/%d is %f \n" with the adjusted month
//             and year, the day and the Julian date.
//   Notes:    the day count of the months uses 30.6001, not 30.6, so that
//             truncation gives whole days; the Gregorian correction is
//             applied to every date.
//   References: Duffett-Smith, P., Practical Astronomy with your
//             Calculator, 3rd ed., Cambridge 1988, section 4.
inline double julian_date(Date date, const Trace *trace)
{
	int32_t m, y;
	calendar_adjust(date.month, date.year, m, y);
	double jd = adjusted_calendar_jd(m, date.day, y);
	trace_line(trace, "Julian date for %d/%d/%d is %f \n", m, date.day, y, jd);
	return jd;
}

// calendar_jd: the Julian date that the calendar formulas of julian_date
// give for any fields, without its range and its trace.
//   Given:    date, each field taken as the formulas take it: a month of
//             13 is January of the next year, a day of 0 the last day of
//             the month before, a day of 30 in February a day of March.
//   Returned: the Julian date of 0h UT, days; it ends in .5.  For a date
//             of the Gregorian calendar from the year 1 on it is the
//             date's own.
//   References: Duffett-Smith, P., Practical Astronomy with your
//             Calculator, 3rd ed., Cambridge 1988, section 4; Meeus,
//             Astronomical Algorithms, 2nd ed., 1998, ch. 7 (eq. 7.1).
inline double calendar_jd(Date date)
{
	int32_t m, y;
	calendar_adjust(date.month, date.year, m, y);
	return adjusted_calendar_jd(m, date.day, y);
}

// calendar_date: the Gregorian date of a Julian date.
//   Given:    jd, a Julian date, days (0h UT ends in .5).
//   Returned: month (1..12), day (1..31) and year of the civil day at
//             Greenwich that holds jd, in the proleptic Gregorian calendar
//             for every date, astronomical years (0 is 1 BC); 32-bit
//             fields, so that every date the formulas can give fits.
//   Called:   civil_from_days, with the days from 1 January 1970.
void calendar_date(double jd, int32_t &month, int32_t &day, int32_t &year);

// gst: Greenwich mean sidereal time, IAU 1982, epoch J2000.0.
//   Given:    jd, a Julian date at a noon (ending in .0), and f, the time
//             since that noon in days; the instant is jd + f, UT.  trace,
//             or null.
//   Returned: the sidereal time in hours, 0..24 for f in 0..1.
//   Trace:    "For jd = %f, f = %f, gst = %f \n".
//   Notes:    1.002737909 sidereal days to the solar day.  The centuries
//             of the day's 0h UT are split into whole ones W and the rest
//             P, so that the large rate multiplies only P: 8640000 s
//             times W is exactly 100 W days and drops out with the whole
//             sidereal days.
//   References: Aoki, S. et al., Astron. Astrophys. 105, 359 (1982).
double gst(double jd, double f, const Trace *trace);

// gst: the same sidereal time of an instant, of its universal time
// instant.jd + instant.f (its dT takes no part).
inline double gst(Instant instant, const Trace *trace)
{
	return gst(instant.jd, instant.f, trace);
}

#endif
