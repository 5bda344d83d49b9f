#pragma once

#include <QString>

#include <functional>
#include <string>

// Starts a program on a file without waiting for it; false when it could not be started.
using EditorLauncher = std::function<bool(const QString &path)>;

enum class CatalogueEdit { Started, Missing, NotStarted };

// Opens programDir/types.ini in the platform's text editor, the path handed over whole as one
// argument; Missing (and nothing happens) when the file is not there, NotStarted when no editor
// could be started.
CatalogueEdit EditCatalogueInTextEditor(const std::string &programDir);

// The same with the launcher given, so tests can see what would be started.
CatalogueEdit EditCatalogueInTextEditor(const std::string &programDir,
                                        const EditorLauncher &launch);
