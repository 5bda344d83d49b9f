// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu and the editing keys, driven through the real menus and keys: find and replace,
// the document's history across records, the record clipboard, the changes window, the caption's
// modified mark and stepping between records.

#include "editor_fixture.h"

#include "dialogs/find_dialog.h"
#include "editing/record_clipboard.h"
#include "support/shown_caption.h"
#include "widgets/field_box.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <utility>

using namespace quorvane;

namespace {

// Works for both kinds of box: Ctrl+End reaches the end of the whole text, where End alone would
// stop at the end of a line in a multi-line box. The focus stays in the box, and what was there
// before is kept.
void TypeAtEnd(QWidget &box, const QString &text)
{
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&box, text);
}

// Searches the whole tree of children below the parent, so nesting in layouts or group boxes does
// not matter. It gives null unless both the object name and the type T match.
template <typename T> T *Named(QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}

} // namespace

// Qt Test runs each private slot as a test of its own and calls init() before it, so each one
// starts from the same three records. Two ways of counting meet here: Texts(field, record) counts
// both from 1, while list rows and their captions count from 0. Texts(1, 2) is therefore "Beta",
// shown in row 1 as "1. Beta".
class EditMenuTest : public EditorTest
{
    Q_OBJECT

private slots:
    // When a check in here fails, Qt Test does not run the test itself, so no test starts without
    // an active window.
    void init()
    {
        EditorTest::init();
        // Focus and typed keys depend on the active window: without one,
        // QApplication::focusWidget() is null and the focus checks below would fail.
        Fixture().Editor().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Fixture().Editor()));
        // Field 1 "Name" holds 8 characters, field 2 "Description" 20.
        m_items = Fixture().Folder().write("items.edt",
            ItemsFile({ { "Alpha", "First item" }, { "Beta", "Second item" }, { "Gamma", "" } }));
        // The path is kept in a member because tests need it again, to compare the caption and to
        // open the file a second time.
        Fixture().OpenDocument(m_items);
    }

    void findAndReplaceAcrossRecordsLeavesWhatWouldOverflow()
    {
        // The shortcut is sent to a text box, not to the window, so this also shows that the box
        // lets Ctrl+F through to the menu.
        QTest::keyClick(Fixture().SingleLineBox(1), Qt::Key_F, Qt::ControlModifier);
        QDialog *find = Fixture().FindWindow();
        QVERIFY(find && find->isVisible());
        // Typed in capitals while the records hold "item": the matches expected below depend on
        // the search ignoring case.
        QTest::keyClicks(Fixture().FindControl<QLineEdit>("FindText"), QStringLiteral("ITEM"));
        // "Second item" takes the 14 characters only past its field's 20.
        QTest::keyClicks(
            Fixture().FindControl<QLineEdit>("ReplaceText"), QStringLiteral("gadget thingys"));

        // F3 in the Find window: the matches one after the other, in their records, wrapping.
        const QString count = QStringLiteral("2 matches in all fields.");
        // The first pair settles the element type, which the two braced entries after it are then
        // built as. The third press has no match left after row 1 and starts again at row 0, which
        // the status line must say.
        for (const auto &[row, status] : { std::pair(0, count), { 1, count },
                 { 0, QStringLiteral("Search went round. ") + count } }) {
            QTest::keyClick(find, Qt::Key_F3);
            QCOMPARE(Fixture().List()->currentRow(), row);
            QCOMPARE(
                Fixture().MultiLineBox(2)->textCursor().selectedText(), QStringLiteral("item"));
            QCOMPARE(Named<QLabel>(*find, "FindStatus")->text(), status);
        }
        // Going backwards wraps too: before the first match, in row 0, comes the last one, in row
        // 1.
        QTest::keyClick(find, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(Fixture().List()->currentRow(), 1);

        // "First " and the 14 new characters make exactly 20 and fit; "Second " and the same 14
        // make 21 and do not. One match thus lies on each side of the limit.
        const QString told = QStringLiteral(
            "1 place replaced. 1 place not replaced: the text would not fit its field.");
        // The expected prompt has to be set up before the click, because it is raised and answered
        // while the click is still being handled.
        Fixture().Prompts().ExpectAsk(QStringLiteral("Replace all"), told, PromptIcon::Exclamation,
            PromptButtons::Ok, PromptAnswer::Ok);
        QTest::mouseClick(Fixture().FindControl<QPushButton>("ReplaceAllButton"), Qt::LeftButton);
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        QCOMPARE(Fixture().FindControl<QLabel>("FindStatus")->text(), told);
        // Bound once and read again after the later edits and the undo, so each check sees the
        // document as it is at that moment.
        const Document &document = Fixture().EditedDocument().Contents();
        QCOMPARE(document.Texts(2, 1), std::u16string(u"First gadget thingys"));
        QCOMPARE(document.Texts(2, 2), std::u16string(u"Second item"));

        // The one left is found and refused by Replace too.
        QTest::mouseClick(Fixture().FindControl<QPushButton>("FindNextButton"), Qt::LeftButton);
        QCOMPARE(Fixture().List()->currentRow(), 1);
        Fixture().Prompts().ExpectAsk(QStringLiteral("Replace"),
            QStringLiteral("Not replaced: the text would not fit its field, which holds 20 "
                           "characters."),
            PromptIcon::Exclamation, PromptButtons::Ok, PromptAnswer::Ok);
        QTest::mouseClick(Fixture().FindControl<QPushButton>("ReplaceButton"), Qt::LeftButton);
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        QCOMPARE(document.Texts(2, 2), std::u16string(u"Second item"));

        // Replace all was one step: one Undo takes it back, from the box, in another record.
        find->hide();
        // Keys go to the active window, and until now that was the Find window.
        Fixture().Editor().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Fixture().Editor()));
        // The current record is row 1 at this point, while the replaced text is in row 0, so the
        // undo also has to change the row.
        QTest::keyClick(Fixture().MultiLineBox(2), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.Texts(2, 1), std::u16string(u"First item"));
        QCOMPARE(Fixture().List()->currentRow(), 0);
        // The caret ends up after the text put back.
        QCOMPARE(Fixture().MultiLineBox(2)->textCursor().position(), 10);
        // A single undo is enough to reach the opened state, which also shows that the two refused
        // replacements left no step in the history.
        QVERIFY(!Fixture().EditedDocument().IsModified());
    }

    void findKeepsToTheCurrentFieldAndWholeWords()
    {
        Fixture().List()->setCurrentRow(1);
        // Makes the name "Beta it", 7 of the field's 8 characters, and the one place where "it" is
        // a word by itself.
        TypeAtEnd(*Fixture().SingleLineBox(1), QStringLiteral(" it"));
        Fixture().Action("mnufind")->trigger();
        QVERIFY(Fixture().FindWindow());
        QTest::keyClicks(Fixture().FindControl<QLineEdit>("FindText"), QStringLiteral("it"));
        Fixture().FindControl<QCheckBox>("WholeWords")->setChecked(true);
        Fixture().FindControl<QWidget>("CurrentField")->setProperty("checked", true);
        QCOMPARE(Fixture().FindControl<QRadioButton>("CurrentField")->text(),
            QStringLiteral("Current field (Name)"));
        // The option's caption follows the focus among the main window's boxes while the Find
        // window is open, so the field searched is the one last worked in.
        Fixture().MultiLineBox(2)->setFocus();
        QCOMPARE(Fixture().FindControl<QRadioButton>("CurrentField")->text(),
            QStringLiteral("Current field (Description)"));
        Fixture().SingleLineBox(1)->setFocus();
        // The search starts one record before the match. With neither option in force it would
        // stop here already, at the "it" inside "First item".
        Fixture().List()->setCurrentRow(0);
        QTest::mouseClick(Fixture().FindControl<QPushButton>("FindNextButton"), Qt::LeftButton);
        // Not "item" in the descriptions: the word "it" of the name field in record 1.
        QCOMPARE(Fixture().List()->currentRow(), 1);
        QCOMPARE(Fixture().SingleLineBox(1)->selectedText(), QStringLiteral("it"));
        // With no match anywhere the search ends with a message in the status line. No prompt is
        // expected.
        Fixture().FindControl<QLineEdit>("FindText")->setText(QStringLiteral("nothing"));
        QTest::mouseClick(Fixture().FindControl<QPushButton>("FindNextButton"), Qt::LeftButton);
        QCOMPARE(Fixture().FindControl<QLabel>("FindStatus")->text(), QStringLiteral("Not found."));
    }

    // As in Kate or Qt Creator: Ctrl+F takes the selected text, Enter in "Replace with" replaces,
    // the window grows its text boxes, and its buttons wait for a document.
    void theFindWindowWorksAsInOtherEditors()
    {
        QLineEdit &name = *Fixture().SingleLineBox(1);
        name.setFocus();
        // Starts at position 1 and takes 3 characters: "lph" out of "Alpha".
        name.setSelection(1, 3);
        QTest::keyClick(&name, Qt::Key_F, Qt::ControlModifier);
        FindDialog &find = *Named<FindDialog>(Fixture().Editor(), "FindDialog");
        QLineEdit &text = *Named<QLineEdit>(find, "FindText");
        QCOMPARE(text.text(), QStringLiteral("lph"));
        // The text taken over is also selected, so that typing a new search text replaces it
        // instead of adding to it.
        QCOMPARE(text.selectedText(), QStringLiteral("lph"));

        text.setText(QStringLiteral("item"));
        QLineEdit &replacement = *Named<QLineEdit>(find, "ReplaceText");
        replacement.setText(QStringLiteral("one"));
        // Enter is handled according to the box that has the focus, so the focus must be in
        // "Replace with" for it to replace.
        replacement.setFocus();
        // The first Enter finds the match, the next replaces it and finds the one after.
        QTest::keyClick(&replacement, Qt::Key_Return);
        QCOMPARE(Fixture().EditedDocument().Contents().Texts(2, 1), std::u16string(u"First item"));
        QTest::keyClick(&replacement, Qt::Key_Return);
        QCOMPARE(Fixture().EditedDocument().Contents().Texts(2, 1), std::u16string(u"First one"));
        QCOMPARE(Fixture().EditedDocument().Contents().Texts(2, 2), std::u16string(u"Second item"));
        // The second Enter has already moved on to the next match, in row 1, whose text the check
        // above shows to be still unchanged.
        QCOMPARE(Fixture().List()->currentRow(), 1);

        // The text box must gain all of the 200 pixels the window gains, so nothing else in its
        // row may stretch. The added height is cut back to the window's maximum, as there is
        // nothing in it that could use more.
        const int width = text.width();
        find.resize(find.width() + 200, find.height() + 200);
        // Lets the layout carry out the resize before the widths are compared.
        QCoreApplication::processEvents();
        QCOMPARE(text.width(), width + 200);
        QCOMPARE(find.height(), find.maximumHeight());

        // The replacement changed the document, so closing it asks about saving. The answer No
        // leaves the file as it was, ready to be opened again below.
        Fixture().ExpectSaveQuestion(PromptAnswer::No);
        Fixture().Action("mnuclose")->trigger();
        // The Find window outlives the document. The buttons that need one are disabled, while
        // Close still works; the button's name is passed on so that a failure tells which one it
        // was.
        for (const char *button :
            { "FindNextButton", "FindPreviousButton", "ReplaceButton", "ReplaceAllButton" })
            QVERIFY2(!Named<QPushButton>(find, button)->isEnabled(), button);
        QVERIFY(Named<QPushButton>(find, "CloseButton")->isEnabled());
        Fixture().OpenDocument(m_items);
        // The same window takes up the newly opened document without being opened again.
        QVERIFY(Named<QPushButton>(find, "FindNextButton")->isEnabled());
    }

    // Search and replacement texts go into the document's set as typing does: a character it
    // cannot hold (here one beyond the 16-bit units) is refused, never searched for or dropped.
    void aCharacterTheTextsCannotHoldIsRefused()
    {
        Fixture().List()->setCurrentRow(1);
        // Puts a real question mark into the text. If the character that cannot be held were
        // turned into "?" on the way, the search would find this one and the selection check below
        // would notice.
        TypeAtEnd(*Fixture().MultiLineBox(2), QStringLiteral("?"));
        Fixture().Action("mnufind")->trigger();
        FindDialog &find = *Named<FindDialog>(Fixture().Editor(), "FindDialog");
        // One character for the reader, but a surrogate pair of two 16-bit units in the QString.
        // The message has to show it whole.
        const QString unstorable = QString::fromUcs4(U"\U0001F600");
        // One row for each way in: the first has the character in the search text, the second in
        // the replacement. Title and Outcome are the parts of the prompt that differ between them.
        struct Case
        {
            QString Find;
            QString Replacement;
            const char *Button;
            QString Title;
            QString Outcome;
        };
        // In the second case the search text does occur, so only the replacement can stop it. The
        // omega and the euro sign stand beside the refused character, and the message must not
        // name them.
        for (const Case &c : {
                 Case { unstorable, QString(), "FindNextButton", QStringLiteral("Find"),
                     QStringLiteral("nothing was searched for.") },
                 Case { QStringLiteral("?"), unstorable + QStringLiteral("\u03a9\u20ac"),
                     "ReplaceAllButton", QStringLiteral("Replace all"),
                     QStringLiteral("nothing was replaced.") },
             }) {
            Named<QLineEdit>(find, "FindText")->setText(c.Find);
            Named<QLineEdit>(find, "ReplaceText")->setText(c.Replacement);
            Fixture().Prompts().ExpectAsk(c.Title,
                QStringLiteral("The texts of this document cannot hold ") + unstorable
                    + QStringLiteral(": ") + c.Outcome,
                PromptIcon::Exclamation, PromptButtons::Ok, PromptAnswer::Ok);
            QTest::mouseClick(Named<QPushButton>(find, c.Button), Qt::LeftButton);
            QVERIFY(Fixture().Prompts().VerifyAllConsumed());
            // A selection would mean that a search had taken place in spite of the refusal.
            QVERIFY(!Fixture().MultiLineBox(2)->textCursor().hasSelection());
        }
        // The question mark is still there: it was neither replaced nor dropped.
        QCOMPARE(
            Fixture().EditedDocument().Contents().Texts(2, 2), std::u16string(u"Second item?"));
    }

    void undoAndRedoGoAcrossRecords()
    {
        QLineEdit &name = *Fixture().SingleLineBox(1);
        // Two key presses that must become one step: a single undo below takes back both letters.
        TypeAtEnd(name, QStringLiteral("XY"));
        // Ctrl+Page Down keeps the focus in the name box of the next record.
        QTest::keyClick(&name, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(Fixture().List()->currentRow(), 1);
        QCOMPARE(QApplication::focusWidget(), &name);
        // Typed in the same box but in another record, so it may not join the step of "XY". The
        // history now holds two steps.
        TypeAtEnd(name, QStringLiteral("Z"));
        QCOMPARE(Fixture().List()->item(1)->text(), QStringLiteral("1. BetaZ"));
        QVERIFY(Fixture().Action("mnuundo")->isEnabled());
        QCOMPARE(Fixture().Action("mnuundo")->text(), QStringLiteral("Undo Typing"));

        const Document &document = Fixture().EditedDocument().Contents();
        // Takes back only the "Z". Both the document and the box are checked, since either could
        // be left behind.
        QTest::keyClick(&name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.Texts(1, 2), std::u16string(u"Beta"));
        QCOMPARE(name.text(), QStringLiteral("Beta"));
        // The typing of one field and record is one step, and taking it back shows its record.
        QTest::keyClick(&name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Fixture().List()->currentRow(), 0);
        QCOMPARE(document.Texts(1, 1), std::u16string(u"Alpha"));
        QCOMPARE(Fixture().List()->item(0)->text(), QStringLiteral("0. Alpha"));
        QVERIFY(!Fixture().EditedDocument().IsModified());
        QVERIFY(!Fixture().Action("mnuundo")->isEnabled());
        // The box's own history gives way: nothing more to take back.
        QTest::keyClick(&name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(name.text(), QStringLiteral("Alpha"));

        // Both redo keys are tried: Ctrl+Shift+Z here for the first step and Ctrl+Y below for the
        // second.
        QTest::keyClick(&name, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(document.Texts(1, 1), std::u16string(u"AlphaXY"));
        // The caret stands behind the text put back: "AlphaXY" has 7 characters.
        QCOMPARE(name.cursorPosition(), 7);
        // The focus is still in the box of row 0, while the step belongs to row 1; redo changes
        // the record just as undo does.
        QTest::keyClick(&name, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Fixture().List()->currentRow(), 1);
        QCOMPARE(document.Texts(1, 2), std::u16string(u"BetaZ"));
        QVERIFY(Fixture().EditedDocument().IsModified());
    }

    // A box's context menu undoes through the document's history, as Ctrl+Z does: its own Undo
    // was recorded as one more edit, in one-line boxes, and greyed in multi-line ones.
    void theContextMenusUndoAndRedoTakeTheDocumentsHistory()
    {
        // A one-line and a multi-line box are different Qt classes, each with an undo of its own,
        // so both are put through the same steps.
        for (QWidget *box : { static_cast<QWidget *>(Fixture().SingleLineBox(1)),
                 static_cast<QWidget *>(Fixture().MultiLineBox(2)) }) {
            const QString before = box == Fixture().SingleLineBox(1) ? QStringLiteral("Alpha")
                                                                     : QStringLiteral("First item");
            TypeAtEnd(*box, QStringLiteral("xy"));
            QVERIFY(Fixture().EditedDocument().IsModified());
            ChooseFromContextMenu(*box, kUndo);
            QCOMPARE(BoxText(*box), before);
            QVERIFY(!Fixture().EditedDocument().IsModified());
            // Tells a true undo from an edit that merely restores the old text: such an edit would
            // itself be a step that could be undone.
            QVERIFY(!Fixture().EditedDocument().History().canUndo());
            ChooseFromContextMenu(*box, kRedo);
            QCOMPARE(BoxText(*box), before + QStringLiteral("xy"));
            // Still the one step from the typing. Had the menu's undo or redo been recorded as an
            // edit, there would be more.
            QCOMPARE(Fixture().EditedDocument().History().count(), 1);
            // Hands the next box an unmodified document. Its typing takes the place of the step
            // undone here, so the count of 1 holds in the second round too.
            Fixture().Action("mnuundo")->trigger();
            QVERIFY(!Fixture().EditedDocument().IsModified());
        }
    }

    void theChangedFlagFollowsTheHistoryAfterASave()
    {
        QPlainTextEdit &description = *Fixture().MultiLineBox(2);
        TypeAtEnd(description, QStringLiteral("!"));
        // The mark in the caption is an asterisk right after the path; the list marks the record
        // by a bold font and leaves its text alone, as the checks below show.
        QCOMPARE(ShownCaption(Fixture().Editor()),
            QStringLiteral("Quorvane - ") + PathOf(m_items) + QLatin1Char('*'));
        QVERIFY(Fixture().List()->item(0)->font().bold());
        QCOMPARE(Fixture().List()->item(0)->text(), QStringLiteral("0. Alpha"));
        QVERIFY(!Fixture().List()->item(1)->font().bold());

        // Saving makes the present place in the history the unmodified one. The step itself stays
        // and can still be undone.
        QTest::keyClick(&description, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!Fixture().EditedDocument().IsModified());
        QCOMPARE(ShownCaption(Fixture().Editor()), QStringLiteral("Quorvane - ") + PathOf(m_items));
        QVERIFY(!Fixture().List()->item(0)->font().bold());

        // Back before the save is a change again; forward to it is none.
        Fixture().Action("mnuundo")->trigger();
        // The text is now the one first opened, but it differs from the saved file, and that is
        // what counts.
        QVERIFY(Fixture().EditedDocument().IsModified());
        QVERIFY(Fixture().Editor().isWindowModified());
        QVERIFY(Fixture().List()->item(0)->font().bold());
        Fixture().Action("mnuredo")->trigger();
        QVERIFY(!Fixture().EditedDocument().IsModified());
        QVERIFY(!Fixture().Editor().isWindowModified());
        // A typed character deleted again leaves no step behind.
        TypeAtEnd(description, QStringLiteral("?"));
        QTest::keyClick(&description, Qt::Key_Backspace);
        QVERIFY(!Fixture().EditedDocument().IsModified());
        // This is the "!" typed before the save. The "?" and its deletion cancelled each other
        // out, so the undo offered is the older step.
        QCOMPARE(Fixture().Action("mnuundo")->text(), QStringLiteral("Undo Typing"));
    }

    void copyAndPasteBetweenRecordsOfDifferentLengths()
    {
        Fixture().Action("mnucopy")->trigger();
        const QMimeData *data = QApplication::clipboard()->mimeData();
        // The clipboard text has one line for each field, each ended by a line feed, so other
        // programs can use it. The record's own format is offered beside it.
        QCOMPARE(data->text(), QStringLiteral("Alpha\nFirst item\n"));
        QVERIFY(data->hasFormat(RecordMimeType()));

        // Record 3 has an empty description and a name as long as the copied one, so the paste has
        // to lengthen one field and overwrite the other.
        Fixture().List()->setCurrentRow(2);
        Fixture().Action("mnupaste")->trigger();
        const Document &document = Fixture().EditedDocument().Contents();
        QCOMPARE(document.Texts(1, 3), std::u16string(u"Alpha"));
        QCOMPARE(document.Texts(2, 3), std::u16string(u"First item"));
        QCOMPARE(Fixture().List()->item(2)->text(), QStringLiteral("2. Alpha"));
        QCOMPARE(Fixture().MultiLineBox(2)->toPlainText(), QStringLiteral("First item"));
        QCOMPARE(Fixture().Action("mnuundo")->text(), QStringLiteral("Undo Paste record"));

        // Cut copies the record and empties it, in one step.
        Fixture().List()->setCurrentRow(1);
        Fixture().Action("mnucut")->trigger();
        QCOMPARE(document.Texts(1, 2), std::u16string());
        QCOMPARE(document.Texts(2, 2), std::u16string());
        // The clipboard holds the texts from before the record was emptied.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Beta\nSecond item\n"));
        Fixture().Action("mnuundo")->trigger();
        // One undo brings the cut record back.
        QCOMPARE(document.Texts(2, 2), std::u16string(u"Second item"));

        // Plain text from elsewhere goes in line by line, when it fits.
        QApplication::clipboard()->setText(QStringLiteral("Delta\r\nA far longer text here\r\n"));
        Fixture().Prompts().ExpectAsk(QStringLiteral("Paste record"),
            QStringLiteral("The text for field 2 (Description) takes 22 characters, but the field "
                           "holds 20. Nothing was pasted."),
            PromptIcon::Exclamation, PromptButtons::Ok, PromptAnswer::Ok);
        Fixture().Action("mnupaste")->trigger();
        // One line is one field, but the record has two, so this is refused for the number of
        // fields and not for a length.
        QApplication::clipboard()->setText(QStringLiteral("Delta"));
        Fixture().Prompts().ExpectAsk(QStringLiteral("Paste record"),
            QStringLiteral("The clipboard holds 1 field(s), but a record has 2. Nothing was "
                           "pasted."),
            PromptIcon::Exclamation, PromptButtons::Ok, PromptAnswer::Ok);
        Fixture().Action("mnupaste")->trigger();
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        // Pasting is all or nothing: "Delta" would have fitted the name in both attempts, yet the
        // name is unchanged.
        QCOMPARE(document.Texts(1, 2), std::u16string(u"Beta"));
        QApplication::clipboard()->setText(QStringLiteral("Delta\nShort\n"));
        Fixture().Action("mnupaste")->trigger();
        QCOMPARE(document.Texts(2, 2), std::u16string(u"Short"));

        // Nothing to paste into on the empty row.
        Fixture().List()->setCurrentRow(3);
        QVERIFY(!Fixture().Action("mnupaste")->isEnabled());
    }

    // The window stays open beside the main window and follows the edits; for the selected
    // record it shows each changed field's text as opened and as it is now.
    void theChangesWindowListsTheChangedRecordsAndSelectsOne()
    {
        TypeAtEnd(*Fixture().MultiLineBox(2), QStringLiteral("!"));
        // Rows 0 and 2 are changed and row 1 between them is not, so the list must leave a record
        // out and still show the right numbers.
        Fixture().List()->setCurrentRow(2);
        TypeAtEnd(*Fixture().SingleLineBox(1), QStringLiteral("s"));
        Fixture().List()->setCurrentRow(1);
        MainWindow &editor = Fixture().Editor();
        const QRect screen = editor.screen()->availableGeometry();
        // Keeps the main window narrow and at the left edge, so that there is room on the screen
        // for the other window beside it.
        editor.setGeometry(screen.left(), screen.top(), 200, screen.height() / 2);
        Fixture().Action("mnuchanges")->trigger();
        auto *window = Named<QDialog>(editor, "ChangesWindow");
        QVERIFY(window && window->isVisible() && !window->isModal());
        // Beside the main window on the screen, not over it.
        QTRY_VERIFY(!window->frameGeometry().intersects(editor.frameGeometry()));
        QVERIFY(screen.contains(window->frameGeometry()));
        auto *list = Named<QTreeWidget>(*window, "ChangesList");
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("0. Alpha"));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("Description"));
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("2. Gammas"));
        QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("Name"));
        QCOMPARE(Named<QLabel>(*window, "ChangesSummary")->text(),
            QStringLiteral("2 records have changed since the file was opened or last saved."));

        // An edit while it is open shows at once.
        Fixture().List()->setCurrentRow(2);
        // Record 3 was already listed for its name, so the edit must extend its entry and not add
        // a second one.
        TypeAtEnd(*Fixture().MultiLineBox(2), QStringLiteral("new"));
        QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("Name, Description"));
        // Choosing a record in the upper list is what fills the list of its changed fields.
        list->setCurrentItem(list->topLevelItem(1));
        auto *fields = Named<QTreeWidget>(*window, "ChangedFields");
        QCOMPARE(fields->topLevelItemCount(), 2);
        // The columns are the field, its text as opened and its text now. For the description the
        // middle one is empty, as the record had none.
        const QStringList name { QStringLiteral("Name"), QStringLiteral("Gamma"),
            QStringLiteral("Gammas") };
        const QStringList description { QStringLiteral("Description"), QString(),
            QStringLiteral("new") };
        for (int column = 0; column < 3; ++column) {
            QCOMPARE(fields->topLevelItem(0)->text(column), name.at(column));
            QCOMPARE(fields->topLevelItem(1)->text(column), description.at(column));
        }
        // Moves away from row 2 first, so that the button has to bring it back.
        Fixture().List()->setCurrentRow(0);
        QTest::mouseClick(Named<QPushButton>(*window, "ShowRecordButton"), Qt::LeftButton);
        QCOMPARE(Fixture().List()->currentRow(), 2);
        QVERIFY(window->isVisible());
        // Saving makes the present texts the ones compared with, so the list empties while the
        // window is open, and the button has no record left to show.
        Fixture().Action("mnusave")->trigger();
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(!Named<QPushButton>(*window, "ShowRecordButton")->isEnabled());
    }

    // The record items' keys work with the caret in a box, whose own Ctrl+X, C and V stay text's.
    void theRecordItemsKeysWorkInABox()
    {
        QLineEdit &name = *Fixture().SingleLineBox(1);
        name.setFocus();
        name.selectAll();
        // The plain key copies just the selected text of the box; with Shift added, the next one
        // copies the whole record.
        QTest::keyClick(&name, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Alpha"));
        QTest::keyClick(&name, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Alpha\nFirst item\n"));
        Fixture().List()->setCurrentRow(1);
        name.setFocus();
        QTest::keyClick(&name, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(name.text(), QStringLiteral("Alpha"));
        // The record paste also filled the other box's field, which a paste of text into the name
        // box could not do.
        QCOMPARE(Fixture().EditedDocument().Contents().Texts(2, 2), std::u16string(u"First item"));
        QTest::keyClick(&name, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Named<QDialog>(Fixture().Editor(), "ChangesWindow")->isVisible());
    }

    void ctrlPageDownStopsAtTheLastRecord()
    {
        QPlainTextEdit &description = *Fixture().MultiLineBox(2);
        description.setFocus();
        // One press more than there are records to move to: from row 0 the first two reach rows 1
        // and 2, and the third must stay there.
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(&description, Qt::Key_PageDown, Qt::ControlModifier);
        // The empty row after the last record is no record to step to.
        QCOMPARE(Fixture().List()->currentRow(), 2);
        // Stepping keeps the focus in the same box, so typing can go on in the same field of the
        // next record.
        QCOMPARE(QApplication::focusWidget(), &description);
        QTest::keyClick(&description, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(Fixture().List()->currentRow(), 1);
        // From the list as well; from the empty row, back is the last record.
        Fixture().List()->setCurrentRow(3);
        Fixture().List()->setFocus();
        QTest::keyClick(Fixture().List(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(Fixture().List()->currentRow(), 2);
        // The list's own arrow keys must go on from the row that the step has just reached.
        QTest::keyClick(Fixture().List(), Qt::Key_Up);
        QCOMPARE(Fixture().List()->currentRow(), 1);
    }

    void closingEndsTheHistory()
    {
        // Makes a step in the history and a reason for the save question, so that closing has
        // something to clear.
        TypeAtEnd(*Fixture().SingleLineBox(1), QStringLiteral("!"));
        Fixture().ExpectSaveQuestion(PromptAnswer::No);
        Fixture().Action("mnuclose")->trigger();
        QVERIFY(!Fixture().Action("mnuundo")->isEnabled());
        // Nor do the keys of the greyed menu reach its items.
        QTest::keyClick(Fixture().List(), Qt::Key_F, Qt::ControlModifier);
        // The Find window does not exist until it is first opened, so finding none proves that the
        // shortcut did nothing.
        QVERIFY(!Fixture().Editor().findChild<FindDialog *>(QStringLiteral("FindDialog")));
        QVERIFY(!Fixture().Menu("mnuedit")->isEnabled());
    }

    void aCutOffRowShowsWholeAsItsTooltip()
    {
        QListWidget &list = *Fixture().List();
        // Close to the left edge, so that the point is still inside the list when it is narrowed
        // to 20 pixels below.
        const QPoint row(4, list.visualItemRect(list.item(0)).center().y());
        // The event is built by hand and sent to the viewport, where item views receive theirs, so
        // the test need not hover and wait. While the row fits, no tooltip may appear.
        QHelpEvent wide(QEvent::ToolTip, row, list.viewport()->mapToGlobal(row));
        QApplication::sendEvent(list.viewport(), &wide);
        QVERIFY(!QToolTip::isVisible());
        list.resize(20, list.height());
        QHelpEvent narrow(QEvent::ToolTip, row, list.viewport()->mapToGlobal(row));
        QApplication::sendEvent(list.viewport(), &narrow);
        QCOMPARE(QToolTip::text(), QStringLiteral("0. Alpha"));
        // The tooltip belongs to the whole application and would otherwise stay on into the next
        // test.
        QToolTip::hideText();
    }

    // The bar is always there, as the box's own: it has something to scroll once the text
    // overflows.
    void aLongTextGetsAScrollBar()
    {
        QPlainTextEdit &description = *Fixture().MultiLineBox(2);
        QVERIFY(description.verticalScrollBar()->isVisible());
        QCOMPARE(description.verticalScrollBar()->maximum(), 0);
        // 36 characters 40 times over make 1440, far more than the field's 20. Only the bar is
        // looked at here, not the document.
        TypeAtEnd(description, QStringLiteral("A text longer than the box is high. ").repeated(40));
        // Repeated until it holds, as the layout may set the bar's range only after the keys are
        // handled.
        QTRY_VERIFY(description.verticalScrollBar()->maximum() > 0);
    }

private:
    // Undo and Redo lead both boxes' context menus.
    enum MenuItem { kUndo, kRedo };

    // Opens the box's context menu as a right click does and chooses the item.
    static void ChooseFromContextMenu(QWidget &box, MenuItem item)
    {
        // Stays false if no menu opens, or if its item is missing or disabled; each of these then
        // fails the check at the end.
        bool chosen = false;
        // Has to be set before the event is sent. The menu runs an event loop of its own while it
        // is open, and the timer fires inside it; code after sendEvent() would come too late to
        // choose anything. For the same reason the local variable is still alive when the lambda
        // writes to it.
        QTimer::singleShot(0, &box, [&chosen, item] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // The enum's value is the item's position in the menu: 0 for Undo, 1 for Redo. value()
            // gives null when the menu is shorter than that.
            QAction *action = menu->actions().value(item);
            if (action && action->isEnabled()) {
                chosen = true;
                action->trigger();
            }
            // Closes the menu even when nothing was chosen; otherwise its loop would go on and the
            // test would hang.
            menu->close();
        });
        // A multi-line box is a scroll area whose mouse and menu events arrive at its viewport; a
        // one-line box takes them itself.
        QWidget &target = qobject_cast<QPlainTextEdit *>(&box)
            ? *static_cast<QPlainTextEdit &>(box).viewport()
            : box;
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target.mapToGlobal(at));
        QApplication::sendEvent(&target, &event);
        // A failure here leaves only this helper, not the test that called it, but Qt Test still
        // counts the test as failed.
        QVERIFY(chosen);
    }

    // The path of the file written by init(), used through PathOf() where a QString is needed.
    std::string m_items;
};

// Supplies main() with a QApplication, which widgets need, and runs the slots. The moc file is
// included after it because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(EditMenuTest)
#include "edit_menu_test.moc"
