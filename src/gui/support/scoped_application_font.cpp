// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scoped_application_font.h"

#include <QGuiApplication>

namespace quorvane {

// QGuiApplication's own setFont, not QApplication's, which would send every widget the change.
ScopedApplicationFont::ScopedApplicationFont(const QFont &font)
    : m_before(QGuiApplication::font())
{
    QGuiApplication::setFont(font);
}

ScopedApplicationFont::~ScopedApplicationFont() { QGuiApplication::setFont(m_before); }

} // namespace quorvane
