#include "catalogue/file_exists.h"

#include <filesystem>
#include <fstream>
#include <system_error>

bool FileExists(const std::string &path)
{
    // Only regular files: a directory opens on this platform and a named pipe would block the open.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::ifstream file(path, std::ios::binary);
    return file.is_open();
}

std::string ProgramDir()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return program.parent_path().string();
    return std::filesystem::current_path(error).string();
}
