#pragma once

#include <cstddef>
#include <string_view>

namespace quorvane {

// Checks that the text of an import source is UTF-8 throughout, as PO and CSV must be; throws
// SourceProblems with one line for the whole file otherwise (UTF-16 named as such), with how to
// convert it.
void RequireUtf8(std::string_view text, std::string_view conversion);

// The line of a byte offset of text, counted from 1.
std::size_t LineAt(std::string_view text, std::size_t offset);

} // namespace quorvane
