/*
 * Runs the program in a fixed order: the options that need no display come before QApplication,
 * and the file named on the command line is read after it and handed to RunEditor.
 */
#include "app/command_line.h"
#include "app/startup.h"
#include "files/data_folders.h"
#include "support/qt_prompts.h"

#include <QApplication>

// quorvane [FILE]
int main(int argc, char *argv[])
{
    quorvane::AnswerInformationOptions(argc, argv);
    QApplication application(argc, argv);
    const QString file = quorvane::ReadCommandLine(application);
    quorvane::QtPrompts prompts;
    return quorvane::RunEditor(application, quorvane::EditorDataFolders(), file, prompts);
}
