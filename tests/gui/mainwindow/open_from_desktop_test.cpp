// Files that come from the desktop: `quorvane FILE` and a file dropped on the main window open as
// File > Open opens the file picked in its dialog, with the same questions and messages.

#include "editor_fixture.h"

#include "app/startup.h"
#include "files/data_folders.h"
#include "mainwindow/commands.h"
#include "support/edt_builder.h"
#include "support/scripted_prompts.h"
#include "support/shown_caption.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <filesystem>

using namespace quorvane;

namespace {

const std::vector<Item> kItems { { "Alpha", "First item" }, { "Beta", "Second item" } };

// A file as file managers drag it: its address, and often its path as text too.
QMimeData *FileDrag(const std::string &path)
{
    auto *data = new QMimeData;
    data->setUrls({ QUrl::fromLocalFile(PathOf(path)) });
    data->setText(PathOf(path));
    return data;
}

// Drags data over target and drops it there, as the window system delivers a drop, then lets the
// window act on it; true when the drop was taken.
bool DragAndDrop(QWidget &target, QMimeData &data)
{
    const QPoint point(5, 5);
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

// Changes the current directory for one test.
class CurrentDirectory
{
public:
    explicit CurrentDirectory(const std::string &path)
        : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(path);
    }
    ~CurrentDirectory() { std::filesystem::current_path(m_previous); }
    CurrentDirectory(const CurrentDirectory &) = delete;
    CurrentDirectory &operator=(const CurrentDirectory &) = delete;

private:
    std::filesystem::path m_previous;
};

} // namespace

class OpenFromDesktopTest : public EditorTest
{
    Q_OBJECT

private slots:
    void init()
    {
        EditorTest::init();
        m_items = Fixture().Folder().write("items.edt", ItemsFile(kItems));
    }

    // A name given from the current directory opens under its full path, as the dialog gives it.
    void aFileOnTheCommandLineOpensUnderItsFullPath()
    {
        const CurrentDirectory here(Fixture().Folder().path());
        OpenDocumentFile(Fixture().CurrentSession(), QStringLiteral("items.edt"));
        QCOMPARE(Fixture().SingleLineBox(1)->text(), QStringLiteral("Alpha"));
        QCOMPARE(Fixture().MultiLineBox(2)->toPlainText(), QStringLiteral("First item"));
        const QString path = QDir::toNativeSeparators(
            QDir(PathOf(Fixture().Folder().path())).filePath(QStringLiteral("items.edt")));
        QCOMPARE(ShownCaption(Fixture().Editor()), QStringLiteral("Quorvane - ") + path);
        QCOMPARE(Fixture().EditedDocument().CurrentFileName(), path);
        QVERIFY(Fixture().Prompts().Calls().isEmpty());
    }

    void aNameThatSelectsNoTypeIsAskedAboutInTheIdentifyDialog()
    {
        EdtBuilder quotes(false);
        for (const char *quote : { "One", "Two", "Three", "Four" })
            quotes.Field(quote, 10);
        const std::string path = Fixture().Folder().write("notes.edt", quotes.bytes());
        Fixture().ExpectIdentifyHighlighted(-1, 2);
        OpenDocumentFile(Fixture().CurrentSession(), PathOf(path));
        // Four records and the empty row.
        QCOMPARE(Fixture().List()->count(), 5);
        QCOMPARE(Fixture().MultiLineBox(1)->toPlainText(), QStringLiteral("One"));
    }

    void aMissingFileGetsTheMessageOfAFailedOpen()
    {
        // A folder of its own: where names ignore case, the fixture's items.edt is ITEMS.EDT too.
        const TempDir empty;
        const QString missing = PathOf(empty.file("ITEMS.EDT"));
        Fixture().Prompts().ExpectAsk(QStringLiteral("Open EDT"),
            QStringLiteral("Could not open ") + missing
                + QStringLiteral(": No such file or directory."),
            PromptIcon::Critical, PromptButtons::Ok, PromptAnswer::Ok);
        OpenDocumentFile(Fixture().CurrentSession(), missing);
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        QVERIFY(Fixture().EditedDocument().CurrentFileName().isEmpty());
        QCOMPARE(Fixture().List()->count(), 0);
        QCOMPARE(ShownCaption(Fixture().Editor()), QStringLiteral("Quorvane"));
    }

