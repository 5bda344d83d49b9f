#include "files/write_target.h"

#include <stdexcept>
#include <system_error>

namespace quorvane {

namespace fs = std::filesystem;

namespace {

constexpr fs::perms kWriteBits
    = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

[[noreturn]] void Refuse(const fs::path &path, const std::string &why)
{
    throw std::runtime_error("\"" + path.string() + "\" " + why);
}

// The file a link leads to; a link that leads nowhere is refused rather than replaced by a file.
fs::path FollowLink(const std::string &path)
{
    std::error_code error;
    const fs::path target = fs::canonical(path, error);
    if (error)
        Refuse(path, "is a link to nothing (" + error.message() + ")");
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
        Refuse(path, "is a folder");
    if (!fs::is_regular_file(status))
        Refuse(path, "is not a file");
    for (const std::string &input : inputs)
        if (SameFile(target.path, input))
            Refuse(path, "is also an input; write to another file");
    target.permissions = status.permissions();
    target.readOnly = (*target.permissions & kWriteBits) == fs::perms::none;
    return target;
}

} // namespace quorvane
