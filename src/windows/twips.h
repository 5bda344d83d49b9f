#pragma once

#include <QRect>

class QWidget;

// Lengths in the window designs are twips: 15 to a pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// A rectangle given in twips, in pixels.
QRect TwipsRect(int left, int top, int width, int height);

// Places a widget at a rectangle given in twips.
void PlaceTwips(QWidget &widget, int left, int top, int width, int height);
