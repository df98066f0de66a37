// SPDX-License-Identifier: MIT
// The shells' completion scripts, from the table of options and the
// catalogue.
#include "cli/completion.h"

#include <cstring>

#include "cli/almanac_options.h"
#include "cli/args.h"
#include "cli/catalogue.h"
#include "cli/range_options.h"
#include "cli/sky_parts.h"

// The shells, in the order of Shell.
enum Shell { bash, zsh, fish };
// put_completion compares an index into this table with the enumerators, so the two orders must
// stay the same; an index that is neither bash nor zsh gets the fish script.
static const char *const shell_names[] = {"bash", "zsh", "fish"};
static const int shell_count = (int)(sizeof shell_names / sizeof shell_names[0]);

const char *take_completion(Request &settings, const char *value, Reason &)
{
	for (const char *name : shell_names)
		if (std::strcmp(value, name) == 0) {
			// The settings keep the table's own string, which lasts for the whole run, and not the
			// pointer into the argument.
			settings.reading.completion = name;
			settings.reading.answer = "";
			return nullptr;
		}
	return "a shell whose completion dayarc writes: bash, zsh or fish";
}

// Words: a list of words being written, blanks between them.
struct Words {
	FILE *out;
	bool first;
};

// The blank goes before a word, not after it, so the list ends without one: bash, zsh and fish
// come out as "bash zsh fish". The context must point to a Words whose first starts true.
static void put_word(const char *word, void *context)
{
	Words &w = *(Words *)context;
	std::fprintf(w.out, "%s%s", w.first ? "" : " ", word);
	w.first = false;
}

// The long options whose values are the events.
static const char *const event_options[] = {"next", "wait", "last"};

static bool is_event_option(const char *option)
{
	for (const char *o : event_options)
		if (std::strcmp(option, o) == 0)
			return true;
	return false;
}

// The other long options whose values come from a list.
static const char *const listed_options[] = {"format", "twilight", "is", "completion"};

// has_values: whether an option's values come from a list.
static bool has_values(const char *option)
{
	if (is_event_option(option))
		return true;
	// A name added to listed_options needs a branch in each_value too, or its case is written with
	// an empty list.
	for (const char *o : listed_options)
		if (std::strcmp(option, o) == 0)
			return true;
	return false;
}

// each_value: an option's values, each handed to each with context.
static void each_value(const char *option, void (*each)(const char *, void *), void *context)
{
	if (is_event_option(option)) {
		event_names(each, context);
	} else if (std::strcmp(option, "format") == 0) {
		for (const char *name : format_names)
			each(name, context);
	} else if (std::strcmp(option, "twilight") == 0) {
		for (const char *name : twilight_names)
			each(name, context);
		// Not one of twilight_names, so it is offered by hand after them.
		each("all", context);
	} else if (std::strcmp(option, "is") == 0) {
		for (size_t i = 0; i < sky_part_count; i++)
			each(sky_parts[i].name, context);
		// The colon stays at the end because degrees follow it; the bash script looks for that
		// last character to leave out the blank.
		each("above:", context);
		each("below:", context);
		each("moon-up", context);
	} else if (std::strcmp(option, "completion") == 0) {
		for (const char *name : shell_names)
			each(name, context);
	}
}

// Script: one shell's script as each long option adds to it.
//   pass     what is written: 0 the cases of the values, 1 the options
//            that take a value from no list, 2 the options that take a
//            value, 3 those that take none.
struct Script {
	FILE *out;
	Shell shell;
	int pass;
};

