// SPDX-License-Identifier: GPL-3.0-or-later
// The editor as a child process for the crash test, run through the real start-up.
//   recovery_child edit DIR FILE     opens FILE, types into two records, prints "KEPT" once the
//                                    texts are in the recovery file, and waits to be killed
//   recovery_child append DIR FILE TEXT
//                                    opens FILE, appends TEXT to the one-line field 1 of record 1
//                                    and puts it into the multi-line field 2 of record 2, then as
//                                    edit
//   recovery_child recover DIR FILE  answers Recover to the offer, prints each question ("ASK",
//                                    "CHOOSE"), the caption, the changed flag and every text, then
//                                    ends
// DIR holds types.ini; the user's folders come from the environment (HOME, XDG_DATA_HOME).

#include "app/startup.h"
#include "editing/editor_document.h"
#include "mainwindow/main_window.h"
#include "recovery/recovery_keeper.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"
#include "support/shown_caption.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

using namespace quorvane;

namespace {

void Print(const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Opens the one file; shows each message it is asked to, answering Ok and Recover.
class ChildPrompts : public Prompts
{
public:
    explicit ChildPrompts(QString file)
        : m_file(std::move(file))
    {
    }

    PromptAnswer Ask(
        const QString &, const QString &text, PromptIcon, PromptButtons, const QString &) override
    {
        Print(QStringLiteral("ASK ") + text);
        return PromptAnswer::Ok;
    }
    int Choose(const QString &, const QString &text, PromptIcon, const QStringList &, int) override
    {
        Print(QStringLiteral("CHOOSE ") + text);
        return 0;
    }
    FileChoice OpenFile(const QString &, const QString &, const QString &) override
    {
        return { m_file, QFileInfo(m_file).fileName() };
    }
    FileChoice SaveFile(const QString &, const QString &, const QString &) override { return {}; }
    QString PickFolder(const QString &, const QString &) override { return {}; }
    void ShowModal(QDialog &) override { std::abort(); }

private:
    QString m_file;
};

MainWindow &Editor()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *editor = qobject_cast<MainWindow *>(window))
            return *editor;
    std::abort();
}

// The main window's own controls; the Identify dialog, a child window, has names of its own.
template <typename T> T &Control(const char *name)
{
    T *control = Editor().centralWidget()->findChild<T *>(QLatin1String(name));
    if (!control)
        std::abort();
    return *control;
}

void Type(QWidget &box, const QString &text)
{
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&box, text);
}

// Prints "KEPT" once the texts are in the recovery file.
void WaitForTheRecoveryFile()
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        if (!QFile::exists(Editor().Recovery().FilePath()))
            return;
        poll->stop();
        Print(QStringLiteral("KEPT"));
    });
    poll->start(50);
}

void EditAndWaitForTheRecoveryFile()
{
    Editor().menuBar()->findChild<QAction *>(QStringLiteral("mnuopen"))->trigger();
    Type(Control<QLineEdit>("Text2_1"), QStringLiteral(" edited"));
    Type(Control<QPlainTextEdit>("Text1_2"), QStringLiteral(" more"));
    Control<QListWidget>("List1").setCurrentRow(2);
    Type(Control<QLineEdit>("Text2_1"), QStringLiteral("Typed"));
    // A character beyond ASCII, and a line break, as the user types them.
    Control<QPlainTextEdit>("Text1_2").insertPlainText(QStringLiteral("caf\u00e9"));
    QTest::keyClick(&Control<QPlainTextEdit>("Text1_2"), Qt::Key_Return, Qt::ControlModifier);
    Type(Control<QPlainTextEdit>("Text1_2"), QStringLiteral("end"));
    WaitForTheRecoveryFile();
}

// Characters beyond what keys can send, put in as an input method puts them.
void AppendAndWaitForTheRecoveryFile(const QString &text)
{
    Editor().menuBar()->findChild<QAction *>(QStringLiteral("mnuopen"))->trigger();
    auto &line = Control<QLineEdit>("Text2_1");
    line.setFocus();
    line.end(false);
    line.insert(text);
    Control<QListWidget>("List1").setCurrentRow(1);
    Control<QPlainTextEdit>("Text1_2").insertPlainText(text);
    WaitForTheRecoveryFile();
}

void PrintDocument()
{
    const EditorDocument &edited = Editor().EditedDocument();
    const Document &document = edited.Contents();
    Print(QStringLiteral("TITLE ") + ShownCaption(Editor()));
    Print(QStringLiteral("CHANGED ") + QString::number(edited.IsModified() ? 1 : 0));
    for (int record = 1; record <= document.RecordCount; ++record)
        for (int field = 1; field <= document.FieldCount; ++field)
            Print(QStringLiteral("TEXT ")
                + UnitsToQString(document.Texts(field, record), document.CurrentType.Charset));
    QCoreApplication::exit(0);
}

} // namespace

int main(int argc, char *argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc != (mode == QStringLiteral("append") ? 5 : 4))
        return 2;
    QApplication application(argc, argv);
    // The recovery folder is in the user's AppData on Windows, whatever the environment says: the
    // application's name, which the folder carries, follows HOME, which each test run makes anew.
    QCoreApplication::setApplicationName(QCoreApplication::applicationName() + QLatin1Char('-')
        + QFileInfo(qEnvironmentVariable("HOME")).fileName());
    ChildPrompts prompts(QFile::decodeName(argv[3]));
    if (mode == QStringLiteral("append"))
        QTimer::singleShot(
            // Qt's own list: Windows gives argv in the ANSI code page, which has no Cyrillic.
            0, [text = QCoreApplication::arguments().at(4)] {
                AppendAndWaitForTheRecoveryFile(text);
            });
    else
        QTimer::singleShot(
            0, mode == QStringLiteral("edit") ? EditAndWaitForTheRecoveryFile : PrintDocument);
    return RunEditor(application, DataFolders { { argv[2] } }, QString(), prompts);
}
