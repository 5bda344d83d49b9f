// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_kind_error.h"

#include <string>

namespace quorvane {

namespace {

// The reasons read like the system's, which follow the path in a message.
class FileKindCategory : public std::error_category
{
public:
    const char *name() const noexcept override { return "file kind"; }

    std::string message(int value) const override
    {
        // An error code holds a bare int, so a value outside the enum can arrive here; it passes
        // the switch and reads like NotAFile.
        switch (static_cast<FileKindError>(value)) {
        case FileKindError::Folder:
            return "Is a folder";
        case FileKindError::BrokenLink:
            return "Is a link to nothing";
        case FileKindError::LinkLoop:
            return "Is a loop of links";
        case FileKindError::SameAsInput:
            return "Is also an input";
        case FileKindError::NotAFile:
            break;
        }
        return "Is not a file";
    }
};

} // namespace

std::error_code MakeErrorCode(FileKindError error)
{
    // Error codes compare categories by address and keep only a pointer to them, so every code
    // must share this one object, which lives until the program ends.
    static const FileKindCategory category;
    return { static_cast<int>(error), category };
}

} // namespace quorvane
