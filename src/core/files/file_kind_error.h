// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <system_error>

namespace quorvane {

// A path that is there but is no file to read or replace, or must not be replaced. File access
// reports it like the system's own failures, as the code of a std::system_error, so that every
// failure of a file carries its reason the same way.
enum class FileKindError {
    // "Is a folder"
    Folder = 1,
    // "Is not a file": a pipe, a device or a socket.
    NotAFile,
    // "Is a link to nothing": a symbolic link whose target is missing.
    BrokenLink,
    // "Is a loop of links": a symbolic link that leads back to itself.
    LinkLoop,
    // "Is also an input": a write that would replace a file still to be read.
    SameAsInput,
};

std::error_code MakeErrorCode(FileKindError error);

} // namespace quorvane
