// SPDX-License-Identifier: MIT
// A run's early end, carried back as a value.
#include "run/stop.h"

#include <cstdio>
#include <cstring>

#include "run/escape.h"

// Records in a Stop how a run ends, and writes it out later. The functions that end a run
// overwrite the record and return false, so a caller can pass that straight up; shorten_word,
// where wanted, comes after stop_with_word has set the word and before write_stop prints it.
bool stop_with(Stop &stop, const char *why, const char *text)
{
	stop.status = 1;
	stop.option = stop.word = nullptr;
	std::snprintf(stop.line, sizeof stop.line, "%s", why != nullptr ? why : "");
	stop.text = text;
	return false;
}

bool stop_with_word(Stop &stop, const char *option, const char *word, const char *reason,
    const char *text)
{
	// Goes first, because stop_with sets option and word to null.
	stop_with(stop, reason, text);
	stop.option = option;
	stop.word = word;
	// A word of 255 bytes still fits with its NUL. Once copied, word points into this same Stop,
	// so a plain copy of the record would still point at the first one's word_text.
	if (std::strlen(word) < sizeof stop.word_text) {
		std::snprintf(stop.word_text, sizeof stop.word_text, "%s", word);
		stop.word = stop.word_text;
	}
	return false;
}

void shorten_word(Stop &stop)
{
	if (stop.word == nullptr || std::strlen(stop.word) <= longest_word_shown)
		return;
	size_t cut = 0;
	while (cut < word_shown_of_longer) {
		int length = utf8_length((const unsigned char *)stop.word + cut);
		// A length that is not positive counts as one byte, so the loop advances on malformed text
		// as well.
		size_t step = length > 0 ? (size_t)length : 1;
		// With cut at 63, a two-byte character would end at 65, so the word is cut at 63.
		if (cut + step > word_shown_of_longer)
			break;
		cut += step;
	}
	// The word may be word_text itself.
	char shown[sizeof stop.word_text];
	std::snprintf(shown, sizeof shown, "%.*s... (%zu bytes)", (int)cut, stop.word,
	    std::strlen(stop.word));
	std::memcpy(stop.word_text, shown, sizeof shown);
	stop.word = stop.word_text;
}

bool answer_with(Stop &stop, const char *text)
{
	stop.status = 0;
	stop.option = stop.word = nullptr;
	// The empty line and null word keep write_stop off the error stream.
	stop.line[0] = '\0';
	stop.text = text;
	return false;
}

int write_stop(const Stop &stop, FILE *out, FILE *err)
{
	if (stop.word != nullptr) {
		std::fputs("dayarc: ", err);
		if (stop.option != nullptr) {
			put_visible(err, stop.option);
			std::fputc(' ', err);
		}
		put_visible(err, stop.word[0] == '\0' ? "\"\"" : stop.word);
		std::fputs(": ", err);
		put_visible(err, stop.line);
		std::fputc('\n', err);
	} else if (stop.line[0] != '\0')
		say_why(err, stop.line);
	if (stop.text != nullptr)
		std::fputs(stop.text, out);
	return stop.status;
}

// put_line: one line of the error stream, its head as it is and its text
// through put_visible.
static void put_line(FILE *err, const char *head, const char *text)
{
	std::fputs(head, err);
	put_visible(err, text);
	std::fputc('\n', err);
}

void say_why(FILE *err, const char *text)
{
	put_line(err, "dayarc: ", text);
}

void warn(FILE *err, const char *text)
{
	put_line(err, "dayarc: warning: ", text);
}
