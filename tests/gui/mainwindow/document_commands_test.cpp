// SPDX-License-Identifier: GPL-3.0-or-later
// The document commands as a user walks them: open by the file name or by the Identify dialog,
// edit, save and reopen; new and save as; close and quit with every answer of the save question;
// cancel at every dialog; and every failure, which is told and loses nothing.

#include "editor_fixture.h"

#include "app/startup.h"
#include "document/write_questions.h"
#include "files/data_folders.h"
#include "mainwindow/commands.h"
#include "support/edt_builder.h"
#include "support/shown_caption.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTranslator>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace quorvane;

namespace {

// Every text is shorter than its field of 8 or 20 cells, so these records save without complaint.
// Tests that save an edit copy the list, change the copy and compare ItemsFile of it with the
// file.
const std::vector<Item> kItems { { "Alpha", "First item" }, { "Beta", "Second item" },
    { "Gamma", "Third item" } };

// The list's texts from top to bottom, including the empty row that the tests expect after the
// last record of an opened file.
QStringList Rows(QListWidget &list)
{
    QStringList rows;
    for (int row = 0; row < list.count(); ++row)
        rows.append(list.item(row)->text());
    return rows;
}

// Replaces a box's text as the user would: select everything, then type.
void Retype(QWidget &box, const QString &text)
{
    // The box needs the focus first, as a user's click would give it. Delete is a step of its own
    // so that an empty text works too: keyClicks then types nothing and the box stays empty.
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, text);
}

// Takes the write permission from owner, group and others, or gives it to all three; the other
// permission bits stay as they are.
void SetReadOnly(const std::string &path, bool readOnly)
{
    using std::filesystem::perms;
    std::filesystem::permissions(path,
        perms::owner_write | perms::group_write | perms::others_write,
        readOnly ? std::filesystem::perm_options::remove : std::filesystem::perm_options::add);
}

// Only the owner's write bit decides, which is enough to tell the two states SetReadOnly makes
// apart.
bool IsReadOnly(const std::string &path)
{
    return (std::filesystem::status(path).permissions() & std::filesystem::perms::owner_write)
        == std::filesystem::perms::none;
}

// The editor's words in German for a few of the core's messages; every other text stays English.
class FewGermanWords : public QTranslator
{
public:
    // QTranslator counts as empty while no translation file is loaded, and installTranslator then
    // returns false and sends no LanguageChange event. The words here come from code, so the
    // answer has to be given by hand.
    bool isEmpty() const override { return false; }

    // A null string tells Qt that this translator has no words for the text, so it asks the next
    // one and at last shows the source text. That is what keeps every message outside the map
    // English.
    QString translate(const char *context, const char *source, const char * /*disambiguation*/,
        int /*n*/) const override
    {
        // Keys are string_view so that find compares the characters; with plain pointers, an equal
        // text at another address would be missed.
        static const std::map<std::string_view, const char *> words {
            { "Could not save %1: %2.", "%1 l\u00e4sst sich nicht speichern: %2." },
            { "Enter used - convert to space?", "Zeilenumbruch in ein Leerzeichen wandeln?" },
            { kLineFeedText,
                "Das Spiel kennt kein LF (ASCII 10). Ja wandelt es in ein Leerzeichen." },
            { "Error loading types.ini, quitting", "types.ini ist nicht lesbar; Ende." },
        };
        const auto word = words.find(source);
        // The same English text in another context is left alone, so a message that bypasses the
        // EditorText context would show up untranslated and fail the test.
        if (std::string_view(context) != "quorvane::EditorText" || word == words.end())
            return {};
        return QString::fromUtf8(word->second);
    }
};

} // namespace

