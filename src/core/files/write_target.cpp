// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/write_target.h"

#include "files/file_kind_error.h"
#include "files/utf8_path.h"

#include <filesystem>
#include <system_error>

namespace quorvane {

namespace {

// Settles where a write will land before anything is written, and throws where it must not. The
// path is first resolved to its target, the target's kind is inspected, and only an existing file
// is then compared with the inputs.
[[noreturn]] void Refuse(const std::string &path, FileKindError why)
{
    throw std::system_error(MakeErrorCode(why), "\"" + path + "\"");
}

bool SameFile(const std::string &target, const std::string &input)
{
    // With error passed in, a comparison that fails counts as a different file instead of
    // throwing.
    std::error_code error;
    return std::filesystem::equivalent(Utf8Path(target), Utf8Path(input), error) && !error;
}

} // namespace

WriteTarget CheckWriteTarget(const std::string &path, const std::vector<std::string> &inputs)
{
    WriteTarget target;
    target.Path = SaveTarget(path);
    const PathState state = InspectPath(target.Path);
    switch (state.Kind) {
    case PathKind::Missing:
        // A missing target has no protection to pass on, so Protection stays empty.
        return target;
    case PathKind::File:
        break;
    // A folder, pipe or device would be replaced by a plain file, not written to.
    case PathKind::Folder:
        Refuse(path, FileKindError::Folder);
    case PathKind::Device:
        Refuse(path, FileKindError::NotAFile);
    }
    for (const std::string &input : inputs)
        if (SameFile(target.Path, input))
            Refuse(path, FileKindError::SameAsInput);
    target.Protection = state.Protection;
    target.ReadOnly = IsReadOnly(state.Protection);
    return target;
}

} // namespace quorvane
