// The whole-content form of the safe replace, the same on every platform.
#include "files/file_access.h"

namespace quorvane {

void ReplaceFile(
    const std::string &path, std::string_view bytes, std::optional<FileProtection> protection)
{
    ReplaceFileWith(
        path, [bytes](const ContentSink &sink) { sink(bytes); }, protection);
}

} // namespace quorvane
