// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QAction;
class QMenuBar;

namespace quorvane {

struct DataFolders;
class Prompts;

// Starts a program on a file without waiting for it; false when it could not be started.
using EditorLauncher = std::function<bool(const QString &path)>;

// Opens a file in the platform's text editor: Notepad on Windows, elsewhere the desktop's
// application for the file. The path goes over whole as one argument, never through a shell.
bool StartTextEditor(const QString &path);

// The one user setting. Its value is the check mark of the "Auto-select" menu item, so the menu and
// the setting cannot disagree; the item must outlive the Settings.
class Settings
{
public:
    explicit Settings(const QAction &autoSelectItem)
        : m_autoSelectItem(&autoSelectItem)
    {
    }

    bool AutoSelectEnabled() const;

private:
    const QAction *m_autoSelectItem;
};

// Adds the Options menu (mnuops, the menu and its title item) to the menu bar: "Auto-select"
// (mnuautoselect), checked, toggling its check mark when chosen, and "Edit types.ini with Notepad"
// (mnuiniedit), which opens the catalogue of the data folders through launch (the installed one
// copied to the user's folder first: EditableDataFile), does nothing when there is none, and tells
// the user through prompts when the copy failed or no editor could be started. prompts must outlive
// the menu.
Settings AddOptionsMenu(QMenuBar &menuBar, const DataFolders &folders, Prompts &prompts,
    EditorLauncher launch = StartTextEditor);

} // namespace quorvane
