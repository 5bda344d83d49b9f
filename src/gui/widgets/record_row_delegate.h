// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

namespace quorvane {

// Paints a record list row as the plain delegate does, from its text already elided to the row's
// width: a record named by a 400-character field otherwise has all of it laid out on every paint,
// several times over, to show the few characters before the ellipsis.
class RecordRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
};

// The text elided at the right to width in the font, as QFontMetrics::elidedText elides it, laid
// out only as far as the cut and a few characters on. Text with a line break is kept whole, since
// each of its lines is elided apart.
QString ElidedRow(const QString &text, const QFontMetrics &metrics, int width);

} // namespace quorvane
