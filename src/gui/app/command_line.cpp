#include "app/command_line.h"

#include "build_info.h"
#include "support/editor_text.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

namespace quorvane {

QString ReadCommandLine(QApplication &application)
{
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        EditorText::tr("Edits the text files (.edt) of the game Jagged Alliance 2."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
        EditorText::tr("An EDT file to open at once, as File > Open... would."),
        QStringLiteral("[FILE]"));
    parser.process(application);

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs("quorvane: only one FILE can be opened\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    return files.isEmpty() ? QString() : files.constFirst();
}

} // namespace quorvane
