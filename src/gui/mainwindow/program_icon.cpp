// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/program_icon.h"

#include "build_info.h"

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <map>

namespace quorvane {

namespace {

// The sizes by their file, decoded only when one is asked for: the start does not wait for eight
// PNGs that the window system may never want.
class ProgramIconEngine : public QIconEngine
{
public:
    ProgramIconEngine()
    {
        // Each size is in a folder named for it, as "48x48/apps/NAME.png".
        for (const int side : { QUORVANE_ICON_SIDES })
            m_files.emplace(
                side, QStringLiteral(":/icons/%1x%1/apps/" QUORVANE_APP_ID ".png").arg(side));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (m_files.empty())
            return {};
        // The smallest that is at least as large, else the largest; scaled down when it is not
        // the size.
        const int side = qMax(size.width(), size.height());
        auto file = m_files.lower_bound(side);
        if (file == m_files.end())
            file = std::prev(file);
        QPixmap pixmap(file->second);
        return pixmap.size() == size
            ? pixmap
            : pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto &entry : m_files)
            sizes.append(QSize(entry.first, entry.first));
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return { side, side };
    }

    bool isNull() override { return m_files.empty(); }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }
    QIconEngine *clone() const override { return new ProgramIconEngine(*this); }

private:
    std::map<int, QString> m_files; // by the side of the square
};

} // namespace

QIcon ProgramIcon() { return QIcon(new ProgramIconEngine); }

} // namespace quorvane
