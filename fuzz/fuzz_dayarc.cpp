// SPDX-License-Identifier: MIT
// A whole dayarc run on an arbitrary argument vector: the input's bytes,
// split at each NUL, are the words after the program's name.  Every run
// must end in a report (status 0) or an early end (status 1).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../front/dayarc.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	// The reports themselves are of no interest here.
	if (std::freopen("/dev/null", "w", stdout) == nullptr)
		std::abort();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	std::vector<std::string> words(1, "dayarc");
	if (size > 0)
		words.emplace_back();
	for (size_t i = 0; i < size; i++) {
		if (data[i] == '\0')
			words.emplace_back();
		else
			words.back().push_back((char)data[i]);
	}
	std::vector<char *> argv;
	for (std::string &w : words)
		argv.push_back(&w[0]);
	argv.push_back(nullptr);

	int status = dayarc((int)words.size(), argv.data(), 0);
	if (status != 0 && status != 1)
		std::abort();
	return 0;
}
