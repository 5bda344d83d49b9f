// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with documents of four sizes (1000 records of ten fields of 400 two-byte cells,
// 8 MB; 10 records, 80 KB; 1000 records of 4000 cells, 80 MB; and with BENCH_HUGE=1 the format's
// largest fields, 32,767 cells, 655 MB; each record named by its first field): opening one until
// its list and first record are painted, beside filling a bare list widget with the same rows
// (and the two by turns in one process, for the ratio of their times); saving it; finding every
// match of a word in it; one keystroke in the field that names its record, beside the same
// keystroke into a bare line edit holding the same text. Only the record's row is rewritten and
// repainted, so a keystroke costs about the same with 1000 records as with 10. Keeping the unsaved
// texts for recovery costs the keystroke a timer restart: the texts are put together once the
// typing pauses, and written on a thread of their own while the typing goes on.
// The same keystroke with the game preview shown lays the field out again and draws it.
// Replacing every match through the Find window is one step of the history. Each benchmark runs
// in a process of its own, with no window of another left behind, and once more under callgrind
// for its instructions, which hold still on a busy machine where the times do not.
#include "catalogue/catalogue.h"
#include "catalogue/game_layout.h"
#include "counted.h"
#include "dialogs/find_dialog.h"
#include "document/document.h"
#include "document/edt_writer.h"
#include "document/text_search.h"
#include "document/write_questions.h"
#include "document_sizes.h"
#include "editing/editing_view.h"
#include "editing/editor_document.h"
#include "goal_report.h"
#include "mainwindow/main_window.h"
#include "own_process.h"
#include "recovery/recovery_keeper.h"
#include "support/fixed_write_questions.h"
#include "support/game_font_builder.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"
#include "times_reporter.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using namespace quorvane;

namespace {

// Opens the one file it was given and picks the game folder it was given; any question would be
// a fault of the benchmark.
class BenchPrompts : public Prompts
{
public:
    BenchPrompts(QString path, QString gameFolder)
        : m_path(std::move(path))
        , m_gameFolder(std::move(gameFolder))
    {
    }

