// The editor's own start-up, as its main() runs it, reporting when the main window is painted.
#include "first_paint.h"

#include "catalogue/catalogue.h"
#include "catalogue/file_exists.h"
#include "catalogue/startup.h"
#include "mainwindow/form1.h"
#include "windows/qt_prompts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QtPrompts prompts;
    Catalogue catalogue;
    const std::unique_ptr<Form1> editor = StartEditor(ProgramDir(), catalogue, prompts);
    if (!editor)
        return 1;
    FirstPaintReporter reporter(*editor);
    editor->show();
    return application.exec();
}
