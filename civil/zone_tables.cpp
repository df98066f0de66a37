// SPDX-License-Identifier: MIT
// The zone database's tables of places and its links; described in
// zone_tables.h.  A look-up of one zone is a search of the file's bytes
// for its name: only the lines that hold it are read as rows.
#include "civil/zone_tables.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "civil/named_zone.h"
#include "civil/zone_database.h"
#include "run/safe_file.h"
#include "run/whole_number.h"

static const char *const table_files[] = {"zone1970.tab", "zone.tab"};

// ISO 6709 writes degrees, minutes and seconds of arc.
static const double arc_minutes_per_degree = 60.0, arc_seconds_per_degree = 3600.0;

// Links are followed at most this many times (a link to a link).
static const int link_hops = 4;

// A line of a file of the database is read as a line buffer of 512 bytes
// holds it: at most 511 bytes, a longer line in pieces of that many.
static const size_t piece_most = 511;
// The bytes of a file read at a time.
static const size_t chunk_bytes = 4096;

// Piece: a routine called with each piece, NUL-ended, and its context;
// true ends the scan.
typedef bool (*Piece)(char *line, void *context);

// piece_end: the end of the piece that begins at start, within the first
// whole bytes.
static size_t piece_end(const char *bytes, size_t start, size_t whole)
{
	size_t most = whole - start < piece_most ? whole - start : piece_most;
	const char *newline = (const char *)std::memchr(bytes + start, '\n', most);
	return newline != nullptr ? (size_t)(newline - bytes) + 1 : start + most;
}

// call_piece: each on a copy of the piece from start to end.
static bool call_piece(const char *bytes, size_t start, size_t end, Piece each,
    void *context)
{
	char line[piece_most + 1];
	std::memcpy(line, bytes + start, end - start);
	line[end - start] = '\0';
	return each(line, context);
}

// Needle: a name sought in a file's bytes, with the shifts of Horspool's
// search: how far the window may move on when its last byte is each byte
// value (the name's length less one less the last place of the value in
// the name, but the name's own last byte).  The search stands in the
// program itself: each routine of the C library it would call costs every
// run its binding at start.
struct Needle {
	const char *text;
	size_t length;
	size_t shift[256];
};

static void set_needle(Needle &n, const char *text)
{
	n.text = text;
	n.length = std::strlen(text);
	for (size_t &shift : n.shift)
		shift = n.length;
	for (size_t i = 0; i + 1 < n.length; i++)
		n.shift[(unsigned char)text[i]] = n.length - 1 - i;
}

// find_needle: the first place from from on, before end, where the
// needle's bytes stand; end where none does.
static size_t find_needle(const char *bytes, size_t from, size_t end, const Needle &n)
{
	if (n.length == 0 || n.length > end - from)
		return end;
	const unsigned char last = (unsigned char)n.text[n.length - 1];
	for (size_t at = from; at + n.length <= end;) {
		unsigned char c = (unsigned char)bytes[at + n.length - 1];
		if (c == last && std::memcmp(bytes + at, n.text, n.length - 1) == 0)
			return at;
		at += n.shift[c];
	}
	return end;
}

// line_after: the place after the last newline before at, not before
// from; from where there is none.
static size_t line_after(const char *bytes, size_t from, size_t at)
{
	while (at > from && bytes[at - 1] != '\n')
		at--;
	return at;
}

// scan_whole: each on the pieces among the first whole bytes, which begin
// a piece and end one, or only on those that hold the needle where it is
// given; true where each ended the scan.
static bool scan_whole(const char *bytes, size_t whole, const Needle *needle, Piece each,
    void *context)
{
	size_t from = 0;
	if (needle == nullptr) {
		for (size_t end; from < whole; from = end) {
			end = piece_end(bytes, from, whole);
			if (call_piece(bytes, from, end, each, context))
				return true;
		}
		return false;
	}
	while (from < whole) {
		size_t at = find_needle(bytes, from, whole, *needle);
		if (at == whole)
			return false;
		// The piece that holds the name: its line begins after the last
		// newline before it, and its pieces every piece_most bytes on.
		size_t line = line_after(bytes, from, at);
		size_t start = line + (at - line) / piece_most * piece_most;
		size_t end = piece_end(bytes, start, whole);
		if (call_piece(bytes, start, end, each, context))
			return true;
		from = end;
	}
	return false;
}

