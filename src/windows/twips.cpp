/*
 * Turns twips into pixel rectangles and widget geometry; each value is divided on its own and cut
 * toward zero, so 100 twips give 6 pixels.
 */
#include "windows/twips.h"

#include <QWidget>

QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(
        TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QRect TwipsRect(const QRect &twips)
{
    return TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

void PlaceTwips(QWidget &widget, int left, int top, int width, int height)
{
    widget.setGeometry(TwipsRect(left, top, width, height));
}
