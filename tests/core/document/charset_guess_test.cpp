// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/charset_guess.h"

#include "document/document.h"
#include "support/edt_builder.h"

#include <gtest/gtest.h>

// Tests of the guess that a document's texts are of another set than its own.

using namespace quorvane;

namespace {

Document WithText(CharsetId charset, const std::u16string &text)
{
    FileType type = TestFileType({ { "Text", 400 } }, 2);
    type.Charset = charset;
    Document document = SetUpDocument(type);
    document.Texts(1, 2) = text;
    return document;
}

TEST(LikelierCharset, UnitsAboveTheSetsOwnAreUnicode)
{
    // Ivan's units and the values of the Windows-1252 specials belong to the Western set.
    EXPECT_EQ(
        LikelierCharset(WithText(CharsetId::Western, u"\u044D\u046C \u2026\u20AC")), std::nullopt);
    EXPECT_EQ(LikelierCharset(WithText(CharsetId::Western, u"\u4E00\u628A")), CharsetId::Unicode);
    EXPECT_EQ(LikelierCharset(WithText(CharsetId::Russian, u"\u044D")), CharsetId::Unicode);
    EXPECT_EQ(LikelierCharset(WithText(CharsetId::Polish, u"\u0105")), CharsetId::Unicode);
    EXPECT_EQ(LikelierCharset(WithText(CharsetId::Polish, u"\u0152\u0153\u0178")), std::nullopt);
    EXPECT_EQ(LikelierCharset(WithText(CharsetId::Unicode, u"\u4E00\u628A")), std::nullopt);
}

TEST(LikelierCharset, RussianByItsLetters)
{
    // "Привет, мир! Это проверка" as Windows-1251 codes: 20 letters, none ASCII.
    const std::u16string russian = u"\u00CF\u00F0\u00E8\u00E2\u00E5\u00F2, \u00EC\u00E8\u00F0! "
                                   u"\u00DD\u00F2\u00EE \u00EF\u00F0\u00EE\u00E2\u00E5\u00F0\u00EA"
                                   u"\u00E0 \u00FF\u00FF";
    EXPECT_EQ(LikelierCharset(WithText(CharsetId::Western, russian)), CharsetId::Russian);
    EXPECT_EQ(LikelierCharset(WithText(CharsetId::Unicode, russian)), CharsetId::Russian);
    EXPECT_EQ(LikelierCharset(WithText(CharsetId::Russian, russian)), std::nullopt);
    // German with its umlauts, and too few letters, are not Russian.
    EXPECT_EQ(LikelierCharset(WithText(CharsetId::Western,
                  u"Ein Gewehr f\u00FCr schwere Arbeit: zuverl\u00E4ssig und pr\u00E4zise")),
        std::nullopt);
    EXPECT_EQ(LikelierCharset(WithText(CharsetId::Western, u"\u00C0\u00C1\u00C2")), std::nullopt);
}

// Texts are counted a block of units at a time, and the blocks in chunks: the units decide
// wherever they stand in a block, a chunk, the short chunk at the end or the units after the last
// block.
TEST(LikelierCharset, EveryUnitCountsWhereverItStands)
{
    for (std::size_t at = 0; at < 150; ++at) {
        std::u16string text(150, u'a');
        text[at] = u'\u4E00';
        EXPECT_EQ(LikelierCharset(WithText(CharsetId::Western, text)), CharsetId::Unicode) << at;
    }
    // Letters 0xC0-0xFF and ASCII ones among others, at the edge of the guess: 17 and 3 are
    // Russian, 16 and 4 are not (an ASCII fifth).
    for (const std::size_t ascii : { 3, 4 }) {
        std::u16string text;
        for (std::size_t letter = 0; letter < 20; ++letter) {
            text += letter < ascii ? u'Z' : static_cast<char16_t>(0xC0 + 3 * letter);
            text += u"., "[letter % 3];
        }
        EXPECT_EQ(LikelierCharset(WithText(CharsetId::Western, text)),
            ascii == 3 ? std::optional(CharsetId::Russian) : std::nullopt)
            << ascii;
    }
    // In the Unicode set a unit above 255 among the letters is no reason for another set, and each
    // letter beside it counts once: 19 are too few, 20 are Russian.
    for (const std::size_t letters : { 19, 20 }) {
        std::u16string text(letters, u'\u00E0');
        text.insert(text.begin() + 5, u'\u4E00');
        EXPECT_EQ(LikelierCharset(WithText(CharsetId::Unicode, text)),
            letters == 20 ? std::optional(CharsetId::Russian) : std::nullopt)
            << letters;
    }
}

// The texts are counted in record order, not as the document keeps them: every field of every
// record is counted once.
TEST(LikelierCharset, EveryFieldOfEveryRecordCounts)
{
    const FileType type = TestFileType({ { "A", 40 }, { "B", 40 }, { "C", 40 } }, 4);
    for (int field = 1; field <= 3; ++field)
        for (int record = 1; record <= 4; ++record) {
            Document document = SetUpDocument(type);
            document.Texts(field, record) = std::u16string(1, u'\u4E00');
            EXPECT_EQ(LikelierCharset(document), CharsetId::Unicode) << field << ", " << record;
        }
}

// The letters stop being counted once the texts left could no longer make them Russian, and the
// rest are searched for a foreign unit only: a guess that ends early ends with the answer a count
// of every text gives. Record 1 holds ASCII letters, record 2 only letters 0xC0-0xFF and record 3
// a text of its own.
TEST(LikelierCharset, AGuessThatEndsEarlyGivesTheAnswerOfAFullCount)
{
    const FileType type = TestFileType({ { "Text", 400 } }, 3);
    struct Case
    {
        CharsetId Charset;
        std::size_t Ascii;
        std::size_t High;
        std::u16string Last;
        std::optional<CharsetId> Likelier;
    };
    const Case cases[] = {
        // 4 of 21 letters ASCII are Russian, 5 of 25 are not: the last letters decide.
        { CharsetId::Western, 4, 17, u"", CharsetId::Russian },
        { CharsetId::Western, 5, 20, u"", std::nullopt },
        { CharsetId::Unicode, 4, 17, u"", CharsetId::Russian },
        // Far too much ASCII for Russian: a foreign unit after it still counts, in a block, a
        // chunk or past the last block.
        { CharsetId::Western, 300, 0, std::u16string(70, u'a') + u'\u4E00', CharsetId::Unicode },
        { CharsetId::Western, 300, 0, u'\u4E00' + std::u16string(70, u'a'), CharsetId::Unicode },
        { CharsetId::Western, 300, 0, std::u16string(30, u'a') + u'\u4E00', CharsetId::Unicode },
        { CharsetId::Western, 300, 0, u"\u044D\u2026" + std::u16string(70, u'a'), std::nullopt },
        { CharsetId::Unicode, 300, 0, u"\u4E00", std::nullopt },
        // A Russian document is only searched for foreign units.
        { CharsetId::Russian, 0, 30, std::u16string(70, u'\u00E0') + u'\u4E00',
            CharsetId::Unicode },
        { CharsetId::Russian, 0, 30, std::u16string(70, u'\u00E0'), std::nullopt },
    };
    for (const Case &test : cases) {
        FileType typed = type;
        typed.Charset = test.Charset;
        Document document = SetUpDocument(typed);
        document.Texts(1, 1) = std::u16string(test.Ascii, u'z');
        document.Texts(1, 2) = std::u16string(test.High, u'\u00E8');
        document.Texts(1, 3) = test.Last;
        EXPECT_EQ(LikelierCharset(document), test.Likelier)
            << static_cast<int>(test.Charset) << ", " << test.Ascii << ", " << test.High << ", "
            << test.Last.size();
    }
}

} // namespace
