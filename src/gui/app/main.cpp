#include "app/startup.h"
#include "files/file_access.h"
#include "support/qt_prompts.h"

#include <QApplication>

// The command line has no options; it is ignored.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    quorvane::QtPrompts prompts;
    return quorvane::RunEditor(application, quorvane::ProgramDir(), prompts);
}
