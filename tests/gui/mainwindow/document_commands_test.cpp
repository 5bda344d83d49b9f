// The document commands as a user walks them: open by the file name or by the Identify dialog,
// edit, save and reopen; new and save as; close and quit with every answer of the save question;
// cancel at every dialog; and every failure, which is told and loses nothing.

#include "editor_fixture.h"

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

#include <filesystem>

using namespace quorvane;

namespace {

const std::vector<Item> kItems { { "Alpha", "First item" }, { "Beta", "Second item" },
    { "Gamma", "Third item" } };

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
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, text);
}

void SetReadOnly(const std::string &path, bool readOnly)
{
    using std::filesystem::perms;
    std::filesystem::permissions(path,
        perms::owner_write | perms::group_write | perms::others_write,
        readOnly ? std::filesystem::perm_options::remove : std::filesystem::perm_options::add);
}

bool IsReadOnly(const std::string &path)
{
    return (std::filesystem::status(path).permissions() & std::filesystem::perms::owner_write)
        == std::filesystem::perms::none;
}

} // namespace

class DocumentCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = std::make_unique<EditorFixture>();
        QVERIFY(m_fixture->Start());
        QVERIFY(m_fixture->Show());
        m_items = m_fixture->Folder().write("items.edt", ItemsFile(kItems));
    }

    void cleanup()
    {
        m_fixture->Prompts().VerifyAllConsumed();
        m_fixture.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void openPicksTheTypeFromTheFileName()
    {
        m_fixture->OpenDocument(m_items);
        QCOMPARE(Rows(*m_fixture->List()),
            QStringList({ QStringLiteral("0. Alpha"), QStringLiteral("1. Beta"),
                QStringLiteral("2. Gamma"), QString() }));
        QCOMPARE(m_fixture->List()->currentRow(), 0);
        QVERIFY(m_fixture->List()->isEnabled());
        QCOMPARE(
            ShownCaption(m_fixture->Editor()), QStringLiteral("Quorvane - ") + PathOf(m_items));
        QCOMPARE(m_fixture->SingleLineBox(1)->text(), QStringLiteral("Alpha"));
        QCOMPARE(m_fixture->MultiLineBox(2)->toPlainText(), QStringLiteral("First item"));
        QCOMPARE(m_fixture->Caption(1)->text(), QStringLiteral("Name"));
        QCOMPARE(m_fixture->SingleLineBox(1)->accessibleName(), QStringLiteral("Name"));
        QCOMPARE(m_fixture->MultiLineBox(2)->accessibleName(), QStringLiteral("Description"));
        QCOMPARE(m_fixture->Usage(1)->text(), QStringLiteral("5/8"));
        QVERIFY(m_fixture->Action("mnuclose")->isEnabled());
        QVERIFY(m_fixture->Action("mnusave")->isEnabled());
        QVERIFY(m_fixture->Action("mnusaveas")->isEnabled());
        // The Edit menu is there for an open document.
        QVERIFY(m_fixture->Editor()
                    .menuBar()
                    ->findChild<QMenu *>(QStringLiteral("mnuedit"))
                    ->isEnabled());
        QVERIFY(!m_fixture->CurrentSession().Changed());
    }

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
        if (!autoSelect)
            m_fixture->Action("mnuautoselect")->trigger();
        EdtBuilder quotes(false);
        for (const char *quote : { "One", "Two", "Three", "Four" })
            quotes.Field(quote, 10);
        const std::string path = m_fixture->Folder().write(file.toStdString(), quotes.bytes());
        m_fixture->ExpectOpen(path);
        m_fixture->ExpectIdentifyHighlighted(highlighted, 2);
        m_fixture->Action("mnuopen")->trigger();
        QCOMPARE(Rows(*m_fixture->List()),
            QStringList({ QStringLiteral("0. First"), QStringLiteral("1. Second"),
                QStringLiteral("2. Rest"), QStringLiteral("3. Rest"), QString() }));
        QCOMPARE(m_fixture->MultiLineBox(1)->toPlainText(), QStringLiteral("One"));
    }

    // With the document edited, every cancelled dialog leaves it exactly as it was.
    void cancellingAnyDialogLeavesTheOpenDocumentAlone_data()
    {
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
        m_fixture->OpenDocument(m_items);
        Retype(*m_fixture->SingleLineBox(1), QStringLiteral("Edited"));
        const QString caption = ShownCaption(m_fixture->Editor());

        if (command == QStringLiteral("mnuopen"))
            m_fixture->ExpectOpen(file.isEmpty()
                    ? std::string()
                    : m_fixture->Folder().write(file.toStdString(), ItemsFile(kItems)));
        if (command == QStringLiteral("mnunew") || identify)
            m_fixture->ExpectIdentify(identify ? 0 : 1);
        if (saveQuestion)
            m_fixture->ExpectSaveQuestion(PromptAnswer::Cancel);
        m_fixture->Action(qPrintable(command))->trigger();

        QVERIFY(m_fixture->Prompts().VerifyAllConsumed());
        QCOMPARE(ShownCaption(m_fixture->Editor()), caption);
        QCOMPARE(m_fixture->CurrentSession().currentFileName, PathOf(m_items));
        QVERIFY(m_fixture->CurrentSession().Changed());
        QCOMPARE(m_fixture->List()->item(0)->text(), QStringLiteral("0. Edited"));
        QCOMPARE(m_fixture->SingleLineBox(1)->text(), QStringLiteral("Edited"));
        QVERIFY(m_fixture->SingleLineBox(1)->isEnabled());
    }

    void closeAfterACancelledIdentifyDialogStillClearsTheDocument()
    {
        m_fixture->OpenDocument(m_items);
        m_fixture->NewDocument(0);
        m_fixture->Action("mnuclose")->trigger();
        QCOMPARE(m_fixture->List()->count(), 0);
        QVERIFY(!m_fixture->List()->isEnabled());
        QVERIFY(m_fixture->SingleLineBox(1)->isHidden());
        QVERIFY(m_fixture->MultiLineBox(2)->isHidden());
        QVERIFY(m_fixture->Caption(1)->isHidden());
        QVERIFY(!m_fixture->Action("mnusave")->isEnabled());
        // Close leaves the caption naming the closed file.
        QCOMPARE(
            ShownCaption(m_fixture->Editor()), QStringLiteral("Quorvane - ") + PathOf(m_items));
    }

    // Screen readers read the window's name: it carries the modified mark the title bar shows.
    void theWindowsNameCarriesTheModifiedMark()
    {
        m_fixture->OpenDocument(m_items);
        const QString caption = QStringLiteral("Quorvane - ") + PathOf(m_items);
        QCOMPARE(m_fixture->Editor().accessibleName(), caption);
        Retype(*m_fixture->SingleLineBox(1), QStringLiteral("Omega"));
        QCOMPARE(m_fixture->Editor().accessibleName(), caption + QLatin1Char('*'));
        m_fixture->Action("mnusave")->trigger();
        QCOMPARE(m_fixture->Editor().accessibleName(), caption);
        Retype(*m_fixture->SingleLineBox(1), QStringLiteral("Alpha"));
        m_fixture->ExpectSaveQuestion(PromptAnswer::No);
        m_fixture->Action("mnuclose")->trigger();
        QCOMPARE(m_fixture->Editor().accessibleName(), caption);
    }

    void editedTextsAreSavedInTheGamesFormatAndReadBack()
    {
        m_fixture->OpenDocument(m_items);
        m_fixture->List()->setCurrentRow(1);
        Retype(*m_fixture->SingleLineBox(1), QStringLiteral("Bolt"));
        Retype(*m_fixture->MultiLineBox(2), QStringLiteral("<B3>Big<B3> gun"));
        m_fixture->List()->setCurrentRow(2);
        Retype(*m_fixture->MultiLineBox(2), QString());
        m_fixture->Action("mnusave")->trigger();
        QVERIFY(!m_fixture->CurrentSession().Changed());

        EdtBuilder expected(false);
        expected.Field("Alpha", 8).Field("First item", 20);
        expected.Field("Bolt", 8).Cell(179).Text("Big").Cell(179).Text(" gun").Zeros(11);
        expected.Field("Gamma", 8).Zeros(20);
        QCOMPARE(ReadWholeFile(m_items), expected.bytes());

        m_fixture->Action("mnuclose")->trigger();
        m_fixture->OpenDocument(m_items);
        m_fixture->List()->setCurrentRow(1);
        QCOMPARE(m_fixture->SingleLineBox(1)->text(), QStringLiteral("Bolt"));
        QCOMPARE(m_fixture->MultiLineBox(2)->toPlainText(), QStringLiteral("<B3>Big<B3> gun"));
    }

    void aNewDocumentIsSavedUnderANewName()
    {
        m_fixture->NewDocument(2);
        QCOMPARE(ShownCaption(m_fixture->Editor()), QStringLiteral("Quorvane - Untitled"));
        QCOMPARE(m_fixture->List()->count(), 4);
        QCOMPARE(m_fixture->List()->currentRow(), 0);
        QVERIFY(m_fixture->MultiLineBox(1)->isEnabled());
        Retype(*m_fixture->MultiLineBox(1), QStringLiteral("Hi!"));

        const std::string fresh = m_fixture->Folder().file("fresh.edt");
        m_fixture->ExpectSave(fresh);
        m_fixture->Action("mnusave")->trigger();
        EdtBuilder expected(false);
        expected.Field("Hi!", 10).Zeros(30);
        QCOMPARE(ReadWholeFile(fresh), expected.bytes());
        QCOMPARE(ShownCaption(m_fixture->Editor()), QStringLiteral("Quorvane - ") + PathOf(fresh));
        QCOMPARE(m_fixture->CurrentSession().currentFileName, PathOf(fresh));
        QVERIFY(!m_fixture->CurrentSession().Changed());

        // Saved once, the document is saved under that name without asking again.
        Retype(*m_fixture->MultiLineBox(1), QStringLiteral("Ho"));
        m_fixture->Action("mnusave")->trigger();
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
        m_fixture->OpenDocument(m_items);
        Retype(*m_fixture->SingleLineBox(1), QStringLiteral("Omega"));
        m_fixture->ExpectSaveQuestion(PromptAnswer(answer));
        m_fixture->Action("mnuclose")->trigger();
        QCOMPARE(m_fixture->List()->count() == 0, closed);
        QCOMPARE(m_fixture->CurrentSession().currentFileName.isEmpty(), closed);
        QCOMPARE(m_fixture->Action("mnuclose")->isEnabled(), !closed);
        std::vector<Item> items = kItems;
        if (saved)
            items[0].name = "Omega";
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(items));
        QCOMPARE(m_fixture->CurrentSession().Changed(), !closed);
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
        m_fixture->OpenDocument(m_items);
        Retype(*m_fixture->SingleLineBox(1), QStringLiteral("Omega"));
        if (command == QStringLiteral("mnuopen"))
            m_fixture->ExpectOpen(m_items);
        if (command == QStringLiteral("mnunew"))
            m_fixture->ExpectIdentify(1);
        m_fixture->ExpectSaveQuestion(PromptAnswer::No);
        m_fixture->Action(qPrintable(command))->trigger();
        QVERIFY(m_fixture->Prompts().VerifyAllConsumed());
        QVERIFY(!m_fixture->CurrentSession().Changed());
        // An untouched document closes, and the program ends, without a question.
        if (command != QStringLiteral("mnuclose"))
            m_fixture->Action("mnuclose")->trigger();
        m_fixture->ExpectIdentify(1);
        m_fixture->Action("mnunew")->trigger();
        m_fixture->Action("mnuquit")->trigger();
        QVERIFY(m_fixture->Prompts().VerifyAllConsumed());
        QVERIFY(!m_fixture->Editor().isVisible());
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(kItems));
    }

    void closeAndQuitAskNothingWithoutEdits()
    {
        m_fixture->OpenDocument(m_items);
        m_fixture->Action("mnuclose")->trigger();
        QCOMPARE(m_fixture->List()->count(), 0);
        m_fixture->Action("mnuquit")->trigger();
        QVERIFY(!m_fixture->Editor().isVisible());
    }

    void quitAndTheCloseBoxAskAboutUnsavedEdits_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("saved");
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
        m_fixture->OpenDocument(m_items);
        Retype(*m_fixture->SingleLineBox(1), QStringLiteral("Omega"));
        m_fixture->ExpectSaveQuestion(PromptAnswer(answer));
        if (quit)
            m_fixture->Action("mnuquit")->trigger();
        else
            QCOMPARE(m_fixture->Editor().close(), ended);
        QCOMPARE(m_fixture->Editor().isVisible(), !ended);
        std::vector<Item> items = kItems;
        if (saved)
            items[0].name = "Omega";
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
        m_fixture->NewDocument(2);
        Retype(*m_fixture->MultiLineBox(1), QStringLiteral("Unsaved"));
        if (command == QStringLiteral("mnuopen"))
            m_fixture->ExpectOpen(m_items);
        if (command == QStringLiteral("mnunew"))
            m_fixture->ExpectIdentify(1);
        m_fixture->ExpectSaveQuestion(PromptAnswer::Yes);
        m_fixture->ExpectSave("");
        m_fixture->Action(qPrintable(command))->trigger();
        QVERIFY(m_fixture->Prompts().VerifyAllConsumed());
        QVERIFY(m_fixture->Editor().isVisible());
        QCOMPARE(m_fixture->CurrentSession().currentFileName, QStringLiteral("Untitled"));
        QVERIFY(m_fixture->CurrentSession().Changed());
        QCOMPARE(m_fixture->MultiLineBox(1)->toPlainText(), QStringLiteral("Unsaved"));
    }

    void aFileThatCannotBeReadIsToldAndLeavesNoDocumentOpen()
    {
        m_fixture->OpenDocument(m_items);
        const std::string folder = m_fixture->Folder().file("folder.edt");
        std::filesystem::create_directory(folder);
        m_fixture->ExpectOpen(folder);
        // Nothing to read, so no type to choose: the Identify dialog does not show.
        m_fixture->Prompts().ExpectAsk(QStringLiteral("Open EDT"),
            QStringLiteral("Could not open ") + PathOf(folder) + QStringLiteral(": Is a folder."),
            PromptIcon::Critical, PromptButtons::Ok, PromptAnswer::Ok);
        m_fixture->Action("mnuopen")->trigger();
        QVERIFY(m_fixture->Prompts().VerifyAllConsumed());
        QVERIFY(m_fixture->Prompts().LastDetail().isEmpty());
        QVERIFY(m_fixture->Editor().isVisible());
        QCOMPARE(m_fixture->List()->count(), 0);
        QVERIFY(!m_fixture->List()->isEnabled());
        QVERIFY(m_fixture->CurrentSession().currentFileName.isEmpty());
        QVERIFY(!m_fixture->Action("mnusave")->isEnabled());
        QVERIFY(m_fixture->SingleLineBox(1)->isHidden());
    }

    void aFailedWriteIsToldAndKeepsTheDocumentOpenAndChanged()
    {
        m_fixture->OpenDocument(m_items);
        Retype(*m_fixture->SingleLineBox(1), QStringLiteral("Omega"));
        const std::string missing = m_fixture->Folder().file("no such f\xC3\xB6lder/items.edt");
        m_fixture->ExpectSave(missing);
        m_fixture->Prompts().ExpectAsk(QStringLiteral("Save EDT"),
            QStringLiteral("Could not save ") + PathOf(missing)
                + QStringLiteral(": No such file or directory."),
            PromptIcon::Critical, PromptButtons::Ok, PromptAnswer::Ok);
        m_fixture->Action("mnusaveas")->trigger();
        QVERIFY(m_fixture->Prompts().VerifyAllConsumed());
        QVERIFY(m_fixture->Prompts().LastDetail().isEmpty());
        QVERIFY(m_fixture->CurrentSession().Changed());
        QCOMPARE(m_fixture->CurrentSession().currentFileName, PathOf(m_items));
        QCOMPARE(ShownCaption(m_fixture->Editor()),
            QStringLiteral("Quorvane - ") + PathOf(m_items) + QLatin1Char('*'));
        QCOMPARE(m_fixture->SingleLineBox(1)->text(), QStringLiteral("Omega"));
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
        m_fixture->OpenDocument(m_items);
        Retype(*m_fixture->SingleLineBox(1), QStringLiteral("Omega"));
        SetReadOnly(m_items, true);
        m_fixture->Prompts().ExpectAsk(QStringLiteral("Error"),
            QStringLiteral("File is Read-Only. Remove protection?"), PromptIcon::Exclamation,
            PromptButtons::YesNoCancel, PromptAnswer(answer));
        m_fixture->Action("mnusave")->trigger();
        std::vector<Item> items = kItems;
        if (saved)
            items[0].name = "Omega";
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(items));
        QCOMPARE(IsReadOnly(m_items), readOnlyAfter);
        QCOMPARE(m_fixture->CurrentSession().Changed(), !saved);
    }

    void anOverLongTextIsRefusedNamingItsRecordAndField()
    {
        m_fixture->OpenDocument(m_items);
        m_fixture->List()->setCurrentRow(2);
        Retype(*m_fixture->SingleLineBox(1), QStringLiteral("Ninechars"));
        QCOMPARE(m_fixture->Usage(1)->text(), QStringLiteral("9/8"));
        QVERIFY(m_fixture->Usage(1)->font().bold());
        m_fixture->List()->setCurrentRow(0);
        m_fixture->Prompts().ExpectAsk(QStringLiteral("Text too long"),
            QStringLiteral("Record 2, field 1 (Name): the text takes 9 characters, but the field "
                           "holds 8. Shorten it and save again; nothing was saved."),
            PromptIcon::Critical, PromptButtons::Ok, PromptAnswer::Ok);
        m_fixture->Action("mnusave")->trigger();
        QVERIFY(m_fixture->Prompts().VerifyAllConsumed());
        QCOMPARE(m_fixture->List()->currentRow(), 2);
        QCOMPARE(m_fixture->SingleLineBox(1)->text(), QStringLiteral("Ninechars"));
        QVERIFY(m_fixture->CurrentSession().Changed());
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(kItems));
    }

    // After Close with No the edits are given up: a save then has no file to write, and Quit asks
    // nothing.
    void saveWithNoFileNameWritesNothing()
    {
        m_fixture->OpenDocument(m_items);
        Retype(*m_fixture->SingleLineBox(1), QStringLiteral("Omega"));
        m_fixture->ExpectSaveQuestion(PromptAnswer::No);
        m_fixture->Action("mnuclose")->trigger();
        QVERIFY(SaveDocument(m_fixture->CurrentSession()));
        m_fixture->Action("mnuquit")->trigger();
        QVERIFY(!m_fixture->Editor().isVisible());
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(kItems));
        QCOMPARE(std::distance(std::filesystem::directory_iterator(m_fixture->Folder().path()),
                     std::filesystem::directory_iterator()),
            2); // types.ini and items.edt
    }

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
        m_fixture->NewDocument(2);
        QPlainTextEdit &box = *m_fixture->MultiLineBox(1);
        Retype(box, QStringLiteral("ab"));
        QTest::keyClick(&box, Qt::Key_Left);
        QTest::keyClick(&box, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(box.toPlainText(), QStringLiteral("a\nb"));
        const std::string fresh = m_fixture->Folder().file("breaks.edt");
        m_fixture->ExpectSave(fresh);
        m_fixture->Prompts().ExpectAsk(QStringLiteral("Enter used - convert to space?"),
            QStringLiteral("No LF (ASCII 10) supported by Jagged Alliance 2. Press Yes to convert "
                           "to space (ASCII 32). Press No to write anyway."),
            PromptIcon::Exclamation, PromptButtons::YesNo, PromptAnswer(answer));
        m_fixture->Action("mnusaveas")->trigger();
        EdtBuilder expected(false);
        expected.Text("a").Cell(cell).Text("b").Zeros(7).Zeros(30);
        QCOMPARE(ReadWholeFile(fresh), expected.bytes());
    }

private:
    std::unique_ptr<EditorFixture> m_fixture;
    std::string m_items;
};

QTEST_MAIN(DocumentCommandsTest)
#include "document_commands_test.moc"
