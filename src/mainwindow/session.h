#pragma once

#include "document/document.h"
#include "mainwindow/main_view.h"

#include <QString>

struct Catalogue;
class Form2;
class Prompts;

// The state of one run of the editor: the catalogue, the open document with its file name and
// changed flag, and the windows and prompts that show and ask about them. Form1 owns the one
// instance; the document commands and the record editing are functions over it.
struct Session
{
    const Catalogue &catalogue;
    Prompts &prompts;
    Form2 &identify;
    MainView view;

    Document document;
    // The file type chosen for the next document; 0 when none.
    int selectedTypeIndex = 0;
    // "" when no document is open, "Untitled" for a new one, otherwise the full path.
    QString currentFileName;
    // The document has edits that are not saved; only SetChanged changes it.
    bool changed = false;
};

// "Quorvane": the main window's caption, which a document's name follows after " - ".
QString ProgramTitle();

// Sets the changed flag: the one place that does, so that every change of it can be found here.
void SetChanged(Session &session, bool changed);
