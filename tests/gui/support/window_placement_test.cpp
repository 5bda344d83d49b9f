// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window goes beside another: the side it fits on, the screen's edges, the top kept level.

#include "support/window_placement.h"

#include <QTest>

using namespace quorvane;

// Runs PlaceBeside on one fixed screen and compares the corner it returns with an expected one. Qt
// calls the data method first, then the check once for each of its rows. A row holds the owner's
// rectangle, the window's size and the expected top left corner.
class WindowPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void placedBesideTheOwnerOnTheScreen_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("placed");
        const int gap = kBesideGap;
        // The screen is 1000 x 800 at (100, 50); the window 300 x 200.
        QTest::newRow("room on the right")
            << QRect(200, 100, 400, 300) << QSize(300, 200) << QPoint(600 + gap, 100);
        // The owner ends at 800 - gap, so the window spans exactly 800 to 1100: an exact fit still
        // counts as room.
        QTest::newRow("just room on the right") << QRect(200, 100, 1100 - 300 - gap - 200, 300)
                                                << QSize(300, 200) << QPoint(1100 - 300, 100);
        QTest::newRow("room on the left only")
            << QRect(600, 100, 400, 300) << QSize(300, 200) << QPoint(600 - gap - 300, 100);
        // Only 150 pixels are free on the right and 50 on the left, so the window has to overlap
        // its owner.
        QTest::newRow("no room: the right edge, the side with more room")
            << QRect(150, 100, 800, 300) << QSize(300, 200) << QPoint(1100 - 300, 100);
        QTest::newRow("no room: the left edge, the side with more room")
            << QRect(300, 100, 790, 300) << QSize(300, 200) << QPoint(100, 100);
        // With level tops the window would end at 900, past the screen's bottom at 850.
        QTest::newRow("low on the screen: moved up to stay on it")
            << QRect(200, 700, 400, 100) << QSize(300, 200) << QPoint(600 + gap, 850 - 200);
        QTest::newRow("owner above the screen's top: kept below it")
            << QRect(200, 0, 400, 300) << QSize(300, 200) << QPoint(600 + gap, 50);
        // Aligned to the right edge it would start at 1100 - 1200 = -100, so the left edge takes
        // precedence.
        QTest::newRow("wider than the screen: its left edge on the screen")
            << QRect(200, 100, 400, 300) << QSize(1200, 200) << QPoint(100, 100);
    }

    void placedBesideTheOwnerOnTheScreen()
    {
        QFETCH(QRect, owner);
        QFETCH(QSize, window);
        QFETCH(QPoint, placed);
        QCOMPARE(PlaceBeside(owner, window, QRect(100, 50, 1000, 800)), placed);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
