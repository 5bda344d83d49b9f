// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow/options_menu.h"

#include <QList>

#include <optional>

class QAction;
class QMainWindow;
class QMenu;
class QUndoStack;

namespace quorvane {

struct DataFolders;
class Prompts;

// The menu bar of the main window, every item named as its objectName, in its start state: Close,
// Save, Save as and the Edit menu disabled, Auto-select checked. The items carry the platform's
// standard keys; the record items take Ctrl+Shift and a letter, which no box takes.
struct MainMenu
{
    QAction *NewDocument = nullptr;
    QAction *Open = nullptr;
    QAction *Close = nullptr;
    QAction *Save = nullptr;
    QAction *SaveAs = nullptr;
    QAction *Quit = nullptr;
    QMenu *Edit = nullptr;
    QAction *Undo = nullptr;
    QAction *Redo = nullptr;
    QAction *Changes = nullptr;
    QAction *Cut = nullptr;
    QAction *Copy = nullptr;
    QAction *Paste = nullptr;
    QAction *Find = nullptr;
    QAction *FindNext = nullptr;
    QAction *FindPrevious = nullptr;
    QAction *NextRecord = nullptr;
    QAction *PreviousRecord = nullptr;
    std::optional<quorvane::Settings> Settings;
    CharsetMenu Charsets;
    QAction *Readme = nullptr;
    QAction *Markup = nullptr;
    QAction *About = nullptr;
};

// The Edit menu's items that need a document besides the menu itself, since a greyed menu still
// passes its items' keys on; Undo and Redo follow the history instead.
QList<QAction *> DocumentItems(const MainMenu &menu);

// Undo and Redo take back and make again the steps of history. The Options menu opens the
// catalogue of the data folders and reports through prompts; the prompts must outlive the window.
MainMenu BuildMainMenu(
    QMainWindow &window, const DataFolders &folders, Prompts &prompts, QUndoStack &history);

} // namespace quorvane
