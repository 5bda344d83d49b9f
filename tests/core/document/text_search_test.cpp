#include "document/text_search.h"

#include "document/document.h"
#include "document/saved_texts.h"
#include "support/edt_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quorvane;

namespace {

// Three records of a name field of 12 and a text field of 20 characters.
Document Sample(const std::vector<std::pair<std::string, std::string>> &records)
{
    Document document = SetUpDocument(
        TestFileType({ { "Name", 12 }, { "Text", 20 } }, static_cast<int>(records.size())));
    for (int record = 1; record <= document.RecordCount; ++record) {
        document.Texts(1, record) = records[static_cast<size_t>(record - 1)].first;
        document.Texts(2, record) = records[static_cast<size_t>(record - 1)].second;
    }
    return document;
}

SearchOptions Options(
    const std::string &text, bool matchCase = false, bool wholeWords = false, int field = 0)
{
    return { text, matchCase, wholeWords, field };
}

std::vector<std::size_t> Starts(const std::string &text, const SearchOptions &options)
{
    return MatchesIn(text, options);
}

TEST(MatchesIn, CaseAndWholeWords)
{
    using Starts_ = std::vector<std::size_t>;
    EXPECT_EQ(Starts("Gun gun GUN", Options("gun")), (Starts_ { 0, 4, 8 }));
    EXPECT_EQ(Starts("Gun gun GUN", Options("gun", true)), (Starts_ { 4 }));
    EXPECT_EQ(Starts("gunner gun guns", Options("gun", false, true)), (Starts_ { 7 }));
    // Tags and punctuation end a word; accented letters of the code page do not.
    EXPECT_EQ(Starts("<B3>gun<B3>, gun\xE9", Options("gun", false, true)), (Starts_ { 4 }));
    // The code page's capitals fold too: an e acute finds an E acute.
    EXPECT_EQ(Starts("CAF\xC9", Options("caf\xE9")), (Starts_ { 0 }));
    // Matches do not overlap; an empty search text finds nothing.
    EXPECT_EQ(Starts("aaaa", Options("aa")), (Starts_ { 0, 2 }));
    EXPECT_TRUE(Starts("abc", Options("")).empty());
}

TEST(FindNext, GoesOnFromThePlaceAndWrapsRound)
{
    const Document document
        = Sample({ { "Rifle", "A rifle" }, { "Knife", "No rifle" }, { "Rifle 2", "" } });
    struct Case
    {
        TextPlace from;
        int field; // 0: all fields
        TextMatch expected;
    };
    const Case cases[] = {
        { { 1, 1, 0 }, 0, { 1, 1, 0, 5 } },
        { { 1, 1, 1 }, 0, { 1, 2, 2, 5 } },
        { { 1, 2, 3 }, 0, { 2, 2, 3, 5 } },
        { { 3, 1, 1 }, 0, { 1, 1, 0, 5 } }, // past the last record to the first
        { { 2, 2, 4 }, 1, { 3, 1, 0, 5 } }, // only the name fields
        { { 1, 2, 3 }, 2, { 2, 2, 3, 5 } },
        { { 2, 2, 4 }, 2, { 1, 2, 2, 5 } },
    };
    for (const Case &c : cases) {
        const auto found = FindNext(document, Options("rifle", false, false, c.field), c.from);
        ASSERT_TRUE(found) << c.from.record << "," << c.from.field << "," << c.from.offset;
        EXPECT_EQ(found->record, c.expected.record) << c.from.record << "," << c.from.offset;
        EXPECT_EQ(found->field, c.expected.field) << c.from.record << "," << c.from.offset;
        EXPECT_EQ(found->start, c.expected.start) << c.from.record << "," << c.from.offset;
        EXPECT_EQ(found->length, c.expected.length);
    }
    // The one match of the document is found again from just after it.
    const Document one = Sample({ { "", "" }, { "x knife", "" } });
    const auto again = FindNext(one, Options("knife"), { 2, 1, 3 });
    ASSERT_TRUE(again);
    EXPECT_EQ(again->record, 2);
    EXPECT_EQ(again->start, 2U);
    EXPECT_FALSE(FindNext(one, Options("rifle"), { 1, 1, 0 }));
}

TEST(FindPrevious, GoesBackAndWrapsRound)
{
    const Document document
        = Sample({ { "Rifle", "A rifle" }, { "Knife", "No rifle" }, { "Rifle 2", "" } });
    const auto back = FindPrevious(document, Options("rifle"), { 2, 2, 3 });
    ASSERT_TRUE(back);
    EXPECT_EQ(back->record, 1);
    EXPECT_EQ(back->field, 2);
    const auto wrapped = FindPrevious(document, Options("rifle"), { 1, 1, 0 });
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->record, 3);
    EXPECT_EQ(wrapped->field, 1);
}

