// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/running_drag.h"

#include <QApplication>
#include <QDrag>
#include <QWidget>

namespace quorvane {

// Qt tells of no running drag, but a drag is a child of the widget it started from until it has
// ended.
QDrag *RunningDrag()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *drag = window->findChild<QDrag *>())
            return drag;
    return nullptr;
}

} // namespace quorvane
