#include "stop.h"

#include <cstdio>

// stop_run: given the one line that explains the stop, prints it on
// standard output and ends the run with exit status 1.  Output already
// written stays.
void stop_run(const char *message)
{
	std::fputs(message, stdout);
	throw RunStopped{1};
}
