// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

namespace quorvane {

// The record list: a list widget whose rows are all one line high. A keystroke in a field that
// names its record rewrites that one row; the list then repaints that row alone, where the plain
// list would lay out and repaint every row it shows.
class RecordList : public QListWidget
{
    Q_OBJECT

public:
    explicit RecordList(QWidget *parent = nullptr);

protected:
    // A changed row keeps its height, so the rows need no new layout: only the changed rows are
    // repainted, unless the last row, whose size every row takes, changed.
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
        const QList<int> &roles = QList<int>()) override;
};

} // namespace quorvane
