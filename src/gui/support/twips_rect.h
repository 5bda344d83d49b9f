// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/twips.h"

#include <QRect>

namespace quorvane {

// A rectangle given in twips, in pixels.
QRect TwipsRect(int left, int top, int width, int height);
QRect TwipsRect(const QRect &twips);

} // namespace quorvane
