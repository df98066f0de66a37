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

// put_visible: writes text on the error stream as a terminal shows it
// harmlessly, so that a line of the error stream stays one line and reads
// as written.  Well-formed, printable UTF-8 passes as it is; every byte of
// anything else becomes a backslash and three octal digits: bytes that
// are not well-formed UTF-8 (a lone 0xC3, an overlong form, a surrogate),
// the C0 controls and DEL, the C1 controls U+0080 to U+009F, and the
// bidirectional controls U+202A to U+202E and U+2066 to U+2069.
void put_visible(const char *text);

#endif
