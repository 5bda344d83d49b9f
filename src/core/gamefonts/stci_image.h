#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct PaletteColour
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// One sub-image of an indexed STCI file: where the game draws it relative to the pen (offsetX,
// offsetY), its size, and its palette indices row by row (0 transparent).
struct SubImage
{
    int offsetX = 0;
    int offsetY = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// An indexed STCI image with ETRLE-compressed sub-images, as the game's fonts are stored.
struct IndexedImage
{
    std::vector<PaletteColour> palette;
    std::vector<SubImage> subImages;
};

// Reads the bytes of an indexed, ETRLE-compressed STCI image; fileName names it in messages. Throws
// FontFileError naming the file and the fault: not an STCI image, another kind of image, sizes
// that do not fit the file, a run past its row.
IndexedImage ReadStciImage(std::string_view bytes, const std::string &fileName);

} // namespace quorvane
