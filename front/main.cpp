// SPDX-License-Identifier: MIT
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <time.h>

#include "front/dayarc.h"

// sleep_until: --wait's sleep, on the wall clock to an absolute moment,
// so that a clock set forward ends it at once and a machine asleep at
// the moment returns as it resumes; again after a signal that does not
// end the run (EINTR).  Returns 0, or the error of clock_nanosleep.
static int sleep_until(const struct timespec &when)
{
	int error;
	while ((error = clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &when, nullptr)) == EINTR)
		continue;
	return error;
}

// A report that could not be written is not a complete report: the run
// then ends with status 1 and says why on the error stream.
int main(int argc, char **argv)
{
	int status = dayarc(argc, argv, time(nullptr), stdout, stderr, sleep_until);
	if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
		std::fprintf(stderr, "dayarc: standard output: %s\n", std::strerror(errno));
		return 1;
	}
	return status;
}
