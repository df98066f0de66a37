// SPDX-License-Identifier: MIT
// SVG 1.1: the range drawn as one chart, the dates across and the local
// clock down, from 0:00 at the top to 24:00, each date on the offset its
// zone keeps at its noon, so that a change of the clocks shows as a step.
// The bands of night, the three twilights and day (and golden hour and
// blue hour where asked) are bounded by the same events the other formats
// write, each date's other events of a kind among them, and those of the
// dates just before and after the range (handed to day as beside), the
// sun's altitude telling its state where they cannot (interval_above);
// sunrise, sunset and solar noon are lines; the longest and
// shortest days, the midnight sun, the polar night and the clocks'
// changes are marked with their dates.  The document stands alone (no
// script, no font, image or style sheet of its own), names itself in a
// <title> and a <desc>, and holds nothing of the moment it was written,
// so that one range always gives the same bytes.
//
// A chart is drawn once its dates are all known (its clock may run past
// 24:00 where an event does, and its lines and marks span the dates), so
// that the writer keeps a few numbers of each date: at most ten years of
// them (most_chart_days), about 300 bytes a date.
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "astro/calendar.h"
#include "astro/search.h"
#include "method/almanac.h"
#include "front/formats/row.h"
#include "run/escape.h"
#include "time/clock.h"

// The page and the plot, in the document's pixels: a landscape page of
// A4's proportions.
static const int page_width = 960, page_height = 680;
static const int plot_left = 60, plot_top = 64;
static const int plot_width = 700, plot_height = 540;
static const int legend_left = 782;

// No event: a clock time no date has.
static const int32_t no_time = INT32_MIN;

// Fill: what a band of the chart stands for.
enum Fill { fill_night, fill_astronomical, fill_nautical, fill_civil, fill_day, fill_golden,
    fill_blue, fills };

// Colours that print and that readers of every kind of colour vision tell
// apart, since each band differs from the next in lightness (CIE L* 8,
// 27, 46, 76 and 95), which grey print and every colour blindness keep:
// the night's blues grow lighter toward the day's pale yellow.  Golden
// hour (orange) and blue hour (violet) lie over them half transparent.
static const char *const fill_colour[fills] = {"#0b1632", "#1f3f73", "#3b6fb0", "#93c2e6",
    "#fff1a8", "#e66101", "#5e3c99"};
// The names of the states that are no event's: the twilights' bands take
// their kinds' labels ("Civil twilight").
static const char night_name[] = "Night";
static const char day_name[] = "Day";

// The chart's lines, each through one clock time a date for each event
// of its kind: the sun's rising and setting (the sun's entry), solar
// noon's passage (the transit's), then each --altitude's rising and
// setting, in the order asked.
static const int sun_line = 0, noon_line = 1, first_altitude_line = 2;
static const int most_lines = first_altitude_line + most_altitudes;
static const char line_colour[] = "#000000";	/* the sun's line */
static const char noon_colour[] = "#303030";
static const char altitude_colour[] = "#5a0050";
static const char mark_colour[] = "#000000";
// The dashes of each altitude's line, in the order of --altitude, told
// apart from solar noon's "3 2".
static const char *const altitude_dashes[most_altitudes] = {"1 2", "6 2", "6 2 1 2", "1 4",
    "9 3", "4 1 1 1", "2 5", "9 2 2 2"};

static const char *const month_names[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
    "Aug", "Sep", "Oct", "Nov", "Dec"};

// The most altitudes a chart bounds bands by: the horizon, the three
// twilights, and the two bounds of each of golden hour and blue hour.
static const int most_levels = 8;

// LevelCrossing: a crossing of a level's altitude.
//   at    its moment, minutes of universal time from 0:00 UT of the
//         range's first date: the row's index * 1440 + the event's clock
//         minutes + the offset west it is written in.
//   up    the sun rises through the altitude.
struct LevelCrossing {
	int32_t at;
	bool up;
};

// Level: an altitude whose crossings bound a band.
//   altitude    degrees, of the sun's centre (the horizon's is lowered).
//   fill        the band from it up to the next level's altitude.
//   crossing    its crossings, count of them in room.
struct Level {
	double altitude;
	Fill fill;
	LevelCrossing *crossing;
	int32_t count, room;
};

// ChartDay: what the chart keeps of a row.
//   minutes_west    the date's offset, that of its noon.
//   skipped         the zone's clock skips the date.
//   line            the clock times of each line's events (sun_line's
//                   sunrise and sunset, noon_line's passage, each
//                   --altitude's rising and setting), on the date's
//                   offset (below 0 or past 1440 on the day before or
//                   after), or no_time.
//   length          the day's length, minutes, or -1 where skipped.
//   sun             0, or midnight_sun + 1 or polar_night + 1 where the
//                   sun does not both rise and set for that reason.
//   label           the zone's label on the date.
struct ChartDay {
	Date date;
	int32_t minutes_west;
	bool skipped;
	int32_t line[most_lines][2];
	int32_t length;
	int sun;
	char label[16];
};

// Mark: a date or a run of dates marked on the chart, with its words.
struct Mark {
	int32_t first, last;
	bool clock;		/* a change of the clocks, else the day's length */
	bool polar;		/* a run of the midnight sun or the polar night */
	char text[96];
};

static const int most_marks = 64;

// Marks: the marks of the range; more than there is room for are
// counted in skipped.
struct Marks {
	Mark mark[most_marks];
	int count;
	int skipped;
};

// Overlay: an interval of golden hour or of blue hour, drawn over the
// bands between two levels.
//   low, high   the altitudes that bound it, degrees; their levels.
//   fill        fill_golden for one that reaches above the horizon, else
//               fill_blue.
//   name        its name in the legend, its kind's label without its time
//               of day ("Golden hour").
struct Overlay {
	double low, high;
	int low_level, high_level;
	Fill fill;
	char name[32];
};

// Chart: the range as the writer keeps it until its end.
struct Chart {
	ChartDay *day;
	int32_t days, room;
	Level level[most_levels];
	int levels;
	int horizon;		/* the index of the horizon's level */
	int kind_level[most_kinds][2];	/* each kind's events' levels, or -1 */
	int kind_line[most_kinds];	/* the kind's line: noon_line, an --altitude's, or -1 */
	double line_altitude[most_altitudes];
	int lines;
	Overlay overlay[2];
	int overlays;
	int32_t earliest, latest;	/* the clock times drawn, minutes */
	Marks marks;
	Site site;		/* the place, for the sun's altitude */
	double first_jd;	/* 0h UT of the range's first date */
	char fill_name[fills][32];	/* each band's name in the legend */
};

