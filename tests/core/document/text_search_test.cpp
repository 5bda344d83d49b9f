// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/text_search.h"

#include "document/digest.h"
#include "document/document.h"
#include "document/edt_reader.h"
#include "document/saved_texts.h"
#include "support/edt_builder.h"
#include "support/saved_edit.h"
#include "support/units.h"

#include <gtest/gtest.h>

#include <stdexcept>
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
        document.Texts(1, record) = U(records[static_cast<size_t>(record - 1)].first);
        document.Texts(2, record) = U(records[static_cast<size_t>(record - 1)].second);
    }
    return document;
}

SearchOptions Options(
    const std::string &text, bool matchCase = false, bool wholeWords = false, int field = 0)
{
    return { U(text), CharsetId::Western, matchCase, wholeWords, field };
}

std::vector<std::size_t> Starts(const std::string &text, const SearchOptions &options)
{
    return MatchesIn(U(text), options);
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

// The units are compared as the characters of the document's set.
TEST(MatchesIn, FoldsAndSplitsWordsInEverySet)
{
    using Starts_ = std::vector<std::size_t>;
    const auto options = [](std::u16string text, CharsetId charset, bool wholeWords = false) {
        return SearchOptions { std::move(text), charset, false, wholeWords, 0 };
    };
    // Russian: units 0xC0-0xFF are А-я, and я is 0xFF. "ВИНТОВКА" finds "винтовка".
    const std::u16string rifle = u"\xC2\xC8\xCD\xD2\xCE\xC2\xCA\xC0";
    const std::u16string small = u"\xE2\xE8\xED\xF2\xEE\xE2\xEA\xE0";
    EXPECT_EQ(
        MatchesIn(small + u" " + rifle, options(rifle, CharsetId::Russian)), (Starts_ { 0, 9 }));
    // Western sees À-ÿ there, whose capitals fold as well, but Ь and ь are Ü and ü.
    EXPECT_EQ(MatchesIn(u"\xFF", options(u"\xDF", CharsetId::Russian)), (Starts_ { 0 }));
    EXPECT_TRUE(MatchesIn(u"\xFF", options(u"\xDF", CharsetId::Western)).empty());
    // Cyrillic letters are word characters: no whole word inside "винтовкая".
    EXPECT_TRUE(MatchesIn(small + u"\xFF", options(small, CharsetId::Russian, true)).empty());
    // Polish: Ś (unit 338) and ś (339); Ł (163) and ł (179).
    EXPECT_EQ(MatchesIn(u"\u0153\xB3", options(u"\u0152\xA3", CharsetId::Polish)), (Starts_ { 0 }));
    // Unicode: Cyrillic of real Unicode values, and fullwidth Latin letters.
    EXPECT_EQ(MatchesIn(u"\u044F \uFF41", options(u"\u042F", CharsetId::Unicode)), (Starts_ { 0 }));
    EXPECT_EQ(MatchesIn(u"\u044F \uFF41", options(u"\uFF21", CharsetId::Unicode)), (Starts_ { 2 }));
}

TEST(FindNext, GoesOnFromThePlaceAndWrapsRound)
{
    const Document document
        = Sample({ { "Rifle", "A rifle" }, { "Knife", "No rifle" }, { "Rifle 2", "" } });
    struct Case
    {
        TextPlace From;
        int Field; // 0: all fields
        TextMatch Expected;
    };
    const Case cases[] = {
        { { 1, 1, 0 }, 0, { 1, 1, 0, 5 } },
        { { 1, 1, 1 }, 0, { 1, 2, 2, 5 } },
        { { 1, 2, 3 }, 0, { 2, 2, 3, 5 } },
        { { 3, 1, 1 }, 0, { 1, 1, 0, 5, true } }, // past the last record to the first
        { { 2, 2, 4 }, 1, { 3, 1, 0, 5 } }, // only the name fields
        { { 1, 2, 3 }, 2, { 2, 2, 3, 5 } },
        { { 2, 2, 4 }, 2, { 1, 2, 2, 5, true } },
    };
    for (const Case &c : cases) {
        const auto found = FindNext(document, Options("rifle", false, false, c.Field), c.From);
        ASSERT_TRUE(found) << c.From.Record << "," << c.From.Field << "," << c.From.Offset;
        EXPECT_EQ(found->Record, c.Expected.Record) << c.From.Record << "," << c.From.Offset;
        EXPECT_EQ(found->Field, c.Expected.Field) << c.From.Record << "," << c.From.Offset;
        EXPECT_EQ(found->Start, c.Expected.Start) << c.From.Record << "," << c.From.Offset;
        EXPECT_EQ(found->Length, c.Expected.Length);
        EXPECT_EQ(found->WentRound, c.Expected.WentRound) << c.From.Record << "," << c.From.Offset;
    }
    // The one match of the document is found again from just after it.
    const Document one = Sample({ { "", "" }, { "x knife", "" } });
    const auto again = FindNext(one, Options("knife"), { 2, 1, 3 });
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Record, 2);
    EXPECT_EQ(again->Start, 2U);
    EXPECT_TRUE(again->WentRound);
    EXPECT_FALSE(FindNext(one, Options("rifle"), { 1, 1, 0 }));
}

