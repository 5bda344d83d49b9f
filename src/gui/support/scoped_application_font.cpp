// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scoped_application_font.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>

namespace quorvane {

namespace {

// Gives the application the desktop's font again whenever the desktop's theme changes, as Qt
// does for a program that never set a font of its own: windows made after take it.
class DesktopFontFollower : public QObject
{
public:
    static QString Name() { return QStringLiteral("DesktopFontFollower"); }

    explicit DesktopFontFollower(QObject *application)
        : QObject(application)
    {
        setObjectName(Name());
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every window hears of the change; the font is taken at the first. As in Qt's own
        // handling, the application's font object is replaced and no widget is told.
        if (event->type() == QEvent::ThemeChange) {
            const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
            if (QGuiApplication::font() != desktop)
                QGuiApplication::setFont(desktop);
        }
        return QObject::eventFilter(watched, event);
    }
};

void FollowDesktopFont()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application->findChild<QObject *>(DesktopFontFollower::Name(), Qt::FindDirectChildrenOnly))
        new DesktopFontFollower(application);
}

} // namespace

// QGuiApplication's own setFont, not QApplication's, which would send every widget the change.
ScopedApplicationFont::ScopedApplicationFont(const QFont &font)
    : m_before(QGuiApplication::font())
{
    FollowDesktopFont();
    QGuiApplication::setFont(font);
}

ScopedApplicationFont::~ScopedApplicationFont() { QGuiApplication::setFont(m_before); }

} // namespace quorvane
