#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>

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