TEST(FindPrevious, GoesBackAndWrapsRound)
{
    const Document document
        = Sample({ { "Rifle", "A rifle" }, { "Knife", "No rifle" }, { "Rifle 2", "" } });
    const auto back = FindPrevious(document, Options("rifle"), { 2, 2, 3 });
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Record, 1);
    EXPECT_EQ(back->Field, 2);
    EXPECT_FALSE(back->WentRound);
    const auto wrapped = FindPrevious(document, Options("rifle"), { 1, 1, 0 });
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->Record, 3);
    EXPECT_EQ(wrapped->Field, 1);
    EXPECT_TRUE(wrapped->WentRound);
}

TEST(ReplaceAll, LeavesEveryPlaceThatWouldOverflowItsField)
{
    // Field 2 holds 20 characters: "gun gun gun gun" (15) takes two "rifle"s (19), not a third.
    const Document document = Sample({ { "gun", "gun gun gun gun" }, { "Knife", "no gun" } });
    const ReplaceAllResult result = ReplaceAll(document, Options("gun"), u"rifle");
    EXPECT_EQ(result.Replaced, 4);
    EXPECT_EQ(result.Refused, 2);
    ASSERT_EQ(result.Texts.size(), 3U);
    EXPECT_EQ(result.Texts[0].Text, u"rifle");
    EXPECT_EQ(result.Texts[1].Text, u"rifle rifle gun gun");
    EXPECT_EQ(result.Texts[2].Record, 2);
    EXPECT_EQ(result.Texts[2].Text, u"no rifle");
    // The document itself is left alone.
    EXPECT_EQ(document.Texts(2, 1), u"gun gun gun gun");
}

TEST(ReplaceAll, CountsTagsAsOneCharacterAlsoWhenTheReplacementMakesOrBreaksOne)
{
    // 19 characters, 16 coded: "<B" + "2>" made by the replacement is one character.
    const Document document = Sample({ { "", "<BX> 0123456789abcd" } });
    const ReplaceAllResult made = ReplaceAll(document, Options("X"), u"2");
    EXPECT_EQ(made.Replaced, 1);
    const Document full = Sample({ { "", "<B2>abcdefghijklmnop" } }); // 17 coded
    // Breaking the tag makes 20 characters of 4 + 16: it still fits; one more does not.
    EXPECT_EQ(ReplaceAll(full, Options("2", true), u"X").Replaced, 1);
    EXPECT_EQ(ReplaceAll(full, Options("2", true), u"XYZ").Refused, 1);
}

TEST(ReplaceMatch, RefusesATextLongerThanItsFieldButNotAShorterOne)
{
    Document document = Sample({ { "Rifle", "" } });
    EXPECT_EQ(ReplaceMatch(document, { 1, 1, 0, 5 }, u"Gun"), u"Gun");
    EXPECT_FALSE(ReplaceMatch(document, { 1, 1, 0, 5 }, u"Assault rifle"));
    // A text already too long may still get shorter.
    document.Texts(1, 1) = u"Much too long a name";
    EXPECT_EQ(ReplaceMatch(document, { 1, 1, 0, 4 }, u"So"), u"So too long a name");
}

