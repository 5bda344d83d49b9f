// SPDX-License-Identifier: GPL-3.0-or-later
// The honest-import check against the real round trip: a character is reported exactly when
// encoding it and reading the cells back gives something else.
#include "document/edt_reader.h"
#include "document/encoding.h"
#include "document/faithful_text.h"
#include "document/write_questions.h"

#include <gtest/gtest.h>

#include <string>

using namespace quorvane;

namespace {

class KeepLineBreaks : public WriteQuestions
{
public:
    ReadOnlyAnswer RemoveReadOnly() override { return ReadOnlyAnswer::Cancel; }
    bool ConvertLineBreak(LineBreak) override { return false; }
};

std::string RoundTrip(const std::string &text, FieldEncoding encoding)
{
    KeepLineBreaks questions;
    std::string cells;
    EncodeField(text, encoding, questions, cells);
    return DecodeField(cells, encoding);
}

TEST(FaithfulText, ReportsExactlyTheCharactersTheRoundTripChanges)
{
    for (const bool oldformat : { false, true }) {
        for (const bool unshifted : { false, true }) {
            const FieldEncoding encoding { oldformat, unshifted };
            for (int c = 0; c < 256; ++c) {
                if (c == '\n' || c == '\r')
                    continue;
                const std::string text = std::string("a") + static_cast<char>(c) + "z";
                const bool changed = RoundTrip(text, encoding) != text;
                const auto found = UnfaithfulCharacters(text, encoding);
                EXPECT_EQ(!found.empty(), changed) << c << " unshifted " << unshifted;
                if (!found.empty()) {
                    EXPECT_EQ(found.front().position, 1U);
                    EXPECT_EQ(found.front().character, c);
                }
            }
        }
    }
}

TEST(FaithfulText, TagsInEitherCaseStandForTheirCodes)
{
    const FieldEncoding shifted;
    const std::string text = "<B2>x<b3>\xB1<B5>";
    EXPECT_EQ(RoundTrip(text, shifted), "<B2>x<B3><B2><B5>");
    const auto found = UnfaithfulCharacters(text, shifted);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].position, 9U);
    EXPECT_EQ(found[0].readsBack, "<B2>");
}

} // namespace
