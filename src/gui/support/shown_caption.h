#pragma once

#include <QString>
#include <QWidget>

namespace quorvane {

// The caption a window shows: its title with the placeholder "[*]" drawn as "*" while the window
// is marked modified, and left out otherwise, as the window system shows it; screen readers are
// given the same.
inline QString ShownCaption(const QWidget &window)
{
    QString title = window.windowTitle();
    return title.replace(
        QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
}

} // namespace quorvane
