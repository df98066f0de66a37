// SPDX-License-Identifier: MIT
// The system's zone database; described in zone_database.h.
#include "civil/zone_database.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "civil/zone_file.h"

const char default_zone_dir[] = "/usr/share/zoneinfo";

const char *zone_dir()
{
	const char *dir = std::getenv("TZDIR");
	return dir == nullptr || dir[0] == '\0' ? default_zone_dir : dir;
}

bool database_path(const char *name, char (&path)[zone_path_size])
{
	int length = std::snprintf(path, sizeof path, "%s/%s", zone_dir(), name);
	return length >= 0 && (size_t)length < sizeof path;
}

ZoneFile zone_file_kind(const char *path, FileFault &fault)
{
	Tzif zone;
	switch (read_zone_file(path, zone, fault)) {
	case tzif_whole:
		return zone_whole;
	case tzif_not_tzif:
		return zone_not_tzif;
	case tzif_cut:
		if (fault == file_opened)
			return zone_cut;
		return fault == file_missing || fault == file_directory ? zone_absent : zone_not_file;
	default:
		return zone_damaged;
	}
}

bool whole_zone_file(const char *name)
{
	char path[zone_path_size];
	FileFault fault;
	return database_path(name, path) && zone_file_kind(path, fault) == zone_whole;
}

bool zone_in_database(const char *name)
{
	return name[0] != '/' && std::strstr(name, "..") == nullptr && whole_zone_file(name);
}

void enter_zone(const char *name, SystemZone &system)
{
	char path[zone_path_size];
	FileFault fault;
	system.read = database_path(name, path) ? read_zone_file(path, system.zone, fault) :
	    tzif_cut;
}

void leave_zone(const SystemZone &)
{
}

bool zone_dir_exists()
{
	struct stat status;
	return stat(zone_dir(), &status) == 0 && S_ISDIR(status.st_mode);
}

// same_loosely: whether a name part as written matches one of the
// database's, letters in either case and a blank for an underscore;
// length is that of the part written.
static bool same_loosely(const char *written, size_t length, const char *entry)
{
	size_t i = 0;
	for (; i < length && entry[i] != '\0'; i++) {
		char w = written[i], e = entry[i];
		if (w == ' ')
			w = '_';
		if (std::tolower((unsigned char)w) != std::tolower((unsigned char)e))
			return false;
	}
	return i == length && entry[i] == '\0';
}

// LooseMatch: a search of the database for a name written loosely: the
// path found so far, how many zones match (counted up to 2), and the first.
struct LooseMatch {
	char found[zone_path_size];
	int count;
	char *first;
	size_t size;
};

// find_loosely: the zones of the database under the path found, of
// found_length characters, that match the rest of the name loosely, part
// by part.  Only the directories along the name are read.
static void find_loosely(LooseMatch &m, size_t found_length, const char *rest)
{
	const char *slash = std::strchr(rest, '/');
	size_t part = slash == nullptr ? std::strlen(rest) : (size_t)(slash - rest);
	char dir[zone_path_size];
	int n = std::snprintf(dir, sizeof dir, "%s%s%.*s", zone_dir(), found_length ? "/" : "",
	    (int)found_length, m.found);
	if (n < 0 || (size_t)n >= sizeof dir || part == 0)
		return;
	int d = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (d < 0)
		return;
	size_t room = sizeof m.found - found_length;
	// The directory's entries straight from the kernel, in the order
	// readdir would hand them over, a block at a time.
	alignas(struct dirent64) char block[4096];
	ssize_t got;
	while (m.count < 2 && (got = getdents64(d, block, sizeof block)) > 0) {
		for (ssize_t at_entry = 0; m.count < 2 && at_entry < got;) {
			const struct dirent64 *e = (const struct dirent64 *)(block + at_entry);
			at_entry += e->d_reclen;
			if (e->d_name[0] == '.' || !same_loosely(rest, part, e->d_name))
				continue;
			int at = std::snprintf(m.found + found_length, room, "%s%s",
			    found_length ? "/" : "", e->d_name);
			if (at < 0 || (size_t)at >= room)
				continue;
			if (slash != nullptr)
				find_loosely(m, found_length + (size_t)at, slash + 1);
			else if (whole_zone_file(m.found) && m.count++ == 0)
				std::snprintf(m.first, m.size, "%s", m.found);
			m.found[found_length] = '\0';
		}
	}
	close(d);
}

int loose_zones(const char *word, char *first, size_t size)
{
	LooseMatch m;
	m.found[0] = '\0';
	m.count = 0;
	m.first = first;
	m.size = size;
	first[0] = '\0';
	find_loosely(m, 0, word);
	return m.count;
}
