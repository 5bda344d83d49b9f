#pragma once

#include <QString>

#include <memory>

class QApplication;

namespace quorvane {

class Catalogue;
struct DataFolders;
class MainWindow;
class Prompts;

// From program start to the main window on the screen.

// The editor's data folders: its own folder, the user's ($XDG_CONFIG_HOME/quorvane, as the
// platform's configuration folder gives it), then the installed data folder.
DataFolders EditorDataFolders();

// Reads the first types.ini of the data folders into catalogue and prepares the windows: the main
// window captioned "Quorvane" and centred, the Identify dialog's list of file types, the About
// window's version text. Returns null, after telling the user why, when the catalogue is missing
// or cannot be read; no window has been made then. The catalogue and the prompts must outlive the
// window.
std::unique_ptr<MainWindow> StartEditor(
    const DataFolders &folders, Catalogue &catalogue, Prompts &prompts);

// The editor's exit status when start-up gave up (the catalogue missing or unreadable); otherwise
// it ends with the event loop's.
inline constexpr int kExitNoCatalogue = 1;

// Starts the editor, offers what editors that are gone left to recover, opens file as File > Open
// would once the window is up (none when ""), and runs until the main window closes; the
// program's exit code.
int RunEditor(
    QApplication &application, const DataFolders &folders, const QString &file, Prompts &prompts);

} // namespace quorvane
