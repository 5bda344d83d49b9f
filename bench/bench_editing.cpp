// The main window with the largest document (1000 records of ten 400-character fields in two-byte
// cells, named by their first field): opening it until its list and first record are painted,
// beside filling a bare list widget with the same 1001 rows; and one keystroke in the field that
// names its record, beside the same keystroke into a bare line edit holding the same text. Only the
// record's row is rewritten and repainted, so a keystroke costs about the same with 1000 records as
// with 10. Keeping the unsaved texts for recovery costs the keystroke a timer restart: the texts
// are put together once the typing pauses, and written on a thread of their own while the typing
// goes on. The same keystroke with the game preview shown lays the field out again and draws it.
// Finding every match of a word in the largest document (goal: under 20 ms), and replacing every
// match through the Find window as one step of the history.
#include "catalogue/catalogue.h"
#include "catalogue/game_layout.h"
#include "dialogs/find_dialog.h"
#include "document/document.h"
#include "document/edt_writer.h"
#include "document/text_search.h"
#include "document/write_questions.h"
#include "editing/editing_view.h"
#include "editing/editor_document.h"
#include "mainwindow/main_window.h"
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

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

using namespace quorvane;

namespace {

// Opens the one file it was given; any question would be a fault of the benchmark.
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

// Ten 400-character fields, the first a one-line box that names the record.
FileType LargestType(int records)
{
    FileType type;
    type.name = "Largest";
    type.filename = "largest";
    type.records = static_cast<int16_t>(records);
    std::string contents;
    for (int field = 1; field <= 10; ++field)
        contents += (field > 1 ? ",Field " : "Field ") + std::to_string(field) + ",400";
    SplitList(contents, type, ListKind::Contents);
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
            while (text.size() < 400)
                text += 'x';
            document.Texts(field, record) = WidenCodes(text);
        }
    FixedWriteQuestions questions(ReadOnlyAnswer::Yes, true);
    WriteEdtFile(path, document, questions);
}

// A game folder whose fonts hold glyphs of varied widths, for the preview.
std::string WriteGameFolder(const std::filesystem::path &folder)
{
    const std::string font = VariedFontBytes(200);
    std::filesystem::create_directories(folder / "game" / "Data");
    std::ofstream((folder / "game" / "Data" / "Fonts.slf").string(), std::ios::binary)
        << SlfBuilder("fonts\\")
               .Add("FONT10ARIAL.sti", font)
               .Add("FONT10ARIALBOLD.sti", font)
               .Bytes();
    return (folder / "game").string();
}

// The naming field drawn in the game's font, in the plain wrap of a box 300 pixels wide.
void DrawInTheGamesFont(FileType &type)
{
    StoreLayoutKey("fonts", "FONT10ARIAL", type.gameLayout);
    StoreLayoutKey("boxwidths", "300", type.gameLayout);
    StoreLayoutKey("wraps", "plain", type.gameLayout);
}

// An editor with a document of the given number of records open; with preview, its type gives
// the fields a font of the game and the editor has a game folder.
struct OpenEditor
{
    explicit OpenEditor(int records, bool preview = false)
        : folder(std::filesystem::temp_directory_path()
            / ("quorvane-bench-" + std::to_string(records) + (preview ? "-preview" : "")))
        , path((std::filesystem::create_directories(folder), folder / "largest.edt").string())
        , prompts(QFile::decodeName(QByteArray::fromStdString(path)),
              preview ? QFile::decodeName(QByteArray::fromStdString(WriteGameFolder(folder)))
                      : QString())
    {
        FileType type = LargestType(records);
        if (preview)
            DrawInTheGamesFont(type);
        catalogue.AddType(std::move(type));
        WriteLargest(catalogue.Types().back(), path);
        editor = std::make_unique<MainWindow>(catalogue, DataFolders {}, prompts);
        editor->resize(1000, 700);
        editor->show();
        Open();
    }
    ~OpenEditor() { std::filesystem::remove_all(folder); }

    void Open()
    {
        editor->menuBar()->findChild<QAction *>(QStringLiteral("mnuopen"))->trigger();
        QApplication::processEvents();
    }

