// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorvane {

class Dice;

// One character a user might type or paste: mostly ASCII, often the code page's letters and signs
// beyond it, sometimes characters it cannot hold (Cyrillic, CJK, emoji beyond the first plane,
// combining marks), control characters, line breaks or a markup tag.
QString PlausibleCharacter(Dice &dice);

// Up to maxLength such characters.
QString PlausibleText(Dice &dice, int maxLength);

} // namespace quorvane
