#pragma once

#include "text/charset.h"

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
    int start = 0;
    int end = 0;
};
BoxSelection SelectionOf(const QWidget &box);

// Selects length characters from start, scrolled into view.
void SelectInBox(QWidget &box, int start, int length);

// The box's text as document units, after KeepStorableCharacters.
struct StoredBoxText
{
    std::u16string units;
    // The first character that was taken out; 0 when none was.
    char32_t refused = 0;
};

// Takes the characters no set can store (beyond the 16-bit range), and NUL, which ends a text in
// the file, out of the box in place, keeping the caret where it was; returns the box's text as it
// is then, in the units of the set.
StoredBoxText KeepStorableCharacters(QWidget &box, CharsetId charset);

} // namespace quorvane
