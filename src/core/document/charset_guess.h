// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/charset.h"

#include <optional>

namespace quorvane {

class Document;

// The set whose texts a document's look like when it is not the set the document has: Unicode for
// a unit of 256 or more that the document's set does not remap and that is no Windows-1252 special
// character's value; Russian for at least 20 letters of which half or more are units 0xC0-0xFF and
// fewer than a fifth ASCII. None when the texts fit their set.
std::optional<CharsetId> LikelierCharset(const Document &document);

} // namespace quorvane
