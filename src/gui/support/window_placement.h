// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quorvane {

// The gap between a window and the one it is placed beside.
inline constexpr int kBesideGap = 8;

// Where a window of frame size window goes beside the frame owner within screen (its available
// area): right of the owner where it fits there, else left of it, else at the screen's edge on
// the side with more room, overlapping the owner as little as the screen allows; its top level
// with the owner's, moved only to keep it on the screen.
QPoint PlaceBeside(const QRect &owner, const QSize &window, const QRect &screen);

// Moves a window not shown yet beside owner, on owner's screen; its frame is taken to be as wide
// as owner's.
void MoveBeside(QWidget &window, const QWidget &owner);

} // namespace quorvane
