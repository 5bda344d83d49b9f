// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/catalogue.h"
#include "mainwindow/main_window.h"
#include "support/private_user_folders.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <vector>

// A main window over a test catalogue, with scripted prompts and the controls the tests drive.

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;

namespace quorvane {

// The catalogue of the main-window tests:
// 1 "Items": 3 records named by their field 1, a one-line field of 8 and a box of 20 characters.
// 2 "Quotes": 4 records with plain names, one field of 10; picked for quote000.edt to quote999.edt.
// 3 "Three boxes": 2 records, three multi-line fields of 50, 30 and 20 percent; its pattern has
// capitals, so no file name picks it.
extern const char *const kEditorCatalogue;

// A record of the "Items" type: its name (field 1) and its description (field 2).
struct Item
{
    const char *Name;
    const char *Description;
};

// An items.edt in the game's format: two-byte cells, every field shifted.
std::string ItemsFile(const std::vector<Item> &items);

// Types characters beyond Latin-1, which QTest::keyClicks cannot send, one key press each, into
// the widget with the focus.
void TypeCharacters(QWidget &box, const QString &text);

// What answers the editor's questions and shows its dialogs: the scripted prompts of the test, or
// the real message boxes and file dialogs, which a test answers from a timer.
enum class EditorPrompts { Scripted, Real };

// The program's data folder of the user (its recovery files) for one test, removed after it.
// XDG_DATA_HOME (PrivateUserFolders) moves the folder on POSIX only; on Windows it is in the
// user's AppData whatever the environment says, so the application also takes a name of its own,
// which the folder has.
class OwnDataFolder
{
public:
    OwnDataFolder();
    ~OwnDataFolder();
    OwnDataFolder(const OwnDataFolder &) = delete;
    OwnDataFolder &operator=(const OwnDataFolder &) = delete;

private:
    TempDir m_home;
    QString m_applicationName;
    QString m_folder;
};

// A program directory with a types.ini, the editor started on it with scripted prompts, and the
// controls the tests reach by their object names.
class EditorFixture
{
public:
    explicit EditorFixture(EditorPrompts prompts = EditorPrompts::Scripted);

    // Starts the editor on the catalogue text; false when start-up gave up.
    bool Start(const std::string &catalogue = kEditorCatalogue);
    // Shows the main window and waits until it is on the screen.
    bool Show();

    MainWindow &Editor() { return *m_editor; }
    Session &CurrentSession() { return m_editor->CurrentSession(); }
    EditorDocument &EditedDocument() { return m_editor->EditedDocument(); }
    ScriptedPrompts &Prompts() { return m_prompts; }
    const TempDir &Folder() const { return m_folder; }

    // The controls by their objectNames: a menu item or menu of the menu bar, a control of the
    // main window's panes, a window the main window owns (the Find window), or a control of the
    // Find window. A missing one fails the test.
    QAction *Action(const char *name);
    QMenu *Menu(const char *name);
    template <typename T> T *Control(const char *name) { return Named<T>(*m_editor, name); }
    QDialog *FindWindow();
    template <typename T> T *FindControl(const char *name) { return Named<T>(*FindWindow(), name); }
    template <typename T> T *IdentifyControl(const char *name)
    {
        return Named<T>(m_editor->Identify(), name);
    }
    template <typename T> T *AboutControl(const char *name)
    {
        return Named<T>(m_editor->About(), name);
    }
    QListWidget *List();
    QLabel *Caption(int field);
    QLabel *Usage(int field);
    QPlainTextEdit *MultiLineBox(int field);
    QLineEdit *SingleLineBox(int field);

    // Scripts the Identify dialog to choose the type (1-based), or to be cancelled when 0.
    void ExpectIdentify(int type);
    // Scripts the Identify dialog to check it shows row (or none, -1) highlighted, then choose
    // type.
    void ExpectIdentifyHighlighted(int row, int type);
    // Scripts the save question of Close, New, Open and Quit with the answer.
    void ExpectSaveQuestion(PromptAnswer answer);
    // Scripts the Open dialog to pick path (its title the file name), or to be cancelled when "".
    void ExpectOpen(const std::string &path);
    void ExpectSave(const std::string &path);

    // New with the Identify dialog choosing type.
    void NewDocument(int type);
    // Open of path with auto-selection picking its type.
    void OpenDocument(const std::string &path);

private:
    // The child of parent with the objectName; fails the test when there is none.
    template <typename T> static T *Named(QObject &parent, const char *name)
    {
        T *widget = parent.findChild<T *>(QLatin1String(name));
        if (!widget)
            FailMissing(name);
        return widget;
    }
    static void FailMissing(const char *name);

    // Each test keeps its recovery files and settings to itself.
    PrivateUserFolders m_userFolders;
    TempDir m_folder;
    // After the user's private folders, and outliving the editor, whose recovery files are in it.
    OwnDataFolder m_dataFolder;
    ScriptedPrompts m_prompts;
    std::unique_ptr<quorvane::Prompts> m_realPrompts;
    Catalogue m_catalogue;
    std::unique_ptr<MainWindow> m_editor;
};

// The start and end every main-window test shares: a fresh editor shown on the screen for each
// test function, and afterwards every scripted prompt used and no window left. A test class with
// more to set up or take down has its own init() or cleanup() that calls these first.
class EditorTest : public QObject
{
    Q_OBJECT

protected:
    explicit EditorTest(
        std::string catalogue = kEditorCatalogue, EditorPrompts prompts = EditorPrompts::Scripted);

    EditorFixture &Fixture() { return *m_fixture; }
    // Starts a fresh editor on another catalogue in place of the test's, shown unless told
    // otherwise; false when it did not start or show.
    bool Restart(const std::string &catalogue, bool show = true);

protected slots:
    void init();
    void cleanup();

private:
    std::string m_catalogue;
    EditorPrompts m_prompts;
    std::unique_ptr<EditorFixture> m_fixture;
};

// The file's path as the dialogs return it.
QString PathOf(const std::string &path);

} // namespace quorvane
