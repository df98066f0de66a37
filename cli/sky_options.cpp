// SPDX-License-Identifier: MIT
// The questions of the sky on the command line.
#include "cli/sky_options.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <strings.h>

#include "astro/constants.h"
#include "cli/catalogue.h"
#include "cli/sky_parts.h"
#include "cli/usage.h"
#include "run/request.h"
#include "run/whole_number.h"

// same_word: whether a is b in any case of its letters; b's own end is
// compared too, so that neither may run on past the other.
static bool same_word(const char *a, const char *b)
{
	return strncasecmp(a, b, std::strlen(b) + 1) == 0;
}

static const char bad_offset[] =
    "an offset is a duration with its sign and units: -30m, +1h, -0:30, +1h15m";
static const char too_wide[] = "an offset is of at most a day, 24h, either way";

// two_digits: a field of two digits, 00 to 59, from text on.
static bool two_digits(const char *text, long long &value)
{
	// The tests run left to right, so a text that ends early stops at its NUL and the second byte
	// is read only after a digit. The digit tests are needed because the call takes exactly two
	// bytes, whatever they are.
	return text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9' &&
	    read_whole(text, text + 2, 0, 59, value) == nullptr;
}

// clock_duration: "H:MM" or "H:MM:SS" without its sign, in seconds.
static const char *clock_duration(const char *text, long long &seconds)
{
	size_t hours = std::strspn(text, "0123456789");
	long long h, m, s = 0;
	if (hours == 0 || read_whole(text, text + hours, 0, 24, h) != nullptr)
		return hours == 0 ? bad_offset : too_wide;
	// Steps over the colon without looking at it: read_duration calls this only when the digits
	// are followed by ':'.
	const char *rest = text + hours + 1;
	if (!two_digits(rest, m))
		return "the minutes of an offset h:mm are two digits, 00 to 59";
	rest += 2;
	if (*rest == ':') {
		if (!two_digits(rest + 1, s))
			return "the seconds of an offset h:mm:ss are two digits, 00 to 59";
		rest += 3;
	}
	// Anything after the last pair is refused, so "1:300" fails on its third minute digit.
	if (*rest != '\0')
		return bad_offset;
	// The hours alone were held to 24, so "24:30" comes out here as 88200 and is left for
	// read_duration to refuse.
	seconds = h * seconds_per_hour + m * seconds_per_minute + s;
	return nullptr;
}

// unit_duration: numbers each with its unit, "1h15m", without the sign.
static const char *unit_duration(const char *text, long long &seconds)
{
	static const char units[] = "hms";
	static const long long unit_seconds[] = {seconds_per_hour, seconds_per_minute, 1};
	seconds = 0;
	size_t next_unit = 0;
	// Each turn takes one number and its unit. An empty text takes no turn and passes as 0
	// seconds, which read_duration has to catch.
	while (*text != '\0') {
		size_t digits = std::strspn(text, "0123456789");
		if (digits == 0)
			return bad_offset;
		const char *unit = std::strchr(units, text[digits]);
		// This test must come before u is used: strchr finds the NUL that ends units, so a number
		// without a unit would give index 3, past the end of unit_seconds.
		if (text[digits] == '\0')
			return "a number of an offset needs its unit, h, m or s: -30m, +1h";
		if (unit == nullptr)
			return bad_offset;
		size_t u = (size_t)(unit - units);
		// next_unit is the first unit still allowed. After "15m" it is 2, so a following "1h",
		// index 0, is refused; a repeated unit fails the same way.
		if (u < next_unit)
			return "an offset writes hours, minutes and seconds in that order, each once";
		long long n;
		// Each number alone is held to a day in its own unit: 24 h, 1440 m or 86400 s. The sum
		// therefore stays within three days and cannot overflow.
		if (read_whole(text, text + digits, 0, most_offset_seconds / unit_seconds[u], n) !=
		    nullptr)
			return too_wide;
		seconds += n * unit_seconds[u];
		next_unit = u + 1;
		text += digits + 1;
	}
	return nullptr;
}