// put_xml: text as XML character data or an attribute's value: the five
// characters of markup as entities, each well-formed UTF-8 character as
// itself, and a control character or a byte of no character (which XML
// cannot hold) as U+FFFD.
static void put_xml(FILE *out, const char *text)
{
	for (const unsigned char *p = (const unsigned char *)text; *p != '\0'; p++) {
		int length = utf8_length(p);
		switch (*p) {
		case '&':
			std::fputs("&amp;", out);
			continue;
		case '<':
			std::fputs("&lt;", out);
			continue;
		case '>':
			std::fputs("&gt;", out);
			continue;
		case '"':
			std::fputs("&quot;", out);
			continue;
		case '\'':
			std::fputs("&apos;", out);
			continue;
		default:
			break;
		}
		if (length == 0 || *p < 0x20 || *p == 0x7f) {
			std::fputs("\xef\xbf\xbd", out);
			continue;
		}
		std::fwrite(p, 1, (size_t)length, out);
		p += length - 1;
	}
}

// take_room, give_room: size bytes of zeros mapped from the system, null
// where there are none, and the same given back.  The chart's rooms are
// large and few, and so need no allocator of the C library's.
static void *take_room(size_t size)
{
	void *p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	return p == MAP_FAILED ? nullptr : p;
}

static void give_room(void *p, size_t size)
{
	if (p != nullptr)
		munmap(p, size);
}

// level_of: the index of the level of an altitude, added where it is new
// (sorted, lowest first, as the bands are painted); -1 where the levels
// are full.
static int level_of(Chart &c, double altitude)
{
	int i = 0;
	while (i < c.levels && c.level[i].altitude < altitude)
		i++;
	if (i < c.levels && c.level[i].altitude == altitude)
		return i;
	if (c.levels == most_levels)
		return -1;
	for (int j = c.levels; j > i; j--)
		c.level[j] = c.level[j - 1];
	c.level[i] = Level{altitude, fill_night, nullptr, 0, 0};
	c.levels++;
	return i;
}

// band_fill: what the band above a level stands for, by the twilights'
// altitudes and the horizon.
static Fill band_fill(double from, double horizon)
{
	if (from >= horizon)
		return fill_day;
	if (from >= twilight_altitude(civil_twilight))
		return fill_civil;
	if (from >= twilight_altitude(nautical_twilight))
		return fill_nautical;
	if (from >= twilight_altitude(astronomical_twilight))
		return fill_astronomical;
	return fill_night;
}

// twilight_edge: whether an altitude bounds a twilight.
static bool twilight_edge(double altitude)
{
	for (int t = 0; t < twilight_kinds; t++)
		if (altitude == twilight_altitude((Twilight)t))
			return true;
	return false;
}

// band_name: a band's name in the legend, its kind's label without its
// time of day: "Golden hour (am):" is "Golden hour".
static void band_name(const EventKind &k, char out[32])
{
	std::snprintf(out, 32, "%s", k.label);
	char *cut = std::strstr(out, " (");
	if (cut == nullptr)
		cut = std::strchr(out, ':');
	if (cut != nullptr)
		*cut = '\0';
}

// begin: the chart's room for the range's dates, and its levels: the
// horizon, each twilight's altitude, the bounds of golden hour and blue
// hour where asked, each altitude of --altitude a line; nothing is
// written yet.  Where there is no room, doc's fault says so.
static void begin(Document &doc)
{
	const RangeHead &head = doc.head;
	doc.chart = nullptr;
	Chart *c = (Chart *)take_room(sizeof(Chart));
	int32_t room = head.days > 0 ? head.days : 1;
	if (c != nullptr)
		c->day = (ChartDay *)take_room((size_t)room * sizeof(ChartDay));
	if (c == nullptr || c->day == nullptr) {
		give_room(c, sizeof(Chart));
		doc.fault = "--format=svg: no memory for the chart's dates";
		return;
	}
	c->room = room;
	c->site = Site{head.latitude, 0.0 - head.longitude};
	c->first_jd = calendar_jd(head.first);
	c->earliest = 0;
	c->latest = minutes_per_day;
	double horizon = sun_entry().altitude[0];
	level_of(*c, horizon);
	std::snprintf(c->fill_name[fill_night], sizeof c->fill_name[0], "%s", night_name);
	std::snprintf(c->fill_name[fill_day], sizeof c->fill_name[0], "%s", day_name);
	for (int i = 0; i < head.kinds.count; i++) {
		const EventKind &k = head.kinds.kind[i];
		c->kind_level[i][0] = c->kind_level[i][1] = -1;
		c->kind_line[i] = -1;
		if (k.sought == Sought::crossings && twilight_edge(k.altitude[0])) {
			c->kind_level[i][0] = c->kind_level[i][1] = level_of(*c, k.altitude[0]);
			band_name(k, c->fill_name[band_fill(k.altitude[0], horizon)]);
		} else if (k.sought == Sought::crossings && c->lines < most_altitudes) {
			c->line_altitude[c->lines] = k.altitude[0];
			c->kind_line[i] = first_altitude_line + c->lines++;
		} else if (k.sought == Sought::transit) {
			c->kind_line[i] = noon_line;
		} else if (k.sought == Sought::band) {
			c->kind_level[i][0] = level_of(*c, k.altitude[0]);
			c->kind_level[i][1] = level_of(*c, k.altitude[1]);
		}
	}
	// The levels are all known: each kind's index is taken again.
	for (int i = 0; i < head.kinds.count; i++) {
		const EventKind &k = head.kinds.kind[i];
		if (k.sought == Sought::band) {
			c->kind_level[i][0] = level_of(*c, k.altitude[0]);
			c->kind_level[i][1] = level_of(*c, k.altitude[1]);
			double low = k.altitude[0] < k.altitude[1] ? k.altitude[0] : k.altitude[1];
			double high = k.altitude[0] < k.altitude[1] ? k.altitude[1] : k.altitude[0];
			bool known = false;
			for (int o = 0; o < c->overlays; o++)
				known = known || (c->overlay[o].low == low && c->overlay[o].high == high);
			if (known || c->overlays == 2)
				continue;
			Overlay &o = c->overlay[c->overlays++];
			o = Overlay{low, high, level_of(*c, low), level_of(*c, high),
			    high > horizon ? fill_golden : fill_blue, ""};
			band_name(k, o.name);
		} else if (c->kind_level[i][0] >= 0) {
			c->kind_level[i][0] = c->kind_level[i][1] = level_of(*c, k.altitude[0]);
		}
	}
	c->horizon = level_of(*c, horizon);
	for (int l = 0; l < c->levels; l++) {
		Level &v = c->level[l];
		v.fill = band_fill(v.altitude, horizon);
		// A level takes about two crossings a date from each kind of its
		// altitude, and up to four kinds share one (golden hour's and
		// blue hour's at -4 degrees), the dates beside the range too;
		// more room is taken where a date has more (add_crossing).
		v.room = 2 * room + 8;
		v.crossing = (LevelCrossing *)take_room((size_t)v.room * sizeof(LevelCrossing));
		if (v.crossing == nullptr) {
			for (int k = 0; k < l; k++)
				give_room(c->level[k].crossing,
				    (size_t)c->level[k].room * sizeof(LevelCrossing));
			give_room(c->day, (size_t)room * sizeof(ChartDay));
			give_room(c, sizeof(Chart));
			doc.fault = "--format=svg: no memory for the chart's dates";
			return;
		}
	}
	doc.chart = c;
}