    // The file opens once the drop is over, wherever on the window it lands; a text box's own
    // drops of text stay the box's.
    void aDroppedFileOpens_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("the window") << QString();
        QTest::newRow("a one-line box") << QStringLiteral("Text2_1");
        QTest::newRow("a multi-line box") << QStringLiteral("Text1_2");
    }

    void aDroppedFileOpens()
    {
        QFETCH(QString, target);
        Fixture().OpenDocument(m_items);
        const std::string other
            = Fixture().Folder().write("ITEMS2.EDT", ItemsFile({ { "Z", "z" } }));
        QWidget *widget = &Fixture().Editor();
        if (target == QStringLiteral("Text2_1"))
            widget = Fixture().SingleLineBox(1);
        else if (!target.isEmpty())
            widget = Fixture().MultiLineBox(2)->viewport();
        // ITEMS2.EDT matches no type's pattern: the Identify dialog asks, as Open would.
        Fixture().ExpectIdentify(1);
        std::unique_ptr<QMimeData> file(FileDrag(other));
        QVERIFY(DragAndDrop(*widget, *file));
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        QCOMPARE(Fixture().EditedDocument().CurrentFileName(), PathOf(other));
        QCOMPARE(Fixture().SingleLineBox(1)->text(), QStringLiteral("Z"));

        QMimeData text;
        text.setText(QStringLiteral("words"));
        QCOMPARE(DragAndDrop(*widget, text), !target.isEmpty());
    }

    // A file manager that honours a move deletes the file after the drop: the window takes a file
    // as a copy, whatever the drag proposes, and refuses a drag that allows no copy.
    void aDroppedFileIsTakenAsACopy()
    {
        std::unique_ptr<QMimeData> file(FileDrag(m_items));
        const QPoint point(5, 5);
        QDragEnterEvent moveOnly(point, Qt::MoveAction, file.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Fixture().Editor(), &moveOnly);
        QVERIFY(!moveOnly.isAccepted());

        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(point, actions, file.get(), Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(enter.proposedAction(), Qt::MoveAction);
        QApplication::sendEvent(&Fixture().Editor(), &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QDragMoveEvent move(point, actions, file.get(), Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(Fixture().SingleLineBox(1), &move);
        QCOMPARE(move.dropAction(), Qt::CopyAction);
        QDropEvent drop(point, actions, file.get(), Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(&Fixture().Editor(), &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        QCoreApplication::processEvents();
        QCOMPARE(Fixture().EditedDocument().CurrentFileName(), PathOf(m_items));
    }

    void aDropOnUnsavedEditsAsksTheSaveQuestionFirst()
    {
        Fixture().OpenDocument(m_items);
        Fixture().SingleLineBox(1)->setText(QStringLiteral("Edited"));
        QVERIFY(Fixture().EditedDocument().IsModified());
        const std::string other = Fixture().Folder().write("items_copy.edt", ItemsFile(kItems));
        std::unique_ptr<QMimeData> file(FileDrag(other));

        Fixture().ExpectIdentify(1);
        Fixture().ExpectSaveQuestion(PromptAnswer::Cancel);
        QVERIFY(DragAndDrop(Fixture().Editor(), *file));
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        QCOMPARE(Fixture().EditedDocument().CurrentFileName(), PathOf(m_items));
        QCOMPARE(Fixture().SingleLineBox(1)->text(), QStringLiteral("Edited"));

        Fixture().ExpectIdentify(1);
        Fixture().ExpectSaveQuestion(PromptAnswer::No);
        QVERIFY(DragAndDrop(Fixture().Editor(), *file));
        QCOMPARE(Fixture().EditedDocument().CurrentFileName(), PathOf(other));
        QCOMPARE(Fixture().SingleLineBox(1)->text(), QStringLiteral("Alpha"));
        QVERIFY(!Fixture().EditedDocument().IsModified());
    }

    void twoFilesOrAnotherPlacesDropIsNotTaken()
    {
        QMimeData two;
        two.setUrls({ QUrl::fromLocalFile(PathOf(m_items)), QUrl::fromLocalFile(PathOf(m_items)) });
        QVERIFY(!DragAndDrop(Fixture().Editor(), two));
        QMimeData web;
        web.setUrls({ QUrl(QStringLiteral("https://example.org/items.edt")) });
        QVERIFY(!DragAndDrop(Fixture().Editor(), web));
        QVERIFY(Fixture().EditedDocument().CurrentFileName().isEmpty());
    }

    // The program's own run: the window is shown and the file opens in it.
    void runEditorOpensTheFileOnceTheWindowIsUp()
    {
        TempDir folder;
        folder.write("types.ini", kEditorCatalogue);
        const QString items = PathOf(folder.write("items.edt", ItemsFile(kItems)));
        ScriptedPrompts prompts;
        QString caption;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *editor = qobject_cast<MainWindow *>(window);
                if (!editor || editor == &Fixture().Editor() || !editor->isVisible()
                    || ShownCaption(*editor) == QStringLiteral("Quorvane"))
                    continue;
                caption = ShownCaption(*editor);
                // The test's own window is open too, so closing this one does not end the run.
                editor->close();
                QCoreApplication::exit(0);
            }
        });
        watch.start(0);
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
        giveUp.start(20000);

        QCOMPARE(RunEditor(*qApp, DataFolders { { folder.path() } }, items, prompts), 0);
        QCOMPARE(caption, QStringLiteral("Quorvane - ") + items);
        QVERIFY(prompts.Calls().isEmpty());
    }

private:
    std::string m_items;
};

QTEST_MAIN(OpenFromDesktopTest)
#include "open_from_desktop_test.moc"
