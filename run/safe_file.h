// SPDX-License-Identifier: MIT
// Files read without waiting.  Every file dayarc reads (a zone file of the
// zone database, its tables zone1970.tab and zone.tab, anything under
// TZDIR) is opened through open_regular: so that the open itself cannot
// wait (on a FIFO without a writer, a terminal, a device), and kept only
// where it is a regular file of at most most_file_bytes.
#ifndef DAYARC_RUN_SAFE_FILE_H
#define DAYARC_RUN_SAFE_FILE_H

#include <cstdio>

// The most bytes of a file that dayarc reads: 1 MiB.  The largest zone
// file of the database is under 4 KiB (with leap seconds), zone1970.tab
// and zone.tab under 20 KiB each, tzdata.zi about 110 KiB; a file larger
// than this is none of them.
inline constexpr long long most_file_bytes = 1LL << 20;

// FileFault: why a file is not opened.
enum FileFault {
	file_opened,		/* no fault */
	file_missing,		/* no such file, or a directory on its path is not one */
	file_directory,		/* a directory */
	file_not_regular,	/* a FIFO, a device or a socket */
	file_too_large,		/* a regular file of more than most_file_bytes */
	file_unreadable		/* any other failure of open or fstat */
};

// open_regular: path, opened for reading.
//   Given:    path, a file's path.
//   Returned: a descriptor open for reading, which the caller closes, with
//             fault file_opened; or -1 with fault the reason.
//   Notes:    the file is opened with O_NONBLOCK, so that no kind of file
//             holds the open, and judged by fstat on the descriptor itself,
//             so that nothing can stand in the path's place between the
//             look and the open; a regular file then reads as it would
//             without O_NONBLOCK.  The descriptor is not inherited by a
//             program the run starts (O_CLOEXEC) and never becomes the
//             controlling terminal (O_NOCTTY).  bytes, where not null, is
//             set to the file's size as fstat gives it (a file of the
//             kernel's own may say 0 and hold more), so that a reader can
//             tell its end from a short read without another call.
int open_regular(const char *path, FileFault &fault, long long *bytes = nullptr);

// file_kind: the words for a fault of open_regular in a reason: "a FIFO,
// a device or a socket", "a directory", "larger than 1 MiB", ...
const char *file_kind(FileFault fault);

#endif
