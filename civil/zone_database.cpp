// SPDX-License-Identifier: MIT
// The system's zone database; described in zone_database.h.
#include "civil/zone_database.h"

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
