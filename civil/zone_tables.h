// SPDX-License-Identifier: MIT
// The zone database's tables of places, zone1970.tab and zone.tab, which
// give each zone the place of its principal city, and the links between
// the database's names (symbolic links, tzdata.zi's lines "L zone name",
// hard links).
#ifndef DAYARC_CIVIL_ZONE_TABLES_H
#define DAYARC_CIVIL_ZONE_TABLES_H

#include <cstddef>
#include <cstdint>

// ZonePlace: a place of the tables, degrees north and WEST positive
// (the tables write ISO 6709, east positive).
struct ZonePlace {
	double lat, lon;
};

// ZoneTable: the tables of places: the newer, then the older, which also
// names the zones of each country that the newer one merges.
enum ZoneTable { zone1970_tab, zone_tab };

// ZoneRow: one row of a table: the zone's place and its name.
struct ZoneRow {
	ZonePlace place;
	char zone[256];
};

// zone_place: the place of a named zone in the tables.
//   Given:    name, a zone of the database; linked, room of size bytes.
//   Returned: true with place filled: the first row of zone1970.tab, else
//             of zone.tab, whose zone is name, with linked empty; else
//             that of the zone it links to, followed at most 4 links on
//             (a symbolic link of the database, a line "L zone name" of
//             tzdata.zi, a hard link to a zone of zone1970.tab), with
//             linked that zone's name.  False where neither table places
//             it (UTC) or a table cannot be read.
//   Notes:    a table is read as lines of at most 511 bytes (a longer
//             line is read as pieces of that many); comments, and rows
//             whose coordinates or name do not read, are passed.  Only a
//             line that holds the name is read as a row.
bool zone_place(const char *name, ZonePlace &place, char *linked, size_t size);

// zone_rows_near: the rows of a table whose latitude lies within reach
// degrees of lat, in the table's order (the longitude of any other row is
// never read).
//   Given:    table; lat, reach, degrees; each, called with each row and
//             context until it returns true.
//   Returned: false where the table cannot be read.
bool zone_rows_near(ZoneTable table, double lat, double reach,
    bool (*each)(const ZoneRow &row, void *context), void *context);

// ZoneOffsets: what a zone keeps on a date, minutes WEST of Greenwich:
// its offset at local noon (named_zone_on), and its standard time then,
// the least of its offsets on the date and half a year on (so that
// Ireland's, which its zone file counts the other way round, is GMT).
struct ZoneOffsets {
	int west, standard;
};

// zone_offsets_on: the offsets a zone of the database keeps on a date.
//   Given:    name, a zone of a table's row; year, month, day, a date (a
//             month beyond 12 carried into the next year).
//   Returned: true with offsets filled; false where the zone's file is
//             not read whole (no regular file, a FIFO never opened) or an
//             offset is no zone's.
//   Called:   enter_zone, named_zone_on, leave_zone.
bool zone_offsets_on(const char *name, int32_t year, int32_t month, int32_t day,
    ZoneOffsets &offsets);

#endif
