// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/palette.h"

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace quorvane {

// The fixed look the windows were designed with: twips places, the grey palette, the dialog font.

// Gives a window its caption (also its accessible name), the window grey, the 8.25-point dialog
// font and its design size in twips, and centres it on the screen. The design size is taken as the
// client area: as outer bounds, the title bar would cover the lowest controls of every design.
void SetUpDesignWindow(QWidget &window, const QString &caption, int widthTwips, int heightTwips);

// Centres a window of its current size on its screen.
void CentreOnScreen(QWidget &window);

// A label at a twips rectangle, showing its text as plain text.
QLabel *AddLabel(QWidget &parent, const QString &name, const QString &text, const QRect &twips,
    Qt::Alignment alignment = Qt::AlignLeft);

// Makes a label use the bold heading font.
void MakeHeading(QLabel &label);

// A push button at a twips rectangle.
QPushButton *AddButton(
    QWidget &parent, const QString &name, const QString &caption, const QRect &twips);

// A one-pixel straight line in colour, or without one in the window-text colour, from (x1, y1) to
// (x2, y2), in twips; only horizontal and vertical lines occur in the designs.
QWidget *AddLine(QWidget &parent, const QString &name, int x1, int y1, int x2, int y2,
    const QColor &colour = {});

// Moves a line made by AddLine to new end points, in twips.
void PlaceLine(QWidget &line, int x1, int y1, int x2, int y2);

} // namespace quorvane
