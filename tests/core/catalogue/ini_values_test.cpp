// SPDX-License-Identifier: GPL-3.0-or-later
// The text helpers of the catalogue: trimming, key lines, and the two readings of numbers.
#include "catalogue/ini_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace quorvane;

namespace {

// Blanks inside the text survive: "\t a  b \r\n" keeps the two spaces between its letters. The
// case with a zero byte gives its length, 5, because a string built from the bare literal would
// end at that first byte and hold nothing to trim.
TEST(TrimBlanks, RemovesCodesUpTo32FromBothEndsOnly)
{
    const struct
    {
        std::string Text;
        std::string Trimmed;
    } cases[] = {
        { "", "" },
        { " \t\r\n", "" },
        { "\t a  b \r\n", "a  b" },
        { std::string("\0\x01x\x1f ", 5), "x" },
        // 127 and 160 lie above 32 (160 would be negative as a signed char).
        { "\x7f", "\x7f" },
        { "\xa0x\xa0", "\xa0x\xa0" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TrimBlanks(c.Text), c.Trimmed) << '"' << c.Text << '"';
}

// Neither half is trimmed, so "name = Items" keeps the blank on each side of the sign. Later signs
// are taken out of the value, which turns "b=c" into "bc", and a line without a sign is all key.
TEST(SplitKeyValue, SplitsAtTheFirstEqualsSignAndDropsTheOthers)
{
    const struct
    {
        const char *Line;
        const char *Key;
        const char *Value;
    } cases[] = {
        { "a=b=c", "a", "bc" },
        { "name = Items", "name ", " Items" },
        { "abc", "abc", "" },
        { "=x", "", "x" },
        { "a=", "a", "" },
        { "a===", "a", "" },
        { "", "", "" },
    };
    for (const auto &c : cases) {
        const auto [key, value] = SplitKeyValue(c.Line);
        EXPECT_EQ(key, c.Key) << c.Line;
        EXPECT_EQ(value, c.Value) << c.Line;
    }
}

// The reading takes the longest plain number after leading blanks and ignores the rest. "3.1.4"
// stops at the second point with 3.1, "0x10" stops at the x with 0, and a text without a digit,
// such as "-" or ".", is 0.
TEST(NumericValue, ReadsTheDecimalNumberAtTheStart)
{
    const struct
    {
        const char *Text;
        double Value;
    } cases[] = {
        { "12abc", 12 },
        { "abc", 0 },
        { "", 0 },
        { "  7", 7 },
        { "\t7", 7 },
        { "-3", -3 },
        { "+4", 4 },
        { "2.5", 2.5 },
        { ".5", 0.5 },
        { "5.", 5 },
        { "-.25x", -0.25 },
        { "3.1.4", 3.1 },
        { "-", 0 },
        { ".", 0 },
        { "0x10", 0 },
        // Plain decimal numbers only: an exponent or a blank inside ends the number.
        { "1e3", 1 },
        { "1 000", 1 },
        { "- 5", 0 },
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(NumericValue(c.Text), c.Value) << '"' << c.Text << '"';
}

TEST(NumericValue, ANumberBeyondTheRangeOfADoubleIsInfiniteAndOneBelowItIsZero)
{
    // This is 10 to the power 400, while a double ends near 1.8e308.
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(NumericValue(huge), HUGE_VAL);
    EXPECT_EQ(NumericValue("-" + huge), -HUGE_VAL);
    // The 1 stands at decimal place 401, far below the smallest positive double, near 4.9e-324.
    const std::string tiny = "0." + std::string(400, '0') + "1";
    EXPECT_EQ(NumericValue(tiny), 0);
    // A negative zero compares equal to 0, so either sign of zero passes here.
    EXPECT_EQ(NumericValue("-" + tiny), 0);
    EXPECT_EQ(NumericValue("." + std::string(400, '0') + "7x"), 0);
}

// This reading is not NumericValue's: "1e5" is accepted here although NumericValue ends at an
// exponent, and "1a" is refused although NumericValue reads it as 1. Blanks may surround the
// number but not divide it.
TEST(IsNumericText, AcceptsOnlyTextThatReadsAsANumberAsAWhole)
{
    const struct
    {
        const char *Text;
        bool Numeric;
    } cases[] = {
        { "123", true },
        { "007", true },
        { " 12 ", true },
        { "+1", true },
        { "-1.5", true },
        { ".5", true },
        { "1e5", true },
        { "1E-5", true },
        { "", false },
        { " ", false },
        { "abc", false },
        { "1a", false },
        { "1.2.3", false },
        { ".", false },
        { "e5", false },
        { "1e", false },
        { "1 2", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsNumericText(c.Text), c.Numeric) << '"' << c.Text << '"';
}

TEST(LowerCase, LowersWindows1252LettersAndNothingElse)
{
    EXPECT_EQ(LowerCase("ABC xyz 09[]"), "abc xyz 09[]");
    // À Þ Š Œ Ž Ÿ become à þ š œ ž ÿ; × and ß stay.
    EXPECT_EQ(LowerCase("\xC0\xDE\x8A\x8C\x8E\x9F"), "\xE0\xFE\x9A\x9C\x9E\xFF");
    // Both codes lie near letters whose lower case is 0x20 higher. Adding that here would turn ×
    // into ÷ and ß into ÿ.
    EXPECT_EQ(LowerCase("\xD7\xDF"), "\xD7\xDF");
}

} // namespace
