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
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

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
          "contents=Text,40,Note,10\r\nboxheights=0,100\r\ncharset=russian\r\n";
}

QString OfferText(CharsetId likelier, CharsetId current)
{
    return QStringLiteral("The texts look like the %1 character set, not the %2 one. Show them "
                          "in the %1 set?")
        .arg(Utf8ToQString(std::string(CharsetTitle(likelier))),
            Utf8ToQString(std::string(CharsetTitle(current))));
}

} // namespace

class CharsetChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = std::make_unique<EditorFixture>();
        QVERIFY(m_fixture->Start(LanguageCatalogue()));
        QVERIFY(m_fixture->Show());
    }

    void cleanup() { m_fixture.reset(); }

    // Each file opens in the set last chosen for its type (at first the Western set, which
    // types.ini gives), is offered the set its texts look like, shows its texts in its own set
    // once chosen, saves unchanged byte for byte, and an edit of one field changes that field's
    // bytes alone.
    void everyLanguageVersionOpensShowsAndSavesBack()
    {
        CharsetId last = CharsetId::Western;
        for (const LanguageFixture &fixture : LanguageFixtures()) {
            const std::string path = m_fixture->Folder().write("lang.edt", fixture.bytes);
            FileType type = m_fixture->CurrentSession().catalogue.FileTypes[4];
            type.charset = last;
            const std::optional<CharsetId> likelier
                = LikelierCharset(ReadEdtBytes(fixture.bytes, type));
            m_fixture->ExpectOpen(path);
            if (likelier)
                m_fixture->Prompts().ExpectAsk(QStringLiteral("Character set"),
                    OfferText(*likelier, last), PromptIcon::Exclamation, PromptButtons::YesNo,
                    *likelier == fixture.charset ? PromptAnswer::Yes : PromptAnswer::No);
            m_fixture->Action("mnuopen")->trigger();
            QVERIFY(m_fixture->Prompts().VerifyAllConsumed());
            const std::string set(CharsetName(fixture.charset));
            m_fixture->Action(("mnucharset" + set).c_str())->trigger();
            QVERIFY(m_fixture->Action(("mnucharset" + set).c_str())->isChecked());
            last = fixture.charset;
            QCOMPARE(m_fixture->SingleLineBox(1)->text(), Utf8ToQString(fixture.text));
            QCOMPARE(m_fixture->List()->item(0)->text(),
                QStringLiteral("0. ") + Utf8ToQString(fixture.text));
            QVERIFY(!m_fixture->CurrentSession().Changed());

            m_fixture->Action("mnusave")->trigger();
            QCOMPARE(ReadWholeFile(path), fixture.bytes);
            m_fixture->MultiLineBox(2)->setFocus();
            QTest::keyClicks(m_fixture->MultiLineBox(2), QStringLiteral("x"));
            m_fixture->Action("mnusave")->trigger();
            const std::string saved = ReadWholeFile(path);
            QCOMPARE(saved.substr(0, 80), fixture.bytes.substr(0, 80));
            QVERIFY(saved.substr(80, 20) != fixture.bytes.substr(80, 20));
            QCOMPARE(saved.substr(100), fixture.bytes.substr(100));
            m_fixture->Action("mnuclose")->trigger();
        }
    }

    // The set chosen for a file type stays for its next file, without the offer; a type of the
    // Russian set takes Cyrillic letters, я among them, stored as the game stores them.
    void theChosenSetStaysForTheTypeAndTakesItsLetters()
    {
        const LanguageFixture russian = LanguageFixtures().front();
        m_fixture->OpenDocument(m_fixture->Folder().write("russian.edt", russian.bytes));
        QVERIFY(m_fixture->Action("mnucharsetrussian")->isChecked());
        QCOMPARE(m_fixture->SingleLineBox(1)->text(), Utf8ToQString(russian.text));
        m_fixture->Action("mnucharsetwestern")->trigger();
        QCOMPARE(m_fixture->SingleLineBox(1)->text().left(2), QString::fromUtf8("\u00C0\u00FF"));
        // Nothing of the file changes with the set.
        QVERIFY(!m_fixture->CurrentSession().Changed());
        m_fixture->Action("mnuclose")->trigger();

        const std::string path = m_fixture->Folder().write("russian.edt", russian.bytes);
        m_fixture->OpenDocument(path);
        QVERIFY(m_fixture->Action("mnucharsetwestern")->isChecked());
        m_fixture->Action("mnucharsetrussian")->trigger();
        m_fixture->MultiLineBox(2)->setFocus();
        TypeCharacters(*m_fixture->MultiLineBox(2), QString::fromUtf8("\u044F"));
        QCOMPARE(m_fixture->CurrentSession().document.Texts(2, 1), std::u16string(u"\u00FFnote"));
        m_fixture->Action("mnusave")->trigger();
        QCOMPARE(ReadWholeFile(path).substr(80, 4), std::string("\x00\x01o\x00", 4));
    }

    // New documents take the set of their type too, and the menu is there only with a document.
    void aNewDocumentTakesTheSetOfItsType()
    {
        QVERIFY(!m_fixture->Action("mnucharset")->isEnabled());
        m_fixture->NewDocument(5);
        QVERIFY(m_fixture->Action("mnucharset")->isEnabled());
        QVERIFY(m_fixture->Action("mnucharsetrussian")->isChecked());
        m_fixture->Action("mnuclose")->trigger();
        QVERIFY(!m_fixture->Action("mnucharset")->isEnabled());
        QVERIFY(!m_fixture->Action("mnucharsetrussian")->isChecked());
    }

private:
    std::unique_ptr<EditorFixture> m_fixture;
};

QTEST_MAIN(CharsetChoiceTest)
#include "charset_choice_test.moc"
