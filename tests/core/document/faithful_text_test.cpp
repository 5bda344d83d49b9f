// SPDX-License-Identifier: GPL-3.0-or-later
// The honest-import check against the real round trip: a character is reported exactly when
// encoding it and reading the cells back gives something else.
#include "document/edt_reader.h"
#include "document/encoding.h"
#include "document/faithful_text.h"
#include "document/write_questions.h"
#include "support/units.h"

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

std::u16string RoundTrip(const std::u16string &text, FieldEncoding encoding)
{
    KeepLineBreaks questions;
    std::string cells;
    EncodeField(text, encoding, questions, cells);
    return DecodeField(cells, encoding);
}

// Every unit, in both kinds of cell and field, with the center code of the Western and of the
// Polish set.
TEST(FaithfulText, ReportsExactlyTheUnitsTheRoundTripChanges)
{
    for (const char16_t center : { CenterCell(CharsetId::Western), CenterCell(CharsetId::Polish) })
        for (const bool oldformat : { false, true }) {
            for (const bool unshifted : { false, true }) {
                const FieldEncoding encoding { oldformat, unshifted, center };
                for (int c = 0; c < 0x10000; ++c) {
                    if (c == '\n' || c == '\r')
                        continue;
                    const std::u16string text = u"a" + std::u16string(1, char16_t(c)) + u"z";
                    const bool changed = RoundTrip(text, encoding) != text;
                    const auto found = UnfaithfulCharacters(text, encoding);
                    ASSERT_EQ(!found.empty(), changed)
                        << c << " unshifted " << unshifted << " oldformat " << oldformat;
                    if (!found.empty()) {
                        EXPECT_EQ(found.front().Position, 1U);
                        EXPECT_EQ(found.front().Unit, c);
                    }
                }
            }
        }
}

TEST(FaithfulText, TagsInEitherCaseStandForTheirCodes)
{
    const FieldEncoding shifted;
    const std::u16string text = u"<B2>x<b3>\xB1<B5>";
    EXPECT_EQ(RoundTrip(text, shifted), u"<B2>x<B3><B2><B5>");
    const auto found = UnfaithfulCharacters(text, shifted);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].Position, 9U);
    EXPECT_EQ(found[0].ReadsBack, "<B2>");
}

} // namespace
