// SPDX-License-Identifier: GPL-3.0-or-later
// The character sets in the editor: the files of every language version opened, shown in their set
// and saved back byte for byte; the set chosen in the Options menu, remembered per file type, and
// offered once when a file's texts look like another set's.
#include "editor_fixture.h"

#include "document/charset_guess.h"
#include "document/edt_reader.h"
#include "files/file_access.h"
#include "support/language_fixtures.h"
#include "support/qt_code_page.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

#include <cstddef>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

// The editor's catalogue and the fixtures' layout twice: named by its first field, of the
// Western set as types.ini has it when it names none, and of the Russian set.
std::string LanguageCatalogue()
{
    return std::string(kEditorCatalogue)
        + "[Language]\r\nname=Language\r\nfilename=lang\r\nrecords=2\r\nrecordnames=&{1}\r\n"
          "contents=Text,40,Note,10\r\nboxheights=0,100\r\n"
          "[Russian]\r\nname=Russian\r\nfilename=russian\r\nrecords=2\r\nrecordnames=&{1}\r\n"
          "contents=Text,40,Note,10\r\nboxheights=0,100\r\ncharset=russian\r\n"
          "[Bytes]\r\nname=Bytes\r\nfilename=bytes\r\nrecords=1\r\ncontents=Text,10\r\n"
          "boxheights=100\r\noldformat=yes\r\n";
}

QString OfferText(CharsetId likelier, CharsetId current)
{
    return QStringLiteral("The texts look like the %1 character set, not the %2 one. Show them "
                          "in the %1 set?")
        .arg(Utf8ToQString(std::string(CharsetTitle(likelier))),
            Utf8ToQString(std::string(CharsetTitle(current))));
}

} // namespace

class CharsetChoiceTest : public EditorTest
{
    Q_OBJECT

private slots:
    // One-byte cells hold units up to 255: ÿ goes in, я is refused with the field's message.
    void oneByteCellsRefuseUnitsAbove255()
    {
        Fixture().NewDocument(6);
        QPlainTextEdit &box = *Fixture().MultiLineBox(1);
        box.setFocus();
        TypeCharacters(box, QString::fromUtf8("\u00FF\u044F"));
        QCOMPARE(box.toPlainText(), QString::fromUtf8("\u00FF"));
        QCOMPARE(Fixture().EditedDocument().Contents().Texts(1, 1), std::u16string(u"\xFF"));
        QTRY_COMPARE(QToolTip::text(),
            QString::fromUtf8("The character \u044F (U+044F) cannot be stored in one-byte cells."));
        // A record pasted as plain text is refused the same way.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("\u044F"));
        Fixture().Prompts().ExpectAsk(QStringLiteral("Paste record"),
            QString::fromUtf8("The character \u044F (U+044F) cannot be stored in one-byte cells. "
                              "Nothing was pasted."),
            PromptIcon::Exclamation, PromptButtons::Ok, PromptAnswer::Ok);
        Fixture().Action("mnupaste")->trigger();
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        QCOMPARE(Fixture().EditedDocument().Contents().Texts(1, 1), std::u16string(u"\xFF"));
    }

    void init()
    {
        EditorTest::init();
        QVERIFY(Restart(LanguageCatalogue()));
    }

    // Each file opens in the set last chosen for its type (at first the Western set, which
    // types.ini gives), is offered the set its texts look like, shows its texts in its own set
    // once chosen, saves unchanged byte for byte, and an edit of one field changes that field's
    // bytes alone.
    void everyLanguageVersionOpensShowsAndSavesBack()
    {
        CharsetId last = CharsetId::Western;
        for (const LanguageFixture &fixture : LanguageFixtures()) {
            const std::string path = Fixture().Folder().write("lang.edt", fixture.Bytes);
            FileType type = Fixture().CurrentSession().Catalogue.Type(4);
            type.Charset = last;
            const std::optional<CharsetId> likelier
                = LikelierCharset(ReadEdtBytes(fixture.Bytes, type));
            Fixture().ExpectOpen(path);
            if (likelier)
                Fixture().Prompts().ExpectAsk(QStringLiteral("Character set"),
                    OfferText(*likelier, last), PromptIcon::Exclamation, PromptButtons::YesNo,
                    *likelier == fixture.Charset ? PromptAnswer::Yes : PromptAnswer::No);
            Fixture().Action("mnuopen")->trigger();
            QVERIFY(Fixture().Prompts().VerifyAllConsumed());
            const std::string set(CharsetName(fixture.Charset));
            Fixture().Action(("mnucharset" + set).c_str())->trigger();
            QVERIFY(Fixture().Action(("mnucharset" + set).c_str())->isChecked());
            last = fixture.Charset;
            QCOMPARE(Fixture().SingleLineBox(1)->text(), Utf8ToQString(fixture.Text));
            QCOMPARE(Fixture().List()->item(0)->text(),
                QStringLiteral("0. ") + Utf8ToQString(fixture.Text));
            QVERIFY(!Fixture().EditedDocument().IsModified());

            Fixture().Action("mnusave")->trigger();
            QCOMPARE(ReadWholeFile(path), fixture.Bytes);
            Fixture().MultiLineBox(2)->setFocus();
            QTest::keyClicks(Fixture().MultiLineBox(2), QStringLiteral("x"));
            Fixture().Action("mnusave")->trigger();
            const std::string saved = ReadWholeFile(path);
            QCOMPARE(saved.substr(0, 80), fixture.Bytes.substr(0, 80));
            QVERIFY(saved.substr(80, 20) != fixture.Bytes.substr(80, 20));
            QCOMPARE(saved.substr(100), fixture.Bytes.substr(100));
            Fixture().Action("mnuclose")->trigger();
        }
    }

