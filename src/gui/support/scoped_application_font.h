// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace quorvane {

// The application font set to another while it lives, and put back after, with no widget told
// of either change: for making widgets that lay out a text in the application font before they
// take their own, which costs a font of its own to load.
class ScopedApplicationFont
{
public:
    explicit ScopedApplicationFont(const QFont &font);
    ~ScopedApplicationFont();
    ScopedApplicationFont(const ScopedApplicationFont &) = delete;
    ScopedApplicationFont &operator=(const ScopedApplicationFont &) = delete;

private:
    QFont m_before;
};

} // namespace quorvane