// column_clock: an event's clock time on the offset of its row's date.
static int32_t column_clock(const DayRow &row, const RowEvent &e)
{
	return e.at + e.minutes_west - row.zone.minutes_west;
}

static void widen(Chart &c, int32_t clock)
{
	if (clock < c.earliest)
		c.earliest = clock;
	if (clock > c.latest)
		c.latest = clock;
}

// add_crossing: an event of the row as a crossing of a level, the clock
// widened to its time but for a row beside the range (beside), whose
// column is not drawn.  The level's room grows as it fills; where no more
// can be had, its last crossings are left out.
static void add_crossing(Chart &c, int level, int32_t index, const DayRow &row,
    const RowEvent &e, bool up, bool beside)
{
	if (level < 0 || !e.found)
		return;
	Level &v = c.level[level];
	if (v.count == v.room) {
		int32_t room = v.room * 2;
		LevelCrossing *more = (LevelCrossing *)take_room((size_t)room * sizeof(LevelCrossing));
		if (more == nullptr)
			return;
		std::memcpy(more, v.crossing, (size_t)v.count * sizeof(LevelCrossing));
		give_room(v.crossing, (size_t)v.room * sizeof(LevelCrossing));
		v.crossing = more;
		v.room = room;
	}
	v.crossing[v.count++] = LevelCrossing{index * minutes_per_day + e.at + e.minutes_west, up};
	if (!beside)
		widen(c, column_clock(row, e));
}

// other_level: the level of one of the row's other events and the way
// the sun crosses it, or -1 where it bounds no band (an altitude of
// --altitude, whose line has one point a date).
static int other_level(const Chart &c, const RangeHead &head, const OtherRow &o, bool &up)
{
	if (o.sun) {
		up = std::strcmp(o.names->key, sun_entry().event[0].key) == 0;
		return c.horizon;
	}
	for (int i = 0; i < head.kinds.count; i++) {
		const EventKind &k = head.kinds.kind[i];
		for (int e = 0; e < k.events && e < 2; e++) {
			if (std::strcmp(k.event[e].key, o.names->key) != 0)
				continue;
			if (k.sought == Sought::band)
				up = k.direction == Direction::rising;
			else
				up = e == 0;
			return k.sought == Sought::crossings || k.sought == Sought::band ?
			    c.kind_level[i][e] : -1;
		}
	}
	return -1;
}

// keep_crossings: each event of the row that bounds a band, its other
// events too, as a crossing of its level.  The row is the index'th of the
// range (-1 the date before it); beside, of a date beside the range,
// whose column is not drawn.
static void keep_crossings(Chart &c, const RangeHead &head, const DayRow &row, int32_t index,
    bool beside)
{
	add_crossing(c, c.horizon, index, row, row.rise, true, beside);
	add_crossing(c, c.horizon, index, row, row.set, false, beside);
	for (int i = 0; i < head.kinds.count; i++) {
		const EventKind &k = head.kinds.kind[i];
		const KindRow &r = row.kinds[i];
		if (k.sought == Sought::crossings && c.kind_level[i][0] >= 0) {
			add_crossing(c, c.kind_level[i][0], index, row, r.event[0], true, beside);
			add_crossing(c, c.kind_level[i][1], index, row, r.event[1], false, beside);
		} else if (k.sought == Sought::band) {
			for (int e = 0; e < 2; e++)
				add_crossing(c, c.kind_level[i][e], index, row, r.event[e],
				    k.direction == Direction::rising, beside);
		}
	}
	for (int i = 0; i < row.other_count; i++) {
		bool up = false;
		int l = other_level(c, head, row.others[i], up);
		add_crossing(c, l, index, row, row.others[i].e, up, beside);
	}
}

// day: what the chart keeps of a row: its date, offset and label, its
// sunrise, sunset, noon and --altitude's crossings on the date's clock,
// its length and polar state, and each event of a band's altitude as a
// crossing of its level (keep_crossings); of a row beside the range, only
// its crossings.
static void day(Document &doc, const DayRow &row)
{
	Chart *c = doc.chart;
	if (c == nullptr)
		return;
	const RangeHead &head = doc.head;
	if (doc.beside) {
		if (!row.zone.skipped)
			keep_crossings(*c, head, row, c->days == 0 ? -1 : c->days, true);
		return;
	}
	if (c->days == c->room)
		return;
	int32_t index = c->days++;
	ChartDay &d = c->day[index];
	d.date = row.date;
	d.minutes_west = row.zone.minutes_west;
	d.skipped = row.zone.skipped;
	std::snprintf(d.label, sizeof d.label, "%s", blank_label(row.zone) ? "" : row.zone.label);
	for (int l = 0; l < most_lines; l++)
		d.line[l][0] = d.line[l][1] = no_time;
	d.length = -1;
	if (row.zone.skipped)
		return;
	if (row.rise.found)
		d.line[sun_line][0] = column_clock(row, row.rise);
	if (row.set.found)
		d.line[sun_line][1] = column_clock(row, row.set);
	if (!row.rise.found && !row.set.found &&
	    (row.sun_missing == midnight_sun || row.sun_missing == polar_night))
		d.sun = row.sun_missing + 1;
	keep_crossings(*c, head, row, index, false);
	for (int i = 0; i < head.kinds.count; i++) {
		const EventKind &k = head.kinds.kind[i];
		const KindRow &r = row.kinds[i];
		int l = c->kind_line[i];
		if (k.sought == Sought::length) {
			d.length = r.length;
		} else if (l >= 0) {
			for (int e = 0; e < k.events; e++)
				if (r.event[e].found) {
					d.line[l][e] = column_clock(row, r.event[e]);
					widen(*c, d.line[l][e]);
				}
		}
	}
}

// by_moment: crossings in the order of their moments, a setting before a
// rising of the same minute; two that tie are the same crossing, so that
// any sort puts them in one order.
static bool by_moment(const LevelCrossing &x, const LevelCrossing &y)
{
	if (x.at != y.at)
		return x.at < y.at;
	return (int)x.up < (int)y.up;
}

// Axis: the clock the plot spans, in whole hours, and its scale.
struct Axis {
	int32_t top, bottom;	/* minutes of the date's clock */
	double column;		/* pixels a date */
	double minute;		/* pixels a minute */
};

static double x_of(const Axis &a, double column)
{
	return plot_left + column * a.column;
}

static double y_of(const Axis &a, double clock)
{
	return plot_top + (clock - a.top) * a.minute;
}

// Interval: a span of a column's clock, minutes from 0:00 of its date.
struct Interval {
	int32_t from, to;
};

static const int most_intervals = 8;

// The minutes within which two crossings of one way are one crossing
// told twice (by two kinds of the same altitude), or a crossing tells the
// sun's state better than its altitude: a printed minute lies within the
// method's few minutes of the sky's moment.
static const int32_t crossing_slack = 10;

