// SPDX-License-Identifier: MIT
// The one way a run ends before its report is complete, and the lines that
// say why on the error stream.
#ifndef DAYARC_RUN_STOP_H
#define DAYARC_RUN_STOP_H

// guarded: runs a whole run.
//   Given:    body, called once with context.
//   Returned: 0 when body returns or the run inside it was ended by
//             finish_run, 1 when it was stopped by stop_run.  Guards nest.
//   Notes:    the stop leaves every frame between the guard and stop_run
//             at once: those frames must hold no object with a destructor.
int guarded(void (*body)(void *), void *context);

// stop_run: ends the run early.
//   Given:    message, the one line (with its line end) that the report
//             carries in its place.
//   Ends the run: prints message on standard output, then returns to the
//             innermost guard with status 1, or, with no guard, ends the
//             program with status 1.  Output already written stays.
[[noreturn]] void stop_run(const char *message);

// finish_run: ends the run at once with a whole answer that is no report.
//   Given:    text, the lines (with their line ends) of that answer, such
//             as the help.
//   Ends the run: prints text on standard output, then returns to the
//             innermost guard with status 0, or, with no guard, ends the
//             program with status 0.
[[noreturn]] void finish_run(const char *text);

// say_why: one line on the error stream, "dayarc: TEXT", with text
// written through put_visible.
void say_why(const char *text);

// warn: one warning line on the error stream, "dayarc: warning: TEXT",
// with text written through put_visible.  A warning changes neither
// standard output nor the exit status.
void warn(const char *text);

#endif
