/*
 * Expands run-length coded rows into one byte per pixel. DecodeEtrle allocates the picture and has
 * DecodeRow fill it from the top row down. Each call returns the offset where the next row starts,
 * so rows cannot be skipped or decoded out of order.
 */
#include "gamefonts/etrle.h"

#include "gamefonts/font_file_error.h"

#include <cstddef>
#include <string>

namespace quorvane {

namespace {

constexpr std::uint8_t kTransparentRun = 0x80;
constexpr std::uint8_t kRunLength = 0x7F;

// Decodes one row starting at at into row, and returns the offset just after its closing 0.
std::size_t DecodeRow(std::string_view data, std::size_t at, std::uint8_t *row, int width, int y)
{
    int x = 0;
    for (;;) {
        if (at >= data.size())
            throw BadFontData("row " + std::to_string(y) + " has no end");
        const auto code = static_cast<std::uint8_t>(data[at++]);
        if (code == 0)
            return at;
        const int length = code & kRunLength;
        // Compared with the room left before anything is written, so the copy below stays inside
        // the row. With width 8 and x at 5, a run of 3 fits and a run of 4 throws.
        if (length > width - x)
            throw BadFontData("a run passes the end of row " + std::to_string(y));
        if (!(code & kTransparentRun)) {
            if (static_cast<std::size_t>(length) > data.size() - at)
                throw BadFontData("row " + std::to_string(y) + " ends inside a run");
            for (int i = 0; i < length; ++i)
                row[x + i] = static_cast<std::uint8_t>(data[at + i]);
            at += length;
        }
        // A transparent run only moves x: 0x83 skips three pixels, which keep the 0 that
        // DecodeEtrle filled them with.
        x += length;
    }
}

} // namespace

std::vector<std::uint8_t> DecodeEtrle(std::string_view data, int width, int height)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height, 0);
    std::size_t at = 0;
    for (int y = 0; y < height; ++y)
        at = DecodeRow(data, at, pixels.data() + static_cast<std::size_t>(y) * width, width, y);
    return pixels;
}

} // namespace quorvane
