// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_font_builder.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace quorvane {

namespace {

// Builds font and archive files in memory for tests. A font starts as glyph sizes and offsets,
// from which a pixel pattern is made, compressed row by row and joined behind a header, palette
// and glyph table. An archive collects its files first and is laid out only when its bytes are
// asked for. Both record positions by measuring what has been appended so far, so the order of the
// appends matters.
std::string Padded(const std::string &text, std::size_t size)
{
    std::string field = text.substr(0, size);
    field.resize(size, '\0');
    return field;
}

std::string Encoded(const TestGlyph &glyph)
{
    const std::vector<std::uint8_t> pixels = TestGlyphPixels(glyph);
    std::string rows;
    for (int y = 0; y < glyph.Height; ++y)
        rows += EtrleRow(std::vector<std::uint8_t>(
            pixels.begin() + y * glyph.Width, pixels.begin() + (y + 1) * glyph.Width));
    return rows;
}

} // namespace

std::string LittleEndian(std::uint64_t value, int bytes)
{
    std::string result;
    for (int i = 0; i < bytes; ++i)
        result += static_cast<char>((value >> (8 * i)) & 0xFF);
    return result;
}

std::vector<std::uint8_t> TestGlyphPixels(const TestGlyph &glyph)
{
    std::vector<std::uint8_t> pixels;
    // A glyph 4 wide has the rows 0 1 2 3 and 2 3 0 1.
    for (int y = 0; y < glyph.Height; ++y)
        for (int x = 0; x < glyph.Width; ++x)
            pixels.push_back(static_cast<std::uint8_t>((x + 2 * y) % 4));
    return pixels;
}

std::string EtrleRow(const std::vector<std::uint8_t> &row)
{
    std::string runs;
    for (std::size_t x = 0; x < row.size();) {
        const bool transparent = row[x] == 0;
        std::size_t end = x;
        // A run's length has seven bits, since 0x80 marks a transparent run; longer stretches are
        // split at 127. The row 0 1 2 3 becomes 81 03 01 02 03 and the closing 00.
        while (end < row.size() && (row[end] == 0) == transparent && end - x < 127)
            ++end;
        const auto length = static_cast<char>(end - x);
        if (transparent) {
            runs += static_cast<char>(0x80 | length);
        } else {
            runs += length;
            for (std::size_t i = x; i < end; ++i)
                runs += static_cast<char>(row[i]);
        }
        x = end;
    }
    // No run has length 0, so this byte can't be taken for one. An empty row is this byte alone.
    return runs + '\0';
}

std::string StciFontBytes(const std::vector<TestGlyph> &glyphs)
{
    std::string table;
    std::string data;
    int widest = 0;
    int tallest = 0;
    for (const TestGlyph &glyph : glyphs) {
        const std::string rows = Encoded(glyph);
        // The offset is data's size before this glyph's rows are added, so it counts from the
        // start of the pixel data. Each entry takes 16 bytes, and an offset of -1 is written as FF
        // FF.
        table += LittleEndian(data.size(), 4) + LittleEndian(rows.size(), 4)
            + LittleEndian(static_cast<std::uint16_t>(glyph.OffsetX), 2)
            + LittleEndian(static_cast<std::uint16_t>(glyph.OffsetY), 2)
            + LittleEndian(glyph.Height, 2) + LittleEndian(glyph.Width, 2);
        data += rows;
        widest = std::max(widest, glyph.Width);
        tallest = std::max(tallest, glyph.Height);
    }
    std::string palette;
    for (int i = 0; i < 256; ++i)
        palette += std::string(3, static_cast<char>(255 - i));

    std::string header = "STCI" + LittleEndian(data.size(), 4) + LittleEndian(data.size(), 4)
        + LittleEndian(0, 4) + LittleEndian(0x28, 4) + LittleEndian(tallest, 2)
        + LittleEndian(widest, 2) + LittleEndian(256, 4) + LittleEndian(glyphs.size(), 2)
        + std::string { 8, 8, 8 };
    // The fields so far take 33 bytes; the padding puts the next byte at position 44 and the
    // palette at 64.
    header.resize(44, '\0');
    header += static_cast<char>(8);
    header.resize(64, '\0');
    return header + palette + table + data;
}

std::string VariedFontBytes(int count)
{
    std::vector<TestGlyph> glyphs;
    // Width and glyph number leave the same remainder by 3, so the negative offset never exceeds
    // the width: glyph 1 is 7 wide with offset -1 and advances 6.
    for (int glyph = 0; glyph < count; ++glyph)
        glyphs.push_back({ (glyph * 7) % 9, 1 + glyph % 3, -(glyph % 3), glyph % 2 });
    return StciFontBytes(glyphs);
}

SlfBuilder::SlfBuilder(std::string libraryPath)
    : m_libraryPath(std::move(libraryPath))
{
}

SlfBuilder &SlfBuilder::Add(std::string name, std::string bytes, std::uint8_t state)
{
    m_files.push_back({ std::move(name), std::move(bytes), state });
    return *this;
}

std::string SlfBuilder::Bytes() const
{
    std::string header = Padded("test.slf", 256) + Padded(m_libraryPath, 256)
        + LittleEndian(m_files.size(), 4) + LittleEndian(m_files.size(), 4)
        + LittleEndian(0xFFFF, 2) + LittleEndian(0x0200, 2) + std::string(1, '\1')
        + std::string(3, '\0') + LittleEndian(0, 4);
    std::string contents;
    std::string table;
    for (const File &file : m_files) {
        // Positions count from the start of the archive: the first file lies at 532, right after
        // the header.
        table += Padded(file.Name, 256) + LittleEndian(header.size() + contents.size(), 4)
            + LittleEndian(file.Bytes.size(), 4) + static_cast<char>(file.State)
            + std::string(3, '\0') + std::string(8, '\0') + std::string(4, '\0');
        contents += file.Bytes;
    }
    return header + contents + table;
}

} // namespace quorvane
