// SPDX-License-Identifier: MIT
// The early end of a run: guards nest, and each one, when it returns,
// gives the end back to the guard around it.
#include <gtest/gtest.h>

#include <string>

#include "run/stop.h"
#include "capture.h"

namespace {

void stops(void *) { stop_run("inner stopped\n"); }
void finishes(void *) { finish_run("inner finished\n"); }
void returns(void *) {}

} // namespace

// After an inner guard returns, however its run ended, a stop reaches
// the outer guard with status 1, and what both runs printed stays.
TEST(Stop, AnInnerGuardGivesTheEndBackToTheOuterOne)
{
	struct Case { void (*inner)(void *); int status; const char *printed; } cases[] = {
		{stops, 1, "inner stopped\n"},
		{finishes, 0, "inner finished\n"},
		{returns, 0, ""},
	};
	for (const Case &c : cases) {
		static int inner_status;
		static void (*inner)(void *);
		inner = c.inner;
		inner_status = -1;
		std::string out = stopped_with([] {
			inner_status = guarded(inner, nullptr);
			stop_run("outer stopped\n");
		});
		EXPECT_EQ(inner_status, c.status) << c.printed;
		EXPECT_EQ(out, std::string(c.printed) + "outer stopped\n");
	}
}

// Once the outermost guard has returned there is none: a stop ends the
// program with status 1.
TEST(StopDeathTest, NoGuardLeftEndsTheProgram)
{
	EXPECT_EXIT(
	    {
		    guarded(returns, nullptr);
		    guarded(stops, nullptr);
		    stop_run("no guard\n");
	    },
	    testing::ExitedWithCode(1), "");
}