    PromptAnswer Ask(
        const QString &, const QString &, PromptIcon, PromptButtons, const QString &) override
    {
        std::abort();
    }
    int Choose(const QString &, const QString &, PromptIcon, const QStringList &, int) override
    {
        std::abort();
    }
    FileChoice OpenFile(const QString &, const QString &, const QString &) override
    {
        return { m_path, QFileInfo(m_path).fileName() };
    }
    FileChoice SaveFile(const QString &, const QString &, const QString &) override { return {}; }
    QString PickFolder(const QString &, const QString &) override { return m_gameFolder; }
    void ShowModal(QDialog &) override { std::abort(); }

private:
    QString m_path;
    QString m_gameFolder;
};

// Ten fields, the first a one-line box that names the record.
FileType LargestType(const DocumentSize &size)
{
    FileType type;
    type.name = "Largest";
    type.filename = "largest";
    type.records = static_cast<int16_t>(size.records);
    SplitList(SizeContents(size), type, ListKind::Contents);
    SplitList("&{1}", type, ListKind::Names);
    SplitList("0,10", type, ListKind::BoxHeights);
    return type;
}

void WriteLargest(const FileType &type, const std::string &path)
{
    Document document = SetUpDocument(type);
    for (int record = 1; record <= document.RecordCount; ++record)
        for (int field = 1; field <= document.FieldCount; ++field) {
            std::string text = "Record " + std::to_string(record) + " field "
                + std::to_string(field) + ": Ein Gewehr f\xFCr <B3>schwere<B3> Arbeit.<B2>";
            text.resize(static_cast<std::size_t>(FieldSize(type, field)), 'x');
            document.Texts(field, record) = WidenCodes(text);
        }
    FixedWriteQuestions questions(ReadOnlyAnswer::Yes, true);
    WriteEdtFile(path, document, questions);
}

// The folder the documents are written to, once for all benchmarks, before they run.
std::filesystem::path DocumentsFolder()
{
    const char *folder = std::getenv("QUORVANE_BENCH_DOCUMENTS");
    return folder != nullptr ? folder : std::filesystem::temp_directory_path();
}

std::string DocumentPath(int size)
{
    // Named as the file type's file is, so that it opens without a question.
    const std::filesystem::path folder = DocumentsFolder() / ("size-" + std::to_string(size));
    std::filesystem::create_directories(folder);
    return (folder / "largest.edt").string();
}

// A game folder whose fonts hold glyphs of varied widths, for the preview.
QString WriteGameFolder()
{
    const std::filesystem::path folder = DocumentsFolder() / "game";
    const std::string font = VariedFontBytes(200);
    std::filesystem::create_directories(folder / "Data");
    std::ofstream((folder / "Data" / "Fonts.slf").string(), std::ios::binary)
        << SlfBuilder("fonts\\")
               .Add("FONT10ARIAL.sti", font)
               .Add("FONT10ARIALBOLD.sti", font)
               .Bytes();
    return QFile::decodeName(QByteArray::fromStdString(folder.string()));
}

// The naming field drawn in the game's font, in the plain wrap of a box 300 pixels wide.
void DrawInTheGamesFont(FileType &type)
{
    StoreLayoutKey("fonts", "FONT10ARIAL", type.GameLayout);
    StoreLayoutKey("boxwidths", "300", type.GameLayout);
    StoreLayoutKey("wraps", "plain", type.GameLayout);
}

// An editor with the document of the given size open; with preview, its type gives the fields a
// font of the game, and the editor picks a game folder and shows the preview. Done once: the
// benchmark's function runs more than once, and a second Game preview would hide it.
struct OpenEditor
{
    explicit OpenEditor(int size, bool preview = false)
        : Path(DocumentPath(size))
        , Prompts(QFile::decodeName(QByteArray::fromStdString(Path)),
              preview ? WriteGameFolder() : QString())
    {
        FileType type = LargestType(kDocumentSizes[size]);
        if (preview)
            DrawInTheGamesFont(type);
        Catalogue.AddType(std::move(type));
        Editor = std::make_unique<MainWindow>(Catalogue, DataFolders {}, Prompts);
        Editor->resize(1000, 700);
        Editor->show();
        Open();
        if (preview) {
            Trigger(u"mnugamefolder");
            Trigger(u"mnupreview");
        }
    }

    void Open() { Trigger(u"mnuopen"); }

    void Trigger(QStringView action)
    {
        Editor->menuBar()->findChild<QAction *>(action.toString())->trigger();
        QApplication::processEvents();
    }

    std::string Path;
    quorvane::Catalogue Catalogue;
    BenchPrompts Prompts;
    std::unique_ptr<MainWindow> Editor;
};

// The one editor of this process; it must go before the application does.
std::unique_ptr<OpenEditor> &OpenedEditor()
{
    static std::unique_ptr<OpenEditor> editor;
    return editor;
}

OpenEditor &Editor(int size, bool preview = false)
{
    auto &editor = OpenedEditor();
    if (!editor)
        editor = std::make_unique<OpenEditor>(size, preview);
    return *editor;
}

int SizeOf(const benchmark::State &state) { return static_cast<int>(state.range(0)); }

// Opening reads the file, fills the list, lays out the fields and shows the first record; the
// painting is included.
void BM_OpenLargest(benchmark::State &state)
{
    OpenEditor &open = Editor(SizeOf(state));
    for (auto _ : state)
        Counted([&] { open.Open(); });
}

// A plain list widget of its own window, filled with the rows of the editor's list.
struct BareList
{
    explicit BareList(const OpenEditor &open)
    {
        for (int record = 1; record <= open.Catalogue.Types().back().records; ++record)
            Rows.append(
                Utf8ToQString(RecordLabel(open.Editor->EditedDocument().Contents(), record)));
        Rows.append(QString());
        List.resize(200, 600);
        List.show();
    }

