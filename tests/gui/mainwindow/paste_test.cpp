// Pasting into the field boxes on a real X server: with no program owning the primary selection
// or the clipboard, a middle click, Ctrl+V and Shift+Insert leave the box as it was (Qt 6.4
// crashed on them in multi-line boxes); what an owner offers is pasted as ever.

#include "editor_fixture.h"

#include "support/private_x_server.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>

using namespace quorvane;

namespace {

QWidget &ClickTarget(QWidget &box)
{
    if (auto *multiLine = qobject_cast<QPlainTextEdit *>(&box))
        return *multiLine->viewport();
    return box;
}

// Every way a box is handed the clipboard or the selection.
void PasteEveryWay(QWidget &box)
{
    box.setFocus();
    QTest::mouseClick(&ClickTarget(box), Qt::MiddleButton, {}, QPoint(5, 5));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
}

QString TextOf(const QWidget &box)
{
    if (const auto *multiLine = qobject_cast<const QPlainTextEdit *>(&box))
        return multiLine->toPlainText();
    return qobject_cast<const QLineEdit *>(&box)->text();
}

} // namespace

class PasteTest : public EditorTest
{
    Q_OBJECT

private slots:
    void init()
    {
        QClipboard &clipboard = *QGuiApplication::clipboard();
        QVERIFY(clipboard.supportsSelection());
        // Giving up ownership leaves the selection and the clipboard without an owner.
        clipboard.clear(QClipboard::Selection);
        clipboard.clear(QClipboard::Clipboard);
        EditorTest::init();
        Fixture().OpenDocument(Fixture().Folder().write("items.edt",
            ItemsFile({ { "Alpha", "First item" }, { "Beta", "" }, { "Gamma", "" } })));
    }

    void cleanup()
    {
        EditorTest::cleanup();
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    }

    void nothingToPasteLeavesEveryBoxAlone()
    {
        for (QWidget *box : { static_cast<QWidget *>(Fixture().SingleLineBox(1)),
                 static_cast<QWidget *>(Fixture().MultiLineBox(2)) }) {
            const QString before = TextOf(*box);
            PasteEveryWay(*box);
            QCOMPARE(TextOf(*box), before);
        }
        QVERIFY(!Fixture().EditedDocument().IsModified());
    }

    void whatAnOwnerOffersIsPasted()
    {
        QPlainTextEdit &box = *Fixture().MultiLineBox(2);
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(QStringLiteral(" one"), QClipboard::Clipboard);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(QStringLiteral(" two"), QClipboard::Selection);
        QTest::mouseClick(
            box.viewport(), Qt::MiddleButton, {}, box.cursorRect().center() + QPoint(200, 0));
        QCOMPARE(box.toPlainText(), QStringLiteral("First item one two"));
        QVERIFY(Fixture().EditedDocument().IsModified());
    }

private:
};

// The selection and a clipboard without an owner exist only on a real X server.
int main(int argc, char *argv[])
{
    const PrivateXServer server;
    if (!server.Running()) {
        std::fprintf(stderr, "%s\n", server.Error().c_str());
        return 1;
    }
    QApplication application(argc, argv);
    PasteTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "paste_test.moc"
