#include "mainwindow/program_icon.h"

#include <QDirIterator>
#include <QIcon>

namespace quorvane {

QIcon ProgramIcon()
{
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), { QStringLiteral("*.png") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

} // namespace quorvane
