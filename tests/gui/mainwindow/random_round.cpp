// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_round.h"

#include "app/startup.h"
#include "document/document.h"
#include "editing/editing_view.h"
#include "editor_fixture.h"
#include "mainwindow/main_window.h"
#include "saved_file_check.h"
#include "support/qt_code_page.h"
#include "support/running_drag.h"
#include "widgets/field_box.h"

#include <QApplication>
#include <QDrag>
#include <QEventLoop>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <filesystem>

namespace quorvane {

namespace {

// The editor tests' catalogue, and types with one-byte cells, an unshifted field and names that
// mix plain ones with a field's text, with no records, and with a field size that cannot be used.
std::string RandomCatalogue()
{
    return std::string(kEditorCatalogue)
        + "[Old]\r\nname=Old format\r\nfilename=oldtype\r\nrecords=30\r\n"
          "recordnames=Alpha,&{2},Omega\r\ncontents=Code,4,Text,60,Note,12\r\n"
          "boxheights=0,70,0\r\noldformat=yes\r\nnotencoded=3\r\n"
          "[Empty]\r\nname=No records\r\nfilename=none\r\nrecords=0\r\ncontents=A,5\r\n"
          "[Bad]\r\nname=Bad size\r\nfilename=bad\r\nrecords=2\r\ncontents=A,-5\r\n";
}

// A file for each type, found by its name or not, of random bytes near the type's size.
struct DocumentFile
{
    const char *Name;
    int Type;
};

constexpr DocumentFile kDocumentFiles[] = {
    { "quote001.edt", 2 },
    { "layout.edt", 3 },
    { "oldtype.edt", 4 },
    { "unknown.dat", 4 },
};

std::string RandomBytes(Dice &dice, size_t size)
{
    std::string bytes(size, '\0');
    for (char &byte : bytes)
        byte = static_cast<char>(dice.Chance(0.3) ? 0 : dice.Below(256));
    return bytes;
}

} // namespace

RandomRound::RandomRound(uint64_t seed, bool emptyClipboard, bool trace)
    : m_seed(seed)
    , m_trace(trace)
    , m_dice(seed)
    , m_prompts(m_dice, QString::fromStdString(m_documents.path()),
          [this](const QString &answer) { Note(QStringLiteral("  ") + answer); })
    , m_hands(m_dice, emptyClipboard, [this](const QString &action) {
        ++m_report.Events;
        Note(QString::number(m_report.Events) + QStringLiteral(": ") + action);
    })
{
    m_program.write("types.ini", RandomCatalogue());
    m_program.write("readme.txt", "Quorvane\r\n\r\nEdits the text files of the game.\r\n");
    WriteDocuments();
}

RandomRound::~RandomRound() = default;

void RandomRound::WriteDocuments()
{
    Catalogue catalogue;
    ParseCatalogue(RandomCatalogue(), catalogue);
    m_documents.write("items.edt", ItemsFile({ { "Alpha", "First item" }, { "Beta", "" } }));
    m_documents.write("empty.edt", {});
    m_documents.write("odd.edt", RandomBytes(m_dice, 81));
    for (const DocumentFile &file : kDocumentFiles) {
        const auto size = static_cast<int>(LayoutSize(SetUpDocument(catalogue, file.Type)));
        m_documents.write(file.Name,
            RandomBytes(m_dice, static_cast<size_t>(std::max(0, size + m_dice.Between(-8, 8)))));
    }
    const std::string readOnly = m_documents.write("readonly.edt", ItemsFile({ { "Fixed", "" } }));
    std::filesystem::permissions(
        readOnly, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
}

RoundReport RandomRound::Run(int events, Clock::time_point deadline)
{
    m_limit = events;
    m_deadline = deadline;
    if (!Launch()) {
        Found(QStringLiteral("the editor did not start"));
        return m_report;
    }
    m_files = ReadDocuments();
    QEventLoop loop;
    m_loop = &loop;
    ScheduleStep();
    loop.exec();
    m_editor.reset();
    m_report.Prompts = m_prompts.Calls();
    return m_report;
}

void RandomRound::ScheduleStep()
{
    QTimer::singleShot(0, m_loop, [this] { Step(); });
}

void RandomRound::Step()
{
    if (m_launching) {
        ScheduleStep();
        return;
    }
    if (m_finishing || m_report.Events >= m_limit || Clock::now() >= m_deadline
        || !m_report.Finding.isEmpty()) {
        Finish();
        return;
    }
    // The next step is due before this one acts, so that it runs in any modal loop the action
    // starts.
    ScheduleStep();
    ++m_depth;
    m_before = m_editor->EditedDocument().Contents();
    m_prompts.ForgetAnswers();
    m_hands.SendOne(*m_editor);
    CheckWrittenFiles();
    if (m_depth == 1 && !QApplication::activePopupWidget() && !QApplication::activeModalWidget())
        CheckBoxes();
    --m_depth;
    if (m_depth == 0 && !m_editor->isVisible() && m_report.Finding.isEmpty())
        Restart();
}

void RandomRound::Finish()
{
    m_finishing = true;
    // A drag first, as a user would: nothing else can be closed while it runs, and the loop of
    // one that a box's scrolling started would never end. Qt deletes a drag that has ended only
    // when the loop it ran from gets control again, so one that Esc and letting go do not end may
    // be over already and wait under a dialog: the windows above are closed next.
    if (RunningDrag() && m_cancels < kMostCancels) {
        ++m_cancels;
        m_hands.CancelDrag(*m_editor);
        ScheduleStep();
        return;
    }
    if (RandomEvents::CloseTop()) {
        ScheduleStep();
        return;
    }
    if (m_depth == 0) {
        // A box whose press never saw its release scrolls on a timer as if the button were held,
        // and would start a drag after the last step; every box is let go first.
        RandomEvents::LetGoOfBoxes();
        m_loop->quit();
        return;
    }
    // A loop still runs under this step with no window above it: a drag that goes on. A user's Esc
    // always ends one; this one is a finding, ended by force.
    if (++m_cancels > 2 * kMostCancels) {
        Found(QStringLiteral("a drag that neither Esc nor letting go ends"));
        QDrag::cancel();
    }
    m_hands.CancelDrag(*m_editor);
    ScheduleStep();
}

bool RandomRound::Launch()
{
    m_editor = StartEditor(DataFolders { { m_program.path() } }, m_catalogue, m_prompts);
    if (!m_editor)
        return false;
    // Steps wait while the window comes up.
    m_launching = true;
    m_editor->show();
    const bool exposed = QTest::qWaitForWindowExposed(m_editor.get());
    m_launching = false;
    return exposed;
}

void RandomRound::Restart()
{
    ++m_report.Restarts;
    m_editor.reset();
    if (!Launch())
        Found(QStringLiteral("the editor did not start again"));
}

std::map<std::string, std::string> RandomRound::ReadDocuments() const
{
    std::map<std::string, std::string> files;
    for (const auto &entry : std::filesystem::directory_iterator(m_documents.path())) {
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
    }
    return files;
}

void RandomRound::CheckWrittenFiles()
{
    std::map<std::string, std::string> files = ReadDocuments();
    int written = 0;
    for (const auto &[name, bytes] : files) {
        const auto before = m_files.find(name);
        if (before != m_files.end() && before->second == bytes)
            continue;
        // One action saves one file at most: any other is left over from a save.
        if (++written > 1)
            Found(QString::fromStdString(name + " was written by the same action"));
        ++m_report.Saves;
        const std::string fault = SavedFileFault(bytes, m_before, m_prompts.LineBreakAnswers());
        if (!fault.empty())
            Found(QString::fromStdString(name + ": " + fault));
    }
    for (const auto &[name, bytes] : m_files) {
        if (!files.contains(name))
            Found(QString::fromStdString(name + " vanished"));
    }
    m_files = std::move(files);
}

void RandomRound::CheckBoxes()
{
    const Document &document = m_editor->EditedDocument().Contents();
    const int record = m_editor->CurrentSession().View.ShownRecord();
    if (record < 1 || record > document.RecordCount)
        return;
    for (int field = 1; field <= document.FieldCount; ++field) {
        const bool singleLine = document.CurrentType.singleline[static_cast<size_t>(field)] != 0;
        const QWidget &box = *m_editor->centralWidget()->findChild<QWidget *>(
            (singleLine ? QStringLiteral("Text2_") : QStringLiteral("Text1_"))
            + QString::number(field));
        const CharsetId charset = document.CurrentType.Charset;
        if (box.isEnabled()
            && QStringToUnits(BoxText(box), charset) != document.Texts(field, record))
            Found(QStringLiteral("field %1 of record %2 shows \"%3\", the document holds \"%4\"")
                      .arg(field)
                      .arg(record)
                      .arg(BoxText(box), UnitsToQString(document.Texts(field, record), charset)));
    }
}

void RandomRound::Note(const QString &line)
{
    m_log.push_back(line);
    if (m_log.size() > 40)
        m_log.pop_front();
    if (m_trace) {
        std::printf("%s\n", qUtf8Printable(line));
        std::fflush(stdout);
    }
}

void RandomRound::Found(const QString &fault)
{
    if (!m_report.Finding.isEmpty())
        return;
    QString actions;
    for (const QString &line : m_log)
        actions += QStringLiteral("\n  ") + line;
    m_report.Finding = QStringLiteral("seed %1, action %2: %3\nthe last actions and answers:%4")
                           .arg(m_seed)
                           .arg(m_report.Events)
                           .arg(fault, actions);
}

} // namespace quorvane
