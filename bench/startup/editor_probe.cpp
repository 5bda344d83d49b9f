// The editor's own start-up, as its main() runs it, reporting when the main window is painted.
#include "first_paint.h"

#include "app/startup.h"
#include "catalogue/catalogue.h"
#include "files/data_folders.h"
#include "mainwindow/main_window.h"
#include "support/qt_prompts.h"

#include <QApplication>

using namespace quorvane;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QtPrompts prompts;
    Catalogue catalogue;
    const std::unique_ptr<MainWindow> editor = StartEditor(EditorDataFolders(), catalogue, prompts);
    if (!editor)
        return 1;
    FirstPaintReporter reporter(*editor);
    editor->show();
    return application.exec();
}
