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

} // namespace

QString ShownPart(const QString &text, const QFontMetrics &metrics, int width)
{
    if (HasLineBreak(text))
        return text;
    // The characters an average one would fill the width with and a few more, doubled until they
    // overflow it; a few more again so that the shaping near the cut does not reach the characters
    // shown. The style lays the part out and elides it: the fewer characters, the less it shapes.
    qsizetype length = static_cast<qsizetype>(width / std::max(1, metrics.averageCharWidth()) + 8);
    while (length < text.size()) {
        if (metrics.horizontalAdvance(text.first(length)) > width)
            return text.left(length + 8);
        length *= 2;
    }
    return text;
}

void RecordRowDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    // Only the end of a text elided at the right is left out; any other eliding keeps it whole.
    if (shown.textElideMode == Qt::ElideRight && shown.direction == Qt::LeftToRight)
        shown.text = ShownPart(shown.text, QFontMetrics(shown.font), shown.rect.width());
    QStyle *style = shown.widget ? shown.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, shown.widget);
}

} // namespace quorvane
