// SPDX-License-Identifier: MIT
// The checks of a run's shape that the fuzzer judges every run by, each
// against documents that keep or break its rules, and the documents of
// whole runs in every format against them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/output_shape.h"
#include "tests/run_in_memory.h"

namespace {

// Shape: one document and whether its check finds it sound.
struct Shape {
	const char *(*check)(const std::string &);
	std::string text;
	bool sound;
};

const char *error_stream(const std::string &err)
{
	int reasons;
	const char *fault = error_lines(err, false, reasons);
	return fault != nullptr ? fault : reasons == 1 ? nullptr : "not one reason";
}

const char *report_times(const std::string &out)
{
	const char *fault = clock_after(out, "Sunrise: ");
	return fault != nullptr ? fault : angle_after(out, "Azimuth: ", 0, 360);
}

const std::vector<Shape> shapes = {
	{check_json, "{\"a\": [1, -2.5e3, \"x\\u00e9\", true, null]}\n", true},
	{check_json, "{\"a\": 1,}", false},
	{check_json, "{\"a\": 1} {}", false},
	{check_json, "\"\x01\"", false},
	{check_json, "\"\xc3\x28\"", false},
	{check_json, std::string(17, '[') + std::string(17, ']'), false},
	{check_csv, "date,notes\r\n2027-01-01,\"a, \"\"b\"\"\"\r\n", true},
	{check_csv, "date,notes\n2027-01-01,a\n", false},
	{check_csv, "date,notes\r\n2027-01-01\r\n", false},
	{check_csv, "date,notes\r\n2027-01-01,\"a\r\n", false},
	{check_csv, "date,notes\r\n", false},
	{check_ics, "BEGIN:VCALENDAR\r\nSUMMARY;LANGUAGE=en:Sun\r\n rise\r\nEND:VCALENDAR\r\n", true},
	{check_ics, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\n", false},
	{check_ics, "BEGIN:VCALENDAR\r\nX:" + std::string(80, 'a') + "\r\nEND:VCALENDAR\r\n",
	    false},
	{check_ics, "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nEND:VCALENDAR\r\n", false},
	{check_ics, "BEGIN:VCALENDAR\r\nno colon\r\nEND:VCALENDAR\r\n", false},
	{error_stream, "dayarc: warning: far\ndayarc: -z: bad\n", true},
	{error_stream, "dayarc: -z: bad\ndayarc: warning: far\n", false},
	{error_stream, "dayarc: -z: b\x1b[2Jad\n", false},
	{error_stream, "dayarc: -z: bad", false},
	{report_times, "Sunrise:  7:32\t\tAzimuth: 120 19'\n", true},
	{report_times, "Sunrise: 24:01\t\tAzimuth: 120 19'\n", false},
	{report_times, "Sunrise:  7:32\t\tAzimuth: 361 00'\n", false},
	{report_times, "Sunrise:  7:32 Sunrise:  7:33\t\tAzimuth: 120 19'\n", false},
};

}  // namespace

TEST(OutputShape, EachCheckTellsSoundDocumentsFromBrokenOnes)
{
	for (const Shape &s : shapes)
		EXPECT_EQ(s.check(s.text) == nullptr, s.sound) << s.text;
}

TEST(OutputShape, SomeTextIsShownAsIs)
{
	EXPECT_TRUE(shown_as_is("Montr\xc3\xa9" "al"));
	EXPECT_FALSE(shown_as_is("a\xe2\x80\xae" "b"));	/* a bidirectional override */
	EXPECT_FALSE(shown_as_is("a\xc2\x85"));	/* a C1 control */
	EXPECT_FALSE(well_formed("\xed\xa0\x80"));	/* a surrogate */
	EXPECT_FALSE(well_formed("\xc0\xaf"));	/* an overlong form */
	EXPECT_TRUE(has_zone_label("Sunrise:  7:32\t\tSunset:  16:41   (UTC+5:30)\n"));
	EXPECT_FALSE(has_zone_label("Sunrise:  7:32\t\tSunset:  16:41   (EST\n"));
}

// Whole runs of a week at a place whose notes hold commas and quotes in
// every format: each document keeps its format's rules.
TEST(OutputShape, WholeRunsWriteSoundDocuments)
{
	const std::vector<std::string> place = {"-d", "6/18/2027", "-a", "69.65", "-o", "-18.96",
	    "-z", "Europe/Oslo", "--days=7", "--almanac", "--moon", "-p"};
	struct Document {
		const char *word;
		const char *(*check)(const std::string &);
	};
	for (Document f : {Document{"--format=json", check_json},
	    Document{"--format=csv", check_csv}, Document{"--format=ics", check_ics}}) {
		std::vector<std::string> words = place;
		words.push_back(f.word);
		Ending run = run_at(1797940800, words);
		EXPECT_EQ(run.status, 0) << f.word << run.err;
		const char *fault = f.check(run.out);
		EXPECT_EQ(fault, nullptr) << f.word << ": " << (fault ? fault : "") << "\n" << run.out;
		int reasons;
		EXPECT_EQ(error_lines(run.err, false, reasons), nullptr) << run.err;
		EXPECT_EQ(reasons, 0) << run.err;
	}
}
