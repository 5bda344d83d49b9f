// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/qt_code_page.h"

#include <string>

class QString;
class QWidget;

namespace quorvane {

// The text of a field box, multi-line (QPlainTextEdit) or single-line (QLineEdit), as the document
// stores it: line breaks as line feeds, every character one the document's set holds.

// The box's text, each paragraph break a line feed.
QString BoxText(const QWidget &box);

// Sets the box's text, only when it differs from what the box shows, so that no change is
// signalled for nothing.
void SetBoxText(QWidget &box, const QString &text);

// The selected characters of the box, from its first to past its last; at the caret when none
// are selected.
struct BoxSelection
{
    int Start = 0;
    int End = 0;
};
BoxSelection SelectionOf(const QWidget &box);

// Selects length characters from start, scrolled into view.
void SelectInBox(QWidget &box, int start, int length);

// Takes the characters the field cannot store (StorableUnits) out of the box in place, keeping the
// caret where it was; returns the box's text as it is then, in the units of the set, and the first
// character taken out.
StorableText KeepStorableCharacters(QWidget &box, CharsetId charset, char16_t lastUnit);

} // namespace quorvane
