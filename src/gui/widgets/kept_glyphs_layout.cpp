// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/kept_glyphs_layout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace quorvane {

void KeptGlyphsLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    // The paragraphs of the change, new ones among them, keep their glyphs before the base
    // lays them out.
    const int end = from + charsAdded;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= end;
         block = block.next())
        block.layout()->setCacheEnabled(true);
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
}

} // namespace quorvane
