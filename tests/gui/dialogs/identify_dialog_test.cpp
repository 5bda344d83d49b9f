// SPDX-License-Identifier: GPL-3.0-or-later
// The Identify dialog: the highlighted row's labels, Ok's enabling, and the choice each way of
// leaving the dialog hands back; its state carries over between showings.

#include "gui/mainwindow/editor_fixture.h"

#include "dialogs/identify_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>

#include <memory>

using namespace quorvane;

namespace {

// Three entries; the third has no filename and no records key and so reads "" and 0.
const char *const kThreeTypes = "[E-mails]\r\nname=E-mails\r\nfilename=email.edt\r\nrecords=299\r\n"
                                "[Sectors]\r\nname=Sector names\r\n"
                                "filename=[sector]*.edt,sectors.edt\r\nrecords=256\r\n"
                                "[Loose]\r\nname=Loose texts\r\n";

// A real double-click: the second press arrives as the double-click event.
void DoubleClickRow(QListWidget &list, int row)
{
    const QPoint centre = list.visualItemRect(list.item(row)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

// The dialog as start-up leaves it, one row per entry in catalogue order, in an editor whose
// window is not shown: the dialog alone has the keys.
class IdentifyDialogTest : public EditorTest
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(Restart(kThreeTypes, false));
        TakeControls();
    }

    void firstShowingHasNoChoiceYet()
    {
        Show();
        QCOMPARE(m_list->count(), 3);
        QCOMPARE(m_list->item(0)->text(), QStringLiteral("E-mails"));
        QCOMPARE(m_list->item(2)->text(), QStringLiteral("Loose texts"));
        QVERIFY(!m_ok->isEnabled());
        QCOMPARE(FilenameLabel(), QStringLiteral("not available"));
        QCOMPARE(RecordsLabel(), QStringLiteral("not available"));
    }

    void clickingARowShowsItsEntryAndOkChoosesIt()
    {
        Show();
        ClickRow(1);
        QCOMPARE(FilenameLabel(), QStringLiteral("[sector]*.edt,sectors.edt"));
        QCOMPARE(RecordsLabel(), QStringLiteral("256"));
        QVERIFY(m_ok->isEnabled());

        ClickRow(2);
        QCOMPARE(FilenameLabel(), QString());
        QCOMPARE(RecordsLabel(), QStringLiteral("0"));
        QTest::mouseClick(m_ok, Qt::LeftButton);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->SelectedTypeIndex(), 3);
    }