// sky_above: whether the sun's centre stands above a level at a moment,
// minutes of universal time from 0:00 UT of the range's first date,
// whose 0h is first_jd.
static bool sky_above(const Level &v, const Site &site, double first_jd, int32_t at)
{
	return sun_place(site, first_jd + (double)at / minutes_per_day).alt > v.altitude;
}

// interval_above: whether the sun stands above a level between two of its
// crossings, p and q, the indexes of those before and after (-1 and
// count where there is none), in the part of the interval from left to
// right: as the crossings have it where they agree (the one rises and the
// other sets, or they are one crossing told twice), else, where a
// crossing that the rows lack lies between them or there is none on a
// side, as the sun's altitude has it in the middle of the part, unless
// the one crossing lies within crossing_slack of that middle.
static bool interval_above(const Level &v, const Site &site, double first_jd, int32_t p,
    int32_t q, int32_t left, int32_t right)
{
	bool before = p >= 0, after = q < v.count;
	if (before && after && (v.crossing[p].up != v.crossing[q].up ||
	    v.crossing[q].at - v.crossing[p].at < crossing_slack))
		return v.crossing[p].up;
	int32_t middle = left + (right - left) / 2;
	if (before && !after && middle - v.crossing[p].at < crossing_slack)
		return v.crossing[p].up;
	if (after && !before && v.crossing[q].at - middle < crossing_slack)
		return !v.crossing[q].up;
	return sky_above(v, site, first_jd, middle);
}

// above_in_column: the spans of a date's column in which the sun stands
// above a level, each part of the column between the level's crossings
// as interval_above has it.
static int above_in_column(const Chart &c, const Level &v, const Axis &a, int32_t index,
    Interval out[most_intervals])
{
	int32_t base = index * minutes_per_day + c.day[index].minutes_west;
	int32_t from = base + a.top, to = base + a.bottom;
	// The first crossing after the column's top.
	int32_t lo = 0, hi = v.count;
	while (lo < hi) {
		int32_t mid = lo + (hi - lo) / 2;
		if (v.crossing[mid].at <= from)
			lo = mid + 1;
		else
			hi = mid;
	}
	int n = 0;
	bool up = false;
	int32_t start = from, left = from;
	for (int32_t p = lo - 1;; p++) {
		int32_t q = p + 1;
		int32_t right = q < v.count && v.crossing[q].at < to ? v.crossing[q].at : to;
		bool above = interval_above(v, c.site, c.first_jd, p, q, left, right);
		if (above && !up) {
			start = left;
			up = true;
		} else if (!above && up) {
			if (n < most_intervals && left > start)
				out[n++] = Interval{start - base, left - base};
			up = false;
		}
		if (right == to)
			break;
		left = right;
	}
	if (up && n < most_intervals && to > start)
		out[n++] = Interval{start - base, to - base};
	return n;
}

// without: the spans of a that b does not cover, each list in order.
static int without(const Interval *a, int na, const Interval *b, int nb,
    Interval out[most_intervals])
{
	int n = 0;
	for (int i = 0; i < na; i++) {
		int32_t from = a[i].from;
		for (int k = 0; k < nb && from < a[i].to; k++) {
			if (b[k].to <= from || b[k].from >= a[i].to)
				continue;
			if (b[k].from > from && n < most_intervals)
				out[n++] = Interval{from, b[k].from};
			from = b[k].to;
		}
		if (from < a[i].to && n < most_intervals)
			out[n++] = Interval{from, a[i].to};
	}
	return n;
}

// column_spans: a band's spans in a date's column: above the level
// low, and for an overlay not above the level high (-1 for none).
static int column_spans(const Chart &c, const Axis &a, int32_t i, int low, int high,
    Interval out[most_intervals])
{
	const ChartDay &d = c.day[i];
	if (d.skipped)
		return 0;
	Interval above[most_intervals];
	int n = above_in_column(c, c.level[low], a, i, above);
	if (high < 0) {
		std::memcpy(out, above, sizeof(Interval) * (size_t)n);
		return n;
	}
	Interval higher[most_intervals];
	int m = above_in_column(c, c.level[high], a, i, higher);
	return without(above, n, higher, m, out);
}

// put_band: one band as one path: a rectangle for each run of dates whose
// spans are the same.
static void put_band(FILE *out, const Chart &c, const Axis &a, int low, int high,
    const char *attributes)
{
	std::fprintf(out, "<path %s d=\"", attributes);
	Interval run[most_intervals];
	int run_n = 0;
	int32_t run_from = 0;
	for (int32_t i = 0; i <= c.days; i++) {
		Interval now[most_intervals];
		int n = i < c.days ? column_spans(c, a, i, low, high, now) : 0;
		if (i < c.days && n == run_n &&
		    std::memcmp(now, run, sizeof(Interval) * (size_t)n) == 0)
			continue;
		for (int k = 0; k < run_n; k++)
			std::fprintf(out, "M%ld %ldh%ldv%ldh-%ldz", (long)run_from, (long)run[k].from,
			    (long)(i - run_from), (long)(run[k].to - run[k].from), (long)(i - run_from));
		std::memcpy(run, now, sizeof(Interval) * (size_t)n);
		run_n = n;
		run_from = i;
	}
	std::fputs("\"/>\n", out);
}

// The overlays' opacity, which lets the bands under them show.
static const char overlay_opacity[] = "0.55";

// put_bands: the bands, lowest altitude first, each painted over the one
// below it (a level that begins no new band is not painted), then golden
// hour and blue hour over them, in a frame of one unit a date across and a
// minute of the clock down, from 0:00 of each date: a band's path covers
// the spans in which the sun stands above its lower altitude, so that its
// edges are that altitude's crossings, and an overlay's those between its
// two altitudes.
static void put_bands(FILE *out, const Chart &c, const Axis &a)
{
	std::fprintf(out, "<g id=\"bands\" transform=\"translate(%d %d) scale(%.9g %.9g) "
	    "translate(0 %ld)\">\n", plot_left, plot_top, a.column, a.minute, (long)-a.top);
	Fill below = fill_night;
	for (int l = 0; l < c.levels; l++) {
		Fill f = c.level[l].fill;
		if (f == below)
			continue;
		below = f;
		char attributes[64];
		std::snprintf(attributes, sizeof attributes, "fill=\"%s\"", fill_colour[f]);
		put_band(out, c, a, l, -1, attributes);
	}
	for (int o = 0; o < c.overlays; o++) {
		const Overlay &v = c.overlay[o];
		char attributes[96];
		std::snprintf(attributes, sizeof attributes, "fill=\"%s\" fill-opacity=\"%s\"",
		    fill_colour[v.fill], overlay_opacity);
		put_band(out, c, a, v.low_level, v.high_level, attributes);
	}
	// A date that the zone's clock skips has no sky: the paper shows.
	bool any = false;
	for (int32_t i = 0; i < c.days; i++) {
		if (!c.day[i].skipped)
			continue;
		if (!any)
			std::fputs("<path fill=\"#ffffff\" d=\"", out);
		any = true;
		std::fprintf(out, "M%ld %ldh1v%ldh-1z", (long)i, (long)a.top, (long)(a.bottom - a.top));
	}
	if (any)
		std::fputs("\"/>\n", out);
	std::fputs("</g>\n", out);
}

