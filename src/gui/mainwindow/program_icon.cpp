#include "mainwindow/program_icon.h"

#include "dialogs/design_window.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace quorvane {

QIcon ProgramIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(2, 2, 28, 28, kWindowGrey);
    painter.setPen(QColor(127, 127, 127));
    painter.drawRect(2, 2, 27, 27);
    painter.fillRect(6, 5, 20, 22, Qt::white);
    painter.setPen(Qt::black);
    // A record's lines of text, the first one bold as a formatting tag would make it.
    painter.fillRect(8, 8, 16, 2, Qt::black);
    for (int y = 13; y <= 23; y += 5)
        painter.drawLine(8, y, 23, y);
    return QIcon(pixmap);
}

} // namespace quorvane
