#pragma once

#include <QString>

class QApplication;

namespace quorvane {

// --help and --version, answered before the GUI starts so that they need no display; both end the
// program. Any other command line is left to ReadCommandLine.
void AnswerInformationOptions(int argc, char *argv[]);

// The editor's command line, `quorvane [FILE]`, after QApplication has taken out Qt's own options.
// Names the application first: its version for --version, its desktop entry for the window system.
// --help, --version and a usage error are answered on the terminal and end the program. Returns
// FILE, "" when none is given.
QString ReadCommandLine(QApplication &application);

} // namespace quorvane
