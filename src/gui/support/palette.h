// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace quorvane {

// The fixed colours the windows were designed with.

inline const QColor kWindowGrey { 192, 192, 192 };
inline const QColor kBoxGrey { 224, 224, 224 };

// Gives one role of a widget's palette a colour of the design.
void SetColour(QWidget &widget, QPalette::ColorRole role, const QColor &colour);

} // namespace quorvane
