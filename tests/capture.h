// Helpers for tests of routines that print trace lines or stop the run.
#ifndef DAYARC_TESTS_CAPTURE_H
#define DAYARC_TESTS_CAPTURE_H

#include <gtest/gtest.h>

#include <string>

#include "../front/stop.h"

// stopped_with: runs f, which must stop the run, and returns what it
// printed; a run that does not stop fails the test.
template <class F> std::string stopped_with(F f)
{
	testing::internal::CaptureStdout();
	bool stopped = false;
	try {
		f();
	} catch (const RunStopped &s) {
		stopped = s.status == 1;
	}
	std::string out = testing::internal::GetCapturedStdout();
	EXPECT_TRUE(stopped) << "the run went on; it printed: " << out;
	return out;
}

template <class F> std::string printed_by(F f)
{
	testing::internal::CaptureStdout();
	f();
	return testing::internal::GetCapturedStdout();
}

#endif
