// The Edit menu and the editing keys, driven through the real menus and keys: find and replace,
// the document's history across records, the record clipboard, the changes window, the caption's
// modified mark and stepping between records.

#include "editor_fixture.h"

#include "editing/find_replace.h"
#include "editing/record_clipboard.h"
#include "support/shown_caption.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

using namespace quorvane;

namespace {

void TypeAtEnd(QWidget &box, const QString &text)
{
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&box, text);
}

template <typename T> T *Named(QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}

} // namespace

class EditMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = std::make_unique<EditorFixture>();
        QVERIFY(m_fixture->Start());
        QVERIFY(m_fixture->Show());
        m_fixture->Editor().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_fixture->Editor()));
        // Field 1 "Name" holds 8 characters, field 2 "Description" 20.
        m_items = m_fixture->Folder().write("items.edt",
            ItemsFile({ { "Alpha", "First item" }, { "Beta", "Second item" }, { "Gamma", "" } }));
        m_fixture->OpenDocument(m_items);
    }

    void cleanup()
    {
        m_fixture->Prompts().VerifyAllConsumed();
        m_fixture.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void findAndReplaceAcrossRecordsLeavesWhatWouldOverflow()
    {
        QTest::keyClick(m_fixture->SingleLineBox(1), Qt::Key_F, Qt::ControlModifier);
        FindDialog *find = Named<FindDialog>(m_fixture->Editor(), "FindDialog");
        QVERIFY(find && find->isVisible());
        QTest::keyClicks(Named<QLineEdit>(*find, "FindText"), QStringLiteral("ITEM"));
        // "Second item" takes the 14 characters only past its field's 20.
        QTest::keyClicks(Named<QLineEdit>(*find, "ReplaceText"), QStringLiteral("gadget thingys"));

        // F3 in the Find window: the matches one after the other, in their records, wrapping.
        for (const int row : { 0, 1, 0 }) {
            QTest::keyClick(find, Qt::Key_F3);
            QCOMPARE(m_fixture->List()->currentRow(), row);
            QCOMPARE(
                m_fixture->MultiLineBox(2)->textCursor().selectedText(), QStringLiteral("item"));
        }
        QTest::keyClick(find, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(m_fixture->List()->currentRow(), 1);

        const QString told = QStringLiteral(
            "1 place replaced. 1 place not replaced: the text would not fit its field.");
        m_fixture->Prompts().ExpectAsk(QStringLiteral("Replace all"), told, PromptIcon::Exclamation,
            PromptButtons::Ok, PromptAnswer::Ok);
        QTest::mouseClick(Named<QPushButton>(*find, "ReplaceAllButton"), Qt::LeftButton);
        QVERIFY(m_fixture->Prompts().VerifyAllConsumed());
        QCOMPARE(Named<QLabel>(*find, "FindStatus")->text(), told);
        const Document &document = m_fixture->CurrentSession().document;
        QCOMPARE(document.Texts(2, 1), std::u16string(u"First gadget thingys"));
        QCOMPARE(document.Texts(2, 2), std::u16string(u"Second item"));

        // The one left is found and refused by Replace too.
        QTest::mouseClick(Named<QPushButton>(*find, "FindNextButton"), Qt::LeftButton);
        QCOMPARE(m_fixture->List()->currentRow(), 1);
        m_fixture->Prompts().ExpectAsk(QStringLiteral("Replace"),
            QStringLiteral("Not replaced: the text would not fit its field, which holds 20 "
                           "characters."),
            PromptIcon::Exclamation, PromptButtons::Ok, PromptAnswer::Ok);
        QTest::mouseClick(Named<QPushButton>(*find, "ReplaceButton"), Qt::LeftButton);
        QVERIFY(m_fixture->Prompts().VerifyAllConsumed());
        QCOMPARE(document.Texts(2, 2), std::u16string(u"Second item"));

        // Replace all was one step: one Undo takes it back, from the box, in another record.
        find->hide();
        m_fixture->Editor().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_fixture->Editor()));
        QTest::keyClick(m_fixture->MultiLineBox(2), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.Texts(2, 1), std::u16string(u"First item"));
        QCOMPARE(m_fixture->List()->currentRow(), 0);
        // The caret ends up after the text put back.
        QCOMPARE(m_fixture->MultiLineBox(2)->textCursor().position(), 10);
        QVERIFY(!m_fixture->CurrentSession().Changed());
    }

    void findKeepsToTheCurrentFieldAndWholeWords()
    {
        m_fixture->List()->setCurrentRow(1);
        TypeAtEnd(*m_fixture->SingleLineBox(1), QStringLiteral(" it"));
        m_fixture->Action("mnufind")->trigger();
        FindDialog *find = Named<FindDialog>(m_fixture->Editor(), "FindDialog");
        QTest::keyClicks(Named<QLineEdit>(*find, "FindText"), QStringLiteral("it"));
        Named<QCheckBox>(*find, "WholeWords")->setChecked(true);
        Named<QWidget>(*find, "CurrentField")->setProperty("checked", true);
        m_fixture->List()->setCurrentRow(0);
        QTest::mouseClick(Named<QPushButton>(*find, "FindNextButton"), Qt::LeftButton);
        // Not "item" in the descriptions: the word "it" of the name field in record 1.
        QCOMPARE(m_fixture->List()->currentRow(), 1);
        QCOMPARE(m_fixture->SingleLineBox(1)->selectedText(), QStringLiteral("it"));
        Named<QLineEdit>(*find, "FindText")->setText(QStringLiteral("nothing"));
        QTest::mouseClick(Named<QPushButton>(*find, "FindNextButton"), Qt::LeftButton);
        QCOMPARE(Named<QLabel>(*find, "FindStatus")->text(), QStringLiteral("Not found."));
    }

    void undoAndRedoGoAcrossRecords()
    {
        QLineEdit &name = *m_fixture->SingleLineBox(1);
        TypeAtEnd(name, QStringLiteral("XY"));
        // Ctrl+Page Down keeps the focus in the name box of the next record.
        QTest::keyClick(&name, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(m_fixture->List()->currentRow(), 1);
        QCOMPARE(QApplication::focusWidget(), &name);
        TypeAtEnd(name, QStringLiteral("Z"));
        QCOMPARE(m_fixture->List()->item(1)->text(), QStringLiteral("1. BetaZ"));
        QVERIFY(m_fixture->Action("mnuundo")->isEnabled());
        QCOMPARE(m_fixture->Action("mnuundo")->text(), QStringLiteral("Undo Typing"));

        const Document &document = m_fixture->CurrentSession().document;
        QTest::keyClick(&name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.Texts(1, 2), std::u16string(u"Beta"));
        QCOMPARE(name.text(), QStringLiteral("Beta"));
        // The typing of one field and record is one step, and taking it back shows its record.
        QTest::keyClick(&name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_fixture->List()->currentRow(), 0);
        QCOMPARE(document.Texts(1, 1), std::u16string(u"Alpha"));
        QCOMPARE(m_fixture->List()->item(0)->text(), QStringLiteral("0. Alpha"));
        QVERIFY(!m_fixture->CurrentSession().Changed());
        QVERIFY(!m_fixture->Action("mnuundo")->isEnabled());
        // The box's own history gives way: nothing more to take back.
        QTest::keyClick(&name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(name.text(), QStringLiteral("Alpha"));

        QTest::keyClick(&name, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(document.Texts(1, 1), std::u16string(u"AlphaXY"));
        QCOMPARE(name.cursorPosition(), 7);
        QTest::keyClick(&name, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(m_fixture->List()->currentRow(), 1);
        QCOMPARE(document.Texts(1, 2), std::u16string(u"BetaZ"));
        QVERIFY(m_fixture->CurrentSession().Changed());
    }

    void theChangedFlagFollowsTheHistoryAfterASave()
    {
        QPlainTextEdit &description = *m_fixture->MultiLineBox(2);
        TypeAtEnd(description, QStringLiteral("!"));
        QCOMPARE(ShownCaption(m_fixture->Editor()),
            QStringLiteral("Quorvane - ") + PathOf(m_items) + QLatin1Char('*'));
        QVERIFY(m_fixture->List()->item(0)->font().bold());
        QCOMPARE(m_fixture->List()->item(0)->text(), QStringLiteral("0. Alpha"));
        QVERIFY(!m_fixture->List()->item(1)->font().bold());

        QTest::keyClick(&description, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!m_fixture->CurrentSession().Changed());
        QCOMPARE(
            ShownCaption(m_fixture->Editor()), QStringLiteral("Quorvane - ") + PathOf(m_items));
        QVERIFY(!m_fixture->List()->item(0)->font().bold());

        // Back before the save is a change again; forward to it is none.
        m_fixture->Action("mnuundo")->trigger();
        QVERIFY(m_fixture->CurrentSession().Changed());
        QVERIFY(m_fixture->Editor().isWindowModified());
        QVERIFY(m_fixture->List()->item(0)->font().bold());
        m_fixture->Action("mnuredo")->trigger();
        QVERIFY(!m_fixture->CurrentSession().Changed());
        QVERIFY(!m_fixture->Editor().isWindowModified());
        // A typed character deleted again leaves no step behind.
        TypeAtEnd(description, QStringLiteral("?"));
        QTest::keyClick(&description, Qt::Key_Backspace);
        QVERIFY(!m_fixture->CurrentSession().Changed());
        QCOMPARE(m_fixture->Action("mnuundo")->text(), QStringLiteral("Undo Typing"));
    }

    void copyAndPasteBetweenRecordsOfDifferentLengths()
    {
        m_fixture->Action("mnucopy")->trigger();
        const QMimeData *data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), QStringLiteral("Alpha\nFirst item\n"));
        QVERIFY(data->hasFormat(RecordMimeType()));

        m_fixture->List()->setCurrentRow(2);
        m_fixture->Action("mnupaste")->trigger();
        const Document &document = m_fixture->CurrentSession().document;
        QCOMPARE(document.Texts(1, 3), std::u16string(u"Alpha"));
        QCOMPARE(document.Texts(2, 3), std::u16string(u"First item"));
        QCOMPARE(m_fixture->List()->item(2)->text(), QStringLiteral("2. Alpha"));
        QCOMPARE(m_fixture->MultiLineBox(2)->toPlainText(), QStringLiteral("First item"));
        QCOMPARE(m_fixture->Action("mnuundo")->text(), QStringLiteral("Undo Paste record"));

        // Cut copies the record and empties it, in one step.
        m_fixture->List()->setCurrentRow(1);
        m_fixture->Action("mnucut")->trigger();
        QCOMPARE(document.Texts(1, 2), std::u16string());
        QCOMPARE(document.Texts(2, 2), std::u16string());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Beta\nSecond item\n"));
        m_fixture->Action("mnuundo")->trigger();
        QCOMPARE(document.Texts(2, 2), std::u16string(u"Second item"));

        // Plain text from elsewhere goes in line by line, when it fits.
        QApplication::clipboard()->setText(QStringLiteral("Delta\r\nA far longer text here\r\n"));
        m_fixture->Prompts().ExpectAsk(QStringLiteral("Paste record"),
            QStringLiteral("The text for field 2 (Description) takes 22 characters, but the field "
                           "holds 20. Nothing was pasted."),
            PromptIcon::Exclamation, PromptButtons::Ok, PromptAnswer::Ok);
        m_fixture->Action("mnupaste")->trigger();
        QApplication::clipboard()->setText(QStringLiteral("Delta"));
        m_fixture->Prompts().ExpectAsk(QStringLiteral("Paste record"),
            QStringLiteral("The clipboard holds 1 field(s), but a record has 2. Nothing was "
                           "pasted."),
            PromptIcon::Exclamation, PromptButtons::Ok, PromptAnswer::Ok);
        m_fixture->Action("mnupaste")->trigger();
        QVERIFY(m_fixture->Prompts().VerifyAllConsumed());
        QCOMPARE(document.Texts(1, 2), std::u16string(u"Beta"));
        QApplication::clipboard()->setText(QStringLiteral("Delta\nShort\n"));
        m_fixture->Action("mnupaste")->trigger();
        QCOMPARE(document.Texts(2, 2), std::u16string(u"Short"));

        // Nothing to paste into on the empty row.
        m_fixture->List()->setCurrentRow(3);
        QVERIFY(!m_fixture->Action("mnupaste")->isEnabled());
    }

    void theChangesWindowListsTheChangedRecordsAndSelectsOne()
    {
        TypeAtEnd(*m_fixture->MultiLineBox(2), QStringLiteral("!"));
        m_fixture->List()->setCurrentRow(2);
        TypeAtEnd(*m_fixture->SingleLineBox(1), QStringLiteral("s"));
        TypeAtEnd(*m_fixture->MultiLineBox(2), QStringLiteral("new"));
        m_fixture->List()->setCurrentRow(1);
        m_fixture->Prompts().ExpectShowModal(QStringLiteral("ChangesWindow"), [](QDialog &window) {
            auto *list = Named<QTreeWidget>(window, "ChangesList");
            QCOMPARE(list->topLevelItemCount(), 2);
            QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("0. Alpha"));
            QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("Description"));
            QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("2. Gammas"));
            QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("Name, Description"));
            QCOMPARE(Named<QLabel>(window, "ChangesSummary")->text(),
                QStringLiteral("2 records have changed since the file was opened or last saved."));
            list->setCurrentItem(list->topLevelItem(1));
            QTest::mouseClick(Named<QPushButton>(window, "ShowRecordButton"), Qt::LeftButton);
        });
        m_fixture->Action("mnuchanges")->trigger();
        QVERIFY(m_fixture->Prompts().VerifyAllConsumed());
        QCOMPARE(m_fixture->List()->currentRow(), 2);
    }

    void ctrlPageDownStopsAtTheLastRecord()
    {
        QPlainTextEdit &description = *m_fixture->MultiLineBox(2);
        description.setFocus();
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(&description, Qt::Key_PageDown, Qt::ControlModifier);
        // The empty row after the last record is no record to step to.
        QCOMPARE(m_fixture->List()->currentRow(), 2);
        QCOMPARE(QApplication::focusWidget(), &description);
        QTest::keyClick(&description, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(m_fixture->List()->currentRow(), 1);
        // From the list as well; from the empty row, back is the last record.
        m_fixture->List()->setCurrentRow(3);
        m_fixture->List()->setFocus();
        QTest::keyClick(m_fixture->List(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(m_fixture->List()->currentRow(), 2);
        QTest::keyClick(m_fixture->List(), Qt::Key_Up);
        QCOMPARE(m_fixture->List()->currentRow(), 1);
    }

    void closingEndsTheHistory()
    {
        TypeAtEnd(*m_fixture->SingleLineBox(1), QStringLiteral("!"));
        m_fixture->ExpectSaveQuestion(PromptAnswer::No);
        m_fixture->Action("mnuclose")->trigger();
        QVERIFY(!m_fixture->Action("mnuundo")->isEnabled());
        // Nor do the keys of the greyed menu reach its items.
        QTest::keyClick(m_fixture->List(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!m_fixture->Editor().findChild<FindDialog *>(QStringLiteral("FindDialog")));
        QVERIFY(!m_fixture->Editor()
                     .menuBar()
                     ->findChild<QMenu *>(QStringLiteral("mnuedit"))
                     ->isEnabled());
    }

    void aCutOffRowShowsWholeAsItsTooltip()
    {
        QListWidget &list = *m_fixture->List();
        const QPoint row(4, list.visualItemRect(list.item(0)).center().y());
        QHelpEvent wide(QEvent::ToolTip, row, list.viewport()->mapToGlobal(row));
        QApplication::sendEvent(list.viewport(), &wide);
        QVERIFY(!QToolTip::isVisible());
        list.resize(20, list.height());
        QHelpEvent narrow(QEvent::ToolTip, row, list.viewport()->mapToGlobal(row));
        QApplication::sendEvent(list.viewport(), &narrow);
        QCOMPARE(QToolTip::text(), QStringLiteral("0. Alpha"));
        QToolTip::hideText();
    }

    // The bar is always there, as the box's own: it has something to scroll once the text
    // overflows.
    void aLongTextGetsAScrollBar()
    {
        QPlainTextEdit &description = *m_fixture->MultiLineBox(2);
        QVERIFY(description.verticalScrollBar()->isVisible());
        QCOMPARE(description.verticalScrollBar()->maximum(), 0);
        TypeAtEnd(description, QStringLiteral("A text longer than the box is high. ").repeated(40));
        QTRY_VERIFY(description.verticalScrollBar()->maximum() > 0);
    }

private:
    std::unique_ptr<EditorFixture> m_fixture;
    std::string m_items;
};

QTEST_MAIN(EditMenuTest)
#include "edit_menu_test.moc"