// clock_text: minutes of the clock as "16:38", hours past 24 as they are.
static void clock_text(int32_t minutes, char out[16])
{
	std::snprintf(out, 16, "%ld:%02ld", (long)(minutes / minutes_per_hour),
	    (long)(minutes % minutes_per_hour));
}

static void date_text(const Date &d, char out[24])
{
	std::snprintf(out, 24, "%04d-%02d-%02d", d.year, d.month, d.day);
}

// put_hours: the hour lines over the bands and their clock times beside
// the plot; 0:00 of the day after (24:00) and of the date, bolder.
static void put_hours(FILE *out, const Axis &a)
{
	double per_hour = a.minute * minutes_per_hour;
	int step = per_hour >= 14.0 ? 1 : 2;
	std::fputs("<path fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.35\" "
	    "stroke-width=\"0.6\" d=\"", out);
	for (int32_t m = a.top + minutes_per_hour; m < a.bottom; m += minutes_per_hour)
		if (m % minutes_per_day != 0)
			std::fprintf(out, "M%d %.1fh%d", plot_left, y_of(a, m), plot_width);
	std::fputs("\"/>\n<path fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.8\" "
	    "stroke-width=\"1\" d=\"", out);
	for (int32_t m = a.top; m <= a.bottom; m += minutes_per_hour)
		if (m % minutes_per_day == 0 && m != a.top && m != a.bottom)
			std::fprintf(out, "M%d %.1fh%d", plot_left, y_of(a, m), plot_width);
	std::fputs("\"/>\n<g text-anchor=\"end\" font-size=\"10\">\n", out);
	for (int32_t m = a.top; m <= a.bottom; m += minutes_per_hour) {
		int32_t hour = m / minutes_per_hour;
		if (((hour % step) + step) % step != 0)
			continue;
		int32_t shown = ((hour % 24) + 24) % 24;
		std::fprintf(out, "<text x=\"%d\" y=\"%.1f\">%ld:00</text>\n", plot_left - 5,
		    y_of(a, m) + 3.5, (long)shown);
	}
	std::fputs("</g>\n", out);
}

// The narrowest column, pixels, whose dates are numbered, and the
// narrowest gap between two numbers.
static const double numbered_column = 8.0, number_gap = 16.0;

// put_months: a tick at the first of each month and at each new year, the
// months' names where they fit, and the years; where the columns are wide
// (a few weeks), a tick at each date and the days of the month, every
// first, second, fifth, seventh or tenth as they fit.
static void put_months(FILE *out, const Chart &c, const Axis &a)
{
	double bottom = plot_top + plot_height;
	double below = 0.0;	/* the room the days' numbers take */
	if (a.column >= numbered_column) {
		const int steps[] = {1, 2, 5, 7, 10};
		int step = 10;
		for (int k : steps)
			if (k * a.column >= number_gap) {
				step = k;
				break;
			}
		std::fputs("<path fill=\"none\" stroke=\"#000000\" stroke-width=\"0.5\" d=\"", out);
		for (int32_t i = 1; i < c.days; i++)
			std::fprintf(out, "M%.1f %.1fv3", x_of(a, i), bottom);
		std::fputs("\"/>\n<g text-anchor=\"middle\" font-size=\"9\">\n", out);
		for (int32_t i = 0; i < c.days; i++)
			if ((c.day[i].date.day - 1) % step == 0)
				std::fprintf(out, "<text x=\"%.1f\" y=\"%.1f\">%d</text>\n",
				    x_of(a, i + 0.5), bottom + 12, c.day[i].date.day);
		std::fputs("</g>\n", out);
		below = 12.0;
	}
	std::fputs("<path fill=\"none\" stroke=\"#000000\" stroke-width=\"0.8\" d=\"", out);
	for (int32_t i = 0; i < c.days; i++)
		if (c.day[i].date.day == 1 && i > 0)
			std::fprintf(out, "M%.1f %.1fv%.0f", x_of(a, i), bottom,
			    (c.day[i].date.month == 1 ? 18 : 5) + below);
	bottom += below;
	std::fputs("\"/>\n<g text-anchor=\"middle\" font-size=\"10\">\n", out);
	double per_month = a.column * 30.4;
	for (int32_t i = 0; i < c.days;) {
		int32_t j = i;
		while (j < c.days && c.day[j].date.month == c.day[i].date.month &&
		    c.day[j].date.year == c.day[i].date.year)
			j++;
		double width = (j - i) * a.column;
		const char *name = month_names[(c.day[i].date.month - 1) % 12];
		if (per_month >= 24.0 && width >= 20.0)
			std::fprintf(out, "<text x=\"%.1f\" y=\"%.1f\">%s</text>\n",
			    x_of(a, (i + j) / 2.0), bottom + 14, name);
		else if (per_month >= 7.0 && width >= 6.0)
			std::fprintf(out, "<text x=\"%.1f\" y=\"%.1f\">%c</text>\n",
			    x_of(a, (i + j) / 2.0), bottom + 14, name[0]);
		i = j;
	}
	std::fputs("</g>\n<g font-size=\"11\" font-weight=\"bold\">\n", out);
	for (int32_t i = 0; i < c.days; i++)
		if (i == 0 || (c.day[i].date.month == 1 && c.day[i].date.day == 1))
			std::fprintf(out, "<text x=\"%.1f\" y=\"%.1f\">%d</text>\n", x_of(a, i) + 2,
			    bottom + 28, c.day[i].date.year);
	std::fputs("</g>\n", out);
}

// put_line: the line of one event of a chart's line (sun_line's sunrise
// or sunset, ...) through its clock time on each date, broken where a
// date has none or where it jumps by more than three hours.
static void put_line(FILE *out, const Chart &c, const Axis &a, int line, int event,
    const char *colour, const char *attributes)
{
	bool open = false;
	int32_t last = no_time;
	for (int32_t i = 0; i < c.days; i++) {
		const ChartDay &d = c.day[i];
		int32_t t = d.line[line][event];
		if (t == no_time || (last != no_time && std::abs(t - last) > 3 * minutes_per_hour)) {
			if (open)
				std::fputs("\"/>\n", out);
			open = false;
		}
		last = t;
		if (t == no_time)
			continue;
		if (!open)
			std::fprintf(out, "<polyline fill=\"none\" stroke=\"%s\" %s points=\"", colour,
			    attributes);
		std::fprintf(out, "%s%.1f,%.1f", open ? " " : "", x_of(a, i + 0.5), y_of(a, t));
		open = true;
	}
	if (open)
		std::fputs("\"/>\n", out);
}

static Mark *add_mark(Marks &m, int32_t first, int32_t last, bool clock, bool polar = false)
{
	if (m.count == most_marks) {
		m.skipped++;
		return nullptr;
	}
	Mark *k = &m.mark[m.count++];
	*k = Mark{first, last, clock, polar, ""};
	return k;
}

