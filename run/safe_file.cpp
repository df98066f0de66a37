// SPDX-License-Identifier: MIT
// Files opened so that they cannot block, and read only where they are
// regular files of a bounded size.
#include "run/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

// Opens first and judges the descriptor afterwards, so every refusal past a successful open falls
// through to the one close at the end. The fault left behind is what file_kind puts into words.
int open_regular(const char *path, FileFault &fault, long long *bytes)
{
	int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
	if (fd < 0) {
		// A path such as a/b where a is a regular file fails with ENOTDIR and counts as missing
		// too.
		fault = errno == ENOENT || errno == ENOTDIR ? file_missing : file_unreadable;
		return -1;
	}
	struct stat status;
	if (fstat(fd, &status) != 0)
		fault = file_unreadable;
	else if (S_ISDIR(status.st_mode))
		fault = file_directory;
	else if (!S_ISREG(status.st_mode))
		fault = file_not_regular;
	else if (status.st_size > most_file_bytes)
		fault = file_too_large;
	else {
		// The one branch that keeps the descriptor open; a file of exactly 1048576 bytes still
		// reaches it.
		fault = file_opened;
		if (bytes != nullptr)
			*bytes = (long long)status.st_size;
		return fd;
	}
	close(fd);
	return -1;
}

const char *file_kind(FileFault fault)
{
	switch (fault) {
	case file_opened:
		break;
	case file_missing:
		return "no such file";
	case file_directory:
		return "a directory";
	case file_not_regular:
		return "a FIFO, a device or a socket";
	case file_too_large:
		return "larger than 1 MiB";
	case file_unreadable:
		return "a file that cannot be read";
	}
	return "a regular file";
}
