// SPDX-License-Identifier: MIT
// The writers' own formatting against the C library's formatted output:
// the angles as "%.10g" writes them, the local date-times as
// "%04d-%02d-%02dT%02d:%02d:00" and the offset, the whole numbers as
// "%0*ld", a JSON string's escapes as RFC 8259 writes them and a CSV
// field's quotes as RFC 4180 does, byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "front/formats/row.h"
#include "front/formats/text.h"

namespace {

RowEvent angle(int whole, int part)
{
	RowEvent e = {};
	e.found = true;
	e.whole = whole;
	e.part = part;
	return e;
}

std::string printed(const RowEvent &e)
{
	char text[64];
	std::snprintf(text, sizeof text, "%.10g", printed_degrees(e));
	return text;
}

std::string written(const RowEvent &e)
{
	char text[24];
	degrees_text(e, text);
	return text;
}

// written_by: what a writer of one string writes for text.
std::string written_by(void (*put)(FILE *, const char *), const char *text)
{
	char *bytes = nullptr;
	size_t size = 0;
	FILE *out = open_memstream(&bytes, &size);
	put(out, text);
	std::fclose(out);
	std::string s(bytes, size);
	std::free(bytes);
	return s;
}

void json_string(FILE *out, const char *text)
{
	put_json_string(out, text);
}

void csv_field(FILE *out, const char *text)
{
	put_csv_field(out, text, false);
}

// json: what put_json_string writes for text.
std::string json(const char *text)
{
	return written_by(json_string, text);
}

std::string csv(const char *text)
{
	return written_by(csv_field, text);
}

}  // namespace

// Every angle of a degree and its minutes that the rows print (azimuths
// 0 to 360, altitudes -90 to 90, both signs of the minutes), and some far
// beyond them, whose decimals could carry into the degrees.
TEST(DegreesText, AsPrintfWritesEveryAngle)
{
	for (int whole = -1000; whole <= 1000; whole++)
		for (int part = -59; part <= 59; part++) {
			RowEvent e = angle(whole, part);
			ASSERT_EQ(written(e), printed(e)) << whole << " " << part;
		}
	const int far[] = {9999, 99999, 999999, 1000000, -999999, 123456, 2000000000};
	for (int whole : far)
		for (int part : {0, 1, 29, 30, 59, -1, -59}) {
			RowEvent e = angle(whole, part);
			EXPECT_EQ(written(e), printed(e)) << whole << " " << part;
		}
}

TEST(DegreesText, WorkedValues)
{
	EXPECT_EQ(written(angle(88, 44)), "88.73333333");
	EXPECT_EQ(written(angle(270, 17)), "270.2833333");
	EXPECT_EQ(written(angle(0, -30)), "-0.5");
	EXPECT_EQ(written(angle(0, 1)), "0.01666666667");
	EXPECT_EQ(written(angle(0, 0)), "0");
	EXPECT_EQ(written(angle(-18, 0)), "-18");
}

// The date-times of every minute of a day on dates of four-digit years
// and of years written otherwise, and offsets of both signs.
TEST(IsoDateTime, AsPrintfWritesIt)
{
	const double dates[] = {2461407.5, 2299160.5, 2816787.5, 2086302.5, 1721425.5};
	for (double jd : dates)
		for (int minutes_west : {300, -330, 0, -840, 600})
			for (int at = -1440; at < 2 * 1440; at += 7) {
				DayRow row = {};
				row.jd = jd;
				RowEvent e = {};
				e.found = true;
				e.at = at;
				e.minutes_west = minutes_west;
				char text[40];
				iso_date_time(row, e, text);
				CivilTime t = civil_time(jd, at);
				char offset[16], expected[64];
				iso_offset(minutes_west, offset);
				std::snprintf(expected, sizeof expected, "%04d-%02d-%02dT%02d:%02d:00%s",
				    (int)t.year, (int)t.month, (int)t.day, t.hour, t.minute, offset);
				ASSERT_STREQ(text, expected) << jd << " " << at;
			}
}

TEST(JsonString, EscapesAsRfc8259)
{
	EXPECT_EQ(json(""), "\"\"");
	EXPECT_EQ(json("EST"), "\"EST\"");
	EXPECT_EQ(json("a\"b\\c"), "\"a\\\"b\\\\c\"");
	EXPECT_EQ(json("\x01\x1f\x7f"), "\"\\u0001\\u001f\\u007f\"");
	EXPECT_EQ(json("Troms\xc3\xb8"), "\"Troms\xc3\xb8\"");
	// A byte that begins no well-formed sequence is escaped alone.
	EXPECT_EQ(json("\xc3(\xff"), "\"\\u00c3(\\u00ff\"");
	// A string longer than the writer's room, escapes across its end.
	std::string text, expected = "\"";
	for (int i = 0; i < 5000; i++) {
		text += i % 3 == 0 ? "\"" : i % 3 == 1 ? "\xe2\x82\xac" : "\n";
		expected += i % 3 == 0 ? "\\\"" : i % 3 == 1 ? "\xe2\x82\xac" : "\\u000a";
	}
	EXPECT_EQ(json(text.c_str()), expected + "\"");
}

// A run of plain bytes longer than the writer's room, written in one
// block, and one across the room's end.
TEST(JsonString, LongRunsAsTheyAre)
{
	for (size_t n : {8190UL, 8192UL, 8193UL, 20000UL}) {
		std::string text(n, 'a');
		text += "\"" + std::string(n, 'b');
		EXPECT_EQ(json(text.c_str()),
		    "\"" + std::string(n, 'a') + "\\\"" + std::string(n, 'b') + "\"") << n;
	}
}

TEST(CsvField, QuotesAsRfc4180)
{
	// Each text and its field after the comma.
	const char *const cases[][2] = {
		{"", ""}, {"EST", "EST"}, {"a,b", "\"a,b\""},
		{"say \"hi\"", "\"say \"\"hi\"\"\""}, {"two\r\nlines", "\"two\r\nlines\""},
	};
	for (const auto &c : cases)
		EXPECT_EQ(csv(c[0]), std::string(",") + c[1]) << c[0];
	std::string quotes(9000, '"');
	EXPECT_EQ(csv(quotes.c_str()), ",\"" + std::string(18000, '"') + "\"");
}

// Whole numbers of every width the writers use, of both signs, to the
// largest and smallest of a long, as printf writes them.
TEST(DigitsText, AsPrintfWritesThem)
{
	const long values[] = {0, 1, -1, 7, 9, 10, 59, 99, 100, 999, 1000, 1584, 2027, 9999,
	    10000, 86400, -5, -59, -600, -2027, 123456789, -123456789, 2147483647L,
	    -2147483647L - 1, 9223372036854775807L, -9223372036854775807L - 1};
	for (long v : values)
		for (int width : {0, 1, 2, 4, 6, 20}) {
			char mine[22], theirs[64];
			size_t n = digits_text(v, width, mine);
			std::snprintf(theirs, sizeof theirs, "%0*ld", width, v);
			EXPECT_STREQ(mine, theirs) << v << " " << width;
			EXPECT_EQ(n, std::string(theirs).size());
		}
	for (long v = -3000; v <= 3000; v++)
		for (int width : {0, 2, 4}) {
			char mine[22], theirs[64];
			digits_text(v, width, mine);
			std::snprintf(theirs, sizeof theirs, "%0*ld", width, v);
			ASSERT_STREQ(mine, theirs) << v << " " << width;
		}
}
