#include "catalogue/file_exists.h"
#include "catalogue/startup.h"
#include "windows/qt_prompts.h"

#include <QApplication>

// The command line has no options; it is ignored.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QtPrompts prompts;
    return RunEditor(application, ProgramDir(), prompts);
}
