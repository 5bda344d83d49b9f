// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// The decoded units of a document text as the game reads them: each tag its formatting code (the
// code it stores, less the shift) and every other character its own unit. The one place where a
// document text becomes the game's units.
std::u16string GameUnitsOfText(std::string_view text);

} // namespace quorvane
