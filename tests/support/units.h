// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/charset.h"

#include <string>
#include <string_view>

namespace quorvane {

// The document units of 8-bit codes, unit for code: the Western texts of most tests are written
// as the Windows-1252 codes the game stores for them.
inline std::u16string U(std::string_view codes) { return WidenCodes(codes); }

} // namespace quorvane
