// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/palette.h"

#include <QWidget>

namespace quorvane {

void SetColour(QWidget &widget, QPalette::ColorRole role, const QColor &colour)
{
    // The palette is changed in a copy and set back whole, so the widget's other roles stay.
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

} // namespace quorvane
