// The editor's own start-up, as its main() runs it (the command line, the catalogue, the recovery
// offer), reporting when the main window is painted.
#include "first_paint.h"

#include "app/command_line.h"
#include "app/startup.h"
#include "files/data_folders.h"
#include "support/qt_prompts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const FirstPaintReporter reporter;
    const QString file = quorvane::ReadCommandLine(application);
    quorvane::QtPrompts prompts;
    return quorvane::RunEditor(application, quorvane::EditorDataFolders(), file, prompts);
}
