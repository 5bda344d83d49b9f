// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvane {

// Lengths in the window designs are twips: 15 to a pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

// The nearest whole pixel, halves away from zero, so that a length and its negation map alike.
constexpr int TwipsToPixels(int twips)
{
    const int half = kTwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((half - twips) / kTwipsPerPixel);
}
constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

} // namespace quorvane
