#pragma once

#include "document/document.h"
#include "document/saved_texts.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/panes.h"

#include <QString>
#include <QUndoStack>

#include <functional>

class QListWidget;
class QMainWindow;

namespace quorvane {

struct Catalogue;
class IdentifyDialog;
class Prompts;

// The controls of the main window that the document commands and the record editing work on.
struct MainView
{
    QMainWindow *window = nullptr;
    QListWidget *list = nullptr;
    FieldPane fieldPane;
    // The commands change the state of Close, Save, Save as and Edit, and read the Options.
    MainMenu menu;
};

// The state of one run of the editor: the catalogue, the open document with its file name and
// changed flag, and the windows and prompts that show and ask about them. MainWindow owns the one
// instance; the document commands and the record editing are functions over it.
class Session
{
public:
    // The catalogue, the prompts and the dialog must outlive the session.
    Session(const Catalogue &catalogue, Prompts &prompts, IdentifyDialog &identify);

    const Catalogue &catalogue;
    Prompts &prompts;
    IdentifyDialog &identify;
    MainView view;

    Document document;
    // The file type chosen for the next document; 0 when none.
    int selectedTypeIndex = 0;
    // "" when no document is open, "Untitled" for a new one, otherwise the full path.
    QString currentFileName;
    // Every change of the document's texts since it was set up, for Undo and Redo.
    QUndoStack history;
    // The texts as opened or last saved, which tell the changed records.
    SavedTexts savedTexts;
    // The field (1-based) whose box last had the focus: where a search starts and stays.
    int editField = 1;

    // The document has edits that are not saved.
    bool Changed() const { return m_changed; }
    // The one place that sets the changed flag, so that every change of it can be found here. It
    // shows in the caption's modified mark; unchanged, the history's clean state is here.
    void SetChanged(bool changed);
    // The user answered No to the save question: the edits are given up, though the changed flag
    // stays as it is.
    void GiveUpEdits();
    // Told of every SetChanged, and with false when the edits are given up, so that the unsaved
    // texts can be kept for recovery.
    std::function<void(bool changed)> onChanged;

private:
    bool m_changed = false;
};

// "Quorvane": the main window's caption, which a document's name follows after " - ".
QString ProgramTitle();

// "Untitled": the name of a new document until it is saved.
QString UntitledName();

} // namespace quorvane
