// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace quorvane {

// The application font set to another while it lives, and put back after, with no widget told
// of either change: for making widgets that lay out a text in the application font before they
// take their own, which costs a font of its own to load. Qt counts a font set this way as the
// program's choice and stops taking the desktop's when it changes, so from the first use on the
// application takes the desktop's font itself at each theme change.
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