// The callback for long_option_names, which is walked once per pass; the caller sets pass before
// each walk. Names come without their dashes, which are added here.
static void put_option(const char *name, bool takes_value, void *context)
{
	Script &s = *(Script *)context;
	FILE *out = s.out;
	switch (s.pass) {
	case 0: {
		if (!takes_value || !has_values(name))
			return;
		// bash and zsh write one case for the events' three options, at
		// the first.
		bool events = is_event_option(name);
		// The shared case hangs on the first name of event_options, so that name must be in the
		// table of long options, or none of the three gets its values.
		if (s.shell != fish && events && std::strcmp(name, event_options[0]) != 0)
			return;
		if (s.shell == fish) {
			std::fprintf(out, "complete -c dayarc -l %s -x -a '", name);
		} else {
			// The case reads "--next|--wait|--last)" in bash and the same after an opening
			// parenthesis in zsh. The loop below starts at 1, as name is already entry 0.
			std::fprintf(out, "\t%s--%s", s.shell == zsh ? "(" : "", name);
			for (size_t i = 1; events && i < sizeof event_options / sizeof event_options[0]; i++)
				std::fprintf(out, "|--%s", event_options[i]);
			// bash gets one quoted string, which compgen -W splits at blanks, and zsh an array; a
			// value holding a blank or a single quote would break either.
			std::fputs(s.shell == bash ? ") _dayarc_reply='" : ") reply=(", out);
		}
		Words words = {out, true};
		each_value(name, put_word, &words);
		std::fputs(s.shell == bash ? "' ;;\n" : s.shell == zsh ? ") ;;\n" : "'\n", out);
		return;
	}
	case 1:
		if (!takes_value || has_values(name))
			return;
		// For bash and zsh this only lengthens a case pattern with "|--name", so something must
		// already stand before the first bar; put_letters has written it.
		if (s.shell == fish)
			std::fprintf(out, "complete -c dayarc -l %s -x\n", name);
		else
			std::fprintf(out, "|--%s", name);
		return;
	case 2:
		// The "=" is part of the word offered, so that the value can be typed straight after it.
		if (takes_value)
			std::fprintf(out, " --%s=", name);
		return;
	default:
		if (!takes_value && s.shell == fish)
			std::fprintf(out, "complete -c dayarc -l %s\n", name);
		else if (!takes_value)
			std::fprintf(out, " --%s", name);
		return;
	}
}

// put_letters: the option letters, "-a -d ...", those that take a value
// (take_value) or those that take none.
static void put_letters(FILE *out, bool take_value, const char *between)
{
	bool first = true;
	for (const char *p = option_letters; *p != '\0'; p++) {
		if (*p == ':')
			continue;
		// A letter takes a value when a colon follows it: in "a:hd:", a and d do and h does not.
		// At the last letter p[1] is the closing zero, still inside the string.
		if ((p[1] == ':') != take_value)
			continue;
		std::fprintf(out, "%s-%c", first ? "" : between, *p);
		first = false;
	}
}

static void put_bash(FILE *out)
{
	Script s = {out, bash, 0};
	std::fputs("# SPDX-License-Identifier: MIT\n"
	    "# bash completion for dayarc, as dayarc --completion=bash writes it.\n\n"
	    "# _dayarc_values: the values of an option that takes one from a list, in\n"
	    "# _dayarc_reply; false for any other.\n"
	    "_dayarc_values()\n{\n\tcase $1 in\n", out);
	long_option_names(put_option, &s);
	// bash may hand over "--completion=z" as one word or as three. Whole, it is cut at the first
	// "=", z is matched, and -P puts "--completion=" back before zsh. Split, the option is the
	// previous word while the current one is "=", and two words back once a value is begun.
	std::fputs("\t*) return 1 ;;\n\tesac\n}\n\n"
	    "_dayarc()\n{\n"
	    "\tlocal cur=${COMP_WORDS[COMP_CWORD]} prev= _dayarc_reply\n"
	    "\tCOMPREPLY=()\n"
	    "\t((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD-1]}\n"
	    "\t# '=' may break the words (COMP_WORDBREAKS), or not.\n"
	    "\tif [[ $cur == --*=* ]]; then\n"
	    "\t\t_dayarc_values \"${cur%%=*}\" || return 0\n"
	    "\t\tCOMPREPLY=($(compgen -P \"${cur%%=*}=\" -W \"$_dayarc_reply\" -- \"${cur#*=}\"))\n"
	    "\telif [[ $cur == = ]]; then\n"
	    "\t\t_dayarc_values \"$prev\" || return 0\n"
	    "\t\tCOMPREPLY=($(compgen -W \"$_dayarc_reply\"))\n"
	    "\telif [[ $prev == = ]] && ((COMP_CWORD > 1)); then\n"
	    "\t\t_dayarc_values \"${COMP_WORDS[COMP_CWORD-2]}\" || return 0\n"
	    "\t\tCOMPREPLY=($(compgen -W \"$_dayarc_reply\" -- \"$cur\"))\n"
	    "\telif _dayarc_values \"$prev\"; then\n"
	    "\t\tCOMPREPLY=($(compgen -W \"$_dayarc_reply\" -- \"$cur\"))\n"
	    "\telse\n"
	    "\t\tcase $prev in\n\t\t", out);
	put_letters(out, true, "|");
	s.pass = 1;
	long_option_names(put_option, &s);
	// After an option whose value comes from no list, the script returns with COMPREPLY empty, so
	// no option is offered where a value belongs.
	std::fputs(") return 0 ;;\n\t\tesac\n"
	    "\t\tCOMPREPLY=($(compgen -W '", out);
	put_letters(out, true, " ");
	std::fputc(' ', out);
	put_letters(out, false, " ");
	s.pass = 3;
	long_option_names(put_option, &s);
	s.pass = 2;
	long_option_names(put_option, &s);
	// The blank is held back only when a single candidate is left, since that is when bash
	// completes the word and adds one.
	std::fputs("' -- \"$cur\"))\n"
	    "\tfi\n"
	    "\t# An option that takes its value after '=', and a part that takes its\n"
	    "\t# degrees after ':', go on without a blank.\n"
	    "\tif [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *[=:] ]]; then\n"
	    "\t\tcompopt -o nospace 2>/dev/null\n"
	    "\tfi\n"
	    "\treturn 0\n}\n"
	    "complete -F _dayarc dayarc\n", out);
}