// Each test queues the answers to the dialogs it expects and then triggers the menu action,
// because the dialogs come up while trigger() runs. After that it looks at the window, the
// document and the bytes on disk. VerifyAllConsumed shows that every queued dialog really
// appeared.
class DocumentCommandsTest : public EditorTest
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and every data row, so each starts with an untouched
    // items.edt. The base's init comes first because the file is written to the fixture's folder.
    void init()
    {
        EditorTest::init();
        m_items = Fixture().Folder().write("items.edt", ItemsFile(kItems));
    }

    void openPicksTheTypeFromTheFileName()
    {
        Fixture().OpenDocument(m_items);
        // Three records give four rows, the last one empty. Rows are numbered from 0.
        QCOMPARE(Rows(*Fixture().List()),
            QStringList({ QStringLiteral("0. Alpha"), QStringLiteral("1. Beta"),
                QStringLiteral("2. Gamma"), QString() }));
        QCOMPARE(Fixture().List()->currentRow(), 0);
        QVERIFY(Fixture().List()->isEnabled());
        QCOMPARE(ShownCaption(Fixture().Editor()), QStringLiteral("Quorvane - ") + PathOf(m_items));
        QCOMPARE(Fixture().SingleLineBox(1)->text(), QStringLiteral("Alpha"));
        QCOMPARE(Fixture().MultiLineBox(2)->toPlainText(), QStringLiteral("First item"));
        QCOMPARE(Fixture().Caption(1)->text(), QStringLiteral("Name"));
        QCOMPARE(Fixture().SingleLineBox(1)->accessibleName(), QStringLiteral("Name"));
        QCOMPARE(Fixture().MultiLineBox(2)->accessibleName(), QStringLiteral("Description"));
        // Alpha takes 5 of the name field's 8 cells.
        QCOMPARE(Fixture().Usage(1)->text(), QStringLiteral("5/8"));
        QVERIFY(Fixture().Action("mnuclose")->isEnabled());
        QVERIFY(Fixture().Action("mnusave")->isEnabled());
        QVERIFY(Fixture().Action("mnusaveas")->isEnabled());
        // The Edit menu is there for an open document.
        QVERIFY(Fixture().Menu("mnuedit")->isEnabled());
        QVERIFY(!Fixture().EditedDocument().IsModified());
    }

    // The column highlighted is the row the Identify dialog is expected to open on: 1 for a name
    // that matches a type, -1 for none.
    void openAsksForTheTypeWhenNoNameMatchesOrAutoSelectIsOff_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("autoSelect");
        QTest::addColumn<int>("highlighted");
        QTest::newRow("a matching name, auto-select off") << "quote007.edt" << false << 1;
        QTest::newRow("no matching name") << "notes.edt" << true << -1;
    }

    void openAsksForTheTypeWhenNoNameMatchesOrAutoSelectIsOff()
    {
        QFETCH(QString, file);
        QFETCH(bool, autoSelect);
        QFETCH(int, highlighted);
        // The action toggles a setting that is on after init, so it is triggered only for the row
        // that needs it off.
        if (!autoSelect)
            Fixture().Action("mnuautoselect")->trigger();
        // Both rows use the same four quotes of 10 cells, so only the file's name and the setting
        // can make a difference.
        EdtBuilder quotes(false);
        for (const char *quote : { "One", "Two", "Three", "Four" })
            quotes.Field(quote, 10);
        const std::string path = Fixture().Folder().write(file.toStdString(), quotes.bytes());
        Fixture().ExpectOpen(path);
        // The type chosen is 2 even where row 1 is highlighted: the dialog's answer has to win
        // over the match by name.
        Fixture().ExpectIdentifyHighlighted(highlighted, 2);
        Fixture().Action("mnuopen")->trigger();
        QCOMPARE(Rows(*Fixture().List()),
            QStringList({ QStringLiteral("0. First"), QStringLiteral("1. Second"),
                QStringLiteral("2. Rest"), QStringLiteral("3. Rest"), QString() }));
        QCOMPARE(Fixture().MultiLineBox(1)->toPlainText(), QStringLiteral("One"));
    }

    // With the document edited, every cancelled dialog leaves it exactly as it was.
    void cancellingAnyDialogLeavesTheOpenDocumentAlone_data()
    {
        // An empty file means that the Open dialog itself is cancelled or not used. The columns
        // identify and saveQuestion mark the dialog that gets the cancel, so at most one of them
        // is true in a row.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("identify");
        QTest::addColumn<bool>("saveQuestion");
        QTest::newRow("Open dialog") << "mnuopen"
                                     << "" << false << false;
        QTest::newRow("Identify dialog of Open") << "mnuopen"
                                                 << "notes.edt" << true << false;
        QTest::newRow("Identify dialog of New") << "mnunew"
                                                << "" << true << false;
        QTest::newRow("save question of Open") << "mnuopen"
                                               << "items.edt" << false << true;
        QTest::newRow("save question of New") << "mnunew"
                                              << "" << false << true;
        QTest::newRow("save question of Close") << "mnuclose"
                                                << "" << false << true;
    }

    void cancellingAnyDialogLeavesTheOpenDocumentAlone()
    {
        QFETCH(QString, command);
        QFETCH(QString, file);
        QFETCH(bool, identify);
        QFETCH(bool, saveQuestion);
        Fixture().OpenDocument(m_items);
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Edited"));
        const QString caption = ShownCaption(Fixture().Editor());
        // The texts are copied because contents refers to the live document and would follow any
        // change. The pointer to the original bytes and the number of undo steps are kept as well:
        // a document read again or replaced could hold equal texts, yet would differ in these.
        const Document &contents = Fixture().EditedDocument().Contents();
        const std::vector<std::u16string> texts = contents.AllTexts();
        const std::shared_ptr<const std::string> original = contents.Original;
        const int steps = Fixture().EditedDocument().History().count();

        // An empty path stands for a cancelled Open dialog.
        if (command == QStringLiteral("mnuopen"))
            Fixture().ExpectOpen(file.isEmpty()
                    ? std::string()
                    : Fixture().Folder().write(file.toStdString(), ItemsFile(kItems)));
        // 0 cancels the Identify dialog, 1 picks a type so that New gets as far as the save
        // question. The rows that cancel it expect no save question although the document is
        // edited, since the type is asked for first.
        if (command == QStringLiteral("mnunew") || identify)
            Fixture().ExpectIdentify(identify ? 0 : 1);
        if (saveQuestion)
            Fixture().ExpectSaveQuestion(PromptAnswer::Cancel);
        Fixture().Action(qPrintable(command))->trigger();

        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        QCOMPARE(ShownCaption(Fixture().Editor()), caption);
        QCOMPARE(Fixture().EditedDocument().CurrentFileName(), PathOf(m_items));
        QVERIFY(Fixture().EditedDocument().IsModified());
        QCOMPARE(Fixture().List()->item(0)->text(), QStringLiteral("0. Edited"));
        QCOMPARE(Fixture().SingleLineBox(1)->text(), QStringLiteral("Edited"));
        QVERIFY(Fixture().SingleLineBox(1)->isEnabled());
        QVERIFY(Fixture().EditedDocument().Contents().AllTexts() == texts);
        // This compares the pointers, not the bytes: it has to be the very same original.
        QCOMPARE(Fixture().EditedDocument().Contents().Original, original);
        QCOMPARE(Fixture().EditedDocument().History().count(), steps);
        // Records count from 1 here, while the list's rows count from 0: the edit in row 0 is
        // changed record 1.
        QCOMPARE(
            Fixture().EditedDocument().Saved().ChangedRecords(contents), std::vector<int> { 1 });
    }

    // The file is read once the open document is closed: opening the file that the save question
    // then saves shows it as saved.
    void openReadsTheFileAfterTheSaveQuestion()
    {
        Fixture().OpenDocument(m_items);
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Edited"));
        // The file is picked before the save question is answered, and at that moment it still
        // holds Alpha.
        Fixture().ExpectOpen(m_items);
        Fixture().ExpectSaveQuestion(PromptAnswer::Yes);
        Fixture().Action("mnuopen")->trigger();
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        QVERIFY(!Fixture().EditedDocument().IsModified());
        // Had the file been read when it was picked, the box would show Alpha again.
        QCOMPARE(Fixture().SingleLineBox(1)->text(), QStringLiteral("Edited"));
        QCOMPARE(Fixture().List()->item(0)->text(), QStringLiteral("0. Edited"));
    }

    // NewDocument(0) cancels the Identify dialog, which must leave items.edt open in full, so that
    // the Close after it still has a document to clear and boxes to hide.
    void closeAfterACancelledIdentifyDialogStillClearsTheDocument()
    {
        Fixture().OpenDocument(m_items);
        Fixture().NewDocument(0);
        Fixture().Action("mnuclose")->trigger();
        QCOMPARE(Fixture().List()->count(), 0);
        QVERIFY(!Fixture().List()->isEnabled());
        QVERIFY(Fixture().SingleLineBox(1)->isHidden());
        QVERIFY(Fixture().MultiLineBox(2)->isHidden());
        QVERIFY(Fixture().Caption(1)->isHidden());
        QVERIFY(!Fixture().Action("mnusave")->isEnabled());
        // Close leaves the caption naming the closed file.
        QCOMPARE(ShownCaption(Fixture().Editor()), QStringLiteral("Quorvane - ") + PathOf(m_items));
    }

    // Screen readers read the window's name: it carries the modified mark the title bar shows.
    void theWindowsNameCarriesTheModifiedMark()
    {
        Fixture().OpenDocument(m_items);
        const QString caption = QStringLiteral("Quorvane - ") + PathOf(m_items);
        QCOMPARE(Fixture().Editor().accessibleName(), caption);
        // The first edit sets the mark, saving removes it, and the next edit brings it back for
        // the close below.
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Omega"));
        QCOMPARE(Fixture().Editor().accessibleName(), caption + QLatin1Char('*'));
        Fixture().Action("mnusave")->trigger();
        QCOMPARE(Fixture().Editor().accessibleName(), caption);
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Alpha"));
        Fixture().ExpectSaveQuestion(PromptAnswer::No);
        Fixture().Action("mnuclose")->trigger();
        // Answering No saves nothing, yet the mark has to go, because the edits went with the
        // document.
        QCOMPARE(Fixture().Editor().accessibleName(), caption);
    }

    void editedTextsAreSavedInTheGamesFormatAndReadBack()
    {
        Fixture().OpenDocument(m_items);
        Fixture().List()->setCurrentRow(1);
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Bolt"));
        Retype(*Fixture().MultiLineBox(2), QStringLiteral("<B3>Big<B3> gun"));
        Fixture().List()->setCurrentRow(2);
        // An empty text has to overwrite the whole field: the 20 cells of Gamma's description are
        // all zero in the expected file.
        Retype(*Fixture().MultiLineBox(2), QString());
        Fixture().Action("mnusave")->trigger();
        QVERIFY(!Fixture().EditedDocument().IsModified());

        EdtBuilder expected(false);
        expected.Field("Alpha", 8).Field("First item", 20);
        // <B3> is one cell written in hexadecimal, B3 being 179. The description therefore takes 1
        // + 3 + 1 + 4 = 9 cells, and 11 zeros fill the field up to 20.
        expected.Field("Bolt", 8).Cell(179).Text("Big").Cell(179).Text(" gun").Zeros(11);
        expected.Field("Gamma", 8).Zeros(20);
        QCOMPARE(ReadWholeFile(m_items), expected.bytes());

        // Closing and opening again takes the texts from the file, so the second half checks the
        // reading: cell 179 has to come back as <B3>.
        Fixture().Action("mnuclose")->trigger();
        Fixture().OpenDocument(m_items);
        Fixture().List()->setCurrentRow(1);
        QCOMPARE(Fixture().SingleLineBox(1)->text(), QStringLiteral("Bolt"));
        QCOMPARE(Fixture().MultiLineBox(2)->toPlainText(), QStringLiteral("<B3>Big<B3> gun"));
    }

    void aNewDocumentIsSavedUnderANewName()
    {
        Fixture().NewDocument(2);
        QCOMPARE(ShownCaption(Fixture().Editor()), QStringLiteral("Quorvane - Untitled"));
        QCOMPARE(Fixture().List()->count(), 4);
        QCOMPARE(Fixture().List()->currentRow(), 0);
        QVERIFY(Fixture().MultiLineBox(1)->isEnabled());
        Retype(*Fixture().MultiLineBox(1), QStringLiteral("Hi!"));

        const std::string fresh = Fixture().Folder().file("fresh.edt");
        // The document has no file yet, so plain Save has to ask for a name, as Save As does.
        Fixture().ExpectSave(fresh);
        Fixture().Action("mnusave")->trigger();
        EdtBuilder expected(false);
        // Hi! and its padding fill the first 10 cells, and the texts left empty are written as 30
        // zeros, not left out.
        expected.Field("Hi!", 10).Zeros(30);
        QCOMPARE(ReadWholeFile(fresh), expected.bytes());
        QCOMPARE(ShownCaption(Fixture().Editor()), QStringLiteral("Quorvane - ") + PathOf(fresh));
        QCOMPARE(Fixture().EditedDocument().CurrentFileName(), PathOf(fresh));
        QVERIFY(!Fixture().EditedDocument().IsModified());

        // Saved once, the document is saved under that name without asking again.
        Retype(*Fixture().MultiLineBox(1), QStringLiteral("Ho"));
        Fixture().Action("mnusave")->trigger();
        QCOMPARE(ReadWholeFile(fresh).substr(0, 4), std::string("I\0p\0", 4));
    }

    void closeAsksAboutUnsavedEdits_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Yes saves, then closes") << int(PromptAnswer::Yes) << true << true;
        QTest::newRow("No closes without saving") << int(PromptAnswer::No) << true << false;
        QTest::newRow("Cancel keeps the document") << int(PromptAnswer::Cancel) << false << false;
    }

    void closeAsksAboutUnsavedEdits()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        Fixture().OpenDocument(m_items);
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Omega"));
        Fixture().ExpectSaveQuestion(PromptAnswer(answer));
        Fixture().Action("mnuclose")->trigger();
        // All three signs have to agree: an empty list, no file name and a disabled Close action.
        QCOMPARE(Fixture().List()->count() == 0, closed);
        QCOMPARE(Fixture().EditedDocument().CurrentFileName().isEmpty(), closed);
        QCOMPARE(Fixture().Action("mnuclose")->isEnabled(), !closed);
        std::vector<Item> items = kItems;
        if (saved)
            items[0].Name = "Omega";
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(items));
        // After No the document counts as unmodified although the file never got the edit. Only
        // Cancel leaves it modified.
        QCOMPARE(Fixture().EditedDocument().IsModified(), !closed);
    }

    // Edits given up at the save question are gone: nothing later asks about them again.
    void editsGivenUpAtTheSaveQuestionAreNotAskedAboutAgain_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Close") << "mnuclose";
        QTest::newRow("New") << "mnunew";
        QTest::newRow("Open") << "mnuopen";
    }

    void editsGivenUpAtTheSaveQuestionAreNotAskedAboutAgain()
    {
        QFETCH(QString, command);
        Fixture().OpenDocument(m_items);
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Omega"));
        // Open and New first need a file or a type; only then do they reach the save question.
        if (command == QStringLiteral("mnuopen"))
            Fixture().ExpectOpen(m_items);
        if (command == QStringLiteral("mnunew"))
            Fixture().ExpectIdentify(1);
        Fixture().ExpectSaveQuestion(PromptAnswer::No);
        Fixture().Action(qPrintable(command))->trigger();
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        QVERIFY(!Fixture().EditedDocument().IsModified());
        // An untouched document closes, and the program ends, without a question.
        if (command != QStringLiteral("mnuclose"))
            Fixture().Action("mnuclose")->trigger();
        // The only answer queued from here on is the type for New, none for a save question.
        Fixture().ExpectIdentify(1);
        Fixture().Action("mnunew")->trigger();
        Fixture().Action("mnuquit")->trigger();
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        QVERIFY(!Fixture().Editor().isVisible());
        // Omega must not have reached the disk by any of these commands.
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(kItems));
    }

    void closeAndQuitAskNothingWithoutEdits()
    {
        Fixture().OpenDocument(m_items);
        Fixture().Action("mnuclose")->trigger();
        QCOMPARE(Fixture().List()->count(), 0);
        Fixture().Action("mnuquit")->trigger();
        QVERIFY(!Fixture().Editor().isVisible());
    }

    void quitAndTheCloseBoxAskAboutUnsavedEdits_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("saved");
        // Three answers for each of the two ways out make six rows, named like "Quit, Yes".
        for (const bool quit : { true, false }) {
            const char *how = quit ? "Quit" : "close box";
            QTest::addRow("%s, Yes", how) << quit << int(PromptAnswer::Yes) << true << true;
            QTest::addRow("%s, No", how) << quit << int(PromptAnswer::No) << true << false;
            QTest::addRow("%s, Cancel", how) << quit << int(PromptAnswer::Cancel) << false << false;
        }
    }

    void quitAndTheCloseBoxAskAboutUnsavedEdits()
    {
        QFETCH(bool, quit);
        QFETCH(int, answer);
        QFETCH(bool, ended);
        QFETCH(bool, saved);
        Fixture().OpenDocument(m_items);
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Omega"));
        Fixture().ExpectSaveQuestion(PromptAnswer(answer));
        // close() returns whether the window accepted it, so that way is checked twice. An action
        // returns nothing, so for Quit the window's visibility has to tell.
        if (quit)
            Fixture().Action("mnuquit")->trigger();
        else
            QCOMPARE(Fixture().Editor().close(), ended);
        QCOMPARE(Fixture().Editor().isVisible(), !ended);
        std::vector<Item> items = kItems;
        if (saved)
            items[0].Name = "Omega";
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(items));
    }

    // A save that does not happen calls off whatever asked for it, so no edit is lost unasked.
    void aSaveThatDidNotHappenCallsOffTheCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Close") << "mnuclose";
        QTest::newRow("New") << "mnunew";
        QTest::newRow("Open") << "mnuopen";
        QTest::newRow("Quit") << "mnuquit";
    }

    void aSaveThatDidNotHappenCallsOffTheCommand()
    {
        QFETCH(QString, command);
        // A new document has no file, so Yes at the save question leads on to the Save dialog,
        // where an empty name cancels.
        Fixture().NewDocument(2);
        Retype(*Fixture().MultiLineBox(1), QStringLiteral("Unsaved"));
        if (command == QStringLiteral("mnuopen"))
            Fixture().ExpectOpen(m_items);
        if (command == QStringLiteral("mnunew"))
            Fixture().ExpectIdentify(1);
        Fixture().ExpectSaveQuestion(PromptAnswer::Yes);
        Fixture().ExpectSave("");
        Fixture().Action(qPrintable(command))->trigger();
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        QVERIFY(Fixture().Editor().isVisible());
        // The whole command stops with the cancelled dialog: Open does not go on to the file
        // already picked, nor New to the type already chosen.
        QCOMPARE(Fixture().EditedDocument().CurrentFileName(), QStringLiteral("Untitled"));
        QVERIFY(Fixture().EditedDocument().IsModified());
        QCOMPARE(Fixture().MultiLineBox(1)->toPlainText(), QStringLiteral("Unsaved"));
    }

    void aFileThatCannotBeReadIsToldAndLeavesNoDocumentOpen()
    {
        Fixture().OpenDocument(m_items);
        // A folder under an .edt name exists, so it can be picked, but it cannot be read as a
        // file.
        const std::string folder = Fixture().Folder().file("folder.edt");
        std::filesystem::create_directory(folder);
        Fixture().ExpectOpen(folder);
        // Nothing to read, so no type to choose: the Identify dialog does not show.
        Fixture().Prompts().ExpectAsk(QStringLiteral("Open EDT"),
            QStringLiteral("Could not open ") + PathOf(folder) + QStringLiteral(": Is a folder."),
            PromptIcon::Critical, PromptButtons::Ok, PromptAnswer::Ok);
        Fixture().Action("mnuopen")->trigger();
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        QVERIFY(Fixture().Prompts().LastDetail().isEmpty());
        QVERIFY(Fixture().Editor().isVisible());
        // Unlike a cancelled dialog, a failed read does not leave the former document open:
        // items.edt was closed before the reading began. It had no edits, so no save question is
        // expected.
        QCOMPARE(Fixture().List()->count(), 0);
        QVERIFY(!Fixture().List()->isEnabled());
        QVERIFY(Fixture().EditedDocument().CurrentFileName().isEmpty());
        QVERIFY(!Fixture().Action("mnusave")->isEnabled());
        QVERIFY(Fixture().SingleLineBox(1)->isHidden());
    }

    void aFailedWriteIsToldAndKeepsTheDocumentOpenAndChanged()
    {
        Fixture().OpenDocument(m_items);
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Omega"));
        // The folder does not exist, so the write fails. Its ö is spelt as the UTF-8 bytes C3 B6
        // and has to show correctly in the message.
        const std::string missing = Fixture().Folder().file("no such f\xC3\xB6lder/items.edt");
        Fixture().ExpectSave(missing);
        Fixture().Prompts().ExpectAsk(QStringLiteral("Save EDT"),
            QStringLiteral("Could not save ") + PathOf(missing)
                + QStringLiteral(": No such file or directory."),
            PromptIcon::Critical, PromptButtons::Ok, PromptAnswer::Ok);
        Fixture().Action("mnusaveas")->trigger();
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        QVERIFY(Fixture().Prompts().LastDetail().isEmpty());
        QVERIFY(Fixture().EditedDocument().IsModified());
        // A Save As that fails must not take over the new name, or the next Save would go to a
        // path that cannot be written.
        QCOMPARE(Fixture().EditedDocument().CurrentFileName(), PathOf(m_items));
        QCOMPARE(ShownCaption(Fixture().Editor()),
            QStringLiteral("Quorvane - ") + PathOf(m_items) + QLatin1Char('*'));
        QCOMPARE(Fixture().SingleLineBox(1)->text(), QStringLiteral("Omega"));
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(kItems));
    }

    void aReadOnlyFileIsAskedAbout_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("readOnlyAfter");
        QTest::newRow("Yes removes the protection") << int(PromptAnswer::Yes) << true << false;
        QTest::newRow("No saves and keeps it") << int(PromptAnswer::No) << true << true;
        QTest::newRow("Cancel saves nothing") << int(PromptAnswer::Cancel) << false << true;
    }

    void aReadOnlyFileIsAskedAbout()
    {
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, readOnlyAfter);
        Fixture().OpenDocument(m_items);
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Omega"));
        // The protection comes after opening and editing, so it is the save that has to notice it.
        SetReadOnly(m_items, true);
        Fixture().Prompts().ExpectAsk(QStringLiteral("Error"),
            QStringLiteral("File is Read-Only. Remove protection?"), PromptIcon::Exclamation,
            PromptButtons::YesNoCancel, PromptAnswer(answer));
        Fixture().Action("mnusave")->trigger();
        std::vector<Item> items = kItems;
        if (saved)
            items[0].Name = "Omega";
        // With No the new text is in the file although the file is still read-only afterwards.
        // Content and protection are therefore checked apart.
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(items));
        QCOMPARE(IsReadOnly(m_items), readOnlyAfter);
        QCOMPARE(Fixture().EditedDocument().IsModified(), !saved);
    }

    void anOverLongTextIsRefusedNamingItsRecordAndField()
    {
        Fixture().OpenDocument(m_items);
        Fixture().List()->setCurrentRow(2);
        // The box takes the ninth letter although the field holds 8. The limit shows in the bold
        // 9/8 and is enforced on saving.
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Ninechars"));
        QCOMPARE(Fixture().Usage(1)->text(), QStringLiteral("9/8"));
        QVERIFY(Fixture().Usage(1)->font().bold());
        // Another record is selected before saving, so that the refusal has to bring the user back
        // to row 2, as checked below.
        Fixture().List()->setCurrentRow(0);
        Fixture().Prompts().ExpectAsk(QStringLiteral("Text too long"),
            QStringLiteral("Record 2, field 1 (Name): the text takes 9 characters, but the field "
                           "holds 8. Shorten it and save again; nothing was saved."),
            PromptIcon::Critical, PromptButtons::Ok, PromptAnswer::Ok);
        Fixture().Action("mnusave")->trigger();
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        QCOMPARE(Fixture().List()->currentRow(), 2);
        QCOMPARE(Fixture().SingleLineBox(1)->text(), QStringLiteral("Ninechars"));
        QVERIFY(Fixture().EditedDocument().IsModified());
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(kItems));
    }

    // After Close with No the edits are given up: a save then has no file to write, and Quit asks
    // nothing.
    void saveWithNoFileNameWritesNothing()
    {
        Fixture().OpenDocument(m_items);
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Omega"));
        Fixture().ExpectSaveQuestion(PromptAnswer::No);
        Fixture().Action("mnuclose")->trigger();
        // SaveDocument is called directly because the Save action is disabled without a document.
        // Having nothing to save counts as success, so the result is true.
        QVERIFY(SaveDocument(Fixture().CurrentSession()));
        Fixture().Action("mnuquit")->trigger();
        QVERIFY(!Fixture().Editor().isVisible());
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(kItems));
        QCOMPARE(std::distance(std::filesystem::directory_iterator(Fixture().Folder().path()),
                     std::filesystem::directory_iterator()),
            2); // types.ini and items.edt
    }

    // The column cell is the code expected in the file for the line break: 32 for a space, 10 for
    // a line feed.
    void eachLineBreakIsAskedAbout_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("cell");
        QTest::newRow("Yes writes a space") << int(PromptAnswer::Yes) << 32;
        QTest::newRow("No writes the line feed") << int(PromptAnswer::No) << 10;
    }

    void eachLineBreakIsAskedAbout()
    {
        QFETCH(int, answer);
        QFETCH(int, cell);
        Fixture().NewDocument(2);
        QPlainTextEdit &box = *Fixture().MultiLineBox(1);
        Retype(box, QStringLiteral("ab"));
        // The cursor goes between a and b, and Ctrl+Return breaks the line there.
        QTest::keyClick(&box, Qt::Key_Left);
        QTest::keyClick(&box, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(box.toPlainText(), QStringLiteral("a\nb"));
        const std::string fresh = Fixture().Folder().file("breaks.edt");
        Fixture().ExpectSave(fresh);
        Fixture().Prompts().ExpectAsk(QStringLiteral("Enter used - convert to space?"),
            QStringLiteral("No LF (ASCII 10) supported by Jagged Alliance 2. Press Yes to convert "
                           "to space (ASCII 32). Press No to write anyway."),
            PromptIcon::Exclamation, PromptButtons::YesNo, PromptAnswer(answer));
        Fixture().Action("mnusaveas")->trigger();
        EdtBuilder expected(false);
        // The break takes one cell like any character: a, the break, b and 7 zeros fill the field
        // of 10, and 30 more zeros follow for the empty texts.
        expected.Text("a").Cell(cell).Text("b").Zeros(7).Zeros(30);
        QCOMPARE(ReadWholeFile(fresh), expected.bytes());
    }

    // The core's messages go through the editor's translation where the editor shows them, what
    // they quote filled in after.
    void theCoresMessagesAreShownInTheEditorsWords()
    {
        // QTranslator's destructor takes it out of the application again, so later tests see
        // English words.
        FewGermanWords german;
        QCoreApplication::installTranslator(&german);
        Fixture().OpenDocument(m_items);
        QPlainTextEdit &box = *Fixture().MultiLineBox(2);
        Retype(box, QStringLiteral("a"));
        QTest::keyClick(&box, Qt::Key_Return, Qt::ControlModifier);
        // The folder's name contains %2 on purpose. If the path were put in first and the reason
        // after it, the reason would also land inside the path.
        const std::string missing = Fixture().Folder().file("no such folder %2/items.edt");
        Fixture().ExpectSave(missing);
        // Two messages come from one save: the line feed is asked about before the file is opened
        // for writing, and only then does the missing folder make it fail.
        Fixture().Prompts().ExpectAsk(QStringLiteral("Zeilenumbruch in ein Leerzeichen wandeln?"),
            QStringLiteral("Das Spiel kennt kein LF (ASCII 10). Ja wandelt es in ein Leerzeichen."),
            PromptIcon::Exclamation, PromptButtons::YesNo, PromptAnswer::Yes);
        Fixture().Prompts().ExpectAsk(QStringLiteral("Save EDT"),
            PathOf(missing)
                + QStringLiteral(" l\u00e4sst sich nicht speichern: No such file or directory."),
            PromptIcon::Critical, PromptButtons::Ok, PromptAnswer::Ok);
        Fixture().Action("mnusaveas")->trigger();
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        Fixture().ExpectSaveQuestion(PromptAnswer::No);
        Fixture().Action("mnuclose")->trigger();

        // The second half needs no fixture: an empty types.ini makes StartEditor show its message
        // and return false before there is any window. It has a folder and prompts of its own.
        TempDir folder;
        folder.write("types.ini", "");
        ScriptedPrompts prompts;
        prompts.ExpectAsk(QStringLiteral("Initialization Error"),
            QStringLiteral("types.ini ist nicht lesbar; Ende."), PromptIcon::Critical,
            PromptButtons::Ok, PromptAnswer::Ok);
        Catalogue catalogue;
        QVERIFY(!StartEditor(DataFolders { { folder.path() } }, catalogue, prompts));
        QVERIFY(prompts.VerifyAllConsumed());
    }

private:
    // The path of items.edt in the fixture's folder, set anew by init before each test.
    std::string m_items;
};

QTEST_MAIN(DocumentCommandsTest)
#include "document_commands_test.moc"