// scan_file: each on the pieces of a file of the database, by its name
// in the database's directory, in order, or on those that hold name
// where it is not null; false where the file cannot be opened or is no
// regular file (a FIFO would hold the run).  Every file these look-ups
// read opens here.
static bool scan_file(const char *file, const char *name, Piece each, void *context)
{
	char path[zone_path_size];
	FileFault fault;
	int fd = database_path(file, path) ? open_regular(path, fault) : -1;
	if (fd < 0)
		return false;
	Needle needle;
	if (name != nullptr)
		set_needle(needle, name);
	char bytes[chunk_bytes];
	size_t have = 0;
	bool end = false, done = false;
	while (!done && (have > 0 || !end)) {
		while (!end && have < sizeof bytes) {
			ssize_t got = read(fd, bytes + have, sizeof bytes - have);
			if (got < 0 && errno == EINTR)
				continue;
			if (got <= 0)
				end = true;
			else
				have += (size_t)got;
		}
		// The pieces that end within the bytes read: those up to the last
		// newline, else those of a line longer than the bytes, else, at
		// the end of the file, all.
		size_t whole = have;
		if (!end) {
			whole = line_after(bytes, 0, have);
			if (whole == 0)
				whole = have / piece_most * piece_most;
		}
		done = scan_whole(bytes, whole, name != nullptr ? &needle : nullptr, each, context);
		// The rest to the front, in copies no longer than the bytes
		// passed, which never overlap.
		size_t rest = have - whole;
		for (size_t at = 0; at < rest && whole > 0; at += whole)
			std::memcpy(bytes + at, bytes + whole + at, rest - at < whole ? rest - at : whole);
		have = rest;
	}
	close(fd);
	return true;
}

// read_coordinate: one coordinate of ISO 6709 as the tables write it,
// a sign then DDMM or DDMMSS (DDDMM or DDDMMSS for a longitude), degrees
// with + north and east.
static bool read_coordinate(const char *&p, int degree_digits, double &value)
{
	if (*p != '+' && *p != '-')
		return false;
	bool negative = *p++ == '-';
	int n = 0;
	while (std::isdigit((unsigned char)p[n]))
		n++;
	if (n != degree_digits + 2 && n != degree_digits + 4)
		return false;
	long long fields[3] = {0, 0, 0};
	int widths[3] = {degree_digits, 2, n - degree_digits - 2};
	for (int f = 0; f < 3; f++) {
		if (widths[f] > 0)	/* digits alone, at most 3: always read */
			read_whole(p, p + widths[f], 0, 999, fields[f]);
		p += widths[f];
	}
	value = (double)fields[0] + (double)fields[1] / arc_minutes_per_degree +
	    (double)fields[2] / arc_seconds_per_degree;
	if (negative)
		value = -value;
	return true;
}

// read_row: a line of a table as a row (country codes, ISO 6709
// coordinates, the zone's name, each after a tab); false for a comment or
// a row whose coordinates or name do not read, or whose latitude lies
// more than reach degrees from lat (its longitude then never read).
static bool read_row(const char *line, ZoneRow &row, double lat = 0, double reach = HUGE_VAL)
{
	if (line[0] == '#')
		return false;
	const char *coordinates = std::strchr(line, '\t');
	if (coordinates == nullptr)
		return false;
	coordinates++;
	const char *zone = std::strchr(coordinates, '\t');
	if (zone == nullptr)
		return false;
	zone++;
	size_t length = std::strcspn(zone, "\t\n");
	// The latitude's whole degrees first: a row a degree beyond reach is
	// passed without its minutes.
	long long degrees;
	if (reach < HUGE_VAL && (coordinates[0] == '+' || coordinates[0] == '-') &&
	    read_whole(coordinates + 1, coordinates + 3, 0, 90, degrees) == nullptr &&
	    std::fabs((coordinates[0] == '-' ? -(double)degrees : (double)degrees) - lat) >
	    reach + 1)
		return false;
	const char *p = coordinates;
	double north, east;
	if (length == 0 || length >= sizeof row.zone || !read_coordinate(p, 2, north) ||
	    std::fabs(north - lat) > reach || !read_coordinate(p, 3, east))
		return false;
	std::memcpy(row.zone, zone, length);
	row.zone[length] = '\0';
	row.place = {north, -east};
	return true;
}

// NamedRow: a look-up of the row of one zone.
struct NamedRow {
	const char *name;
	ZonePlace place;
	bool found;
};

static bool named_row(char *line, void *context)
{
	NamedRow &look = *static_cast<NamedRow *>(context);
	ZoneRow row;
	if (!read_row(line, row) || std::strcmp(row.zone, look.name) != 0)
		return false;
	look.place = row.place;
	look.found = true;
	return true;
}

// listed_place: the place of the first row of the tables whose zone is
// name; false where neither names it (links such as US/Eastern, and UTC).
static bool listed_place(const char *name, ZonePlace &place)
{
	for (const char *table : table_files) {
		NamedRow look = {name, {0, 0}, false};
		if (scan_file(table, name, named_row, &look) && look.found) {
			place = look.place;
			return true;
		}
	}
	return false;
}