// polar_marks: each run of dates of the midnight sun or of the polar
// night, told "to" the date where it runs from before the range and
// "from" where past it.
static void polar_marks(const Chart &c, Marks &m)
{
	for (int32_t i = 0; i < c.days;) {
		int sun = c.day[i].sun;
		int32_t j = i;
		while (j < c.days && c.day[j].sun == sun)
			j++;
		if (sun != 0) {
			const char *what = sun == midnight_sun + 1 ? "midnight sun" : "polar night";
			char from[24], to[24];
			date_text(c.day[i].date, from);
			date_text(c.day[j - 1].date, to);
			Mark *k = add_mark(m, i, j - 1, false, true);
			if (k != nullptr && i == 0 && j == c.days)
				std::snprintf(k->text, sizeof k->text, "%s", what);
			else if (k != nullptr && i == 0)
				std::snprintf(k->text, sizeof k->text, "%s to %s", what, to);
			else if (k != nullptr && j == c.days)
				std::snprintf(k->text, sizeof k->text, "%s from %s", what, from);
			else if (k != nullptr)
				std::snprintf(k->text, sizeof k->text, "%s %s to %s", what, from, to);
		}
		i = j;
	}
}

// The dates of a range that must lie on either side of a year's longest
// or shortest day, where the range holds only part of the year, for it to
// be the year's turning point and not a day near an end of the range, or
// the printed minutes' wavering over a few flat days.
static const int32_t turning_margin = 30;

// length_marks: each calendar year's longest and shortest day: the
// longest run of consecutive dates of the greatest (least) printed
// length, the first of the longest runs; in a year the range holds only
// in part, only one at least turning_margin dates from both ends of that
// part; and not in a year of midnight sun (for the longest) or polar night
// (for the shortest), whose runs are marked instead.
static void length_marks(const Chart &c, Marks &m)
{
	for (int32_t i = 0; i < c.days;) {
		int32_t j = i;
		while (j < c.days && c.day[j].date.year == c.day[i].date.year)
			j++;
		bool whole = c.day[i].date.month == 1 && c.day[i].date.day == 1 &&
		    c.day[j - 1].date.month == 12 && c.day[j - 1].date.day == 31;
		for (int longest = 1; longest >= 0; longest--) {
			int32_t best = -1;
			bool polar = false;
			for (int32_t k = i; k < j; k++) {
				const ChartDay &d = c.day[k];
				if (d.sun == (longest ? midnight_sun : polar_night) + 1)
					polar = true;
				if (d.length >= 0 && (best < 0 || (longest ? d.length > best :
				    d.length < best)))
					best = d.length;
			}
			if (best < 0 || polar)
				continue;
			int32_t first = -1, last = -1;
			for (int32_t k = i; k < j;) {
				if (c.day[k].length != best) {
					k++;
					continue;
				}
				int32_t run = k;
				while (k < j && c.day[k].length == best)
					k++;
				if (first < 0 || k - run > last - first + 1) {
					first = run;
					last = k - 1;
				}
			}
			if (!whole && (first - i < turning_margin || j - 1 - last < turning_margin))
				continue;
			Mark *k = add_mark(m, first, last, false);
			if (k == nullptr)
				continue;
			char from[24], to[24], length[16];
			date_text(c.day[first].date, from);
			date_text(c.day[last].date, to);
			clock_text(best, length);
			const char *what = longest ? "longest" : "shortest";
			if (first == last)
				std::snprintf(k->text, sizeof k->text, "%s day %s, %s", what, from, length);
			else
				std::snprintf(k->text, sizeof k->text, "%s days %s to %s, %s", what, from,
				    to + 5, length);
		}
		i = j;
	}
}

// clock_marks: each change of the zone's offset from one date to the
// next, by how much the clocks move and the zone's label after it, and
// each date that the clocks skip.
static void clock_marks(const Chart &c, Marks &m)
{
	int32_t before = -1;
	for (int32_t i = 0; i < c.days; i++) {
		const ChartDay &d = c.day[i];
		char date[24];
		date_text(d.date, date);
		if (d.skipped) {
			Mark *k = add_mark(m, i, i, true);
			if (k != nullptr)
				std::snprintf(k->text, sizeof k->text, "%s skipped by the clocks", date);
			continue;
		}
		if (before >= 0 && d.minutes_west != c.day[before].minutes_west) {
			int32_t east = c.day[before].minutes_west - d.minutes_west;
			int32_t size = east < 0 ? -east : east;
			Mark *k = add_mark(m, i, i, true);
			if (k != nullptr)
				std::snprintf(k->text, sizeof k->text, "clocks %c%ld:%02ld on %s%s%s",
				    east < 0 ? '-' : '+', (long)(size / minutes_per_hour),
				    (long)(size % minutes_per_hour), date, d.label[0] != '\0' ? " " : "",
				    d.label);
		}
		before = i;
	}
}

// by_date: marks in the order of their first dates, a change of the
// clocks after the rest of its date.
static bool by_date(const Mark &x, const Mark &y)
{
	if (x.first != y.first)
		return x.first < y.first;
	return (int)x.clock < (int)y.clock;
}

// sort_marks: the marks by their first date, a change of the clocks after
// the rest of its date, marks that tie in their first order; a few dozen
// at most, each put in its place among those before it.
static void sort_marks(Marks &marks)
{
	for (int i = 1; i < marks.count; i++) {
		Mark m = marks.mark[i];
		int j = i;
		for (; j > 0 && by_date(m, marks.mark[j - 1]); j--)
			marks.mark[j] = marks.mark[j - 1];
		marks.mark[j] = m;
	}
}

// The font's advance, as a share of its size, that a label's backing
// allows for each character: a little more than a sans-serif's average.
static const double advance = 0.6;
static const int mark_font = 9;

