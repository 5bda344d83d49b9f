/*
 * Wraps file reading and replacing so that a std::system_error leaves as a ToolFailure with the
 * same text, while other exceptions pass through.
 */
#include "cli/tool_files.h"

#include "cli/tool_failure.h"
#include "files/file_access.h"

#include <system_error>

namespace quorvane {

std::string ReadInput(const std::string &path)
{
    try {
        // A file really named "-" needs a path such as "./-".
        return path == "-" ? ReadStandardInput() : ReadFileBytes(path);
    } catch (const std::system_error &error) {
        throw ToolFailure(error.what());
    }
}

void WriteOutput(const std::string &path, std::string_view bytes)
{
    try {
        ReplaceFile(path, bytes, std::nullopt);
    } catch (const std::system_error &error) {
        throw ToolFailure(error.what());
    }
}

} // namespace quorvane
