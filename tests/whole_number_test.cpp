// SPDX-License-Identifier: MIT
// The bounded reader of whole numbers at its edges: the bounds and the
// 64-bit limits, signs, leading zeros, numbers far past 64 bits, and texts
// that are no number.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "run/whole_number.h"

namespace {

struct Case {
	const char *text;
	long long lowest, highest;
	const char *reason;	/* null where the number is read */
	long long value;
};

const Case cases[] = {
	// The bounds themselves are allowed; one past either is not.
	{"1", 1, 36600, nullptr, 1},
	{"36600", 1, 36600, nullptr, 36600},
	{"0", 1, 36600, "too small", 0},
	{"36601", 1, 36600, "too large", 0},
	{"-32768", -32768, 32767, nullptr, -32768},
	{"-32769", -32768, 32767, "too small", 0},
	{"32767", -32768, 32767, nullptr, 32767},
	{"32768", -32768, 32767, "too large", 0},
	// Signs: '+' and '-' once, before the digits; "-0" is 0.
	{"+59", 0, 59, nullptr, 59},
	{"-0", 0, 59, nullptr, 0},
	{"-1", 0, 59, "too small", 0},
	{"-5", -9, -1, nullptr, -5},
	{"5", -9, -1, "too large", 0},
	{"+-5", -9, 9, "not a number", 0},
	{"--5", -9, 9, "not a number", 0},
	{"+", -9, 9, "not a number", 0},
	{"-", -9, 9, "not a number", 0},
	// Leading zeros count for nothing, however many.
	{"007", 0, 9, nullptr, 7},
	{"-0000000000000000000000000000009", -9, 9, nullptr, -9},
	{"00000000000000000000000000000000000000000253402300799", 0, 253402300799LL, nullptr,
	    253402300799LL},
	// The 64-bit limits, and numbers past them, which saturate.
	{"9223372036854775807", LLONG_MIN, LLONG_MAX, nullptr, LLONG_MAX},
	{"-9223372036854775808", LLONG_MIN, LLONG_MAX, nullptr, LLONG_MIN},
	{"9223372036854775808", LLONG_MIN, LLONG_MAX, "too large", 0},
	{"-9223372036854775809", LLONG_MIN, LLONG_MAX, "too small", 0},
	{"18446744073709551616", LLONG_MIN, LLONG_MAX, "too large", 0},
	{"18446744073709551626", 0, 9, "too large", 0},
	{"-18446744073709551617", LLONG_MIN, LLONG_MAX, "too small", 0},
	{"99999999999999999999999999999999999999999999999999999999999999999999", 0, 9,
	    "too large", 0},
	{"-99999999999999999999999999999999999999999999999999999999999999999999", 0, 9,
	    "too small", 0},
	// No number: empty, blanks, other bytes before, among or after the digits.
	{"", 0, 9, "not a number", 0},
	{" 5", 0, 9, "not a number", 0},
	{"5 ", 0, 9, "not a number", 0},
	{"5h", 0, 9, "not a number", 0},
	{"1e3", 0, 9999, "not a number", 0},
	{"0x10", 0, 99, "not a number", 0},
	{"5.0", 0, 9, "not a number", 0},
	{"1/2", 0, 9, "not a number", 0},
	{"99999999999999999999999x", 0, 9, "not a number", 0},
};

TEST(WholeNumber, ReadsWithinBoundsOrSaysWhyNot)
{
	for (const Case &c : cases) {
		long long value = -424242;
		const char *reason = read_whole(c.text, c.text + std::strlen(c.text), c.lowest,
		    c.highest, value);
		if (c.reason == nullptr) {
			EXPECT_EQ(reason, nullptr) << c.text;
			EXPECT_EQ(value, c.value) << c.text;
		} else {
			ASSERT_NE(reason, nullptr) << c.text;
			EXPECT_STREQ(reason, c.reason) << c.text;
			EXPECT_EQ(value, -424242) << c.text << ": untouched on a fault";
		}
	}
}

// The text ends where the caller says, not at a NUL: a reader of "5:30"
// reads its hours as "5" alone, and nothing past the end is looked at.
TEST(WholeNumber, ReadsOnlyToTheGivenEnd)
{
	const char text[] = "12:30";
	long long value = 0;
	EXPECT_EQ(read_whole(text, text + 2, 0, 99, value), nullptr);
	EXPECT_EQ(value, 12);
	EXPECT_EQ(read_whole(text + 3, text + 5, 0, 59, value), nullptr);
	EXPECT_EQ(value, 30);
	EXPECT_STREQ(read_whole(text, text, 0, 99, value), "not a number");
	const char unterminated[3] = {'4', '2', '7'};
	EXPECT_EQ(read_whole(unterminated, unterminated + 2, 0, 99, value), nullptr);
	EXPECT_EQ(value, 42);
}

}  // namespace
