#include "mainwindow/session.h"

#include <QMainWindow>

QString ProgramTitle() { return QStringLiteral("Quorvane"); }

void SetChanged(Session &session, bool changed)
{
    session.changed = changed;
    session.view.window->setWindowModified(changed);
}
