#pragma once

#include <QString>

#include <functional>
#include <string>

// Starts a program on a file without waiting for it; false when it could not be started.
using EditorLauncher = std::function<bool(const QString &path)>;

// Opens programDir/types.ini in the platform's text editor; does nothing when the file is missing.
void EditCatalogueInTextEditor(const std::string &programDir);

// The same with the launcher given, so tests can see what would be started.
void EditCatalogueInTextEditor(const std::string &programDir, const EditorLauncher &launch);
