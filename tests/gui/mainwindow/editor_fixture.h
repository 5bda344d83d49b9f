#pragma once

#include "catalogue/catalogue.h"
#include "mainwindow/main_window.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

// A main window over a test catalogue, with scripted prompts and the controls the tests drive.

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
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
    const char *name;
    const char *description;
};

// An items.edt in the game's format: two-byte cells, every field shifted.
std::string ItemsFile(const std::vector<Item> &items);

// Types characters beyond Latin-1, which QTest::keyClicks cannot send, one key press each, into
// the widget with the focus.
void TypeCharacters(QWidget &box, const QString &text);

// A program directory with a types.ini, the editor started on it with scripted prompts, and the
// controls the tests reach by their object names.
class EditorFixture
{
public:
    // Starts the editor on the catalogue text; false when start-up gave up.
    bool Start(const std::string &catalogue = kEditorCatalogue);
    // Shows the main window and waits until it is on the screen.
    bool Show();

    MainWindow &Editor() { return *m_editor; }
    Session &CurrentSession() { return m_editor->CurrentSession(); }
    ScriptedPrompts &Prompts() { return m_prompts; }
    const TempDir &Folder() const { return m_folder; }

    QAction *Action(const char *name);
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
    TempDir m_folder;
    TempDir m_dataHome;
    ScriptedPrompts m_prompts;
    Catalogue m_catalogue;
    std::unique_ptr<MainWindow> m_editor;
};

// The file's path as the dialogs return it.
QString PathOf(const std::string &path);

} // namespace quorvane
