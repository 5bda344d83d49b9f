// SPDX-License-Identifier: GPL-3.0-or-later
// A minimal Qt program whose main window has a menu bar: the least any window that shows text
// pays, since the first text loads the system's fonts.
#include "first_paint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const FirstPaintReporter reporter;
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.resize(kEditorWindowSize);
    window.show();
    return application.exec();
}
