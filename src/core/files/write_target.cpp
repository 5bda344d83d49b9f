#include "files/write_target.h"

#include "files/file_kind_error.h"

#include <system_error>

namespace quorvane {

namespace fs = std::filesystem;

namespace {

constexpr fs::perms kWriteBits
    = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

[[noreturn]] void Refuse(const fs::path &path, FileKindError why)
{
    throw std::system_error(MakeErrorCode(why), "\"" + path.string() + "\"");
}

// The file a link leads to; a link that leads nowhere is refused rather than replaced by a file.
fs::path FollowLink(const std::string &path)
{
    std::error_code error;
    const fs::path target = fs::canonical(path, error);
    if (error)
        Refuse(path, FileKindError::BrokenLink);
    return target;
}

bool SameFile(const fs::path &target, const std::string &input)
{
    std::error_code error;
    return fs::equivalent(target, input, error) && !error;
}

} // namespace

WriteTarget CheckWriteTarget(const std::string &path, const std::vector<std::string> &inputs)
{
    std::error_code error;
    WriteTarget target;
    const bool link = fs::is_symlink(fs::symlink_status(path, error));
    target.path = link ? FollowLink(path) : fs::path(path);
    const fs::file_status status = fs::status(target.path, error);
    if (!fs::exists(status))
        return target;
    // A folder, pipe or device would be replaced by a plain file, not written to.
    if (fs::is_directory(status))
        Refuse(path, FileKindError::Folder);
    if (!fs::is_regular_file(status))
        Refuse(path, FileKindError::NotAFile);
    for (const std::string &input : inputs)
        if (SameFile(target.path, input))
            Refuse(path, FileKindError::SameAsInput);
    target.permissions = status.permissions();
    target.readOnly = (*target.permissions & kWriteBits) == fs::perms::none;
    return target;
}

} // namespace quorvane