// Takes off the sign, lets one of the two readers above work out the size, then applies the checks
// that neither makes. seconds is written only on success.
const char *read_duration(const char *text, int32_t &seconds)
{
	if (text[0] != '+' && text[0] != '-')
		return bad_offset;
	const char *body = text + 1;
	long long s;
	size_t hours = std::strspn(body, "0123456789");
	// The character after the first digits picks the form: ':' in "1:15" means a clock, anything
	// else, as in "1h15m", means units.
	const char *fault = body[hours] == ':' ? clock_duration(body, s) : unit_duration(body, s);
	// A bare "+" or "-" gets through unit_duration as zero, so it is refused here.
	if (fault == nullptr && *body == '\0')
		fault = bad_offset;
	if (fault != nullptr)
		return fault;
	// Limits on the single numbers do not bound their sum: "24h1s" passes them and is stopped here
	// at 86401.
	if (s > most_offset_seconds)
		return too_wide;
	seconds = (int32_t)(text[0] == '-' ? -s : s);
	return nullptr;
}

// The minus sign of Unicode, U+2212, which typeset offsets use, and its
// bytes' count in UTF-8.
static const char unicode_minus[] = "\u2212";
static const size_t unicode_minus_bytes = sizeof unicode_minus - 1;

// Works in three steps: copy the value with plain minus signs, find where the event's key ends,
// and read the rest as an offset. key and offset are written only when all of it is good.
const char *read_sky_event(const char *value, char key[sky_key_size], int32_t &offset)
{
	// The value with each U+2212 written '-', as read_zone takes it after
	// UTC; a value too long for any event and offset is none.
	char plain[sky_key_size + 32];
	size_t used = 0;
	for (const char *p = value; *p != '\0'; used++) {
		// used counts bytes written, not read, since a U+2212 shrinks to one. One byte is kept
		// free for the NUL.
		if (used + 1 >= sizeof plain)
			return "not an event: see dayarc --list-events";
		if (std::strncmp(p, unicode_minus, unicode_minus_bytes) == 0) {
			plain[used] = '-';
			p += unicode_minus_bytes;
		} else {
			plain[used] = *p++;
		}
	}
	plain[used] = '\0';
	// The longest head of the value that is an event's key, up to its end
	// or a sign: keys hold '-' and numbers ("altitude_-4.5_rise").
	size_t length = 0;
	bool altitude = false;
	// n is the length of the head on trial, kept below sky_key_size so that it fits head and key
	// with a NUL. For "altitude_-4.5_rise+30m" the heads tried have 9, 18 and 22 bytes; 18 is the
	// key and "+30m" is left over.
	for (size_t n = 1; n < sky_key_size && plain[n - 1] != '\0'; n++) {
		char c = plain[n];
		if (c != '\0' && c != '+' && c != '-')
			continue;
		char head[sky_key_size];
		std::memcpy(head, plain, n);
		head[n] = '\0';
		KeyedEvent f = keyed_event(head);
		// A later match replaces a shorter one, which makes the longest head win. An altitude
		// event that is written as one but not found is only remembered, to give a more exact
		// reason below.
		if ((f.found && f.kind.sought != Sought::length) || find_either(head) != nullptr)
			length = n;
		else if (altitude_written(head))
			altitude = true;
	}
	if (length == 0 && altitude)
		return "the altitude of altitude-DEG-rise and -set is from -18 to 60 degrees";
	if (length == 0)
		return "not an event: sunrise, sunset, solar-noon, civil-dawn, civil-dusk, "
		    "nautical-dawn, nautical-dusk, astronomical-dawn, astronomical-dusk, "
		    "altitude-DEG-rise or -set, golden-hour, blue-hour, or a start or end of one, "
		    "golden-hour-morning-start ... blue-hour-evening-end, moonrise, moonset, new-moon, "
		    "first-quarter, full-moon, last-quarter (see dayarc --list-events)";
	// Stays 0 when the key takes up the whole value.
	int32_t seconds = 0;
	if (plain[length] != '\0') {
		const char *fault = read_duration(plain + length, seconds);
		if (fault != nullptr)
			return fault;
	}
	std::memcpy(key, plain, length);
	key[length] = '\0';
	offset = seconds;
	return nullptr;
}

