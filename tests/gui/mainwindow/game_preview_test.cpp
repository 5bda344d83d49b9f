// SPDX-License-Identifier: GPL-3.0-or-later
// The game preview pane and the marks of texts that do not fit their boxes in the game: hidden at
// start, Options > Game folder..., the current field drawn on every keystroke, the counters and
// rows marked with the reason, a folder without fonts refused, the choice kept for the next start.

#include "editor_fixture.h"

#include "editing/editing_view.h"
#include "mainwindow/game_choice.h"
#include "support/edt_builder.h"
#include "support/test_game_folder.h"
#include "widgets/game_preview.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

using namespace quorvane;

namespace {

// The Items of the fixture, drawn in FONT10ARIAL (letters 5 px, a space 3): names on one line of
// 20 px, descriptions in lines of 40 px, one line of them.
const char *const kGameCatalogue = "[Items]\r\n"
                                   "name=Items (items.edt)\r\n"
                                   "filename=items\r\n"
                                   "records=3\r\n"
                                   "recordnames=&{1}\r\n"
                                   "contents=Name,8,Description,20\r\n"
                                   "boxheights=0,100\r\n"
                                   "fonts=FONT10ARIAL\r\n"
                                   "boxwidths=20,40\r\n"
                                   "wraps=single,plain\r\n"
                                   "limits=,1 line\r\n";

// The reason as the counter's tooltip gives it; the pane puts "Does not fit: " before it and the
// list row the field's name.
const QString kTooManyLines = QStringLiteral("2 lines; the box holds 1");

} // namespace

class GamePreviewTest : public EditorTest
{
    Q_OBJECT

private slots:
    // Hides the base class's init(), so it has to call that one itself. The editor started there
    // on kEditorCatalogue is then replaced by one on kGameCatalogue.
    void init()
    {
        EditorTest::init();
        QVERIFY(Restart(kGameCatalogue));
        // The files are written after Restart(), which makes a new fixture with a new folder;
        // anything written earlier would have gone with the old one.
        m_game = WriteGameFolder(Fixture().Folder(), TestGameFonts());
        // Record 2's description takes two lines.
        m_items = Fixture().Folder().write(
            "items.edt", ItemsFile({ { "Axe", "aaaa" }, { "Bow", "aaaa aaaa" }, { "Cap", "" } }));
    }

    void thePaneIsHiddenAtStartAndTakesRoomOnlyWhenShown()
    {
        QDockWidget *pane = Fixture().Control<QDockWidget>("GamePreviewDock");
        QAction *show = Fixture().Action("mnupreview");
        QVERIFY(!pane->isVisible());
        QVERIFY(!show->isChecked());
        QCOMPARE(show->shortcut(), QKeySequence(Qt::Key_F8));
        const QSize designed = Fixture().Editor().centralWidget()->size();
        show->trigger();
        QVERIFY(pane->isVisible());
        // The layout may settle only once events are processed, so the size is polled here and
        // again after hiding.
        QTRY_VERIFY(Fixture().Editor().centralWidget()->height() < designed.height());
        show->trigger();
        QVERIFY(!pane->isVisible());
        QVERIFY(!show->isChecked());
        QTRY_COMPARE(Fixture().Editor().centralWidget()->size(), designed);
    }

    void withoutAGameFolderThePaneSaysHowToChooseOne()
    {
        Fixture().Action("mnupreview")->trigger();
        QCOMPARE(Preview().Status(),
            QStringLiteral("Choose the game's folder with Options > Game folder... to see the "
                           "texts in the game's own fonts."));
        QVERIFY(Preview().Image().isNull());
    }

    void theCurrentFieldIsDrawnAgainOnEveryKeystroke()
    {
        ChooseGameFolder();
        Fixture().OpenDocument(m_items);
        Fixture().Action("mnupreview")->trigger();
        // The pane draws the field with the focus, here record 1's description: "aaaa", one line
        // of 12 px.
        Fixture().CurrentSession().View.FocusField(2);
        QCOMPARE(
            Preview().Status(), QStringLiteral("FONT10ARIAL, 40 px, plain wrap: 1 line, 12 px"));
        // Kept to compare with after the typing, so the test does not depend on the image's
        // margins.
        const int oneLine = Preview().Image().height();

        QPlainTextEdit *box = Fixture().MultiLineBox(2);
        // The text has to be added at the end to make "aaaa aaaa", the 43 px that no longer fit on
        // one line.
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, QStringLiteral(" aaaa"));
        QCOMPARE(Preview().Status(),
            QStringLiteral("FONT10ARIAL, 40 px, plain wrap: 2 lines, 24 px\nDoes not fit: ")
                + kTooManyLines);
        // The second line adds its 12 px, at the zoom the pane starts with.
        QCOMPARE(Preview().Image().height(), oneLine + 12);

