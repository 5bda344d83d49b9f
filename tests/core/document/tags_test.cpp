// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/tags.h"

#include "support/units.h"

#include <gtest/gtest.h>

// Tests of the markup tags: translation between "<B2>".."<B4>" and the game's codes.

using namespace quorvane;

namespace {

const std::string kLf(1, '\xB2');
const std::string kBold(1, '\xB3');
const std::string kCenter(1, '\xB4');

TEST(TagsToCodes, TranslatesExactlyTheThreeTags)
{
    struct Case
    {
        std::string Text;
        std::string Coded;
    };
    const Case cases[] = {
        { "<B2>", kLf },
        { "<b2>", kLf },
        { "<B3>", kBold },
        { "<b3>", kBold },
        { "<B4>", kCenter },
        { "<b4>", kCenter },
        { "a<B3>b", "a" + kBold + "b" },
        { "<B3>bold<B3>", kBold + "bold" + kBold },
        // Not tags: written unchanged, the ">" included.
        { "<B5>", "<B5>" },
        { "<B22>", "<B22>" },
        { "< B2>", "< B2>" },
        { "<B2 >", "<B2 >" },
        { "<C2>", "<C2>" },
        { "text <B3", "text <B3" },
        { "<", "<" },
        { "<B", "<B" },
        // A second "<" restarts the tag.
        { "<<B3>", "<" + kBold },
        { "<a<B4>", "<a" + kCenter },
        { "<B2<B3>>", "<B2" + kBold + ">" },
        { "no tags at all", "no tags at all" },
        { "", "" },
        // Codes typed directly pass unchanged.
        { kLf + kBold, kLf + kBold },
    };
    for (const Case &c : cases)
        EXPECT_EQ(TagsToCodes(U(c.Text)), U(c.Coded)) << c.Text;
}

// A tag's four units are recognised together: units that share the low byte or all bits but one
// with a tag's are no part of it.
TEST(TagsToCodes, UnitsCloseToATagsAreNoTag)
{
    const std::u16string notTags[] = { u"\u013CB2>", u"<\u01422>", u"<B\u0132>", u"<B2\u013E",
        u"\u003DB2>", u"<\u00C22>", u"<B2\u003F", u"<B1>", u"<\u0100\u0100>" };
    for (const std::u16string &text : notTags)
        EXPECT_EQ(TagsToCodes(text), text);
}

TEST(TagsToCodes, CodedLengthCountsEachTagAsOneCharacter)
{
    EXPECT_EQ(CodedLength(u"<B2>"), 1u);
    EXPECT_EQ(CodedLength(u"a<b3>b<B4>c<B5>"), 9u);
    EXPECT_EQ(CodedLength(u"<<B3"), 4u);
    EXPECT_EQ(CodedLength(u""), 0u);
}

// A tag at any place of a long text and near its end counts as TagsToCodes translates it.
TEST(TagsToCodes, CodedLengthOfLongTextsIsTheTranslatedLength)
{
    const std::string pieces[] = { "<B2>", "<b4>", "<B3><B3>", "<B5>", "<", "<B", "<B3", "<<B3>" };
    for (const std::string &piece : pieces) {
        for (std::size_t position = 0; position < 50; ++position) {
            for (const std::size_t after : { 0, 1, 2, 3, 20 }) {
                const std::string text
                    = std::string(position, 'a') + piece + std::string(after, '>');
                EXPECT_EQ(CodedLength(U(text)), TagsToCodes(U(text)).size())
                    << piece << " at " << position << " before " << after;
            }
        }
    }
}

TEST(TagsToCodes, TagOfCodeIsTheReverse)
{
    for (int code = 0; code < 256; ++code) {
        const std::u16string_view tag = TagOfCode(static_cast<char16_t>(code));
        if (tag.empty())
            continue;
        EXPECT_EQ(TagsToCodes(tag), std::u16string(1, static_cast<char16_t>(code)));
    }
    EXPECT_EQ(TagOfCode(178), u"<B2>");
    EXPECT_EQ(TagOfCode(179), u"<B3>");
    EXPECT_EQ(TagOfCode(180), u"<B4>");
    EXPECT_TRUE(TagOfCode(181).empty());
    EXPECT_TRUE(TagOfCode(0).empty());
}

} // namespace
