// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/twips_rect.h"

namespace quorvane {

QRect TwipsRect(int left, int top, int width, int height)
{
    // Width and height are converted as lengths of their own, not as the distance between the
    // converted edges.
    return QRect(
        TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QRect TwipsRect(const QRect &twips)
{
    return TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace quorvane
