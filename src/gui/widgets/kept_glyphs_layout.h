// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextDocumentLayout>

namespace quorvane {

// The layout of a multi-line box's text that keeps each paragraph's shaped glyphs after laying it
// out. The plain layout throws them away, so the caret's place and every paint shaped a long
// field's text again: three shapings of every text a record shows, where one will do.
class KeptGlyphsLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT

public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
};

} // namespace quorvane
