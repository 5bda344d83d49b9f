// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorvane {

class Document;

// The size of the document's file: every record in the type's layout, then the tail.
size_t LayoutSize(const Document &document);

// What is wrong with the bytes of a file just saved from document, its line breaks converted or
// kept as the save's questions were answered; "" when nothing is. The file must have the size of
// the type's layout, hold exactly the document's cells, and read back through the core reader as
// the same document: every text that the format keeps as it is comes back unchanged (control
// codes, and the characters that the game takes for formatting codes, are changed by design).
std::string SavedFileFault(
    const std::string &bytes, const Document &document, const std::vector<bool> &lineBreakAnswers);

} // namespace quorvane
