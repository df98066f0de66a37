// SPDX-License-Identifier: MIT
// The one way a run ends before its report is complete.
#ifndef DAYARC_FRONT_STOP_H
#define DAYARC_FRONT_STOP_H

[[noreturn]] void stop_run(const char *message);
int guarded(void (*body)(void *), void *context);

#endif
