// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/charset.h"

#include <string>
#include <string_view>

namespace quorvane {

// The decoded units of a document text as the game reads them: each tag its formatting code (the
// cell it is stored as in the set, less the shift) and every other unit itself. The one place where
// a document text becomes the game's units.
std::u16string GameUnitsOfText(std::u16string_view text, CharsetId charset);

} // namespace quorvane
