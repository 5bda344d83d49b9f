// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/encoding.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace quorvane {

// A character of a document text that saving writes as something else: read back, the file gives
// readsBack in its place.
struct UnfaithfulCharacter
{
    // Index in the text of the character (the "<" of a tag).
    std::size_t position = 0;
    unsigned char character = 0;
    std::string_view readsBack;
};

// Every character of a text (code-page bytes, tags as the editor shows them) that would not read
// back as itself from a field of the encoding: the end of the text for a character 0, the character
// 255 for other control characters, the tags for the characters 177 to 179 of a shifted field and
// 178 to 180 of an unshifted one, and a space for 255 of a shifted field. A tag, in either case,
// stands for its formatting code. Line feeds and carriage returns are left out: saving asks about
// them.
std::vector<UnfaithfulCharacter> UnfaithfulCharacters(
    std::string_view text, FieldEncoding encoding);

} // namespace quorvane
