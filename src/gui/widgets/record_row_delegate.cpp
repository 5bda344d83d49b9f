// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/record_row_delegate.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>

namespace quorvane {

namespace {

bool HasLineBreak(const QString &text)
{
    for (const QChar character : text)
        if (character == QLatin1Char('\n') || character == QLatin1Char('\r')
            || character == QChar::LineSeparator || character == QChar::ParagraphSeparator)
            return true;
    return false;
}

// How many characters elided and part have in common from the start.
qsizetype CommonStart(const QString &elided, const QString &part)
{
    return std::mismatch(elided.begin(), elided.end(), part.begin(), part.end()).first
        - elided.begin();
}

// The characters after a cut that may still change how the characters before it are shaped.
constexpr qsizetype kShapingReach = 8;

} // namespace

QString ElidedRow(const QString &text, const QFontMetrics &metrics, int width)
{
    if (HasLineBreak(text))
        return text;
    // The characters an average one would fill the width with, doubled until the cut falls a few
    // characters before the end of the part elided: what follows cannot change it then.
    qsizetype length = static_cast<qsizetype>(width / std::max(1, metrics.averageCharWidth()) + 8);
    while (length + kShapingReach < text.size()) {
        const QString part = text.first(length + kShapingReach);
        const QString elided = metrics.elidedText(part, Qt::ElideRight, width);
        if (elided != part && CommonStart(elided, part) < length)
            return elided;
        length *= 2;
    }
    return metrics.elidedText(text, Qt::ElideRight, width);
}

void RecordRowDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    QStyle *style = shown.widget ? shown.widget->style() : QApplication::style();
    // Only a text elided at the right is elided here; the style then finds it fits. The style
    // keeps a margin at either side of the text.
    if (shown.textElideMode == Qt::ElideRight && shown.direction == Qt::LeftToRight) {
        const int margin
            = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, shown.widget) + 1;
        shown.text
            = ElidedRow(shown.text, QFontMetrics(shown.font), shown.rect.width() - 2 * margin);
    }
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, shown.widget);
}

} // namespace quorvane