// symbolic_target: the zone a symbolic link of the database names, as a
// name of the database: the file it resolves to, less the directory.
static bool symbolic_target(const char *path, char *target, size_t size)
{
	char real_dir[PATH_MAX], real_file[PATH_MAX];
	if (realpath(zone_dir(), real_dir) == nullptr || realpath(path, real_file) == nullptr)
		return false;
	size_t n = std::strlen(real_dir);
	if (std::strncmp(real_file, real_dir, n) != 0 || real_file[n] != '/' ||
	    std::strlen(real_file + n + 1) >= size)
		return false;
	std::snprintf(target, size, "%s", real_file + n + 1);
	return true;
}

// LinkLook: a look-up of the zone a link names, into target.
struct LinkLook {
	const char *name;
	char *target;
	size_t size;
	const struct stat *link;
	bool found;
};

// zi_line: whether a line of tzdata.zi is "L zone name" for the name.
static bool zi_line(char *line, void *context)
{
	LinkLook &look = *static_cast<LinkLook *>(context);
	if (line[0] != 'L' || line[1] != ' ')
		return false;
	char *zone = line + 2;
	char *link = std::strchr(zone, ' ');
	if (link == nullptr)
		return false;
	*link++ = '\0';
	size_t length = std::strlen(look.name);
	bool found = std::strncmp(link, look.name, length) == 0 &&
	    (link[length] == '\n' || link[length] == '\0') && std::strlen(zone) < look.size;
	if (found)
		std::snprintf(look.target, look.size, "%s", zone);
	look.found = found;
	return found;
}

// same_file_row: whether a row of zone1970.tab names the file of the link.
static bool same_file_row(char *line, void *context)
{
	LinkLook &look = *static_cast<LinkLook *>(context);
	ZoneRow row;
	if (!read_row(line, row))
		return false;
	char path[zone_path_size];
	struct stat status;
	bool found = database_path(row.zone, path) && stat(path, &status) == 0 &&
	    status.st_dev == look.link->st_dev && status.st_ino == look.link->st_ino &&
	    std::strlen(row.zone) < look.size;
	if (found)
		std::snprintf(look.target, look.size, "%s", row.zone);
	look.found = found;
	return found;
}

// link_target: the zone that a link of the database names: a symbolic
// link (Debian's), a line of tzdata.zi, or a hard link to a zone of
// zone1970.tab.  False where the name is no link.  Kept out of line, as
// its paths would cost every run their pages of stack.
[[gnu::noinline]] static bool link_target(const char *name, char *target, size_t size)
{
	char path[zone_path_size];
	struct stat status;
	if (!database_path(name, path) || lstat(path, &status) != 0)
		return false;
	if (S_ISLNK(status.st_mode))
		return symbolic_target(path, target, size) && std::strcmp(target, name) != 0;
	LinkLook look = {name, target, size, &status, false};
	if (scan_file("tzdata.zi", name, zi_line, &look) && look.found)
		return true;
	return status.st_nlink > 1 &&
	    scan_file(table_files[zone1970_tab], nullptr, same_file_row, &look) && look.found &&
	    std::strcmp(target, name) != 0;
}

bool zone_place(const char *name, ZonePlace &place, char *linked, size_t size)
{
	linked[0] = '\0';
	if (listed_place(name, place))
		return true;
	char target[256], next[256];
	std::snprintf(target, sizeof target, "%s", name);
	for (int hop = 0; hop < link_hops; hop++) {
		if (!link_target(target, next, sizeof next))
			return false;
		std::snprintf(target, sizeof target, "%s", next);
		if (listed_place(target, place)) {
			std::snprintf(linked, size, "%s", target);
			return true;
		}
	}
	return false;
}

// NearRows: the caller's routine for rows near a latitude.
struct NearRows {
	double lat, reach;
	bool (*each)(const ZoneRow &, void *);
	void *context;
};

static bool near_row(char *line, void *context)
{
	NearRows &near = *static_cast<NearRows *>(context);
	ZoneRow row;
	return read_row(line, row, near.lat, near.reach) && near.each(row, near.context);
}

bool zone_rows_near(ZoneTable table, double lat, double reach,
    bool (*each)(const ZoneRow &row, void *context), void *context)
{
	NearRows near = {lat, reach, each, context};
	return scan_file(table_files[table], nullptr, near_row, &near);
}

// Half a year, in months: the other season of a zone's year.
static const int half_year_months = 6;

// Kept out of line, as the zone it reads onto its stack would cost every
// run its pages.
[[gnu::noinline]] bool zone_offsets_on(const char *name, int32_t year, int32_t month,
    int32_t day, ZoneOffsets &offsets)
{
	SystemZone reference;
	enter_zone(name, reference);
	DateZone zone, other;
	bool valid = named_zone_on(reference, year, month, day, zone) == nullptr &&
	    named_zone_on(reference, year, month + half_year_months, day, other) == nullptr;
	leave_zone(reference);
	if (valid)
		offsets = {zone.minutes_west, zone.minutes_west > other.minutes_west ?
		    zone.minutes_west : other.minutes_west};
	return valid;
}
