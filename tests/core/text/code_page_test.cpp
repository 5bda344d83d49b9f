// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/code_page.h"

#include <gtest/gtest.h>

// Tests of the Windows-1252 code page: every byte one character and back, the letters, UTF-8.

using namespace quorvane;

namespace {

TEST(CodePage, EveryByteHasOneCharacterAndBack)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t codePoint = CodePointOfByte(static_cast<unsigned char>(byte));
        EXPECT_EQ(ByteOfCodePoint(codePoint), byte) << "byte " << byte;
    }
}

TEST(CodePage, MapsTheWindows1252Letters)
{
    struct Case
    {
        unsigned char Byte;
        char32_t CodePoint;
    };
    const Case cases[] = {
        { 0x41, U'A' },
        { 0x80, U'\u20AC' },
        { 0x8A, U'\u0160' },
        { 0x99, U'\u2122' },
        { 0x9F, U'\u0178' },
        { 0xA0, U'\u00A0' },
        { 0xE4, U'\u00E4' },
        { 0xFF, U'\u00FF' },
        // The five bytes Windows-1252 leaves unassigned keep their C1 code points.
        { 0x81, U'\u0081' },
        { 0x8D, U'\u008D' },
        { 0x8F, U'\u008F' },
        { 0x90, U'\u0090' },
        { 0x9D, U'\u009D' },
    };
    for (const Case &c : cases)
        EXPECT_EQ(CodePointOfByte(c.Byte), c.CodePoint) << "byte " << int(c.Byte);
}

TEST(CodePage, HasNoByteForCharactersOutsideIt)
{
    // U+0080 is a C1 control that Windows-1252 puts the euro sign in place of.
    for (const char32_t codePoint : { U'\u0080', U'\u0100', U'\u4E2D', U'\U0001F600', U'\uFFFD' })
        EXPECT_FALSE(ByteOfCodePoint(codePoint).has_value()) << int(codePoint);
}

TEST(CodePage, BytesSurviveUtf8BothWays)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    const CodePageText back = Utf8ToBytes(BytesToUtf8(all));
    EXPECT_EQ(back.Bytes, all);
    EXPECT_TRUE(back.Unmappable.empty());
    EXPECT_EQ(BytesToUtf8("\x80\xE4"), "\u20AC\u00E4");
}

TEST(CodePage, ReportsEachCharacterItCannotHold)
{
    struct Case
    {
        const char *Utf8;
        const char *Bytes;
        std::vector<RefusedCharacter> Unmappable;
    };
    const Case cases[] = {
        { "a\u4E2Db\U0001F600", "a?b?", { { 1, 0x4E2D }, { 3, 0x1F600 } } },
        // Malformed UTF-8: a stray continuation byte, a cut sequence, an overlong form and a
        // surrogate each give one "?" per maximal bad part.
        { "\x80z", "?z", { { 0, 0xFFFD } } },
        { "\xE2\x82z", "?z", { { 0, 0xFFFD } } },
        { "\xC0\xAF", "??", { { 0, 0xFFFD }, { 1, 0xFFFD } } },
        { "\xED\xA0\x80", "???", { { 0, 0xFFFD }, { 1, 0xFFFD }, { 2, 0xFFFD } } },
        { "\xE2\x82", "?", { { 0, 0xFFFD } } },
    };
    for (const Case &c : cases) {
        const CodePageText text = Utf8ToBytes(c.Utf8);
        EXPECT_EQ(text.Bytes, c.Bytes) << c.Utf8;
        ASSERT_EQ(text.Unmappable.size(), c.Unmappable.size()) << c.Utf8;
        for (std::size_t i = 0; i < c.Unmappable.size(); ++i) {
            EXPECT_EQ(text.Unmappable[i].Position, c.Unmappable[i].Position) << c.Utf8;
            EXPECT_EQ(text.Unmappable[i].CodePoint, c.Unmappable[i].CodePoint) << c.Utf8;
        }
    }
}

TEST(CodePage, TellsWellFormedUtf8)
{
    for (const char *text : { "", "plain", "Caf\u00E9 \u2019 \U0001F600", "\uFFFD" })
        EXPECT_TRUE(IsUtf8(text)) << text;
    // A Windows-1252 text, a stray continuation byte, a cut sequence, an overlong form and a
    // surrogate.
    for (const char *text : { "Caf\xE9", "\x80", "a\xE2\x82", "\xC0\xAF", "\xED\xA0\x80" })
        EXPECT_FALSE(IsUtf8(text)) << text;
}

} // namespace
