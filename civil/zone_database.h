// SPDX-License-Identifier: MIT
// The system's zone database: its directory, the paths of its zones, what
// a path of it holds, and a named zone read from its own file.
#ifndef DAYARC_CIVIL_ZONE_DATABASE_H
#define DAYARC_CIVIL_ZONE_DATABASE_H

#include <cstddef>

#include "civil/named_zone.h"
#include "run/safe_file.h"

// The longest path of a zone file that is read, and of a system TZ.
inline constexpr size_t zone_path_size = 4096;

// The directory where the zone database stands when TZDIR is unset.
extern const char default_zone_dir[];

// zone_dir: the directory of the system's zone database: TZDIR where it
// is set and not empty, else /usr/share/zoneinfo.
const char *zone_dir();

// zone_dir_exists: whether the database's directory is a directory.
bool zone_dir_exists();

// database_path: the path of name in the zone database.
//   Returned: false where it is too long to be one (path then unset).
bool database_path(const char *name, char (&path)[zone_path_size]);

// ZoneFile: what a path of the zone database holds.
enum ZoneFile {
	zone_whole,		/* a whole zone file */
	zone_absent,		/* nothing, or a directory */
	zone_not_file,		/* no regular file of a zone file's size (FileFault says which) */
	zone_not_tzif,		/* a file that does not begin with "TZif" */
	zone_cut,		/* a zone file that holds less than its headers announce */
	zone_damaged		/* a zone file whose data hold what no zone's can */
};

// zone_file_kind: what path holds.
//   Given:    path; fault, set.
//   Returned: the kind; for zone_not_file, fault says why the path is no
//             regular file.
//   Notes:    the file is opened so that no FIFO or device can hold the
//             run (open_regular), and read whole, as the run reads a zone
//             (read_zone_file), so that a name is taken only where its
//             zone can be read.
ZoneFile zone_file_kind(const char *path, FileFault &fault);

// whole_zone_file: whether name is a whole zone file of the database.
bool whole_zone_file(const char *name);

// zone_in_database: the same, for a name that neither begins with '/' nor
// holds "..", which never leave the database; false for any other.
bool zone_in_database(const char *name);

// loose_zones: the zones of the database whose names match word
// loosely: part by part between its slashes, letters in either case and a
// blank for an underscore, each a whole zone file.  Only the directories
// along the name are read.
//   Given:    word; first, room of size bytes.
//   Returned: how many match, counted up to 2; first, the first found
//             (empty for none).
int loose_zones(const char *word, char *first, size_t size);

// enter_zone, leave_zone: the named zone read into system, and let go.
//   Given:    name, a zone of the database (a name that read_zone has
//             accepted); system, filled: read says whether the file was
//             read whole.
//   Notes:    neither reads nor sets TZ: no conversion of a named zone
//             goes through the C library.  leave_zone has nothing to undo
//             and is kept so that every use of a zone ends where it is
//             seen to.
void enter_zone(const char *name, SystemZone &system);
void leave_zone(const SystemZone &system);

#endif
