#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// The whole content of a file, or of standard input for "-". Throws ToolFailure with the system's
// reason when it cannot be read.
std::string ReadInput(const std::string &path);

// Replaces the file at path with bytes, so that it holds either its old content or all of the new.
// Throws ToolFailure with the system's reason; the file is then untouched.
void WriteOutput(const std::string &path, std::string_view bytes);

} // namespace quorvane
