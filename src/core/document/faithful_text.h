// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/encoding.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace quorvane {

// A unit of a document text that saving writes as something else: read back, the file gives
// ReadsBack in its place.
struct UnfaithfulCharacter
{
    // Index in the text of the unit.
    std::size_t Position = 0;
    char16_t Unit = 0;
    std::string_view ReadsBack;
};

// Every unit of a text (tags as the editor shows them) that would not read back as itself from a
// field of the encoding when the field is encoded again: the end of the text for a unit 0, the
// character 255 for other control characters, the tags for the units whose cells are formatting
// codes (177 to 179 of a shifted field, 178 to 180 of an unshifted one, in the Western set), and a
// space for a unit with no cell. A tag, in either case, stands for its formatting code. Line feeds
// and carriage returns are left out: saving asks about them.
std::vector<UnfaithfulCharacter> UnfaithfulCharacters(
    std::u16string_view text, FieldEncoding encoding);

} // namespace quorvane
