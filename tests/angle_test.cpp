// SPDX-License-Identifier: MIT
// Angles as people write them, in process: decimal degrees are the
// doubles that "%lf" reads, and degrees, minutes and seconds add up as
// computed by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "cli/angle.h"

static double read(const std::string &word, char keep = 'N', char flip = 'S')
{
	double value = NAN;
	const char *reason = read_degrees(word.c_str(), keep, flip, value);
	EXPECT_EQ(reason, nullptr) << word << ": " << (reason ? reason : "");
	return value;
}

// Every decimal written as before gives the bits sscanf gives, with a
// sign, a letter or a degree sign.
TEST(Angle, DecimalsAreWhatScanfReads)
{
	std::mt19937 random(15);
	std::uniform_real_distribution<double> degrees(0, 180);
	for (int i = 0; i < 20000; i++) {
		char text[40];
		std::snprintf(text, sizeof text, "%.*f", (int)(random() % 12), degrees(random));
		double scanned;
		ASSERT_EQ(std::sscanf(text, "%lf", &scanned), 1);
		EXPECT_EQ(read(text), scanned) << text;
		EXPECT_EQ(read(std::string("-") + text), -scanned) << text;
		EXPECT_EQ(read(std::string(text) + "\u00b0"), scanned) << text;
		if (scanned != 0) {
			EXPECT_EQ(read(std::string(text) + " S"), -scanned) << text;
		}
	}
}

// Hand values: degrees + minutes / 60 + seconds / 3600, the sign or the
// letter for the whole.
TEST(Angle, SexagesimalForms)
{
	struct Case { const char *word; double value; } cases[] = {
		{"33\u00b052'", 33 + 52.0 / 60}, {"33:52", 33 + 52.0 / 60},
		{"33\u00b052'12\"S", -(33 + 52.0 / 60 + 12.0 / 3600)},
		{"-33:52:12", -(33 + 52.0 / 60 + 12.0 / 3600)},
		{"33:52:12.5S", -(33 + 52.0 / 60 + 12.5 / 3600)},
		{"0:30S", -0.5}, {"0:0:36", 0.01}, {"89:59:59.999", 89 + 59.0 / 60 + 59.999 / 3600},
		{" 33\u00ba 52\u2032 12\u2033 s", -(33 + 52.0 / 60 + 12.0 / 3600)},
		{"33.5\u00b0", 33.5}, {"33\u00b0", 33}, {"33\u00b0 N", 33}, {".5", 0.5}, {"5.", 5},
	};
	for (const Case &c : cases)
		EXPECT_EQ(read(c.word), c.value) << c.word;
	EXPECT_FALSE(std::signbit(read("0:0S")));	/* 0 south stays +0 */
	EXPECT_TRUE(std::signbit(read("-0:0")));	/* as "%lf" reads -0 */
	EXPECT_EQ(read("151\u00b012'36\"E", 'W', 'E'), -(151 + 12.0 / 60 + 36.0 / 3600));
}

TEST(Angle, RefusalsSayWhy)
{
	static const std::string huge(400, '9');
	struct Case { const char *word, *reason; } cases[] = {
		{"51,48", "write a decimal point, not a comma"},
		{"33:60", "minutes lie from 0 to under 60"},
		{"33:59.9999:60", "only the last of degrees, minutes and seconds has a fraction"},
		{"33:59:60", "seconds lie from 0 to under 60"},
		{"33.87\u00a0S", "only spaces and tabs stand between the number and its letter"},
		{"33.87\u2009S", "only spaces and tabs stand between the number and its letter"},
		{"33.87\rS", "only spaces and tabs stand between the number and its letter"},
		{"33\u00b052S", "minutes end in ' or \u2032"},
		{"33\u00b052\u2019", "minutes end in ' or \u2032"},	/* a quotation mark */
		{"33\u00b052'12S", "seconds end in \" or \u2033"},
		{"0x10", "degrees are decimal digits, not hexadecimal"},
		{"0x1p3", "degrees are decimal digits, not hexadecimal"},
		{"0X.8", "degrees are decimal digits, not hexadecimal"},
		{"4e1:30", "only decimal degrees take an exponent, not degrees with minutes"},
		{"4e1\u00b030'", "only decimal degrees take an exponent, not degrees with minutes"},
		{"1e", "a latitude is north (N) or south (S)"},	/* an 'e' without digits is east */
		{"1e+", "a latitude is north (N) or south (S)"},
		{"+33:52S", "a number with a sign takes no hemisphere letter"},
		{"33E", "a latitude is north (N) or south (S)"},
		{"", "not a number"}, {"S", "not a number"}, {"nan", "not a number"},
		{huge.c_str(), "not a finite number"},
	};
	for (const Case &c : cases) {
		double value;
		const char *reason = read_degrees(c.word, 'N', 'S', value);
		EXPECT_STREQ(reason, c.reason) << c.word;
	}
	for (const char *word : {"33.87S x", "33:52:12:1", "33\u00b0:52", "33:", "33\u00b052'12\"1",
	    "33.87SS", "1\u202e", "33:5e1", "33:52:1e1", "1e2x", "1e2.5", "0x"}) {
		double value;
		const char *reason = read_degrees(word, 'N', 'S', value);
		ASSERT_NE(reason, nullptr) << word;
		EXPECT_EQ(std::string(reason).rfind("not a latitude: write ", 0), 0u)
		    << word << ": " << reason;
	}
}

// Exponents as "%lf" reads them: the same double, bit for bit, from a table
// of forms and from what "%g", "%e" and Python's str() write; a hemisphere
// letter after the exponent's digits is a letter.
TEST(Angle, ExponentsAreWhatScanfReads)
{
	for (const char *word : {"1e-05", "4.35e1", "1e19", "1E5", "1e+2", ".5e1", "5.e-1", "1e0",
	    "2.5E-3", "1e-320", "1e-400", "7e+000", "33.87e0", "3387e-2", "0.000001e6",
	    "1.7976931348623157e308"}) {
		double scanned;
		ASSERT_EQ(std::sscanf(word, "%lf", &scanned), 1) << word;
		EXPECT_EQ(read(word), scanned) << word;
		EXPECT_EQ(read(std::string("-") + word), -scanned) << word;
		EXPECT_EQ(read(std::string(word) + "\u00b0"), scanned) << word;
		if (scanned != 0) {
			EXPECT_EQ(read(std::string(word) + "S"), -scanned) << word;
			EXPECT_EQ(read(std::string(word) + " e", 'W', 'E'), -scanned) << word;
		}
	}
	EXPECT_EQ(read("1e2E", 'W', 'E'), -100.0);
	EXPECT_EQ(read("1e2W", 'W', 'E'), 100.0);
	EXPECT_EQ(read("1e-2n"), 0.01);
	EXPECT_EQ(read("1e", 'W', 'E'), -1.0);	/* 1 east, as before */
	EXPECT_FALSE(std::signbit(read("0e5S")));	/* 0 south stays +0 */

	std::mt19937 random(21);
	std::uniform_real_distribution<double> exponent(-30, 30);
	for (int i = 0; i < 20000; i++) {
		double v = std::pow(10.0, exponent(random));
		char text[40];
		if (i % 2 == 0)
			std::snprintf(text, sizeof text, "%g", v);
		else
			std::snprintf(text, sizeof text, "%.*e", (int)(random() % 17), v);
		double scanned;
		ASSERT_EQ(std::sscanf(text, "%lf", &scanned), 1);
		EXPECT_EQ(read(text), scanned) << text;
	}
}
