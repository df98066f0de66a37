// The one way a run ends before its report is complete.
#ifndef DAYARC_FRONT_STOP_H
#define DAYARC_FRONT_STOP_H

// Thrown by stop_run and caught only by the run itself, which returns the
// status as the program's exit status.
struct RunStopped {
	int status;
};

[[noreturn]] void stop_run(const char *message);

#endif