// Tries the names of the table first, then the two prefixes. A name sets part alone and leaves
// altitude and above as they were.
const char *read_sky_part(const char *value, int16_t &part, double &altitude, bool &above)
{
	for (size_t i = 0; i < sky_part_count; i++)
		if (same_word(value, sky_parts[i].name)) {
			part = (int16_t)i;
			return nullptr;
		}
	bool is_above = strncasecmp(value, "above:", 6) == 0;
	if (!is_above && strncasecmp(value, "below:", 6) != 0)
		return "not a part of the sky: day, night, twilight, civil, nautical, "
		    "astronomical, golden-hour, blue-hour, above:DEG, below:DEG or moon-up";
	// Both prefixes are six bytes long, so one step serves either.
	const char *number = value + 6;
	char *end;
	// strtod accepts more than is wanted here, such as "1e1" or "nan", so the text is checked
	// again afterwards; the range test is written so that a NaN fails it too.
	double h = std::strtod(number, &end);
	// Decimal degrees only: no blank, no hexadecimal, no infinity.
	if (end == number || *end != '\0' || std::strspn(number, "+-.0123456789") !=
	    std::strlen(number) || !(std::fabs(h) <= 90))
		return "the altitude of above:DEG and below:DEG is in decimal degrees, -90 to 90";
	// Row 0 is a real part, "day", so -1 tells the reader to use altitude and above instead.
	part = -1;
	altitude = h;
	above = is_above;
	return nullptr;
}

// The options' names, in the order of SkyAsk.
static const char *const ask_names[] = {"", "--next", "--wait", "--now", "--is", "--last"};

static const char one_question[] =
    "a run asks one of --next, --wait, --last, --now and --is, once";

static const char *take_event(Request &settings, const char *value, SkyAsk ask)
{
	if (settings.asked.sky.ask != sky_none)
		return one_question;
	const char *fault = read_sky_event(value, settings.asked.sky.key, settings.asked.sky.offset);
	if (fault != nullptr)
		return fault;
	// Set only after the value has been read, so a refused value does not count as a question
	// asked.
	settings.asked.sky.ask = ask;
	// The pointer is kept, not a copy, so the text must live until settle_sky has quoted it.
	settings.asked.sky.value = value;
	return nullptr;
}

const char *take_next(Request &settings, const char *value, Reason &)
{
	return take_event(settings, value, sky_next);
}

const char *take_wait(Request &settings, const char *value, Reason &)
{
	return take_event(settings, value, sky_wait);
}

const char *take_last(Request &settings, const char *value, Reason &)
{
	return take_event(settings, value, sky_last);
}

// read_bound: a clamp's clock time, "H:MM", 0:00 to 24:00, in seconds
// from midnight.
static const char *read_bound(const char *value, int32_t &seconds)
{
	static const char form[] = "a bound is a clock time of the event's date, h:mm, "
	    "0:00 to 24:00";
	size_t hours = std::strspn(value, "0123456789");
	long long h, m;
	// At most two digits of hours, so "001:00" is refused although its number is in range.
	if (hours == 0 || hours > 2 || value[hours] != ':' ||
	    read_whole(value, value + hours, 0, 24, h) != nullptr)
		return form;
	const char *minutes = value + hours + 1;
	// Hour 24 goes only with minutes 00: "24:00" gives the day's end, 86400, and "24:01" is
	// refused.
	if (!two_digits(minutes, m) || minutes[2] != '\0' || (h == 24 && m != 0))
		return form;
	seconds = (int32_t)(h * seconds_per_hour + m * seconds_per_minute);
	return nullptr;
}

const char *take_not_before(Request &settings, const char *value, Reason &)
{
	// A bound counts as given once its seconds are 0 or more, which is how settle_sky tests it.
	// Nothing here refuses a repeat; the later value overwrites the earlier.
	const char *fault = read_bound(value, settings.asked.sky.not_before);
	if (fault == nullptr)
		settings.asked.sky.not_before_word = value;
	return fault;
}

const char *take_not_after(Request &settings, const char *value, Reason &)
{
	const char *fault = read_bound(value, settings.asked.sky.not_after);
	if (fault == nullptr)
		settings.asked.sky.not_after_word = value;
	return fault;
}

const char *take_list_events(Request &settings, const char *, Reason &)
{
	settings.reading.list_events = true;
	settings.reading.answer = "";
	return nullptr;
}

const char *take_now(Request &settings, const char *, Reason &)
{
	// An option without a value is told at fault by its name, once the
	// walk is done.
	if (settings.asked.sky.ask != sky_none) {
		// The earlier question stays in place and null is returned, so the repeat is refused only
		// when settle_sky runs.
		settings.reading.sky_again = true;
		return nullptr;
	}
	settings.asked.sky.ask = sky_now;
	return nullptr;
}

