// SPDX-License-Identifier: MIT
// A zone file read from a path; described in zone_file.h.
#include "civil/zone_file.h"

#include <unistd.h>

#include <cerrno>

TzifFault read_zone_file(const char *path, Tzif &zone, FileFault &fault)
{
	int fd = open_regular(path, fault);
	if (fd < 0)
		return tzif_cut;
	// One byte more than the most taken, to tell a file too large.
	unsigned char bytes[zone_file_most_bytes + 1];
	size_t have = 0;
	while (have < sizeof bytes) {
		ssize_t got = read(fd, bytes + have, sizeof bytes - have);
		if (got < 0 && errno == EINTR)
			continue;
		if (got < 0) {
			close(fd);
			fault = file_unreadable;
			return tzif_cut;
		}
		if (got == 0)
			break;
		have += (size_t)got;
	}
	close(fd);
	if (have > (size_t)zone_file_most_bytes)
		return tzif_too_large;
	return parse_tzif(bytes, have, zone);
}
