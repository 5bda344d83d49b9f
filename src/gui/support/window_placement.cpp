// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/window_placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quorvane {

namespace {

// start moved just enough for length to fit from low to high; at low when it cannot fit.
int KeptWithin(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length + 1));
}

} // namespace

QPoint PlaceBeside(const QRect &owner, const QSize &window, const QRect &screen)
{
    const int right = owner.right() + 1 + kBesideGap;
    const int left = owner.left() - kBesideGap - window.width();
    int x = 0;
    if (right + window.width() - 1 <= screen.right())
        x = right;
    else if (left >= screen.left())
        x = left;
    else
        x = screen.right() - owner.right() >= owner.left() - screen.left() ? screen.right() : left;
    return { KeptWithin(x, window.width(), screen.left(), screen.right()),
        KeptWithin(owner.top(), window.height(), screen.top(), screen.bottom()) };
}

void MoveBeside(QWidget &window, const QWidget &owner)
{
    const QSize frame = owner.frameGeometry().size() - owner.geometry().size();
    window.move(PlaceBeside(
        owner.frameGeometry(), window.size() + frame, owner.screen()->availableGeometry()));
}

} // namespace quorvane
