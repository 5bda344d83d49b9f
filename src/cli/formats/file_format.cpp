/*
 * Picks a file's format, and the ending for a format, from one shared table, so both directions
 * follow the same pairs. An explicit choice wins over the path, and an unlisted ending falls back
 * to JSON.
 */
#include "formats/file_format.h"

#include "catalogue/ini_values.h"
#include "files/utf8_path.h"

#include <array>
#include <utility>

namespace quorvane {

namespace {

// Row order matters: FormatExtension returns the first match, so Xliff gives ".xliff", not ".xlf".
constexpr std::array<std::pair<const char *, FileFormat>, 7> kEndings { {
    { ".json", FileFormat::Json },
    { ".csv", FileFormat::Csv },
    { ".txt", FileFormat::Text },
    { ".po", FileFormat::Po },
    { ".pot", FileFormat::PoTemplate },
    { ".xliff", FileFormat::Xliff },
    { ".xlf", FileFormat::Xliff },
} };

} // namespace

FileFormat ChosenFormat(const std::optional<FileFormat> &given, const std::string &path)
{
    if (given)
        return *given;
    const std::string extension = LowerCase(Utf8String(Utf8Path(path).extension()));
    for (const auto &[ending, format] : kEndings)
        if (extension == ending)
            return format;
    return FileFormat::Json;
}

std::string FormatExtension(FileFormat format)
{
    for (const auto &[ending, named] : kEndings)
        if (named == format)
            return ending;
    return ".json";
}

} // namespace quorvane
