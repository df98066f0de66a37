// SPDX-License-Identifier: MIT
// A zone file read from a path; described in zone_file.h.
#include "civil/zone_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

// read_on: the bytes of an open file from have on, into bytes, until its
// end or until room are held.
//   Given:    fd, open on a regular file of size bytes as fstat gave it;
//             have, the bytes already held.
//   Returned: how many are held then, room where the file holds room or
//             more; -1 where a read fails.
//   Notes:    a read that stops short at the size fstat gave is the
//             file's end, so that a whole zone file costs one read; a
//             file that says 0 (one of the kernel's), or that grew, is
//             read on to its end.  Inlined into each caller, so that the
//             checked read of _FORTIFY_SOURCE knows the room it reads
//             into, as the zone tables' reads do: one routine of the C
//             library bound for both.
[[gnu::always_inline]] static inline long long read_on(int fd, unsigned char *bytes,
    size_t have, size_t room, long long size)
{
	while (have < room) {
		size_t asked = room - have;
		ssize_t got = read(fd, bytes + have, asked);
		if (got < 0 && errno == EINTR)
			continue;
		if (got < 0)
			return -1;
		if (got == 0)
			break;
		have += (size_t)got;
		if ((size_t)got < asked && (long long)have == size)
			break;
	}
	return (long long)have;
}

// The room of a zone file of the usual size, which stands on the stack of
// every run that reads a zone: the database's largest file is under
// 4 KiB.  A larger one goes on into the room of the most taken, in a
// frame of its own that only such a file costs.
static const size_t usual_room = 4 * 1024;

// zone_of: the zone of have bytes read, or the fault that the read left.
static TzifFault zone_of(const unsigned char *bytes, long long have, Tzif &zone,
    FileFault &fault)
{
	if (have < 0) {
		fault = file_unreadable;
		return tzif_cut;
	}
	if (have > zone_file_most_bytes)
		return tzif_too_large;
	return parse_tzif(bytes, (size_t)have, zone);
}

// read_large: the file's bytes after the first held ones, into the room
// of the most taken and one byte more, to tell a file too large.
[[gnu::noinline]] static TzifFault read_large(int fd, long long size,
    const unsigned char *first, size_t held, Tzif &zone, FileFault &fault)
{
	unsigned char bytes[zone_file_most_bytes + 1];
	std::memcpy(bytes, first, held);
	long long have = read_on(fd, bytes, held, sizeof bytes, size);
	close(fd);
	return zone_of(bytes, have, zone, fault);
}

TzifFault read_zone_file(const char *path, Tzif &zone, FileFault &fault)
{
	long long size = 0;
	int fd = open_regular(path, fault, &size);
	if (fd < 0)
		return tzif_cut;
	unsigned char bytes[usual_room];
	long long have = read_on(fd, bytes, 0, sizeof bytes, size);
	if (have == (long long)sizeof bytes)
		return read_large(fd, size, bytes, sizeof bytes, zone, fault);
	close(fd);
	return zone_of(bytes, have, zone, fault);
}