    void Fill()
    {
        List.clear();
        List.addItems(Rows);
        List.setCurrentRow(0);
        QApplication::processEvents();
    }

    QStringList Rows;
    QListWidget List;
};

void BM_FillBareList(benchmark::State &state)
{
    BareList bare(Editor(SizeOf(state)));
    for (auto _ : state)
        Counted([&] { bare.Fill(); });
}

// The open and the bare list by turns in one process, each timed on its own: a machine that
// grows busier or quieter from one process to the next moves both alike, and their ratio holds.
// The open's time is the benchmark's; the bare list's, in milliseconds, its counter.
void BM_OpenBesideBareList(benchmark::State &state)
{
    OpenEditor &open = Editor(SizeOf(state));
    BareList bare(open);
    using Clock = std::chrono::steady_clock;
    Clock::duration filling {};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        open.Open();
        const Clock::time_point opened = Clock::now();
        bare.Fill();
        filling += Clock::now() - opened;
        state.SetIterationTime(std::chrono::duration<double>(opened - start).count());
    }
    state.counters["bare list"]
        = benchmark::Counter(std::chrono::duration<double, std::milli>(filling).count(),
            benchmark::Counter::kAvgIterations);
}

// File > Save of a changed document: the crash-safe save waits for the disk.
void BM_SaveDocument(benchmark::State &state)
{
    OpenEditor &open = Editor(SizeOf(state));
    EditorDocument &document = open.Editor->EditedDocument();
    const std::u16string text = document.Contents().Texts(1, 1);
    bool typed = false;
    for (auto _ : state) {
        // A letter typed and taken back by turns, so that every save has a change to write.
        const std::u16string now = typed ? text : text + u"!";
        document.ChangeTexts(
            QStringLiteral("Typing"), { { 1, 1, document.Contents().Texts(1, 1), now } });
        typed = !typed;
        Counted([&] { open.Trigger(u"mnusave"); });
    }
}

void Press(QWidget &box, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&box, &release);
}

// Typing and deleting by turns keeps the text's length; each keystroke is painted.
void TypeOnce(QLineEdit &box, bool &typed)
{
    if (typed)
        Press(box, Qt::Key_Backspace, QString());
    else
        Press(box, Qt::Key_X, QStringLiteral("x"));
    typed = !typed;
    QApplication::processEvents();
}

void TypeInto(benchmark::State &state, QLineEdit &box)
{
    box.setFocus();
    box.setCursorPosition(10);
    QApplication::processEvents();
    bool typed = false;
    for (auto _ : state)
        Counted([&] { TypeOnce(box, typed); });
}

QLineEdit &NamingBox(OpenEditor &open)
{
    return *open.Editor->centralWidget()->findChild<QLineEdit *>(QStringLiteral("Text2_1"));
}

// The record in the middle of the document, named by the box.
QLineEdit &MiddleNamingBox(OpenEditor &open)
{
    const int records = open.Catalogue.Types().back().records;
    open.Editor->CurrentSession().View.ShowRecord(records / 2 + 1);
    return NamingBox(open);
}

// Each keystroke stores the text and rewrites the record's row. With a second argument of 0 the
// recovery keeper stops listening to the document, for the cost of keeping beside it.
void BM_KeystrokeInNamingField(benchmark::State &state)
{
    OpenEditor &open = Editor(SizeOf(state));
    if (state.range(1) == 0)
        QObject::disconnect(
            &open.Editor->EditedDocument(), nullptr, &open.Editor->Recovery(), nullptr);
    TypeInto(state, MiddleNamingBox(open));
}

// The same keystroke with the preview shown: the naming field laid out again in the game's font
// and drawn, and its fit judged.
void BM_KeystrokeWithPreview(benchmark::State &state)
{
    OpenEditor &open = Editor(SizeOf(state), true);
    QLineEdit &box = MiddleNamingBox(open);
    open.Editor->CurrentSession().View.FocusField(1);
    TypeInto(state, box);
}

