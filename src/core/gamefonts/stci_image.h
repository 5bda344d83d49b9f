// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct PaletteColour
{
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
};

// One sub-image of an indexed STCI file: where the game draws it relative to the pen (OffsetX,
// OffsetY), its size, and its palette indices row by row (0 transparent).
struct SubImage
{
    int OffsetX = 0;
    int OffsetY = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

// An indexed STCI image with ETRLE-compressed sub-images, as the game's fonts are stored.
struct IndexedImage
{
    std::vector<PaletteColour> Palette;
    std::vector<SubImage> SubImages;
};

// Reads the bytes of an indexed, ETRLE-compressed STCI image; fileName names it in messages. Throws
// FontFileError naming the file and the fault: not an STCI image, another kind of image, sizes
// that do not fit the file, a run past its row.
IndexedImage ReadStciImage(std::string_view bytes, const std::string &fileName);

} // namespace quorvane
