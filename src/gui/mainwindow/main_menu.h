#pragma once

#include "mainwindow/options_menu.h"

#include <optional>

class QAction;
class QMainWindow;
class QMenu;

namespace quorvane {

struct DataFolders;
class Prompts;

// The menu bar of the main window, every item named as its objectName, in its start state: Close,
// Save and Save as disabled, the Edit menu greyed for good, Auto-select checked.
struct MainMenu
{
    QAction *newDocument = nullptr;
    QAction *open = nullptr;
    QAction *close = nullptr;
    QAction *save = nullptr;
    QAction *saveAs = nullptr;
    QAction *quit = nullptr;
    QMenu *edit = nullptr;
    std::optional<Settings> settings;
    QAction *readme = nullptr;
    QAction *markup = nullptr;
    QAction *about = nullptr;
};

// The Options menu opens the catalogue of the data folders and reports through prompts; the prompts
// must outlive the window.
MainMenu BuildMainMenu(QMainWindow &window, const DataFolders &folders, Prompts &prompts);

} // namespace quorvane
