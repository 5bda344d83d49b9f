// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace quorvane {

// A multi-line box that takes a paste only when the clipboard or selection has something to give,
// and whose text keeps its glyphs once laid out (KeptGlyphsLayout). Qt 6.4 reads the first format
// of what it is handed without looking: with no program owning the X selection (a middle click) or
// the clipboard (Ctrl+V, Shift+Insert, after the copying program quit), it is handed data with no
// format at all and crashes.
class PasteSafeTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit PasteSafeTextEdit(QWidget *parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace quorvane