    std::filesystem::path folder;
    std::string path;
    Catalogue catalogue;
    BenchPrompts prompts;
    std::unique_ptr<MainWindow> editor;
};

// The editors by their record count, made once for all benchmarks; they must go before the
// application does.
std::map<int, std::unique_ptr<OpenEditor>> &Editors()
{
    static std::map<int, std::unique_ptr<OpenEditor>> editors;
    return editors;
}

// The editor with the preview is kept under the negative record count.
OpenEditor &Editor(int records, bool preview = false)
{
    auto &editor = Editors()[preview ? -records : records];
    if (!editor)
        editor = std::make_unique<OpenEditor>(records, preview);
    return *editor;
}

// Opening reads the file, fills the list, lays out the fields and shows the first record; the
// painting is included.
void BM_OpenLargest(benchmark::State &state)
{
    OpenEditor &open = Editor(1000);
    for (auto _ : state)
        open.Open();
}

void BM_FillBareList(benchmark::State &state)
{
    OpenEditor &open = Editor(1000);
    QStringList rows;
    for (int record = 1; record <= open.catalogue.Types().back().records; ++record)
        rows.append(Utf8ToQString(RecordLabel(open.editor->EditedDocument().Contents(), record)));
    rows.append(QString());
    QListWidget list;
    list.resize(200, 600);
    list.show();
    for (auto _ : state) {
        list.clear();
        list.addItems(rows);
        list.setCurrentRow(0);
        QApplication::processEvents();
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
void TypeInto(benchmark::State &state, QLineEdit &box)
{
    box.setFocus();
    box.setCursorPosition(10);
    QApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            Press(box, Qt::Key_Backspace, QString());
        else
            Press(box, Qt::Key_X, QStringLiteral("x"));
        typed = !typed;
        QApplication::processEvents();
    }
}

QLineEdit &NamingBox(OpenEditor &open)
{
    return *open.editor->centralWidget()->findChild<QLineEdit *>(QStringLiteral("Text2_1"));
}

// Each keystroke stores the text and rewrites the record's row. With a second argument of 0 the
// recovery keeper stops listening to the document, for the cost of keeping beside it; the later
// benchmarks of that editor call the keeper themselves.
void BM_KeystrokeInNamingField(benchmark::State &state)
{
    OpenEditor &open = Editor(static_cast<int>(state.range(0)));
    if (state.range(1) == 0)
        QObject::disconnect(
            &open.editor->EditedDocument(), nullptr, &open.editor->Recovery(), nullptr);
    open.editor->CurrentSession().view.ShowRecord(static_cast<int>(state.range(0)) / 2 + 1);
    TypeInto(state, NamingBox(open));
}

// The same keystroke with the preview shown: the naming field laid out again in the game's font
// and drawn, and its fit judged.
void BM_KeystrokeWithPreview(benchmark::State &state)
{
    OpenEditor &open = Editor(1000, true);
    open.editor->menuBar()->findChild<QAction *>(QStringLiteral("mnugamefolder"))->trigger();
    open.editor->menuBar()->findChild<QAction *>(QStringLiteral("mnupreview"))->trigger();
    open.editor->CurrentSession().view.ShowRecord(501);
    open.editor->CurrentSession().view.FocusField(1);
    TypeInto(state, NamingBox(open));
}

// The least a keystroke can cost: a line edit of the naming box's size and text, alone in a window
// of the editor's size.
void BM_KeystrokeInBareLineEdit(benchmark::State &state)
{
    OpenEditor &open = Editor(1000);
    open.editor->CurrentSession().view.ShowRecord(501);
    const QLineEdit &named = NamingBox(open);
    QWidget window;
    window.resize(open.editor->size());
    QLineEdit box(named.text(), &window);
    box.setMaxLength(named.maxLength());
    box.setGeometry(named.geometry());
    window.show();
    TypeInto(state, box);
}

// A keystroke while the recovery file of the largest document is being written and flushed.
void BM_KeystrokeWhileKeeping(benchmark::State &state)
{
    OpenEditor &open = Editor(1000);
    RecoveryKeeper &keeper = open.editor->Recovery();
    auto &box = *open.editor->centralWidget()->findChild<QLineEdit *>(QStringLiteral("Text2_1"));
    box.setFocus();
    bool typed = false;
    for (auto _ : state) {
        state.PauseTiming();
        keeper.KeepNow();
        state.ResumeTiming();
        if (typed)
            Press(box, Qt::Key_Backspace, QString());
        else
            Press(box, Qt::Key_X, QStringLiteral("x"));
        typed = !typed;
        QApplication::processEvents();
    }
    keeper.Wait();
}

// What the pause after typing costs the window: the texts of the largest document put together
// for the recovery file, which a thread of its own then writes.
void BM_KeepLargestForRecovery(benchmark::State &state)
{
    OpenEditor &open = Editor(1000);
    RecoveryKeeper &keeper = open.editor->Recovery();
    open.editor->EditedDocument().MarkModified();
    for (auto _ : state)
        keeper.KeepNow();
    keeper.Wait();
}

// The Find window's default: any letter case, in every field; "Gewehr" is in all 10,000 texts.
void BM_FindAllInLargest(benchmark::State &state)
{
    const Document &document = Editor(1000).editor->EditedDocument().Contents();
    const SearchOptions options { u"gewehr", CharsetId::Western, false, false, 0 };
    std::size_t matches = 0;
    for (auto _ : state) {
        matches = FindAll(document, options).size();
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = static_cast<double>(matches);
}

// Replace all of the same word, by one of its length so every text still fits: the texts, their
// boxes, rows and the one step of the history. Undo puts the texts back between the rounds.
void BM_ReplaceAllInLargest(benchmark::State &state)
{
    OpenEditor &open = Editor(1000);
    open.editor->menuBar()->findChild<QAction *>(QStringLiteral("mnufind"))->trigger();
    auto &find = *open.editor->findChild<FindDialog *>(QStringLiteral("FindDialog"));
    find.findChild<QLineEdit *>(QStringLiteral("FindText"))->setText(QStringLiteral("gewehr"));
    find.findChild<QLineEdit *>(QStringLiteral("ReplaceText"))->setText(QStringLiteral("Flinte"));
    QPushButton &replaceAll = *find.findChild<QPushButton *>(QStringLiteral("ReplaceAllButton"));
    QUndoStack &history = open.editor->EditedDocument().History();
    for (auto _ : state) {
        replaceAll.click();
        QApplication::processEvents();
        state.PauseTiming();
        history.undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    find.hide();
}

BENCHMARK(BM_OpenLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillBareList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeInNamingField)
    ->ArgsProduct({ { 1000, 100, 10 }, { 1, 0 } })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeInBareLineEdit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeWithPreview)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeWhileKeeping)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeepLargestForRecovery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindAllInLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAllInLargest)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The recovery files of the benchmark go with its scratch folder, not to the user's.
    const std::filesystem::path dataHome = std::filesystem::temp_directory_path()
        / ("quorvane-bench-data-" + std::to_string(getpid()));
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Goal("Keystroke, 1000 records", "BM_KeystrokeInNamingField/1000/1",
        "the keystroke with 10 records", "BM_KeystrokeInNamingField/10/1", 1.2);
    reporter.Goal("Keystroke, 1000 records", "BM_KeystrokeInNamingField/1000/1",
        "a keystroke in a bare line edit", "BM_KeystrokeInBareLineEdit", 1.5);
    reporter.Goal("Keystroke with the game preview, 1000 records", "BM_KeystrokeWithPreview",
        "a keystroke in a bare line edit", "BM_KeystrokeInBareLineEdit", 1.5);
    reporter.Goal("Keystroke kept for recovery, 1000 records", "BM_KeystrokeInNamingField/1000/1",
        "the same keystroke without recovery", "BM_KeystrokeInNamingField/1000/0", 1.1);
    reporter.Goal("Open until painted, 1000 records", "BM_OpenLargest",
        "filling a bare list widget with the rows", "BM_FillBareList", 0.4);
    benchmark::Shutdown();
    Editors().clear();
    std::filesystem::remove_all(dataHome);
    return 0;
}
