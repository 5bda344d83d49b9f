// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

// A glyph of a test font: its size and the offsets the game draws it at; its advance is
// Width + OffsetX.
struct TestGlyph
{
    int Width = 0;
    int Height = 0;
    int OffsetX = 0;
    int OffsetY = 0;
};

// The palette indices of a test glyph, row by row: a fixed pattern of transparent (0), shadow (1)
// and foreground (2, 3) pixels, so that transparent and literal runs both occur.
std::vector<std::uint8_t> TestGlyphPixels(const TestGlyph &glyph);

// One row of pixels as ETRLE runs, closed by its 0 byte.
std::string EtrleRow(const std::vector<std::uint8_t> &row);

// The bytes of an indexed, ETRLE-compressed STCI font of the given glyphs, written independently
// of the reader under test, with a 256-colour palette of grey levels.
std::string StciFontBytes(const std::vector<TestGlyph> &glyphs);

// A font of count glyphs whose advances run through 0 to 6 and whose offsets vary, enough of them
// (7108) for the Chinese table: for fuzzing and benchmarks, where exact widths do not matter.
std::string VariedFontBytes(int count);

// The bytes of an SLF archive holding files, written as the game's tools lay them out.
class SlfBuilder
{
public:
    explicit SlfBuilder(std::string libraryPath = {});
    // Adds a file; state 0 is "OK", 0xFF "deleted".
    SlfBuilder &Add(std::string name, std::string bytes, std::uint8_t state = 0);
    std::string Bytes() const;

private:
    struct File
    {
        std::string Name;
        std::string Bytes;
        std::uint8_t State;
    };
    std::string m_libraryPath;
    std::vector<File> m_files;
};

// Little-endian bytes of a value, for building and patching test files.
std::string LittleEndian(std::uint64_t value, int bytes);

} // namespace quorvane
