// SPDX-License-Identifier: GPL-3.0-or-later
// The multi-line field box keeps its text's glyphs once laid out: it draws exactly what a plain
// text box draws, in the font it inherits, after every kind of change of its text and size.

#include "widgets/paste_safe_text_edit.h"

#include <QTest>
#include <QTextCursor>

#include <functional>

using namespace quorvane;

namespace {

const QString kText = QStringLiteral("Ein Gewehr f\u00FCr schwere Arbeit, lang genug, dass es in "
                                     "diesem schmalen Feld auf mehrere Zeilen umbricht.");

// Applies the same change to both boxes.
using Change = std::function<void(QPlainTextEdit &)>;

} // namespace

class MultiLineBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsWhatAPlainBoxDraws_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("text set") << Change([](QPlainTextEdit &) {});
        QTest::newRow("typing in the middle") << Change([](QPlainTextEdit &box) {
            QTextCursor cursor(box.document());
            cursor.setPosition(20);
            cursor.insertText(QStringLiteral("sehr "));
        });
        QTest::newRow("a line break typed") << Change([](QPlainTextEdit &box) {
            QTextCursor cursor(box.document());
            cursor.setPosition(30);
            cursor.insertText(QStringLiteral("\n"));
        });
        QTest::newRow("text taken away") << Change([](QPlainTextEdit &box) {
            QTextCursor cursor(box.document());
            cursor.setPosition(5);
            cursor.setPosition(40, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        });
        QTest::newRow("narrower") << Change([](QPlainTextEdit &box) { box.resize(120, 140); });
        QTest::newRow("font changed")
            << Change([](QPlainTextEdit &box) { box.setFont(QFont(box.font().family(), 15)); });
        QTest::newRow("emptied") << Change([](QPlainTextEdit &box) { box.setPlainText({}); });
    }

    void drawsWhatAPlainBoxDraws()
    {
        QFETCH(Change, change);
        QWidget window;
        window.setFont(QFont(window.font().family(), 11));
        window.resize(500, 200);
        PasteSafeTextEdit kept(&window);
        QPlainTextEdit plain(&window);
        for (QPlainTextEdit *box : { static_cast<QPlainTextEdit *>(&kept), &plain }) {
            box->setFocusPolicy(Qt::NoFocus);
            box->resize(200, 140);
            box->setPlainText(kText);
        }
        plain.move(250, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Drawn once before the change, so a drawing from glyphs kept before it would show.
        QCOMPARE(kept.grab().toImage(), plain.grab().toImage());
        change(kept);
        change(plain);
        QCOMPARE(kept.toPlainText(), plain.toPlainText());
        QCOMPARE(kept.grab().toImage(), plain.grab().toImage());
    }
};

QTEST_MAIN(MultiLineBoxTest)
#include "multi_line_box_test.moc"
