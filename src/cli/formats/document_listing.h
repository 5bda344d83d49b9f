// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quorvane {

class Document;

// The export of a document as a listing for eyes and diffs: the type, then one block per record in
// record order with one line per field ("caption: text", UTF-8, tags as they are, no wrapping),
// blocks separated by an empty line, LF line ends; the bytes beyond the layout at the end.
std::string DocumentListing(const Document &document, int typeIndex);

} // namespace quorvane