    // The set chosen for a file type stays for its next file, without the offer; a type of the
    // Russian set takes Cyrillic letters, я among them, stored as the game stores them.
    void theChosenSetStaysForTheTypeAndTakesItsLetters()
    {
        const LanguageFixture russian = LanguageFixtures().front();
        Fixture().OpenDocument(Fixture().Folder().write("russian.edt", russian.Bytes));
        QVERIFY(Fixture().Action("mnucharsetrussian")->isChecked());
        QCOMPARE(Fixture().SingleLineBox(1)->text(), Utf8ToQString(russian.Text));
        Fixture().Action("mnucharsetwestern")->trigger();
        QCOMPARE(Fixture().SingleLineBox(1)->text().left(2), QString::fromUtf8("\u00C0\u00FF"));
        // Nothing of the file changes with the set.
        QVERIFY(!Fixture().EditedDocument().IsModified());
        Fixture().Action("mnuclose")->trigger();

        const std::string path = Fixture().Folder().write("russian.edt", russian.Bytes);
        Fixture().OpenDocument(path);
        QVERIFY(Fixture().Action("mnucharsetwestern")->isChecked());
        Fixture().Action("mnucharsetrussian")->trigger();
        Fixture().MultiLineBox(2)->setFocus();
        TypeCharacters(*Fixture().MultiLineBox(2), QString::fromUtf8("\u044F"));
        QCOMPARE(Fixture().EditedDocument().Contents().Texts(2, 1), std::u16string(u"\u00FFnote"));
        Fixture().Action("mnusave")->trigger();
        QCOMPARE(ReadWholeFile(path).substr(80, 4), std::string("\x00\x01o\x00", 4));
    }

    // With edits, the texts read again in another set are no saved texts: those stay the ones of
    // the set they were read in, and the fields whose texts differ from them count as changed.
    void withEditsTheSavedTextsStayThoseOfTheFormerSet()
    {
        // The Polish set alone has its own center code: its texts read again in another set
        // differ.
        const LanguageFixture polish = LanguageFixtures()[1];
        Fixture().OpenDocument(Fixture().Folder().write("russian.edt", polish.Bytes));
        Fixture().Action("mnucharsetpolish")->trigger();
        Fixture().MultiLineBox(2)->setFocus();
        TypeCharacters(*Fixture().MultiLineBox(2), QStringLiteral("x"));
        const EditorDocument &document = Fixture().EditedDocument();
        const int fields = document.Contents().FieldCount;
        std::vector<std::u16string> saved;
        for (int field = 1; field <= fields; ++field)
            saved.push_back(document.Saved().Text(document.Contents(), field, 1));
        Fixture().Action("mnucharsetwestern")->trigger();
        QVERIFY(document.IsModified());
        std::vector<int> changed;
        for (int field = 1; field <= fields; ++field) {
            const std::u16string &before = saved[static_cast<std::size_t>(field - 1)];
            QCOMPARE(document.Saved().Text(document.Contents(), field, 1), before);
            if (document.Contents().Texts(field, 1) != before)
                changed.push_back(field);
        }
        QCOMPARE(changed.front(), 1);
        QCOMPARE(document.Saved().ChangedFields(document.Contents(), 1), changed);
    }

    // New documents take the set of their type too, and the menu is there only with a document.
    void aNewDocumentTakesTheSetOfItsType()
    {
        QVERIFY(!Fixture().Action("mnucharset")->isEnabled());
        Fixture().NewDocument(5);
        QVERIFY(Fixture().Action("mnucharset")->isEnabled());
        QVERIFY(Fixture().Action("mnucharsetrussian")->isChecked());
        Fixture().Action("mnuclose")->trigger();
        QVERIFY(!Fixture().Action("mnucharset")->isEnabled());
        QVERIFY(!Fixture().Action("mnucharsetrussian")->isChecked());
    }
};

QTEST_MAIN(CharsetChoiceTest)
#include "charset_choice_test.moc"
