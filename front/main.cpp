// SPDX-License-Identifier: MIT
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "front/dayarc.h"

// A report that could not be written is not a complete report: the run
// then ends with status 1 and says why on the error stream.
int main(int argc, char **argv)
{
	int status = dayarc(argc, argv, time(nullptr), stdout, stderr);
	if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
		std::fprintf(stderr, "dayarc: standard output: %s\n", std::strerror(errno));
		return 1;
	}
	return status;
}
