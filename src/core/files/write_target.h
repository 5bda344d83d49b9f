// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/file_access.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

// The file a write to a path replaces, checked before anything is written.
struct WriteTarget
{
    // The path itself, or the file its symbolic link points to (the link is kept).
    std::string Path;
    // The protection of the file replaced, for the new one to keep; none for a file that is new.
    std::optional<FileProtection> Protection;
    // The file exists and is read-only (no write permission at all, or the read-only attribute).
    bool ReadOnly = false;
};

// Checks where a write to path would land: only a regular file is replaced (or made, in a folder
// that exists), a symbolic link writes the file it points to, and the result is refused when it
// would be the same file as any of inputs. Throws std::system_error naming the path, with a
// FileKindError code, for a folder, a device, a pipe or a socket, a link that points to nothing or
// loops, and an input.
WriteTarget CheckWriteTarget(const std::string &path, const std::vector<std::string> &inputs = {});

} // namespace quorvane
