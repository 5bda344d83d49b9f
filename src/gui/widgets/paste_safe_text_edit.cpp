// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/paste_safe_text_edit.h"

#include <QMimeData>

namespace quorvane {

namespace {

bool HasData(const QMimeData *source) { return source && !source->formats().isEmpty(); }

} // namespace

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
