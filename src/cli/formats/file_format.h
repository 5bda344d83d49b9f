#pragma once

#include <optional>
#include <string>

namespace quorvane {

// The formats export writes and import reads (import reads no text listing).
enum class FileFormat { Json, Csv, Text, Po, PoTemplate, Xliff };

// The format of a file, one rule for export and import: the given one (--format), else the one
// its name's ending says (.json .csv .txt .po .pot .xlf .xliff, in any case), else JSON.
FileFormat ChosenFormat(const std::optional<FileFormat> &given, const std::string &path);

// The ending of a file of the format, for outputs named after their inputs.
std::string FormatExtension(FileFormat format);

} // namespace quorvane
