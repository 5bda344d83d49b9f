// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program with a main window, for comparison.
#include "first_paint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const FirstPaintReporter reporter;
    QMainWindow window;
    window.resize(kEditorWindowSize);
    window.show();
    return application.exec();
}
