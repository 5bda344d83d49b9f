#pragma once

#include "mainwindow/options_menu.h"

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
// standard keys.
struct MainMenu
{
    QAction *newDocument = nullptr;
    QAction *open = nullptr;
    QAction *close = nullptr;
    QAction *save = nullptr;
    QAction *saveAs = nullptr;
    QAction *quit = nullptr;
    QMenu *edit = nullptr;
    QAction *undo = nullptr;
    QAction *redo = nullptr;
    QAction *changes = nullptr;
    QAction *cut = nullptr;
    QAction *copy = nullptr;
    QAction *paste = nullptr;
    QAction *find = nullptr;
    QAction *findNext = nullptr;
    std::optional<Settings> settings;
    CharsetMenu charsets;
    QAction *readme = nullptr;
    QAction *markup = nullptr;
    QAction *about = nullptr;
};

// Undo and Redo take back and make again the steps of history. The Options menu opens the
// catalogue of the data folders and reports through prompts; the prompts must outlive the window.
MainMenu BuildMainMenu(
    QMainWindow &window, const DataFolders &folders, Prompts &prompts, QUndoStack &history);

} // namespace quorvane