TEST(ReplaceAll, LeavesEveryPlaceThatWouldOverflowItsField)
{
    // Field 2 holds 20 characters: "gun gun gun gun" (15) takes two "rifle"s (19), not a third.
    const Document document = Sample({ { "gun", "gun gun gun gun" }, { "Knife", "no gun" } });
    const ReplaceAllResult result = ReplaceAll(document, Options("gun"), "rifle");
    EXPECT_EQ(result.replaced, 4);
    EXPECT_EQ(result.refused, 2);
    ASSERT_EQ(result.texts.size(), 3U);
    EXPECT_EQ(result.texts[0].text, "rifle");
    EXPECT_EQ(result.texts[1].text, "rifle rifle gun gun");
    EXPECT_EQ(result.texts[2].record, 2);
    EXPECT_EQ(result.texts[2].text, "no rifle");
    // The document itself is left alone.
    EXPECT_EQ(document.Texts(2, 1), u"gun gun gun gun");
}

TEST(ReplaceAll, CountsTagsAsOneCharacterAlsoWhenTheReplacementMakesOrBreaksOne)
{
    // 19 characters, 16 coded: "<B" + "2>" made by the replacement is one character.
    const Document document = Sample({ { "", "<BX> 0123456789abcd" } });
    const ReplaceAllResult made = ReplaceAll(document, Options("X"), "2");
    EXPECT_EQ(made.replaced, 1);
    const Document full = Sample({ { "", "<B2>abcdefghijklmnop" } }); // 17 coded
    // Breaking the tag makes 20 characters of 4 + 16: it still fits; one more does not.
    EXPECT_EQ(ReplaceAll(full, Options("2", true), "X").replaced, 1);
    EXPECT_EQ(ReplaceAll(full, Options("2", true), "XYZ").refused, 1);
}

TEST(ReplaceMatch, RefusesATextLongerThanItsFieldButNotAShorterOne)
{
    Document document = Sample({ { "Rifle", "" } });
    EXPECT_EQ(ReplaceMatch(document, { 1, 1, 0, 5 }, "Gun"), "Gun");
    EXPECT_FALSE(ReplaceMatch(document, { 1, 1, 0, 5 }, "Assault rifle"));
    // A text already too long may still get shorter.
    document.Texts(1, 1) = u"Much too long a name";
    EXPECT_EQ(ReplaceMatch(document, { 1, 1, 0, 4 }, "So"), "So too long a name");
}

TEST(SavedTexts, TellsTheChangedRecordsAndFields)
{
    Document document = Sample({ { "A", "a" }, { "B", "b" }, { "C", "c" } });
    SavedTexts saved;
    saved.Remember(document);
    EXPECT_TRUE(saved.ChangedRecords(document).empty());
    document.Texts(2, 2) = u"changed";
    document.Texts(1, 3) = u"changed";
    EXPECT_EQ(saved.ChangedRecords(document), (std::vector<int> { 2, 3 }));
    EXPECT_EQ(saved.ChangedFields(document, 2), (std::vector<int> { 2 }));
    // Changed back, a text is no change.
    document.Texts(2, 2) = u"b";
    EXPECT_FALSE(saved.RecordChanged(document, 2));
    saved.Remember(document);
    EXPECT_FALSE(saved.RecordChanged(document, 3));
}

} // namespace
