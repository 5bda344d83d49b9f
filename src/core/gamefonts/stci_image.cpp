// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/stci_image.h"

#include "gamefonts/byte_reader.h"
#include "gamefonts/etrle.h"
#include "gamefonts/font_file_error.h"

namespace quorvane {

namespace {

// Decodes an STCI file into a palette and its sub-images. ReadImage checks the kind first, then
// works out where the palette, the sub-image table and the pixel data lie, each directly after the
// one before. ReadSubImage decodes one table entry against a reader that covers the pixel data
// alone. Faults travel as BadFontData until ReadStciImage adds the file name.
constexpr std::uint64_t kHeaderSize = 64;
constexpr std::uint64_t kSubImageEntrySize = 16;
constexpr std::uint32_t kEtrle = 0x20;
constexpr std::uint32_t kZlib = 0x10;
constexpr std::uint32_t kIndexed = 0x08;
// Far more than any glyph, little enough that a lying header cannot take the memory.
constexpr std::uint64_t kMaxSubImagePixels = 1 << 22;

void CheckKind(const ByteReader &file)
{
    // The size is tested first, so that the header fields read from here on lie within the file.
    if (file.Size() < kHeaderSize || file.Bytes(0, 4, "the header") != "STCI")
        throw BadFontData("not an STCI image");
    const std::uint32_t flags = file.U32(16, "the header");
    if (!(flags & kIndexed))
        throw BadFontData("not an indexed image (a font is one)");
    if (flags & kZlib)
        throw BadFontData("compressed with zlib, which the game's fonts never are");
    if (!(flags & kEtrle))
        throw BadFontData("not ETRLE-compressed (a font is)");
}

std::vector<PaletteColour> ReadPalette(const ByteReader &file, std::uint32_t colours)
{
    // Three bytes a colour, multiplied in 64 bits so that a large count from the header cannot
    // wrap.
    const std::string_view bytes
        = file.Bytes(kHeaderSize, std::uint64_t { colours } * 3, "the palette");
    std::vector<PaletteColour> palette;
    palette.reserve(colours);
    for (std::size_t at = 0; at < bytes.size(); at += 3)
        palette.push_back({ static_cast<std::uint8_t>(bytes[at]),
            static_cast<std::uint8_t>(bytes[at + 1]), static_cast<std::uint8_t>(bytes[at + 2]) });
    return palette;
}

SubImage ReadSubImage(
    const ByteReader &file, std::uint64_t entry, const ByteReader &pixelData, std::size_t index)
{
    const char *what = "the sub-image table";
    const std::uint32_t offset = file.U32(entry, what);
    const std::uint32_t length = file.U32(entry + 4, what);
    // The last two values are read out of file order, byte 14 before byte 12, to suit the order of
    // SubImage's fields.
    SubImage image { file.I16(entry + 8, what), file.I16(entry + 10, what),
        file.U16(entry + 14, what), file.U16(entry + 12, what), {} };
    const std::string name = "sub-image " + std::to_string(index);
    // The offset counts from the start of the pixel data, not of the file.
    if (!pixelData.Holds(offset, length))
        throw BadFontData(name + " lies outside the pixel data (offset " + std::to_string(offset)
            + ", " + std::to_string(length) + " bytes)");
    // Checked before decoding, while the size is still only a claim. An image of 2048 × 2048 is
    // exactly at the limit and passes; the 64-bit product holds even 65535 × 65535.
    if (static_cast<std::uint64_t>(image.Width) * image.Height > kMaxSubImagePixels)
        throw BadFontData(name + " claims " + std::to_string(image.Width) + " × "
            + std::to_string(image.Height) + " pixels, more than a glyph can have");
    try {
        image.Pixels = DecodeEtrle(
            pixelData.Bytes(offset, length, "the pixel data"), image.Width, image.Height);
    } catch (const BadFontData &fault) {
        // Adds which sub-image failed, as the decoder is not told its index.
        throw BadFontData(name + ": " + fault.what());
    }
    return image;
}

IndexedImage ReadImage(const ByteReader &file)
{
    CheckKind(file);
    IndexedImage image;
    image.Palette = ReadPalette(file, file.U32(24, "the header"));
    const std::uint16_t count = file.U16(28, "the header");
    // With 256 colours the table starts at 64 + 768 = 832; with 10 sub-images the pixel data then
    // starts at 832 + 160 = 992.
    const std::uint64_t table = kHeaderSize + image.Palette.size() * 3;
    const std::uint64_t dataStart = table + count * kSubImageEntrySize;
    // The result is dropped: the call only makes sure that the whole table can be read before its
    // entries are.
    file.Bytes(table, count * kSubImageEntrySize, "the sub-image table");
    const std::uint32_t storedSize = file.U32(8, "the header");
    if (!file.Holds(dataStart, storedSize))
        throw BadFontData("the header declares " + std::to_string(storedSize)
            + " bytes of pixel data, more than the file holds");
    // A reader of its own, so that an entry is measured against the declared pixel data and cannot
    // reach bytes that follow it in the file.
    const ByteReader pixelData(file.Bytes(dataStart, storedSize, "the pixel data"));
    for (std::uint16_t i = 0; i < count; ++i)
        image.SubImages.push_back(ReadSubImage(file, table + i * kSubImageEntrySize, pixelData, i));
    return image;
}

} // namespace

IndexedImage ReadStciImage(std::string_view bytes, const std::string &fileName)
{
    try {
        return ReadImage(ByteReader(bytes));
    } catch (const BadFontData &fault) {
        throw FontFileError(fileName, fault.what());
    }
}

} // namespace quorvane