// put_marks: a line through the plot at each marked date, a bar above it
// for a run of dates, and the mark's words down the line from the top,
// on a pale backing; a mark near the one before it starts its words
// below that one's, so that none covers another.
static void put_marks(FILE *out, const Marks &m, const Axis &a)
{
	double previous_x = -1000.0, previous_end = plot_top;
	for (int i = 0; i < m.count; i++) {
		const Mark &k = m.mark[i];
		double x = x_of(a, k.first + 0.5);
		double width = (k.last - k.first + 1) * a.column;
		if (k.first == k.last || width < 2.0) {
			std::fprintf(out, "<path fill=\"none\" stroke=\"%s\" stroke-width=\"1\"%s "
			    "d=\"M%.1f %dv%d\"/>\n", mark_colour, k.clock ? " stroke-dasharray=\"4 3\"" :
			    "", x, plot_top, plot_height);
		} else if (!k.polar) {
			// Days of one length: a frame round their columns.
			std::fprintf(out, "<rect x=\"%.1f\" y=\"%d\" width=\"%.1f\" height=\"%d\" "
			    "fill=\"none\" stroke=\"%s\" stroke-width=\"0.8\"/>\n", x_of(a, k.first),
			    plot_top, width, plot_height, mark_colour);
			x = x_of(a, k.first) + 1;
		} else {
			std::fprintf(out, "<rect x=\"%.1f\" y=\"%d\" width=\"%.1f\" height=\"5\" "
			    "fill=\"%s\"/>\n", x_of(a, k.first), plot_top - 7, width, mark_colour);
			x = x_of(a, k.first) + 1;
		}
		// Characters, not bytes: every byte but a continuation starts one.
		int characters = 0;
		for (const char *p = k.text; *p != '\0'; p++)
			characters += ((unsigned char)*p & 0xc0) != 0x80;
		double length = characters * mark_font * advance + 6;
		double start = plot_top + 4;
		if (x - previous_x < mark_font + 4 && previous_end + 4 + length < plot_top + plot_height)
			start = previous_end + 4;
		std::fprintf(out, "<g transform=\"translate(%.1f %.1f) rotate(90)\">"
		    "<rect x=\"0\" y=\"-%d\" width=\"%.1f\" height=\"%d\" fill=\"#ffffff\" "
		    "fill-opacity=\"0.85\"/><text x=\"3\" y=\"-3\" font-size=\"%d\">", x + 1, start,
		    mark_font + 3, length, mark_font + 3, mark_font);
		put_xml(out, k.text);
		std::fputs("</text></g>\n", out);
		previous_x = x;
		previous_end = start + length;
	}
}

// place_text: the place as the title names it: the gazetteer's names with
// --place, else its latitude and longitude.
static void place_text(const RangeHead &head, char out[512])
{
	char where[96];
	std::snprintf(where, sizeof where, "%.2f\xc2\xb0 %c, %.2f\xc2\xb0 %c",
	    head.latitude < 0 ? -head.latitude : head.latitude, head.latitude < 0 ? 'S' : 'N',
	    head.longitude < 0 ? -head.longitude : head.longitude, head.longitude < 0 ? 'W' : 'E');
	if (head.place == nullptr) {
		std::snprintf(out, 512, "%s", where);
		return;
	}
	char words[400];
	place_words(*head.place, words, sizeof words);
	std::snprintf(out, 512, "%s (%s)", words, where);
}

// zone_text: the zone as the title names it: its name, or its offset.
static void zone_text(const RangeHead &head, char out[160])
{
	if (head.zone_name != nullptr) {
		std::snprintf(out, 160, "%s", head.zone_name);
		return;
	}
	char offset[16];
	iso_offset(head.zone.minutes_west, offset);
	std::snprintf(out, 160, "UTC%s", offset);
}

// put_legend: a swatch for each band drawn, a stroke for each line, and
// each kind of mark the chart has.
static void put_legend(FILE *out, const Chart &c)
{
	int y = plot_top;
	std::fputs("<g id=\"legend\" font-size=\"10.5\">\n", out);
	bool drawn[fills] = {};
	drawn[fill_night] = true;
	for (int l = 0; l < c.levels; l++)
		drawn[c.level[l].fill] = true;
	const Fill order[] = {fill_day, fill_civil, fill_nautical, fill_astronomical, fill_night};
	for (Fill f : order) {
		if (!drawn[f])
			continue;
		std::fprintf(out, "<rect x=\"%d\" y=\"%d\" width=\"16\" height=\"11\" fill=\"%s\" "
		    "stroke=\"#000000\" stroke-width=\"0.5\"/><text x=\"%d\" y=\"%d\">%s</text>\n",
		    legend_left, y, fill_colour[f], legend_left + 22, y + 10, c.fill_name[f]);
		y += 18;
	}
	// An overlay's swatch: over the day's colour and the civil twilight's,
	// as it lies over them.
	for (int o = 0; o < c.overlays; o++) {
		const Overlay &v = c.overlay[o];
		Fill under = v.fill == fill_golden ? fill_day : fill_civil;
		std::fprintf(out, "<rect x=\"%d\" y=\"%d\" width=\"8\" height=\"11\" fill=\"%s\"/>"
		    "<rect x=\"%d\" y=\"%d\" width=\"8\" height=\"11\" fill=\"%s\"/>"
		    "<rect x=\"%d\" y=\"%d\" width=\"16\" height=\"11\" fill=\"%s\" fill-opacity=\"%s\" "
		    "stroke=\"#000000\" stroke-width=\"0.5\"/><text x=\"%d\" y=\"%d\">", legend_left, y,
		    fill_colour[under], legend_left + 8, y, fill_colour[fill_civil + (under == fill_civil ?
		    -1 : 0)], legend_left, y, fill_colour[v.fill], overlay_opacity, legend_left + 22,
		    y + 10);
		put_xml(out, v.name);
		std::fputs("</text>\n", out);
		y += 18;
	}
	y += 6;
	// The sun's line by its events' words, "Sunrise, sunset"; noon's by
	// its kind's label, "Solar noon".
	const EventKind &sun = sun_entry();
	char noon[32];
	band_name(named_kind(kind_of(KindId::noon)), noon);
	std::fprintf(out, "<path fill=\"none\" stroke=\"%s\" stroke-width=\"1.5\" "
	    "d=\"M%d %dh16\"/><text x=\"%d\" y=\"%d\">%s, %s</text>\n", line_colour,
	    legend_left, y + 6, legend_left + 22, y + 10, sun.event[0].summary, sun.event[1].name);
	y += 18;
	std::fprintf(out, "<path fill=\"none\" stroke=\"%s\" stroke-width=\"1\" "
	    "stroke-dasharray=\"3 2\" d=\"M%d %dh16\"/><text x=\"%d\" y=\"%d\">%s</text>\n",
	    noon_colour, legend_left, y + 6, legend_left + 22, y + 10, noon);
	y += 18;
	for (int i = 0; i < c.lines; i++) {
		std::fprintf(out, "<path fill=\"none\" stroke=\"%s\" stroke-width=\"1\" "
		    "stroke-dasharray=\"%s\" d=\"M%d %dh16\"/><text x=\"%d\" y=\"%d\">Sun at %g"
		    "\xc2\xb0</text>\n", altitude_colour, altitude_dashes[i], legend_left, y + 6,
		    legend_left + 22, y + 10, c.line_altitude[i]);
		y += 18;
	}
	// The marks that the chart has.
	bool length = false, polar = false, clock = false;
	for (int i = 0; i < c.marks.count; i++) {
		const Mark &k = c.marks.mark[i];
		(k.clock ? clock : k.polar ? polar : length) = true;
	}
	y += 6;
	if (length) {
		std::fprintf(out, "<path fill=\"none\" stroke=\"%s\" stroke-width=\"1\" "
		    "d=\"M%d %dh16\"/><text x=\"%d\" y=\"%d\">Longest, shortest day</text>\n",
		    mark_colour, legend_left, y + 6, legend_left + 22, y + 10);
		y += 18;
	}
	if (polar) {
		std::fprintf(out, "<rect x=\"%d\" y=\"%d\" width=\"16\" height=\"5\" fill=\"%s\"/>"
		    "<text x=\"%d\" y=\"%d\">Midnight sun, polar night</text>\n", legend_left, y + 3,
		    mark_colour, legend_left + 22, y + 10);
		y += 18;
	}
	if (clock)
		std::fprintf(out, "<path fill=\"none\" stroke=\"%s\" stroke-width=\"1\" "
		    "stroke-dasharray=\"4 3\" d=\"M%d %dh16\"/><text x=\"%d\" y=\"%d\">Clocks "
		    "change</text>\n", mark_colour, legend_left, y + 6, legend_left + 22, y + 10);
	std::fputs("</g>\n", out);
}

