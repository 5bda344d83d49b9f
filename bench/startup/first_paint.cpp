#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>

// Reports the time from process start to the first paint of a main window, for the start-up
// probes.

FirstPaintReporter::FirstPaintReporter() { QCoreApplication::instance()->installEventFilter(this); }

bool FirstPaintReporter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && qobject_cast<QMainWindow *>(watched) != nullptr) {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    }
    return false;
}