// The least a keystroke can cost: a line edit of the naming box's size and text, alone in a window
// of the editor's size.
void BM_KeystrokeInBareLineEdit(benchmark::State &state)
{
    OpenEditor &open = Editor(SizeOf(state));
    const QLineEdit &named = MiddleNamingBox(open);
    QWidget window;
    window.resize(open.Editor->size());
    QLineEdit box(named.text(), &window);
    box.setMaxLength(named.maxLength());
    box.setGeometry(named.geometry());
    open.Editor->hide();
    window.show();
    TypeInto(state, box);
}

// A keystroke while the recovery file of the document is being written and flushed.
void BM_KeystrokeWhileKeeping(benchmark::State &state)
{
    OpenEditor &open = Editor(SizeOf(state));
    RecoveryKeeper &keeper = open.Editor->Recovery();
    QLineEdit &box = MiddleNamingBox(open);
    box.setFocus();
    bool typed = false;
    for (auto _ : state) {
        state.PauseTiming();
        keeper.KeepNow();
        state.ResumeTiming();
        Counted([&] { TypeOnce(box, typed); });
    }
    keeper.Wait();
}

// What the pause after typing costs the window: the changed texts of the largest document put
// together for the recovery file, which a thread of its own then writes; every text is changed,
// the most there can be.
void BM_KeepLargestForRecovery(benchmark::State &state)
{
    OpenEditor &open = Editor(SizeOf(state));
    RecoveryKeeper &keeper = open.Editor->Recovery();
    EditorDocument &document = open.Editor->EditedDocument();
    std::vector<TextChange> everyText;
    for (int field = 1; field <= document.Contents().FieldCount; ++field)
        for (int record = 1; record <= document.Contents().RecordCount; ++record) {
            const std::u16string &text = document.Contents().Texts(field, record);
            everyText.push_back({ field, record, text, text + u"!" });
        }
    document.ChangeTexts(QStringLiteral("Every text"), std::move(everyText));
    for (auto _ : state)
        Counted([&] { keeper.KeepNow(); });
    keeper.Wait();
}

// The Find window's default: any letter case, in every field; "Gewehr" is in every text.
void BM_FindAllInLargest(benchmark::State &state)
{
    const Document &document = Editor(SizeOf(state)).Editor->EditedDocument().Contents();
    const SearchOptions options { u"gewehr", CharsetId::Western, false, false, 0 };
    std::size_t matches = 0;
    for (auto _ : state)
        Counted([&] {
            matches = FindAll(document, options).size();
            benchmark::DoNotOptimize(matches);
        });
    state.counters["matches"] = static_cast<double>(matches);
}

// Replace all of the same word, by one of its length so every text still fits: the texts, their
// boxes, rows and the one step of the history. Undo puts the texts back between the rounds.
void BM_ReplaceAllInLargest(benchmark::State &state)
{
    OpenEditor &open = Editor(SizeOf(state));
    open.Trigger(u"mnufind");
    auto &find = *open.Editor->findChild<FindDialog *>(QStringLiteral("FindDialog"));
    find.findChild<QLineEdit *>(QStringLiteral("FindText"))->setText(QStringLiteral("gewehr"));
    find.findChild<QLineEdit *>(QStringLiteral("ReplaceText"))->setText(QStringLiteral("Flinte"));
    QPushButton &replaceAll = *find.findChild<QPushButton *>(QStringLiteral("ReplaceAllButton"));
    QUndoStack &history = open.Editor->EditedDocument().History();
    for (auto _ : state) {
        Counted([&] {
            replaceAll.click();
            QApplication::processEvents();
        });
        state.PauseTiming();
        history.undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    find.hide();
}

// Every size's benchmarks take its index as their first argument.
void EverySize(benchmark::internal::Benchmark *benchmark)
{
    for (const int size : { Small, Large, Larger, Huge })
        benchmark->Arg(size);
}

BENCHMARK(BM_OpenLargest)->Apply(EverySize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillBareList)->Arg(Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBesideBareList)->Arg(Large)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDocument)->Apply(EverySize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindAllInLargest)->Apply(EverySize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeInNamingField)
    ->ArgsProduct({ { Small, Large, Larger, Huge }, { 1, 0 } })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeInBareLineEdit)->Arg(Large)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeWithPreview)->Arg(Large)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeWhileKeeping)->Arg(Large)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeepLargestForRecovery)->Arg(Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAllInLargest)->Arg(Large)->Unit(benchmark::kMillisecond);