TEST(SavedTexts, TellsTheChangedRecordsAndFields)
{
    Document document = Sample({ { "A", "a" }, { "B", "b" }, { "C", "c" } });
    SavedTexts saved;
    saved.Remember(document);
    EXPECT_TRUE(saved.ChangedRecords(document).empty());
    Edit(document, saved, 2, 2, u"changed");
    Edit(document, saved, 1, 3, u"changed");
    EXPECT_EQ(saved.ChangedRecords(document), (std::vector<int> { 2, 3 }));
    EXPECT_EQ(saved.ChangedFields(document, 2), (std::vector<int> { 2 }));
    // Changed back, a text is no change.
    Edit(document, saved, 2, 2, u"b");
    EXPECT_FALSE(saved.RecordChanged(document, 2));
    saved.Remember(document);
    EXPECT_FALSE(saved.RecordChanged(document, 3));
}

// Only the text before a field's first change is the saved one; a save forgets it.
TEST(SavedTexts, KeepTheTextBeforeTheFirstChange)
{
    Document document = Sample({ { "A", "a" } });
    SavedTexts saved;
    saved.Remember(document);
    EXPECT_EQ(saved.Text(document, 2, 1), u"a");
    Edit(document, saved, 2, 1, u"ab");
    Edit(document, saved, 2, 1, u"abc");
    EXPECT_EQ(saved.Text(document, 2, 1), u"a");
    EXPECT_EQ(saved.ChangedFields(document, 1), (std::vector<int> { 2 }));
    saved.Remember(document);
    EXPECT_EQ(saved.Text(document, 2, 1), u"abc");
    EXPECT_FALSE(saved.FieldChanged(document, 2, 1));
    // Fields beyond the remembered document have no saved text and count as changed.
    EXPECT_TRUE(saved.FieldChanged(document, 3, 1));
    EXPECT_TRUE(saved.RecordChanged(document, 2));
    EXPECT_THROW(saved.Text(document, 1, 2), std::out_of_range);
}

// The digests of the bytes as read, taken when asked for, are those taken of the same bytes at
// once: in a file cut short inside a field, and beyond the end of it.
TEST(SavedTexts, TakeTheDigestsOfTheBytesAsReadWhenAskedFor)
{
    EdtBuilder file(false);
    file.Field("Rifle", 12).Field("A rifle", 20).Field("Knife", 12).Text("No");
    const FileType type = TestFileType({ { "Name", 12 }, { "Text", 20 } }, 3);
    const Document document = ReadEdtBytes(file.bytes(), type);
    SavedTexts asRead;
    asRead.RememberAsRead(document);
    SavedTexts atOnce;
    atOnce.Remember(document, file.bytes());
    for (int record = 1; record <= 3; ++record)
        for (int field = 1; field <= 2; ++field)
            EXPECT_EQ(asRead.ReadDigest(field, record), atOnce.ReadDigest(field, record))
                << record << "," << field;
    EXPECT_EQ(asRead.ReadDigest(1, 1), Digest(file.bytes().substr(0, 24)));
    EXPECT_EQ(asRead.ReadDigest(2, 2), Digest(file.bytes().substr(88)));
    EXPECT_EQ(asRead.ReadDigest(1, 3), Digest({}));
}

// A conflict mark holds while its field differs from the file, and goes with the next save.
TEST(SavedTexts, AConflictHoldsWhileItsFieldIsChanged)
{
    Document document = Sample({ { "A", "a" }, { "B", "b" } });
    SavedTexts saved;
    saved.Remember(document);
    Edit(document, saved, 2, 1, u"mine");
    saved.MarkConflict(2, 1);
    saved.MarkConflict(1, 2);
    EXPECT_TRUE(saved.FieldInConflict(document, 2, 1));
    EXPECT_TRUE(saved.RecordInConflict(document, 1));
    EXPECT_FALSE(saved.FieldInConflict(document, 1, 1));
    // Marked, but not changed: the record shows the file's text.
    EXPECT_FALSE(saved.RecordInConflict(document, 2));
    Edit(document, saved, 2, 1, u"a");
    EXPECT_FALSE(saved.RecordInConflict(document, 1));
    Edit(document, saved, 2, 1, u"mine");
    saved.Remember(document);
    EXPECT_FALSE(saved.RecordInConflict(document, 1));
}

} // namespace