    void doubleClickChoosesTheRowAtOnce()
    {
        Show();
        DoubleClickRow(*m_list, 0);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->SelectedTypeIndex(), 1);
    }

    void keysLeaveTheDialog_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter presses Ok") << int(Qt::Key_Return) << 2;
        QTest::newRow("keypad Enter presses Ok") << int(Qt::Key_Enter) << 2;
        QTest::newRow("Esc cancels a highlighted row") << int(Qt::Key_Escape) << 0;
    }

    // Open highlights the row of the matched type from code before showing the dialog.
    void keysLeaveTheDialog()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        m_dialog->HighlightRow(1);
        QCOMPARE(FilenameLabel(), QStringLiteral("[sector]*.edt,sectors.edt"));
        QVERIFY(m_ok->isEnabled());
        Show();
        QCOMPARE(QApplication::focusWidget(), m_list);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->SelectedTypeIndex(), result);
    }

    void arrowKeysMoveTheHighlight()
    {
        m_dialog->HighlightRow(0);
        Show();
        QTest::keyClick(m_list, Qt::Key_Down);
        QCOMPARE(RecordsLabel(), QStringLiteral("256"));
        QTest::keyClick(m_list, Qt::Key_Down);
        QCOMPARE(RecordsLabel(), QStringLiteral("0"));
        QTest::keyClick(m_list, Qt::Key_Up);
        QTest::keyClick(m_list, Qt::Key_Return);
        QCOMPARE(m_dialog->SelectedTypeIndex(), 2);
    }

    // With no row highlighted, the list's focus frame sits on the first row without highlighting
    // it; the first key that moves upwards or down must highlight that row, not skip it.
    void firstKeyHighlightsTheFirstRow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("records");
        QTest::addColumn<int>("result");
        const int none = Qt::NoModifier;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << QStringLiteral("299") << 1;
        QTest::newRow("keypad Down")
            << int(Qt::Key_Down) << int(Qt::KeypadModifier) << QStringLiteral("299") << 1;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << QStringLiteral("299") << 1;
        QTest::newRow("Home") << int(Qt::Key_Home) << none << QStringLiteral("299") << 1;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << QStringLiteral("299") << 1;
        QTest::newRow("End goes to the last row")
            << int(Qt::Key_End) << none << QStringLiteral("0") << 3;
    }

    void firstKeyHighlightsTheFirstRow()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, records);
        QFETCH(int, result);
        Show();
        QCOMPARE(QApplication::focusWidget(), m_list);
        QTest::keyClick(m_list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(RecordsLabel(), records);
        QVERIFY(m_ok->isEnabled());
        QTest::keyClick(m_list, Qt::Key_Return);
        QCOMPARE(m_dialog->SelectedTypeIndex(), result);
    }

    // After an Open that highlighted no row, the row of the earlier choice is still the list's
    // current one; Down starts again from the first row.
    void downAfterTheHighlightWasClearedStartsAtTheFirstRow()
    {
        m_dialog->HighlightRow(2);
        m_dialog->HighlightRow(-1);
        Show();
        QTest::keyClick(m_list, Qt::Key_Down);
        QTest::keyClick(m_list, Qt::Key_Return);
        QCOMPARE(m_dialog->SelectedTypeIndex(), 1);
    }

    void enterDoesNothingWhileOkIsDisabled()
    {
        Show();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(m_dialog->isVisible());
        QTest::mouseClick(m_cancel, Qt::LeftButton);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->SelectedTypeIndex(), 0);
    }

    void stateCarriesOverToTheNextShowing()
    {
        Show();
        ClickRow(1);
        QTest::mouseClick(m_ok, Qt::LeftButton);
        QCOMPARE(m_dialog->SelectedTypeIndex(), 2);

        Show();
        QCOMPARE(m_list->currentRow(), 1);
        QVERIFY(m_list->item(1)->isSelected());
        QCOMPARE(RecordsLabel(), QStringLiteral("256"));
        QVERIFY(m_ok->isEnabled());
        QTest::mouseClick(m_cancel, Qt::LeftButton);
        QCOMPARE(m_dialog->SelectedTypeIndex(), 0);
    }

    // Open with no matched type shows the dialog with no row highlighted; Ok then chooses nothing.
    void okWithoutAHighlightedRowChoosesNothing()
    {
        Show();
        ClickRow(0);
        QTest::mouseClick(m_ok, Qt::LeftButton);
        QCOMPARE(m_dialog->SelectedTypeIndex(), 1);

        m_dialog->HighlightRow(-1);
        Show();
        QVERIFY(m_list->selectedItems().isEmpty());
        ExpectNoEntryShown();
        m_dialog->accept();
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->SelectedTypeIndex(), 0);

        // The next Open matches the first type again: its row, still the current one, is
        // highlighted anew.
        m_dialog->HighlightRow(0);
        Show();
        QVERIFY(m_list->item(0)->isSelected());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_dialog->SelectedTypeIndex(), 1);
    }

    // A click on the blank area under the rows, or Ctrl+click on the highlighted row, takes the
    // highlight away: the labels and Ok must not go on offering the entry it was on.
    void losingTheHighlightShowsNoEntry_data()
    {
        QTest::addColumn<bool>("blankArea");
        QTest::newRow("click under the rows") << true;
        QTest::newRow("Ctrl+click on the highlighted row") << false;
    }

    void losingTheHighlightShowsNoEntry()
    {
        QFETCH(bool, blankArea);
        Show();
        ClickRow(1);
        QVERIFY(m_ok->isEnabled());
        const QPoint below
            = RowCentre(2) + QPoint(0, 3 * m_list->visualItemRect(m_list->item(2)).height());
        if (blankArea)
            QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, below);
        else
            QTest::mouseClick(
                m_list->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(1));
        QVERIFY(m_list->selectedItems().isEmpty());
        ExpectNoEntryShown();
        QTest::keyClick(m_list, Qt::Key_Return);
        QVERIFY(m_dialog->isVisible());
        ClickRow(0);
        QCOMPARE(RecordsLabel(), QStringLiteral("299"));
        QTest::mouseClick(m_ok, Qt::LeftButton);
        QCOMPARE(m_dialog->SelectedTypeIndex(), 1);
    }

    void emptyCatalogueLeavesOnlyCancel()
    {
        QVERIFY(Restart("version=1\r\n", false));
        TakeControls();
        m_dialog->HighlightRow(0);
        Show();
        QCOMPARE(m_list->count(), 0);
        QVERIFY(!m_ok->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(m_dialog->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->SelectedTypeIndex(), 0);
    }

    // There is no close box, but a close asked for by the window system (Alt+F4) is a Cancel.
    void windowSystemCloseIsACancel()
    {
        m_dialog->HighlightRow(0);
        Show();
        QTest::mouseClick(m_ok, Qt::LeftButton);
        QCOMPARE(m_dialog->SelectedTypeIndex(), 1);

        Show();
        QCloseEvent close;
        // notify(), not sendEvent(), which would clear the spontaneous mark.
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::instance()->notify(m_dialog, &close);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->SelectedTypeIndex(), 0);
    }

    // Through the prompts the dialog is shown the way New and Open show it.
    void shownThroughThePrompts()
    {
        Fixture().Prompts().ExpectShowModal(
            QStringLiteral("Form2"), [this](QDialog &) { DoubleClickRow(*m_list, 2); });
        Fixture().Prompts().ShowModal(*m_dialog);
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        QCOMPARE(m_dialog->SelectedTypeIndex(), 3);
    }

private:
    void TakeControls()
    {
        m_dialog = &Fixture().Editor().Identify();
        m_list = Fixture().IdentifyControl<QListWidget>("List1");
        m_ok = Fixture().IdentifyControl<QPushButton>("Command1");
        m_cancel = Fixture().IdentifyControl<QPushButton>("Command2");
    }

    void Show()
    {
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    }

    QPoint RowCentre(int row) const { return m_list->visualItemRect(m_list->item(row)).center(); }

    void ClickRow(int row)
    {
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, RowCentre(row));
    }

    void ExpectNoEntryShown()
    {
        QVERIFY(!m_ok->isEnabled());
        QCOMPARE(FilenameLabel(), QStringLiteral("not available"));
        QCOMPARE(RecordsLabel(), QStringLiteral("not available"));
    }

    QString FilenameLabel() { return Fixture().IdentifyControl<QLabel>("Label2")->text(); }
    QString RecordsLabel() { return Fixture().IdentifyControl<QLabel>("Label4")->text(); }

    IdentifyDialog *m_dialog = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

QTEST_MAIN(IdentifyDialogTest)
#include "identify_dialog_test.moc"
