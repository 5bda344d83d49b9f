// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

namespace quorvane {

// Paints a record list row as the plain delegate does, from only as much of its text as can show
// in the row: a record named by a 400-character field otherwise lays out all of it on every paint,
// to show the few characters before the ellipsis.
class RecordRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
};

// The start of text that is wider than width in the font, or all of text when it is not; its
// elided form in that width is the text's own. Text with a line break is kept whole, since each of
// its lines is elided apart.
QString ShownPart(const QString &text, const QFontMetrics &metrics, int width);

} // namespace quorvane