// The figures of each benchmark run, by its name as "BM_Name/size".
using Figures = std::map<std::string, CaseFigures>;

std::string Name(const char *benchmark, int size, const char *more = "")
{
    return std::string(benchmark) + "/" + std::to_string(size) + more;
}

// Instructions when both were counted, else time; the ratio of figure to anchor.
double Ratio(const CaseFigures &figure, const CaseFigures &anchor, const char **unit)
{
    const bool counted = figure.Instructions > 0 && anchor.Instructions > 0;
    *unit = counted ? "instructions" : "time";
    const double top = counted ? figure.Instructions : figure.Time;
    const double bottom = counted ? anchor.Instructions : anchor.Time;
    return top > 0 && bottom > 0 ? top / bottom : 0;
}

void Goal(const std::string &goal, const CaseFigures &figure, const std::string &anchor,
    const CaseFigures &anchorFigure, double limit)
{
    const char *unit = "";
    const double ratio = Ratio(figure, anchorFigure, &unit);
    if (ratio > 0)
        ReportGoal(goal + ", " + unit, anchor, ratio, limit);
}

// Each operation's cost per byte of the file stays the same from one size to the next.
void GrowthGoals(const Figures &figures, const std::vector<int> &sizes)
{
    const std::pair<const char *, const char *> operations[] = {
        { "Open until painted", "BM_OpenLargest" },
        { "Save", "BM_SaveDocument" },
        { "Find all", "BM_FindAllInLargest" },
    };
    for (const auto &[what, benchmark] : operations)
        for (std::size_t next = 2; next < sizes.size(); ++next) {
            const int from = sizes[next - 1];
            const int to = sizes[next];
            const double bytes = std::filesystem::file_size(DocumentPath(to))
                / static_cast<double>(std::filesystem::file_size(DocumentPath(from)));
            CaseFigures perByte = figures.at(Name(benchmark, to));
            perByte.Time /= bytes;
            perByte.Instructions /= bytes;
            Goal(std::string(what) + " per byte, " + kDocumentSizes[to].name, perByte,
                std::string("the same at ") + kDocumentSizes[from].name,
                figures.at(Name(benchmark, from)), 1.25);
        }
}

// The editor's peak memory with the document open, against the file's size.
void MemoryGoals(const Figures &figures, const std::vector<int> &sizes)
{
    for (const int size : sizes) {
        if (size < Larger)
            continue;
        const double peak
            = static_cast<double>(figures.at(Name("BM_OpenLargest", size)).PeakKilobytes);
        const double file = std::filesystem::file_size(DocumentPath(size)) / 1024.0;
        ReportGoal(std::string("Editor peak memory, ") + kDocumentSizes[size].name,
            "the file's size", peak / file, 2.5);
    }
}

