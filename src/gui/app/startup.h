#pragma once

#include <memory>
#include <string>

class QApplication;

namespace quorvane {

struct Catalogue;
class MainWindow;
class Prompts;

// From program start to the main window on the screen.

// Reads programDir/types.ini into catalogue and prepares the windows: the main window captioned
// "Quorvane" and centred, the Identify dialog's list of file types, the About window's version
// text. Returns null, after telling the user why, when the catalogue is missing or cannot be read;
// no window has been made then. The catalogue and the prompts must outlive the window.
std::unique_ptr<MainWindow> StartEditor(
    const std::string &programDir, Catalogue &catalogue, Prompts &prompts);

// Starts the editor, offers what editors that are gone left to recover, and runs it until the main
// window closes; the program's exit code.
int RunEditor(QApplication &application, const std::string &programDir, Prompts &prompts);

} // namespace quorvane
