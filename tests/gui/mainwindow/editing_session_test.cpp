// A whole editing session through the menus and keys, typing, moving between records, undoing and
// redoing, replacing and pasting records, checked by the bytes the save writes.

#include "editor_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvane;

namespace {

// An unreadable file gives an empty array, so a failed save shows up as a mismatch with the
// expected bytes.
QByteArray FileBytes(const std::string &path)
{
    QFile file(PathOf(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class EditingSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void savesWhatTheSessionTyped()
    {
        // Being local, the fixture takes its window down on every way out of the function, before
        // cleanup() looks for leftover windows.
        EditorFixture fixture;
        QVERIFY(fixture.Start());
        QVERIFY(fixture.Show());
        fixture.Editor().activateWindow();
        // A box gets the keyboard focus only in the active window, so this wait must come before
        // the first setFocus().
        QVERIFY(QTest::qWaitForWindowActive(&fixture.Editor()));
        const std::string items = fixture.Folder().write("items.edt",
            ItemsFile({ { "Alpha", "First item" }, { "Beta", "Second item" }, { "Gamma", "" } }));
        fixture.OpenDocument(items);

        // Record 1: a name typed at its end, then record 2's description, taken back and made
        // again.
        QLineEdit &name = *fixture.SingleLineBox(1);
        name.setFocus();
        QTest::keyClick(&name, Qt::Key_End);
        QTest::keyClicks(&name, QStringLiteral("X"));
        // Ctrl+Page Down in the box moves to the next record, from row 0 to row 1.
        QTest::keyClick(&name, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(fixture.List()->currentRow(), 1);
        QPlainTextEdit &description = *fixture.MultiLineBox(2);
        description.setFocus();
        QTest::keyClick(&description, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(&description, QStringLiteral(" two"));
        // Each run of typing is one undo step: the first undo takes back " two", the second the
        // "X", which brings the list back to record 1.
        fixture.Action("mnuundo")->trigger();
        fixture.Action("mnuundo")->trigger();
        QCOMPARE(fixture.List()->currentRow(), 0);
        fixture.Action("mnuredo")->trigger();
        fixture.Action("mnuredo")->trigger();
        QCOMPARE(fixture.List()->currentRow(), 1);
        // The redo leaves the caret after the restored text: "Second item" is 11 characters and "
        // two" adds 4.
        QCOMPARE(description.textCursor().position(), 15);

        // Record 1 copied over record 3, then every "item" replaced in one step.
        fixture.List()->setCurrentRow(0);
        fixture.Action("mnucopy")->trigger();
        fixture.List()->setCurrentRow(2);
        fixture.Action("mnupaste")->trigger();
        fixture.Action("mnufind")->trigger();
        fixture.FindControl<QLineEdit>("FindText")->setText(QStringLiteral("item"));
        fixture.FindControl<QLineEdit>("ReplaceText")->setText(QStringLiteral("one"));
        // The word stands once in each description, and record 3 has one only because the paste
        // replaced its empty description.
        fixture.FindControl<QPushButton>("ReplaceAllButton")->click();
        fixture.FindWindow()->hide();

        fixture.Action("mnusave")->trigger();
        fixture.Prompts().VerifyAllConsumed();
        QCOMPARE(FileBytes(items),
            QByteArray::fromStdString(ItemsFile({ { "AlphaX", "First one" },
                { "Beta", "Second one two" }, { "AlphaX", "First one" } })));
    }

    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }
};

QTEST_MAIN(EditingSessionTest)
#include "editing_session_test.moc"
