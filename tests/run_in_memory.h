// SPDX-License-Identifier: MIT
// A whole run with its two streams in memory, for the tests and the
// fuzzer alike.
#ifndef DAYARC_TESTS_RUN_IN_MEMORY_H
#define DAYARC_TESTS_RUN_IN_MEMORY_H

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "front/dayarc.h"

// Memory: a stream of the caller's own, in memory, for a run's output or
// error stream; text() closes it and returns what was written.  A stream
// that cannot be made ends the process: no run could be judged.
class Memory {
public:
	Memory() : file(open_memstream(&buffer, &length))
	{
		if (file == nullptr) {
			std::fputs("no stream in memory\n", stderr);
			std::abort();
		}
	}
	Memory(const Memory &) = delete;
	Memory &operator=(const Memory &) = delete;
	~Memory() { text(); }
	std::FILE *stream() const { return file; }
	std::string text()
	{
		if (file != nullptr) {
			std::fclose(file);
			file = nullptr;
			kept.assign(buffer != nullptr ? buffer : "", length);
			std::free(buffer);
			buffer = nullptr;
		}
		return kept;
	}

private:
	char *buffer = nullptr;
	size_t length = 0;
	std::FILE *file;
	std::string kept;
};

// Ending: a run's status and what it wrote on each stream.
struct Ending {
	int status;
	std::string out, err;
};

// run_at: one whole run, as main runs it, of the words after the
// program's name, with the system clock reading now, its streams in
// memory and, where given, its sleep.
inline Ending run_at(time_t now, std::vector<std::string> words,
    SleepUntil sleep_until = nullptr)
{
	words.insert(words.begin(), "dayarc");
	std::vector<char *> argv;
	for (std::string &w : words)
		argv.push_back(&w[0]);
	argv.push_back(nullptr);
	Memory out, err;
	int status = dayarc((int)words.size(), argv.data(), now, out.stream(), err.stream(),
	    sleep_until);
	return {status, out.text(), err.text()};
}

#endif
