// SPDX-License-Identifier: GPL-3.0-or-later
// The small files of every language version: read in their set, saved unchanged byte for byte,
// and an edit of one field changes that field's bytes alone.
#include "document/document.h"
#include "document/edt_reader.h"
#include "document/edt_writer.h"
#include "support/fixed_write_questions.h"
#include "support/language_fixtures.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

std::string Encoded(const Document &document)
{
    FixedWriteQuestions questions(ReadOnlyAnswer::Yes, false);
    return EncodeDocument(document, questions);
}

TEST(LanguageFixtures, ReadInTheirSetSavedUnchangedAndEditedOneFieldAtATime)
{
    for (const LanguageFixture &fixture : LanguageFixtures()) {
        SCOPED_TRACE(fixture.Name);
        FileType type = LanguageFixtureType();
        type.Charset = fixture.Charset;
        Document document = ReadEdtBytes(fixture.Bytes, type);
        EXPECT_EQ(Utf8Text(document, document.Texts(1, 1)), fixture.Text);
        EXPECT_EQ(Encoded(document), fixture.Bytes);

        // The note of record 1 is bytes 80 to 99.
        document.Texts(2, 1) = u"edited";
        const std::string edited = Encoded(document);
        EXPECT_EQ(edited.substr(0, 80), fixture.Bytes.substr(0, 80));
        EXPECT_NE(edited.substr(80, 20), fixture.Bytes.substr(80, 20));
        EXPECT_EQ(edited.substr(100), fixture.Bytes.substr(100));

        // The first text edited and typed back is unchanged; edited, the units go back as read.
        const std::u16string first = document.Texts(1, 1);
        document.Texts(1, 1) += u"x";
        document.Texts(1, 1) = first;
        EXPECT_EQ(Encoded(document).substr(0, 80), fixture.Bytes.substr(0, 80));
        document.Original.reset();
        EXPECT_EQ(
            Encoded(document).substr(0, 80) == fixture.Bytes.substr(0, 80), !fixture.OddCells);
    }
}

// Another set shows other characters of the same units, and nothing in the file changes; the
// Polish set reads its formatting codes otherwise, so untouched texts are read again in it.
TEST(LanguageFixtures, ChangingTheSetChangesNothingInTheFile)
{
    for (const LanguageFixture &fixture : LanguageFixtures()) {
        SCOPED_TRACE(fixture.Name);
        Document document = ReadEdtBytes(fixture.Bytes, LanguageFixtureType());
        document.Texts(2, 2) = u"edited";
        const std::string edited = Encoded(document);
        ChangeCharset(document, fixture.Charset);
        EXPECT_EQ(Utf8Text(document, document.Texts(1, 1)), fixture.Text);
        EXPECT_EQ(document.Texts(2, 2), u"edited");
        EXPECT_EQ(Encoded(document), edited);
    }
    const LanguageFixture russian = LanguageFixtures().front();
    const Document western = ReadEdtBytes(russian.Bytes, LanguageFixtureType());
    EXPECT_EQ(Utf8Text(western, western.Texts(1, 1)),
        "\u00C0\u00FF \u00E4\u00E0 \u00CF\u00F0\u00E8\u00E2\u00E5\u00F2");
}

} // namespace