        // Moving to the name redraws the pane with that field's own settings: 20 px wide and a
        // single line.
        Fixture().CurrentSession().View.FocusField(1);
        QCOMPARE(Preview().Status(), QStringLiteral("FONT10ARIAL, 20 px, one line: 1 line, 12 px"));
    }

    void theZoomDrawsTheGamesPixelsLarger()
    {
        ChooseGameFolder();
        Fixture().OpenDocument(m_items);
        Fixture().Action("mnupreview")->trigger();
        const QSize single = Preview().Image().size();
        // The third entry of the box is zoom 3, so the image is three times as wide and three
        // times as high as before.
        Fixture().Control<QComboBox>("PreviewZoom")->setCurrentIndex(2);
        QCOMPARE(Preview().Zoom(), 3);
        QCOMPARE(Preview().Image().size(), single * 3);
    }

    void aTextThatDoesNotFitIsMarkedInItsCounterAndRow()
    {
        ChooseGameFolder();
        Fixture().OpenDocument(m_items);
        QListWidget &list = *Fixture().List();
        // Marked as soon as the file is open, in a look other than a changed record's bold.
        QVERIFY(list.item(1)->font().italic());
        QVERIFY(!list.item(1)->font().bold());
        QCOMPARE(list.item(1)->toolTip(), QStringLiteral("Description: ") + kTooManyLines);
        QVERIFY(!list.item(0)->font().italic());
        QCOMPARE(list.item(0)->toolTip(), QString());

        // The counters belong to the current record, so record 2 must be selected before its
        // counter can be checked.
        list.setCurrentRow(1);
        QLabel &usage = *Fixture().Usage(2);
        QVERIFY(usage.font().italic());
        QCOMPARE(usage.toolTip(), kTooManyLines);
        QVERIFY(!Fixture().Usage(1)->font().italic());

        // Shortened to fit, the text loses its marks.
        Fixture().MultiLineBox(2)->setPlainText(QStringLiteral("aaaa"));
        QVERIFY(!usage.font().italic());
        QCOMPARE(usage.toolTip(), QString());
        QVERIFY(!list.item(1)->font().italic());
        // The edit clears the italic but makes the record a changed one, so the row is now bold.
        QVERIFY(list.item(1)->font().bold());
        QCOMPARE(list.item(1)->toolTip(), QString());
    }

    void aFolderWithoutTheGamesFontsIsRefused()
    {
        const std::string nowhere = Fixture().Folder().path();
        // The two prompts are scripted in the order they appear: the folder is picked, then
        // refused with a message that has only an OK button.
        Fixture().Prompts().ExpectPickFolder(QStringLiteral("Game folder"), PathOf(nowhere));
        Fixture().Prompts().ExpectAsk(QStringLiteral("Game folder"),
            PathOf(nowhere)
                + QStringLiteral(": no Data/Fonts.slf, language archive or Data/Fonts folder: is "
                                 "this the game's folder?"),
            PromptIcon::Exclamation, PromptButtons::Ok, PromptAnswer::Ok);
        Fixture().Action("mnugamefolder")->trigger();
        Fixture().OpenDocument(m_items);
        // Record 2 would be marked if the game's fonts were in use; with the folder refused, its
        // text is not measured and the row stays plain.
        QVERIFY(!Fixture().List()->item(1)->font().italic());
    }

    void theChoiceIsKeptInTheUsersFolder()
    {
        // A folder apart from the fixture's, as this test calls the write and read functions
        // directly, without the editor. The game folder it stores need not exist.
        TempDir user;
        WriteGameChoice(user.path(), { QStringLiteral("/games/ja2"), GameVersion::RussianGold });
        const GameChoice kept = ReadGameChoice(user.path());
        QCOMPARE(kept.Folder, QStringLiteral("/games/ja2"));
        QVERIFY(kept.Version == GameVersion::RussianGold);
        // With no user folder given, the choice read back has no game folder.
        QVERIFY(ReadGameChoice({}).Folder.isEmpty());
    }

private:
    // Looked up on every call instead of being kept, because Restart() replaces the editor and its
    // pane.
    GamePreview &Preview() { return *Fixture().Control<GamePreview>("GamePreview"); }

    // Scripts the folder dialog before triggering the command that shows it. No refusal message is
    // scripted, so the folder written by init() has to be accepted.
    void ChooseGameFolder()
    {
        Fixture().Prompts().ExpectPickFolder(QStringLiteral("Game folder"), PathOf(m_game));
        Fixture().Action("mnugamefolder")->trigger();
    }

    // Both paths are set again by init() for each test function and lie in the current fixture's
    // folder, so they are good only as long as that fixture stands.
    std::string m_game;
    std::string m_items;
};

QTEST_MAIN(GamePreviewTest)
#include "game_preview_test.moc"