// put_desc: the chart in words, for a reader who cannot see it.
static void put_desc(FILE *out, const Chart &c, const Marks &m, const char *place,
    const char *zone)
{
	char first[24], last[24];
	date_text(c.day[0].date, first);
	date_text(c.day[c.days - 1].date, last);
	std::fputs("<desc>Daylight, twilight and night at ", out);
	put_xml(out, place);
	std::fprintf(out, " for each date from %s to %s, on the clock that the zone ", first, last);
	put_xml(out, zone);
	std::fputs(" keeps at noon of each date: the dates run across, the clock down from 0:00 "
	    "at the top to 24:00. Bands, from the top of the legend:", out);
	bool drawn[fills] = {};
	for (int l = 0; l < c.levels; l++)
		drawn[c.level[l].fill] = true;
	const Fill order[] = {fill_day, fill_civil, fill_nautical, fill_astronomical};
	for (Fill f : order)
		if (drawn[f])
			std::fprintf(out, " %s,", c.fill_name[f]);
	std::fputs(" night", out);
	for (int o = 0; o < c.overlays; o++) {
		std::fputs(o == 0 ? "; over them " : " and ", out);
		put_xml(out, c.overlay[o].name);
		std::fprintf(out, " (%g to %g degrees)", c.overlay[o].low, c.overlay[o].high);
	}
	std::fputs(". Lines: sunrise and sunset, solar noon", out);
	for (int i = 0; i < c.lines; i++)
		std::fprintf(out, ", the sun at %g degrees", c.line_altitude[i]);
	std::fputs(".", out);
	if (m.count > 0)
		std::fputs(" Marked:", out);
	for (int i = 0; i < m.count; i++) {
		std::fputs(i > 0 ? "; " : " ", out);
		put_xml(out, m.mark[i].text);
	}
	if (m.count > 0)
		std::fputs(".", out);
	if (m.skipped > 0)
		std::fprintf(out, " %d more changes and days are not marked.", m.skipped);
	std::fputs("</desc>\n", out);
}

// end: the chart drawn whole, from the rows kept: its axis from the
// earliest and latest clock times, its marks, then the document from its
// title to its legend; the room is given back.
static void end(Document &doc)
{
	Chart *c = doc.chart;
	if (c == nullptr)
		return;
	FILE *out = doc.out;
	const RangeHead &head = doc.head;
	for (int l = 0; l < c->levels; l++)
		std::sort(c->level[l].crossing, c->level[l].crossing + c->level[l].count, by_moment);
	Axis a;
	// The clock from the hour before the earliest event to the hour after
	// the latest, 0:00 to 24:00 at least.
	a.top = c->earliest >= 0 ? 0 :
	    -((-c->earliest + minutes_per_hour - 1) / minutes_per_hour) * minutes_per_hour;
	a.bottom = (c->latest + minutes_per_hour - 1) / minutes_per_hour * minutes_per_hour;
	a.column = (double)plot_width / (double)(c->days > 0 ? c->days : 1);
	a.minute = (double)plot_height / (double)(a.bottom - a.top);

	Marks &marks = c->marks;
	if (c->days > 0) {
		clock_marks(*c, marks);
		polar_marks(*c, marks);
		length_marks(*c, marks);
		sort_marks(marks);
	}

	char place[512], zone[160], years[32];
	place_text(head, place);
	zone_text(head, zone);
	int first_year = c->days > 0 ? c->day[0].date.year : head.first.year;
	int last_year = c->days > 0 ? c->day[c->days - 1].date.year : first_year;
	if (last_year != first_year)
		std::snprintf(years, sizeof years, "%d\xe2\x80\x93%d", first_year, last_year);
	else
		std::snprintf(years, sizeof years, "%d", first_year);

	std::fprintf(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
	    "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%d\" height=\"%d\" "
	    "viewBox=\"0 0 %d %d\" font-family=\"sans-serif\">\n", page_width, page_height,
	    page_width, page_height);
	std::fprintf(out, "<title>Daylight %s: ", years);
	put_xml(out, place);
	std::fputs("; zone ", out);
	put_xml(out, zone);
	std::fputs("</title>\n", out);
	if (c->days > 0)
		put_desc(out, *c, marks, place, zone);
	std::fprintf(out, "<rect width=\"%d\" height=\"%d\" fill=\"#ffffff\"/>\n", page_width,
	    page_height);
	std::fprintf(out, "<text x=\"%d\" y=\"26\" font-size=\"17\" font-weight=\"bold\">"
	    "Daylight %s: ", plot_left, years);
	put_xml(out, place);
	std::fprintf(out, "</text>\n<text x=\"%d\" y=\"44\" font-size=\"11\">Zone ", plot_left);
	put_xml(out, zone);
	std::fputs(", the clock each date keeps at its noon; the dates across, the clock down"
	    "</text>\n", out);
	std::fprintf(out, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\"/>\n",
	    plot_left, plot_top, plot_width, plot_height, fill_colour[fill_night]);
	if (c->days > 0) {
		put_bands(out, *c, a);
		put_hours(out, a);
		put_line(out, *c, a, noon_line, 0, noon_colour,
		    "stroke-width=\"1\" stroke-dasharray=\"3 2\"");
		for (int i = 0; i < c->lines; i++)
			for (int e = 0; e < 2; e++) {
				char attributes[64];
				std::snprintf(attributes, sizeof attributes, "stroke-width=\"1\" "
				    "stroke-dasharray=\"%s\"", altitude_dashes[i]);
				put_line(out, *c, a, first_altitude_line + i, e, altitude_colour,
				    attributes);
			}
		for (int e = 0; e < 2; e++)
			put_line(out, *c, a, sun_line, e, line_colour, "stroke-width=\"1.5\"");
		put_marks(out, marks, a);
	}
	std::fprintf(out, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"none\" "
	    "stroke=\"#000000\"/>\n", plot_left, plot_top, plot_width, plot_height);
	if (c->days > 0)
		put_months(out, *c, a);
	put_legend(out, *c);
	std::fputs("</svg>\n", out);

	for (int l = 0; l < c->levels; l++)
		give_room(c->level[l].crossing, (size_t)c->level[l].room * sizeof(LevelCrossing));
	give_room(c->day, (size_t)c->room * sizeof(ChartDay));
	give_room(c, sizeof(Chart));
	doc.chart = nullptr;
}

const FormatWriter svg_writer = {begin, day, end};
