// SPDX-License-Identifier: MIT
// Helpers for tests of routines that print trace lines or end the run.
#ifndef DAYARC_TESTS_CAPTURE_H
#define DAYARC_TESTS_CAPTURE_H

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "run/stop.h"
#include "tests/run_in_memory.h"

// Capture: what the process writes to one of its descriptors (1 for
// standard output, 2 for the error stream) from the making of the object
// until text(), sent meanwhile into a file of the test's own; the
// descriptor is then restored.  The stdio streams are flushed on both
// sides, so that what was buffered before goes where it was meant to and
// what is buffered within is caught.
class Capture {
public:
	explicit Capture(int which) : fd(which), file(std::tmpfile())
	{
		flush();
		saved = dup(fd);
		if (file == nullptr || saved < 0 || dup2(fileno(file), fd) < 0)
			ADD_FAILURE() << "descriptor " << fd << " cannot be captured";
	}
	Capture(const Capture &) = delete;
	Capture &operator=(const Capture &) = delete;
	~Capture() { restore(); }

	// text: everything written since the making, the descriptor restored.
	std::string text()
	{
		restore();
		std::string out;
		if (file == nullptr)
			return out;
		std::rewind(file);
		char block[4096];
		size_t got;
		while ((got = std::fread(block, 1, sizeof block, file)) > 0)
			out.append(block, got);
		std::fclose(file);
		file = nullptr;
		return out;
	}

private:
	static void flush()
	{
		std::fflush(stdout);
		std::fflush(stderr);
	}
	void restore()
	{
		if (saved < 0)
			return;
		flush();
		dup2(saved, fd);
		close(saved);
		saved = -1;
	}

	int fd;
	std::FILE *file;
	int saved = -1;
};

// ending_of: what the run's top writes for stop, and its status; a stop
// that has not ended the run fails the test.
inline Ending ending_of(const Stop &stop)
{
	EXPECT_TRUE(stopped(stop)) << "the run went on";
	Memory out, err;
	int status = stopped(stop) ? write_stop(stop, out.stream(), err.stream()) : -1;
	return {status, out.text(), err.text()};
}

// printed_by: runs f and returns what it printed on standard output.
template <class F> std::string printed_by(F f)
{
	Capture out(1);
	f();
	return out.text();
}

#endif
