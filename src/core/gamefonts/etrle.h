#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorvane {

// Decodes the ETRLE rows of one sub-image into width × height palette indices, row by row. Each row
// is a list of runs ended by a 0 byte: a byte with bit 7 set stands for (byte & 0x7F) transparent
// pixels (index 0), any other byte b for the b literal indices that follow it. A row that ends
// early leaves the rest transparent, as the game's blitter does. Throws BadFontData when a run
// passes the end of its row or the data ends before the last row.
std::vector<std::uint8_t> DecodeEtrle(std::string_view data, int width, int height);

} // namespace quorvane
