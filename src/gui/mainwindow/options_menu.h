// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/charset.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <string>

class QAction;
class QMenu;
class QMenuBar;

namespace quorvane {

struct DataFolders;
struct FileType;
class Prompts;

// Starts a program on a file without waiting for it; false when it could not be started.
using EditorLauncher = std::function<bool(const QString &path)>;

// Opens a file in the platform's text editor: Notepad on Windows, elsewhere the desktop's
// application for the file. The path goes over whole as one argument, never through a shell.
bool StartTextEditor(const QString &path);

// The user settings. Auto-select is the check mark of its menu item, so the menu and the setting
// cannot disagree; the item must outlive the Settings. The character set chosen for a file type is
// kept in settings.ini of the user's folder (for the run only when there is none).
class Settings
{
public:
    Settings(const QAction &autoSelectItem, std::string userFolder);

    bool AutoSelectEnabled() const;

    // The set of a document of the type: the one last chosen for the type, else the type's own.
    CharsetId CharsetFor(const FileType &type) const;
    void RememberCharset(const FileType &type, CharsetId charset);

private:
    const QAction *m_autoSelectItem;
    std::string m_file;
    // By catalogue section, when there is no file.
    std::map<std::string, CharsetId> m_charsets;
};

// "Character set" in the Options menu (mnucharset): one item a set, checked for the open
// document's (mnucharsetwestern, mnucharsetrussian, ...).
struct CharsetMenu
{
    QMenu *Menu = nullptr;
    std::array<QAction *, std::size(kAllCharsets)> Items {};

    QAction *Item(CharsetId charset) const { return Items[static_cast<std::size_t>(charset)]; }
};

// Adds the Options menu (mnuops, the menu and its title item) to the menu bar: "Auto-select"
// (mnuautoselect), checked, toggling its check mark when chosen, and "Edit types.ini with Notepad"
// (mnuiniedit), which opens the catalogue of the data folders through launch (the installed one
// copied to the user's folder first: EditableDataFile), does nothing when there is none, and tells
// the user through prompts when the copy failed or no editor could be started. prompts must outlive
// the menu.
// Then "Character set", disabled until a document is open.
Settings AddOptionsMenu(QMenuBar &menuBar, const DataFolders &folders, Prompts &prompts,
    CharsetMenu &charsets, EditorLauncher launch = StartTextEditor);

} // namespace quorvane
