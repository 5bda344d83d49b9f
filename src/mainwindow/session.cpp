/*
 * Supplies the fixed caption text and the setter for the changed flag.
 */
#include "mainwindow/session.h"

QString ProgramTitle() { return QStringLiteral("Quorvane"); }

void SetChanged(Session &session, bool changed) { session.changed = changed; }
