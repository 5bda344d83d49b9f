// SPDX-License-Identifier: GPL-3.0-or-later
// The record list paints each row as the plain list would, repaints only the row whose text
// changed, and still follows its last row's width with its scroll range.

#include "widgets/record_list.h"
#include "widgets/record_row_delegate.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>

using namespace quorvane;

namespace {

// The rows of every kind a record name can give: short, about as wide as the list, far wider in
// wide and in narrow characters, with tags, with a line break.
QStringList SampleRows()
{
    // The tests pick rows by position, and the number in each text is its index: rows 3 and 4 get
    // selected and row 5 is made bold. Row 7 is the only one with a line break. Insert new samples
    // with that in mind.
    return {
        QStringLiteral("0. "),
        QStringLiteral("1. Alpha"),
        QStringLiteral("2. Ein Gewehr f\u00FCr"),
        QStringLiteral("3. Ein Gewehr f\u00FCr <B3>schwere<B3> Arbeit.<B2>") + QString(360, u'x'),
        QStringLiteral("4. ") + QString(397, u'W'),
        QStringLiteral("5. ") + QString(397, u'i'),
        QStringLiteral("6. ") + QString(200, u' ') + QStringLiteral("end"),
        QStringLiteral("7. first line\nsecond line") + QString(300, u'y'),
        QString(),
    };
}

// Shows the list and lets pending layout and paint events run before taking the picture. Grabbing
// the viewport leaves out the frame and the scroll bars. Some tests call it only to settle the
// list.
QImage Painted(QListWidget &list)
{
    list.show();
    QApplication::processEvents();
    return list.viewport()->grab().toImage();
}

// Keeps the rectangles the widget is asked to paint.
class PaintLog : public QObject
{
public:
    // Pass the viewport, not the list: an item view paints its rows there, and that is where the
    // paint events arrive.
    explicit PaintLog(QWidget &widget) { widget.installEventFilter(this); }
    QRegion Painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent *>(event)->region();
        // False lets the event go on to the widget, so watching does not change what is painted.
        return false;
    }
};

} // namespace

// Qt itself serves as the reference for looks: a plain QListWidget for the painted rows and
// QFontMetrics for the shortened text. The other two tests check what a change to one row's text
// repaints and how it moves the scroll range.
class RecordListTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsLookAsThePlainDelegatePaintsThem()
    {
        for (const Qt::TextElideMode elide : { Qt::ElideRight, Qt::ElideMiddle }) {
            for (const int width : { 60, 129, 300 }) {
                // -1 leaves no row current; 3 and 4 are rows far wider than the list, so the
                // selection is also compared on elided text.
                for (const int selected : { -1, 3, 4 }) {
                    // Side by side in one window, neither with the focus frame.
                    QWidget window;
                    RecordList fast(&window);
                    QListWidget plain(&window);
                    plain.setUniformItemSizes(true);
                    for (QListWidget *list : { static_cast<QListWidget *>(&fast), &plain }) {
                        list->addItems(SampleRows());
                        list->resize(width, 240);
                        list->setFocusPolicy(Qt::NoFocus);
                        list->setTextElideMode(elide);
                        list->setCurrentRow(selected);
                    }
                    // Moved right by its own width, so that the two lists do not overlap.
                    plain.move(width, 0);
                    window.show();
                    // Both lists get the same font object, set after the window is shown, so a row
                    // with a font of its own is compared too.
                    QFont bold = fast.font();
                    bold.setBold(true);
                    fast.item(5)->setFont(bold);
                    plain.item(5)->setFont(bold);
                    const QString what = QStringLiteral("elide %1, width %2, selected %3")
                                             .arg(elide)
                                             .arg(width)
                                             .arg(selected);
                    // The message names the combination, as one failure could come from any of the
                    // 18.
                    QVERIFY2(Painted(fast) == Painted(plain), qPrintable(what));
                }
            }
        }
    }

    void rowsAreElidedAsTheWholeText()
    {
        QFont bold = QApplication::font();
        bold.setBold(true);
        for (const QFont &font : { QApplication::font(), bold }) {
            const QFontMetrics metrics(font);
            for (const QString &text : SampleRows())
                for (const int width : { 1, 40, 129, 500, 2000 })
                    QCOMPARE(ElidedRow(text, metrics, width),
                        text.contains(QLatin1Char('\n'))
                            ? text
                            : metrics.elidedText(text, Qt::ElideRight, width));
        }
    }

    void rewritingARowRepaintsThatRowAlone()
    {
        RecordList list;
        for (int row = 0; row < 100; ++row)
            list.addItem(QString::number(row) + QStringLiteral(". ") + QString(400, u'x'));
        // The empty row keeps row 5 well away from the end, since the last row's width also sets
        // the scroll range.
        list.addItem(QString());
        list.resize(200, 400);
        // The first full paint must be over before the log is attached, or it would count as a
        // repaint of every row.
        Painted(list);
        PaintLog log(*list.viewport());
        list.item(5)->setText(QStringLiteral("5. renamed"));
        QApplication::processEvents();
        QVERIFY(!log.Painted.isEmpty());
        // The bounding rectangle of all logged paints has to lie inside row 5, so even one strip
        // of a neighbouring row fails the test.
        QVERIFY(QRegion(list.visualItemRect(list.item(5))).contains(log.Painted.boundingRect()));
        QCOMPARE(Painted(list), list.viewport()->grab().toImage());
    }

    void theLastRowStillSetsTheScrollRange()
    {
        RecordList list;
        list.addItems({ QStringLiteral("a"), QStringLiteral("b") });
        list.resize(100, 200);
        Painted(list);
        QCOMPARE(list.horizontalScrollBar()->maximum(), 0);
        // Row 1 is the last row here. "b" fits into 100 pixels and gives a range of 0, while 300
        // letters do not. Events are processed before the range is read, so that a delayed layout
        // has been done.
        list.item(1)->setText(QString(300, u'y'));
        QApplication::processEvents();
        QVERIFY(list.horizontalScrollBar()->maximum() > 0);
    }
};

QTEST_MAIN(RecordListTest)
#include "record_list_test.moc"
