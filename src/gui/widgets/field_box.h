// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QString;
class QWidget;

namespace quorvane {

// The text of a field box, multi-line (QPlainTextEdit) or single-line (QLineEdit), as the document
// stores it: line breaks as line feeds, every character one the document's code page holds.

// The box's text, each paragraph break a line feed.
QString BoxText(const QWidget &box);

// Sets the box's text, only when it differs from what the box shows, so that no change is
// signalled for nothing.
void SetBoxText(QWidget &box, const QString &text);

// The selected characters of the box, from its first to past its last; at the caret when none
// are selected.
struct BoxSelection
{
    int start = 0;
    int end = 0;
};
BoxSelection SelectionOf(const QWidget &box);

// Selects length characters from start, scrolled into view.
void SelectInBox(QWidget &box, int start, int length);

// Replaces the characters the code page cannot hold, and NUL, which ends a text in the file, by "?"
// in place, keeping the caret where it was; returns the box's text as it is then, in the code
// page's 8-bit codes.
std::string KeepCodePageCharacters(QWidget &box);

} // namespace quorvane
