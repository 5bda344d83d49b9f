#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>

// Reports the time from process start to the first paint of a window, for the start-up probes.

FirstPaintReporter::FirstPaintReporter(QWidget &window)
    : QObject(&window)
{
    window.installEventFilter(this);
}

bool FirstPaintReporter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    }
    return false;
}
