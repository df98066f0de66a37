// SPDX-License-Identifier: MIT
// Helpers for tests of routines that print trace lines or stop the run.
#ifndef DAYARC_TESTS_CAPTURE_H
#define DAYARC_TESTS_CAPTURE_H

#include <gtest/gtest.h>

#include <string>

#include "run/stop.h"

// stopped_with: runs f, which must stop the run, and returns what it
// printed; a run that does not stop fails the test.  f's own frame is left
// by the stop: it must hold no objects with destructors.
template <class F> std::string stopped_with(F f)
{
	testing::internal::CaptureStdout();
	bool stopped = guarded([](void *c) { (*static_cast<F *>(c))(); }, &f) == 1;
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
