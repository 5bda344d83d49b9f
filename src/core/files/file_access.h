#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// Access to files and paths for the catalogue, the EDT files and the readme: whole-file reading,
// crash-safe replacing, and the kind of a path. The platform's own calls live here and nowhere
// else.

// The whole content of the file at path, read in one go. Throws std::system_error naming the path
// when it cannot be read; its code is the system's reason, or a FileKindError when the path is no
// regular file.
std::string ReadFileBytes(const std::string &path);

// Replaces the file at path with bytes so that at every moment the path holds either the old
// content or the complete new one: the bytes go to a new file in the same folder, which is flushed
// to disk and renamed over path. The new file gets permissions, or the default ones of a new file
// when none are given. On failure the temporary file is removed, path is untouched, and
// std::system_error names the step and the system's reason.
void ReplaceFile(const std::filesystem::path &path, std::string_view bytes,
    std::optional<std::filesystem::perms> permissions);

// True when a regular file at path can be opened for reading right now; any failure gives false.
bool FileExists(const std::string &path);

// The directory that holds the running program, without a trailing separator; the current directory
// when the platform cannot tell.
std::string ProgramDir();

// The user's own folder of the programs' settings, in the platform's configuration folder
// ($XDG_CONFIG_HOME, or else ~/.config, followed by "quorvane"); "" when the platform cannot tell.
std::string UserConfigDir();

} // namespace quorvane
