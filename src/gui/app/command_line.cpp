// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "build_info.h"
#include "support/editor_text.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

namespace quorvane {

namespace {

// The two options the parser defines itself, kept so that isSet can ask for them after parsing.
struct InformationOptions
{
    QCommandLineOption Help;
    QCommandLineOption Version;
};

// `quorvane [FILE]`, the same for both readings of the command line.
InformationOptions DescribeCommandLine(QCommandLineParser &parser)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    parser.setApplicationDescription(
        EditorText::tr("Edits the text files (.edt) of the game Jagged Alliance 2."));
    InformationOptions options { parser.addHelpOption(), parser.addVersionOption() };
    parser.addPositionalArgument(QStringLiteral("FILE"),
        EditorText::tr("An EDT file to open at once, as File > Open... would."),
        QStringLiteral("[FILE]"));
    return options;
}

} // namespace

void AnswerInformationOptions(int argc, char *argv[])
{
    // A core application needs no display. It is gone when this function returns, which it must be
    // before main makes the QApplication, since only one application object may exist at a time.
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const InformationOptions options = DescribeCommandLine(parser);
    // Qt's own options of the GUI are unknown here; QApplication takes them out later.
    parser.parse(QCoreApplication::arguments());
    // parse only records errors and does not report them, so an unknown option passes silently
    // here. showHelp and showVersion do not return.
    if (parser.isSet(options.Help))
        parser.showHelp();
    if (parser.isSet(options.Version))
        parser.showVersion();
}

QString ReadCommandLine(QApplication &application)
{
    QApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    // Unlike parse, process ends the program itself on an unknown option, --help or --version.
    parser.process(application);

    const QStringList files = parser.positionalArguments();
    // Two names, as in "quorvane a.edt b.edt", end the program with a failure status before a
    // window is made.
    if (files.size() > 1) {
        std::fputs("quorvane: only one FILE can be opened\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    return files.isEmpty() ? QString() : files.constFirst();
}

} // namespace quorvane
