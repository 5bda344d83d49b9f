// The main window with the largest document (1000 records of ten 400-character fields in two-byte
// cells, named by their first field): opening it until its list and first record are painted,
// beside filling a bare list widget with the same 1001 rows; and one keystroke in the field that
// names its record. A keystroke costs the same with 1000 records as with 100, since only the
// record's row is rewritten; with 10 the list shows fewer rows to paint.
#include "catalogue/catalogue.h"
#include "document/document.h"
#include "document/edt_writer.h"
#include "document/write_questions.h"
#include "mainwindow/main_window.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

using namespace quorvane;

namespace {

// Opens the one file it was given; any question would be a fault of the benchmark.
class BenchPrompts : public Prompts
{
public:
    explicit BenchPrompts(QString path)
        : m_path(std::move(path))
    {
    }

    PromptAnswer Ask(
        const QString &, const QString &, PromptIcon, PromptButtons, const QString &) override
    {
        std::abort();
    }
    FileChoice OpenFile(const QString &, const QString &, const QString &) override
    {
        return { m_path, QFileInfo(m_path).fileName() };
    }
    FileChoice SaveFile(const QString &, const QString &, const QString &) override { return {}; }
    void ShowModal(QDialog &) override { std::abort(); }

private:
    QString m_path;
};

class NoQuestions : public WriteQuestions
{
public:
    ReadOnlyAnswer RemoveReadOnly() override { return ReadOnlyAnswer::Yes; }
    bool ConvertLineBreak(LineBreak) override { return true; }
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
            document.Texts(field, record) = text;
        }
    NoQuestions questions;
    WriteEdtFile(path, document, questions);
}

// An editor with a document of the given number of records open.
struct OpenEditor
{
    explicit OpenEditor(int records)
        : folder(
            std::filesystem::temp_directory_path() / ("quorvane-bench-" + std::to_string(records)))
        , path((std::filesystem::create_directories(folder), folder / "largest.edt").string())
        , prompts(QFile::decodeName(QByteArray::fromStdString(path)))
    {
        catalogue.FileTypes.push_back(LargestType(records));
        WriteLargest(catalogue.FileTypes.back(), path);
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

OpenEditor &Editor(int records)
{
    auto &editor = Editors()[records];
    if (!editor)
        editor = std::make_unique<OpenEditor>(records);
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
    for (int record = 1; record <= open.catalogue.FileTypes.back().records; ++record)
        rows.append(ToQString(RecordLabel(open.editor->CurrentSession().document, record)));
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

// Each keystroke stores the text and rewrites the record's row; typing and deleting by turns
// keeps the text's length.
void BM_KeystrokeInNamingField(benchmark::State &state)
{
    OpenEditor &open = Editor(static_cast<int>(state.range(0)));
    QListWidget &list
        = *open.editor->centralWidget()->findChild<QListWidget *>(QStringLiteral("List1"));
    list.setCurrentRow(static_cast<int>(state.range(0)) / 2);
    auto &box = *open.editor->centralWidget()->findChild<QLineEdit *>(QStringLiteral("Text2_1"));
    box.setFocus();
    box.setCursorPosition(10);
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

BENCHMARK(BM_OpenLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillBareList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeInNamingField)->Arg(1000)->Arg(100)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Editors().clear();
    return 0;
}
