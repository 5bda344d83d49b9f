// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/paste_safe_text_edit.h"

#include "widgets/kept_glyphs_layout.h"

#include <QMimeData>
#include <QTextDocument>

namespace quorvane {

namespace {

bool HasData(const QMimeData *source) { return source && !source->formats().isEmpty(); }

} // namespace

PasteSafeTextEdit::PasteSafeTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // A document of its own takes the box's font as the one it replaces did; later changes of the
    // font reach it as they would.
    auto *text = new QTextDocument(this);
    text->setDocumentLayout(new KeptGlyphsLayout(text));
    text->setDefaultFont(font());
    setDocument(text);
}

bool PasteSafeTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return HasData(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

// Every paste, drop and middle click reaches the text through here.
void PasteSafeTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (HasData(source))
        QPlainTextEdit::insertFromMimeData(source);
}

} // namespace quorvane
