// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_fixture.h"

#include "app/startup.h"
#include "dialogs/identify_dialog.h"
#include "support/edt_builder.h"
#include "support/qt_code_page.h"
#include "support/qt_prompts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>

#include <utility>

// The main-window fixture: the test catalogue, its items.edt builder and the control look-ups.

namespace quorvane {

const char *const kEditorCatalogue = "version=Test catalogue 2\r\n"
                                     "[Items]\r\n"
                                     "name=Items (items.edt)\r\n"
                                     "filename=items\r\n"
                                     "records=3\r\n"
                                     "recordnames=&{1}\r\n"
                                     "contents=Name,8,Description,20\r\n"
                                     "boxheights=0,100\r\n"
                                     "[Quotes]\r\n"
                                     "name=Quotes (quoteNNN.edt)\r\n"
                                     "filename=quote[num3]\r\n"
                                     "records=4\r\n"
                                     "recordnames=First,Second,Rest\r\n"
                                     "contents=Quote,10\r\n"
                                     "boxheights=100\r\n"
                                     "[Layout]\r\n"
                                     "name=Three boxes\r\n"
                                     "filename=Layout\r\n"
                                     "records=2\r\n"
                                     "contents=A,10,B,10,C,10\r\n"
                                     "boxheights=50,30,20\r\n";

namespace {

// Joins a control's prefix and its 1-based field number: "Text1_" and 2 give "Text1_2".
QString Indexed(const char *name, int index)
{
    return QLatin1String(name) + QString::number(index);
}

} // namespace

QString PathOf(const std::string &path) { return Utf8ToQString(path); }

namespace {

// The program's own name, before any test gave it one of its own.
const QString &BaseApplicationName()
{
    // The static is filled on the first call, which the first OwnDataFolder makes in its
    // initialiser list, before its body sets another name. Later calls return that same value
    // whatever the application is called by then.
    static const QString name = QCoreApplication::applicationName();
    return name;
}

} // namespace

// A fixture may be made while another still stands (a restart): the names do not nest, and each
// removes its own folder.
OwnDataFolder::OwnDataFolder()
    : m_applicationName(
        BaseApplicationName() + QLatin1Char('-') + QFileInfo(PathOf(m_home.path())).fileName())
{
    // The name is set before the folder is asked for, because AppLocalDataLocation contains the
    // application name. The name itself comes from m_home's folder, so m_home has to stay declared
    // before m_applicationName.
    QCoreApplication::setApplicationName(m_applicationName);
    m_folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

OwnDataFolder::~OwnDataFolder()
{
    // The path kept from construction is used, since by now a newer fixture may have changed the
    // name that writableLocation() builds on.
    QDir(m_folder).removeRecursively();
    // With fixture A still standing when B is made, the name is B's by the time A goes, so A
    // leaves it alone and B puts the base name back.
    if (QCoreApplication::applicationName() == m_applicationName)
        QCoreApplication::setApplicationName(BaseApplicationName());
}

std::string ItemsFile(const std::vector<Item> &items)
{
    EdtBuilder file(false);
    // The lengths 8 and 20 and the order of the fields repeat the contents line of the Items type
    // in kEditorCatalogue, so a change to one needs the same change in the other.
    for (const Item &item : items)
        file.Field(item.Name, 8).Field(item.Description, 20);
    return file.bytes();
}

void TypeCharacters(QWidget &box, const QString &text)
{
    // Going through UCS-4 keeps a surrogate pair together, so a character outside the Basic
    // Multilingual Plane arrives as one key press with two UTF-16 units. The key code is unknown
    // and the event's text alone carries the character.
    for (const char32_t codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(&box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(&box, &release);
    }
}

// With scripted prompts m_realPrompts stays null, which is how Start() knows to pass m_prompts.
// m_prompts exists in both cases, so VerifyAllConsumed() can be called either way.
EditorFixture::EditorFixture(EditorPrompts prompts)
    : m_realPrompts(prompts == EditorPrompts::Real ? std::make_unique<QtPrompts>() : nullptr)
{
}

bool EditorFixture::Start(const std::string &catalogue)
{
    m_folder.write("types.ini", catalogue);
    // The type needs its namespace here because the member function Prompts() hides the name
    // inside the class.
    quorvane::Prompts &prompts = m_realPrompts ? *m_realPrompts : m_prompts;
    // types.ini must be written by now, as the editor starts on this folder. m_editor is the last
    // member declared, so it is destroyed before the catalogue, the prompts and the folders it was
    // started with.
    m_editor = StartEditor(DataFolders { { m_folder.path() } }, m_catalogue, prompts);
    return m_editor != nullptr;
}

bool EditorFixture::Show()
{
    // Needs a Start() that returned true; otherwise m_editor is null.
    m_editor->show();
    return QTest::qWaitForWindowExposed(m_editor.get());
}

void EditorFixture::FailMissing(const char *name)
{
    // qFail() records the failure but does not by itself leave the test function: Named() still
    // returns null to its caller.
    QTest::qFail(
        qPrintable(QStringLiteral("no control ") + QLatin1String(name)), __FILE__, __LINE__);
}

QAction *EditorFixture::Action(const char *name)
{
    return Named<QAction>(*m_editor->menuBar(), name);
}

QMenu *EditorFixture::Menu(const char *name) { return Named<QMenu>(*m_editor->menuBar(), name); }

QDialog *EditorFixture::FindWindow() { return Named<QDialog>(*m_editor, "FindDialog"); }

// The panes' controls; the Identify dialog, a child window, has names of its own.
QListWidget *EditorFixture::List()
{
    return Named<QListWidget>(*m_editor->centralWidget(), "List1");
}

QLabel *EditorFixture::Caption(int field)
{
    return Named<QLabel>(*m_editor->centralWidget(), qPrintable(Indexed("Label2_", field)));
}

QLabel *EditorFixture::Usage(int field)
{
    return Named<QLabel>(*m_editor->centralWidget(), qPrintable(Indexed("Usage_", field)));
}

// Multi-line boxes are named Text1_ and one-line boxes Text2_, both numbered by field. In the
// Items type, field 1 is therefore Text2_1 and field 2 is Text1_2.
QPlainTextEdit *EditorFixture::MultiLineBox(int field)
{
    return Named<QPlainTextEdit>(*m_editor->centralWidget(), qPrintable(Indexed("Text1_", field)));
}

QLineEdit *EditorFixture::SingleLineBox(int field)
{
    return Named<QLineEdit>(*m_editor->centralWidget(), qPrintable(Indexed("Text2_", field)));
}

// -2 means that the highlight is not checked; -1 could not serve, as it stands for no row
// highlighted.
void EditorFixture::ExpectIdentify(int type) { ExpectIdentifyHighlighted(-2, type); }

void EditorFixture::ExpectIdentifyHighlighted(int row, int type)
{
    // The lambda runs when the dialog is shown, after this function has returned, so it captures
    // row and type by value.
    m_prompts.ExpectShowModal(QStringLiteral("Form2"), [row, type](QDialog &dialog) {
        auto &identify = static_cast<IdentifyDialog &>(dialog);
        auto *list = identify.findChild<QListWidget *>(QStringLiteral("List1"));
        if (row != -2) {
            const int highlighted = list->selectedItems().isEmpty()
                ? -1
                : list->row(list->selectedItems().constFirst());
            // A wrong highlight fails the test but the dialog is still answered below.
            if (highlighted != row)
                QTest::qFail(qPrintable(QStringLiteral("Identify dialog highlights row ")
                                 + QString::number(highlighted)),
                    __FILE__, __LINE__);
        }
        if (type == 0) {
            identify.reject();
            return;
        }
        // Types count from 1 and rows from 0, so type 2 is row 1.
        identify.HighlightRow(type - 1);
        identify.accept();
    });
}

void EditorFixture::ExpectSaveQuestion(PromptAnswer answer)
{
    m_prompts.ExpectAsk(QStringLiteral("Changes made"),
        QStringLiteral("Save changes before closing file?"), PromptIcon::Exclamation,
        PromptButtons::YesNoCancel, answer);
}

void EditorFixture::ExpectOpen(const std::string &path)
{
    const QString file = PathOf(path);
    m_prompts.ExpectOpenFile(QStringLiteral("Open EDT"), { file, QFileInfo(file).fileName() },
        QStringLiteral("EDT files|*.edt|All files|*.*"));
}

void EditorFixture::ExpectSave(const std::string &path)
{
    // "/x/items.edt" gives that path with the title "items.edt"; an empty path gives two empty
    // strings.
    const QString file = PathOf(path);
    m_prompts.ExpectSaveFile(QStringLiteral("Save EDT"),
        { file, file.isEmpty() ? QString() : QFileInfo(file).fileName() },
        QStringLiteral("EDT files|*.edt|All files|*.*"));
}

void EditorFixture::NewDocument(int type)
{
    // The answer is scripted first because trigger() runs the command, dialog included, before it
    // returns.
    ExpectIdentify(type);
    Action("mnunew")->trigger();
}

void EditorFixture::OpenDocument(const std::string &path)
{
    // Only the Open dialog is scripted, so the file's name must pick a type by itself, as
    // items.edt does. If the current document has unsaved changes, the caller scripts the save
    // question beforehand.
    ExpectOpen(path);
    Action("mnuopen")->trigger();
}

EditorTest::EditorTest(std::string catalogue, EditorPrompts prompts)
    : m_catalogue(std::move(catalogue))
    , m_prompts(prompts)
{
}

void EditorTest::init() { QVERIFY(Restart(m_catalogue)); }

bool EditorTest::Restart(const std::string &catalogue, bool show)
{
    // The old fixture first: it gives the user's folders back as they were before it.
    m_fixture.reset();
    m_fixture = std::make_unique<EditorFixture>(m_prompts);
    // Show() is reached only after a successful Start(), since it uses the editor. m_catalogue is
    // left as it was, so the next init() starts on the class's own catalogue again.
    return m_fixture->Start(catalogue) && (!show || m_fixture->Show());
}

void EditorTest::cleanup()
{
    // The scripted prompts live in the fixture, so they are checked before it is destroyed.
    m_fixture->Prompts().VerifyAllConsumed();
    m_fixture.reset();
    // A tooltip that a refused character brought up is a window of its own on Windows, which
    // outlives the editor's.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->windowType() == Qt::ToolTip)
            delete widget;
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

} // namespace quorvane