static void put_zsh(FILE *out)
{
	Script s = {out, zsh, 0};
	std::fputs("#compdef dayarc\n"
	    "# SPDX-License-Identifier: MIT\n"
	    "# zsh completion for dayarc, as dayarc --completion=zsh writes it: the\n"
	    "# file _dayarc, which compinit autoloads from the fpath.\n\n"
	    "# _dayarc_values: the values of an option that takes one from a list, in\n"
	    "# reply; false for any other.\n"
	    "_dayarc_values() {\n\tcase $1 in\n", out);
	long_option_names(put_option, &s);
	// _dayarc_values fills the reply array that its caller declares local. compset -P '*=' takes
	// the option and its "=" off the word, so that the bare values can match what follows.
	std::fputs("\t(*) return 1 ;;\n\tesac\n}\n\n"
	    "_dayarc() {\n"
	    "\tlocal cur=${words[CURRENT]} prev=${words[CURRENT-1]}\n"
	    "\tlocal -a reply\n"
	    "\tif [[ $cur == --*=* ]]; then\n"
	    "\t\t_dayarc_values ${cur%%=*} || return 1\n"
	    "\t\tcompset -P '*='\n"
	    "\t\tcompadd -- $reply\n"
	    "\telif _dayarc_values $prev; then\n"
	    "\t\tcompadd -- $reply\n"
	    "\telse\n"
	    "\t\tcase $prev in\n\t\t(", out);
	put_letters(out, true, "|");
	s.pass = 1;
	long_option_names(put_option, &s);
	// The empty suffix of -S holds for a whole compadd call, so the options ending in "=" get a
	// call of their own, apart from the letters and the options without a value.
	std::fputs(") return 1 ;;\n\t\tesac\n"
	    "\t\t# An option that takes its value after '=' goes on without a blank.\n"
	    "\t\tcompadd -S '' --", out);
	s.pass = 2;
	long_option_names(put_option, &s);
	std::fputs("\n\t\tcompadd -- ", out);
	put_letters(out, true, " ");
	std::fputc(' ', out);
	put_letters(out, false, " ");
	s.pass = 3;
	long_option_names(put_option, &s);
	// The first completion runs the autoloaded file itself, which only defines the functions; this
	// last call makes that first run complete something as well.
	std::fputs("\n\tfi\n}\n\n_dayarc \"$@\"\n", out);
}

static void put_fish(FILE *out)
{
	Script s = {out, fish, 0};
	// The -f turns off file names for the command as a whole; -x on an option means that it needs
	// a value and that files are not offered for it.
	std::fputs("# SPDX-License-Identifier: MIT\n"
	    "# fish completion for dayarc, as dayarc --completion=fish writes it.\n"
	    "complete -c dayarc -f\n", out);
	for (const char *p = option_letters; *p != '\0'; p++)
		if (*p != ':')
			std::fprintf(out, "complete -c dayarc -s %c%s\n", *p, p[1] == ':' ? " -x" : "");
	// Passes 0, 1 and 3 between them write each long option once: with listed values, with a free
	// value, or with none. Pass 2 writes bare words, not complete commands, and has no place here.
	long_option_names(put_option, &s);
	s.pass = 1;
	long_option_names(put_option, &s);
	s.pass = 3;
	long_option_names(put_option, &s);
}

void put_completion(FILE *out, const char *shell)
{
	// A name that matches no entry writes nothing and reports nothing; take_completion has refused
	// such names beforehand.
	for (int i = 0; i < shell_count; i++)
		if (std::strcmp(shell, shell_names[i]) == 0) {
			if (i == bash)
				put_bash(out);
			else if (i == zsh)
				put_zsh(out);
			else
				put_fish(out);
		}
}
