// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/file_access.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class Document;
struct FileType;

// The whole content of a file or a pipe, or of standard input for "-". Throws ToolFailure
// "path: reason" when it cannot be read.
std::string ReadInput(const std::string &path);

// The same handed to sink in pieces as it is read, so that a large input is never held whole.
// An exception of sink goes on as it is.
void ReadInputInPieces(const std::string &path, const ContentSink &sink);

// Writes bytes to out for "-" and /dev/stdout, through the descriptor for a path that names an
// open one (/dev/stderr, /dev/fd/N), at its offset, and nowhere for /dev/null; otherwise replaces
// the file at path through the writer's target check, so that it holds either its old content or
// all of the new: only a regular file is replaced, a link writes the file it points to, permissions
// are kept, and a folder, a device, a pipe, a read-only file or any of inputs is refused. Throws
// ToolFailure "path: reason"; the file is then untouched.
void WriteOutput(const std::string &path, std::string_view bytes,
    const std::vector<std::string> &inputs, std::ostream &out);

// The same with the bytes written piece by piece as produce hands them over, so that a large
// output is never held whole; when produce throws, a replaced file stays untouched.
void WriteOutput(const std::string &path, const ContentProducer &produce,
    const std::vector<std::string> &inputs, std::ostream &out);

// The EDT file at path ("-" for standard input) as a document of the type. Throws ToolFailure
// "path: reason".
Document ReadEdtInput(const std::string &path, const FileType &type);

// Throws FileFailure when an input path is missing or a folder, so that it is named so before
// anything about its type; "-" is standard input.
void RequireInput(const std::string &path);

// Whether an output path names a folder: it ends in a separator or is an existing folder.
bool IsFolderOutput(const std::string &path);

// The original-language file of input that --source names: the file itself, or, when it is a
// folder, the file of input's name in it.
std::string OriginalOf(const std::string &source, const std::string &input);

} // namespace quorvane
