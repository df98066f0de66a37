// SPDX-License-Identifier: MIT
// The tests' stand-in for a system without the gazetteer: preloaded
// (LD_PRELOAD), it takes the C library's dlopen and refuses the
// gazetteer's library, saying so on the error stream, so that a test sees
// both the run's fault and whether a run tried to open it at all; dlerror
// then tells what the C library tells of a file that is not there.  Every
// other file goes to the C library's own dlopen.
#include <cstdio>
#include <cstring>

#include <dlfcn.h>

extern "C" void *dlopen(const char *file, int mode)
{
	using Open = void *(*)(const char *, int);
	Open next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
	if (file != nullptr && std::strstr(file, "libgeonames") != nullptr) {
		std::fprintf(stderr, "hide_gazetteer: dlopen of %s refused\n", file);
		// The C library's own reason for a file that is not there.
		return next != nullptr ? next("libgeonames-hidden.so.0", mode) : nullptr;
	}
	return next != nullptr ? next(file, mode) : nullptr;
}