void RunEach(const char *self, const std::vector<int> &sizes)
{
    Figures figures;
    const auto run = [&](const std::string &name, int size) {
        figures[name] = RunInOwnProcess(self, name, size != Huge);
    };
    for (const int size : sizes) {
        run(Name("BM_OpenLargest", size), size);
        run(Name("BM_SaveDocument", size), size);
        run(Name("BM_FindAllInLargest", size), size);
        run(Name("BM_KeystrokeInNamingField", size, "/1"), size);
    }
    for (const char *large :
        { "BM_FillBareList", "BM_KeystrokeInBareLineEdit", "BM_KeystrokeWithPreview",
            "BM_KeystrokeWhileKeeping", "BM_KeepLargestForRecovery", "BM_ReplaceAllInLargest" })
        run(Name(large, Large), Large);
    run(Name("BM_KeystrokeInNamingField", Large, "/0"), Large);
    // By turns in one process, for the times alone: the counts come from the runs above.
    const std::string turns = Name("BM_OpenBesideBareList", Large, "/manual_time");
    figures[turns] = RunInOwnProcess(self, turns, false);
    std::printf("\n== Figures of the benchmarks, each alone in a process of its own\n");
    std::printf("%-44s %14s %16s %12s\n", "Benchmark", "Time", "Instructions", "Peak KB");
    for (const auto &[name, figure] : figures) {
        std::printf("%-44s %14.4g %16.0f %12ld\n", name.c_str(), figure.Time, figure.Instructions,
            figure.PeakKilobytes);
        for (const auto &[counter, value] : figure.Counters)
            std::printf("%-44s %14.4g\n", (name + " " + counter).c_str(), value);
    }
    const CaseFigures &keystroke = figures.at(Name("BM_KeystrokeInNamingField", Large, "/1"));
    Goal("Keystroke, 1000 records", keystroke, "the keystroke with 10 records",
        figures.at(Name("BM_KeystrokeInNamingField", Small, "/1")), 1.2);
    const CaseFigures &bareKeystroke = figures.at(Name("BM_KeystrokeInBareLineEdit", Large));
    Goal("Keystroke, 1000 records", keystroke, "a keystroke in a bare line edit", bareKeystroke,
        1.5);
    Goal("Keystroke with the game preview, 1000 records",
        figures.at(Name("BM_KeystrokeWithPreview", Large)), "a keystroke in a bare line edit",
        bareKeystroke, 1.5);
    Goal("Keystroke kept for recovery, 1000 records", keystroke,
        "the same keystroke without recovery",
        figures.at(Name("BM_KeystrokeInNamingField", Large, "/0")), 1.05);
    const CaseFigures &open = figures.at(Name("BM_OpenLargest", Large));
    const CaseFigures &bareList = figures.at(Name("BM_FillBareList", Large));
    Goal("Open until painted, 1000 records", open, "filling a bare list widget with the rows",
        bareList, 0.15);
    // Callgrind counts each step of a repeated string instruction (the copies and fills of
    // painting), so a count can be several times what its time allows, as the bare list's is:
    // the times side by side, taken by turns in one process.
    const CaseFigures &byTurns = figures.at(turns);
    const double bareTime = byTurns.Counter("bare list");
    if (byTurns.Time > 0 && bareTime > 0)
        ReportGoal("Open until painted, 1000 records, time",
            "filling a bare list widget with the rows", byTurns.Time / bareTime, 0.15);
    GrowthGoals(figures, sizes);
    MemoryGoals(figures, sizes);
}

// The documents of every size, written once for the runs to open.
void WriteDocuments(const std::vector<int> &sizes)
{
    for (const int size : sizes)
        WriteLargest(LargestType(kDocumentSizes[size]), DocumentPath(size));
}

} // namespace

int main(int argc, char *argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const bool alone = IsOwnProcessRun(argc, argv);
    if (!alone) {
        // The documents and the recovery files of the benchmark go to its scratch folder, not to
        // the user's.
        const std::filesystem::path scratch = std::filesystem::temp_directory_path()
            / ("quorvane-bench-editing-" + std::to_string(getpid()));
        std::filesystem::create_directories(scratch / "data");
        setenv("QUORVANE_BENCH_DOCUMENTS", scratch.c_str(), 1);
        setenv("XDG_DATA_HOME", (scratch / "data").c_str(), 1);
        const std::vector<int> sizes = MeasuredSizes();
        WriteDocuments(sizes);
        RunEach(argv[0], sizes);
        std::filesystem::remove_all(scratch);
        return 0;
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    OpenedEditor().reset();
    return 0;
}