const char *take_is(Request &settings, const char *value, Reason &)
{
	if (settings.asked.sky.ask != sky_none)
		return one_question;
	// Tested before read_sky_part, which has no row for the moon and would refuse the word.
	if (same_word(value, "moon-up")) {
		settings.asked.sky.moon_up = true;
		settings.asked.sky.ask = sky_is;
		settings.asked.sky.value = value;
		return nullptr;
	}
	const char *fault = read_sky_part(value, settings.asked.sky.part, settings.asked.sky.altitude,
	    settings.asked.sky.above);
	if (fault != nullptr)
		return fault;
	settings.asked.sky.ask = sky_is;
	settings.asked.sky.value = value;
	return nullptr;
}

// Runs after all options are read, because the conflicts do not depend on their order. The first
// conflict found is the one reported.
bool settle_sky(Request &settings, Stop &stop)
{
	// 0 is a real bound, midnight, so the tests are for 0 or more.
	bool clamped = settings.asked.sky.not_before >= 0 || settings.asked.sky.not_after >= 0;
	// Where both bounds are given, the messages quote --not-before.
	const char *bound = settings.asked.sky.not_before >= 0 ? "--not-before" : "--not-after";
	const char *bound_word = settings.asked.sky.not_before >= 0 ? settings.asked.sky.not_before_word :
	    settings.asked.sky.not_after_word;
	char bound_option[80];
	std::snprintf(bound_option, sizeof bound_option, "%s=%.40s", bound,
	    bound_word != nullptr ? bound_word : "");
	// Comes before the return for no question, so that a bound given alone is refused as well.
	if (clamped && settings.asked.sky.ask != sky_next && settings.asked.sky.ask != sky_wait)
		return refuse_option(stop, nullptr, bound_option, "a bound holds the moment of "
		    "--next or --wait");
	// Equal bounds are allowed.
	if (settings.asked.sky.not_before >= 0 && settings.asked.sky.not_after >= 0 &&
	    settings.asked.sky.not_before > settings.asked.sky.not_after)
		return refuse_option(stop, nullptr, bound_option, "--not-before is later than "
		    "--not-after");
	// sky_again cannot be lost by returning here, since take_now sets it only when a question is
	// already there.
	if (settings.asked.sky.ask == sky_none)
		return true;
	char word[128];
	// ask indexes ask_names, so the two orders must agree. The word reads "--next=sunrise+30m", or
	// just "--now", which stores no value.
	if (settings.asked.sky.value != nullptr)
		std::snprintf(word, sizeof word, "%s=%.100s", ask_names[settings.asked.sky.ask],
		    settings.asked.sky.value);
	else
		std::snprintf(word, sizeof word, "%s", ask_names[settings.asked.sky.ask]);
	if (settings.reading.sky_again)
		return refuse_option(stop, nullptr, "--now", one_question);
	if (settings.when.days != 0)
		return refuse_option(stop, nullptr, word, "the question is of one moment: it takes "
		    "no --days or --to");
	// --is refuses every format, even text, so it is settled before the list of formats the other
	// questions can write.
	if (settings.written.format_given && settings.asked.sky.ask == sky_is)
		return refuse_option(stop, nullptr, word, "--is writes nothing, its answer is the "
		    "exit status: it takes no --format");
	if (settings.written.format_given && settings.written.format != format_text &&
	    settings.written.format != format_csv && settings.written.format != format_json)
		return refuse_option(stop, nullptr, word, "its answer is written as text, csv or json");
	// The report's own lines have no place beside the answer.
	if (settings.asked.position != 0 || kinds_asked(settings))
		return refuse_option(stop, nullptr, word, "the question writes its own answer: it "
		    "takes no -p, --twilight, --noon, --length, --almanac, --altitude, --golden-hour "
		    "or --blue-hour");
	if (settings.written.verbose != 0)
		return refuse_option(stop, nullptr, word, "-v traces the report's method, which the "
		    "question does not use");
	if (settings.asked.sky.ask == sky_wait && (settings.when.date_given || settings.when.time_given))
		return refuse_option(stop, nullptr, word, "a wait counts from the present moment, "
		    "and -d and -t set another (--next counts from theirs)");
	return true;
}

// put_line: one name and its line end, on the stream that context is.
static void put_line(const char *name, void *context)
{
	// The cast is unchecked: whoever passes put_line must pass a FILE pointer as its context, as
	// put_event_names does.
	std::fprintf((FILE *)context, "%s\n", name);
}

void put_event_names(FILE *out)
{
	event_names(put_line, out);
}
