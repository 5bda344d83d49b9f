// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvane {

// The letters of the alphabets the game's language versions write, for finding texts: enough of
// Unicode's case pairs and word characters for Latin, Greek, Cyrillic and the East Asian scripts,
// without a library of their own in the core.

// The small letter of a capital; every other character as it is.
char16_t LowerCase(char16_t character);

// Letters, digits and the underscore make up words.
bool IsWordCharacter(char16_t character);

} // namespace quorvane
