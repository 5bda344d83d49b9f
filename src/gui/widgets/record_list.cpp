// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/record_list.h"

#include "widgets/record_row_delegate.h"

namespace quorvane {

RecordList::RecordList(QWidget *parent)
    : QListWidget(parent)
{
    // Every row is one line: the list need not measure a thousand rows.
    setUniformItemSizes(true);
    setItemDelegate(new RecordRowDelegate(this));
}

void RecordList::dataChanged(
    const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    // The list measures its last row for the size of every row (and so for its scroll range): a
    // change there needs the list view's own handling, a layout of all rows that repaints all it
    // shows. Any other row is repainted alone by the item view's base handling.
    if (bottomRight.row() >= count() - 1)
        QListWidget::dataChanged(topLeft, bottomRight, roles);
    else
        // Passing over QListView's own handling is the point here.
        // NOLINTNEXTLINE(bugprone-parent-virtual-call)
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

} // namespace quorvane
