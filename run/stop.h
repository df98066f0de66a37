// SPDX-License-Identifier: MIT
// A run's early end as a value: the reason travels back to the run's top,
// which writes it and turns it into the exit status.  Nothing below the
// top ends the run.
#ifndef DAYARC_RUN_STOP_H
#define DAYARC_RUN_STOP_H

#include <cstddef>
#include <cstdio>

// The longest line a reason writes: a zone's path (4096 bytes) and the
// words around it.
inline constexpr size_t stop_line_size = 4608;

// Stop: why a run ends before its report is complete.
//   status   -1 while the run goes on; 0 for a whole answer that is no
//            report (the help, the version); 1 for a fault.
//   option,  for a fault of the command line, the option as written
//   word     ("-z", "--to") or null, and the word at fault or null: the
//            error stream's line is then "OPTION WORD: LINE".  A word of
//            fewer than 256 bytes is copied into word_text; a longer one
//            can only be an argument or a variable of the environment,
//            which live as long as the run, and is kept where it is.
//   line     the one line the error stream carries, after "dayarc: " (and
//            the option and word) and without its line end, as composed;
//            empty, with no word, for none.  Each part is written through
//            put_visible.
//   text     what standard output carries in the report's place, with
//            its line ends (the usage line, the help, "Can't handle dates
//            after 3000\n"); null for nothing.
struct Stop {
	int status = -1;
	const char *option = nullptr;
	const char *word = nullptr;
	char word_text[256] = "";
	char line[stop_line_size] = "";
	const char *text = nullptr;
};

// Reason: room for a reason composed with the words at fault, which the
// reader that composes it returns: it lives as long as its caller's
// Reason.  A zone's path (4096 bytes) and the words around it fit.
struct Reason {
	char text[4400];
};

// stopped: whether a step has ended the run.
inline bool stopped(const Stop &stop)
{
	return stop.status >= 0;
}

// stop_with: ends the run with a fault.
//   Given:    why, the error stream's line (null for none); text, standard
//             output's (null for none).
//   Returned: false, so that a reader may return stop_with(...) as its
//             answer; stop holds status 1, the line and the text.
bool stop_with(Stop &stop, const char *why, const char *text);

// stop_with_word: ends the run with a fault of the command line.
//   Given:    option (null for none), word (not null) and reason, the
//             parts of the line "OPTION WORD: REASON"; text, standard
//             output's (null for none).
//   Returned: false; stop holds status 1 and the parts.
bool stop_with_word(Stop &stop, const char *option, const char *word, const char *reason,
    const char *text);

// The longest word that shorten_word leaves whole, and how much of a
// longer one it keeps, in bytes.
inline constexpr size_t longest_word_shown = 100, word_shown_of_longer = 64;

// shorten_word: the word of a fault, where it is longer than
// longest_word_shown, as its first word_shown_of_longer bytes or fewer,
// cut at a character's start, and "... (N bytes)": for the values that
// are read as text (a place's name), where a line of thousands of bytes
// helps no one.
void shorten_word(Stop &stop);

// answer_with: ends the run with a whole answer that is no report.
//   Given:    text, standard output's lines (the help, the version).
//   Returned: false; stop holds status 0 and the text.
bool answer_with(Stop &stop, const char *text);

// write_stop: the run's end as its top writes it.
//   Given:    stop, ended (stopped); out and err, the run's streams.
//   Returned: the exit status; "dayarc: LINE" on err where there is a
//             line ("dayarc: OPTION WORD: LINE" with a word, an empty word
//             shown as ""), then the text on out.
int write_stop(const Stop &stop, FILE *out, FILE *err);

// say_why: one line on the error stream, "dayarc: TEXT", with text
// written through put_visible.
void say_why(FILE *err, const char *text);

// warn: one warning line on the error stream, "dayarc: warning: TEXT",
// with text written through put_visible.  A warning changes neither
// standard output nor the exit status.
void warn(FILE *err, const char *text);

#endif
