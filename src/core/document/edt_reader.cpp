// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/edt_reader.h"

#include "document/document_error.h"
#include "document/tags.h"
#include "document/unit_blocks.h"
#include "files/file_access.h"
#include "text/charset.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <system_error>

namespace quorvane {

namespace {

// The unit of a cell that is neither 0 nor a formatting code.
constexpr char16_t UnitOf(char16_t cell, bool shifted)
{
    if (cell < u' ')
        return 255; // a control code the game cannot show
    return static_cast<char16_t>(shifted && cell > u' ' ? cell - 1 : cell);
}

// The code (kLineFeedCode to kCenterCode) of a cell that stands for a tag; 0 for any other cell.
constexpr char16_t FormattingCode(char16_t cell, FieldEncoding encoding)
{
    if (cell == kLineFeedCode || cell == kBoldCode)
        return cell;
    return cell == encoding.CenterCell ? kCenterCode : 0;
}

// The tags of the cells from the line-feed code up to the Polish set's center cell, the last code
// of any set; null for the cells that stand for none.
using TagsByCell = std::array<const char16_t *, 6>;

TagsByCell TagsOfCenterCell(char16_t centerCell)
{
    FieldEncoding encoding;
    encoding.CenterCell = centerCell;
    TagsByCell tags {};
    for (std::size_t k = 0; k < tags.size(); ++k) {
        const char16_t code = FormattingCode(static_cast<char16_t>(kLineFeedCode + k), encoding);
        tags[k] = code != 0 ? TagOfCode(code).data() : nullptr;
    }
    return tags;
}

// Made once for each of the two center cells, as the reader takes them for every field.
const TagsByCell &TagsOfCells(FieldEncoding encoding)
{
    static const TagsByCell western = TagsOfCenterCell(kCenterCode);
    static const TagsByCell polish = TagsOfCenterCell(CenterCell(CharsetId::Polish));
    return encoding.CenterCell == kCenterCode ? western : polish;
}

// The block arithmetic of one encoding, its constants made once per field.
template <bool Shifted> class BlockDecoder
{
public:
    explicit BlockDecoder(FieldEncoding encoding)
        : m_space(Splat(u' '))
        , m_lastControl(Splat(u' ' - 1))
        , m_lineFeed(Splat(kLineFeedCode))
        , m_otherCodes(Splat(encoding.CenterCell == kCenterCode ? 2 : 1))
        , m_center(Splat(encoding.CenterCell))
        , m_tags(TagsOfCells(encoding))
    {
    }

    // The four units of the tag a cell stands for; null for a cell that is no formatting code.
    [[gnu::always_inline]] const char16_t *TagOf(char16_t cell) const
    {
        const auto index = static_cast<std::size_t>(cell - kLineFeedCode);
        return index < m_tags.size() ? m_tags[index] : nullptr;
    }

    // The units of a block of cells; those of cells 0, control codes and formatting codes are
    // left to the caller.
    [[gnu::always_inline]] UnitBlock Units(UnitBlock cells) const
    {
        // The mask is all ones, -1, where a cell loses 1.
        if constexpr (Shifted)
            return cells + Above(cells, m_space);
        else
            return cells;
    }

    // Marks the cells the block arithmetic does not decode: the end of the text, control codes
    // and the codes that stand for tags. The bold code follows the line-feed code, and so does the
    // center code but in the Polish set: one range for them, and the center cell on its own.
    [[gnu::always_inline]] UnitBlock EndOrCode(UnitBlock cells) const
    {
        return AtMost(cells, m_lastControl) | AtMost(cells - m_lineFeed, m_otherCodes)
            | Equal(cells, m_center);
    }

private:
    UnitBlock m_space;
    UnitBlock m_lastControl;
    UnitBlock m_lineFeed;
    UnitBlock m_otherCodes;
    UnitBlock m_center;
    const TagsByCell &m_tags;
};

// Cell k of cells known to be there.
template <std::size_t Width> char16_t LoadCell(const unsigned char *in, std::size_t k)
{
    if constexpr (Width == 1)
        return in[k];
    else
        return static_cast<char16_t>(in[2 * k] | in[2 * k + 1] << 8);
}

// Cell k; the last cell of a file that ends in the middle of it is its low byte.
template <std::size_t Width> char16_t CellAt(std::string_view bytes, std::size_t k)
{
    const auto byte = [bytes](std::size_t i) {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
    };
    if constexpr (Width == 1)
        return byte(k);
    else
        return static_cast<char16_t>(byte(2 * k) | byte(2 * k + 1) << 8);
}

// Decodes a field's cells of Width bytes into out, which has room for a tag per cell and one block
// more, and returns the length of the text. The first readable bytes from the field's start may
// be read (at least those of the field): a block may take cells of the next field, which count
// for nothing, so that only a file's last field ends one cell at a time.
template <std::size_t Width, bool Shifted>
std::size_t DecodeCellsOf(
    std::string_view bytes, std::size_t readable, FieldEncoding encoding, char16_t *out)
{
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const std::size_t cells = (bytes.size() + Width - 1) / Width;
    const std::size_t blockCells = readable / Width;
    const BlockDecoder<Shifted> decoder(encoding);
    char16_t *const start = out;
    std::size_t k = 0;
    // Decodes the block at k and moves past its first cells up to the first it leaves, at most
    // limit; returns how many it moved.
    const auto decodeBlock = [&](std::size_t limit) {
        const UnitBlock block = LoadCells<Width>(in + k * Width);
        StoreUnits(decoder.Units(block), out);
        const std::size_t plain = std::min(FirstMarked(decoder.EndOrCode(block)), limit);
        out += plain;
        k += plain;
        return plain;
    };
    const std::size_t wholeBlocks = std::min(cells, blockCells);
    while (k < cells) {
        std::size_t plain = kBlockUnits;
        while (plain == kBlockUnits && k + kBlockUnits <= wholeBlocks) {
            plain = decodeBlock(kBlockUnits);
            // Most cells that stop a block are formatting codes: their tags go in at once.
            if (plain == kBlockUnits)
                continue;
            if (const char16_t *tag = decoder.TagOf(LoadCell<Width>(in, k))) {
                out = std::copy_n(tag, 4, out);
                ++k;
                plain = kBlockUnits;
            }
        }
        if (plain == kBlockUnits && k < cells && k + kBlockUnits <= blockCells) {
            // The field's last cells, in a block that runs on into the next field.
            decodeBlock(cells - k);
        }
        if (k == cells)
            break;
        const char16_t cell = CellAt<Width>(bytes, k);
        if (cell == 0)
            break;
        if (const char16_t *tag = decoder.TagOf(cell))
            out = std::copy_n(tag, 4, out);
        else
            *out++ = UnitOf(cell, Shifted);
        ++k;
    }
    return static_cast<std::size_t>(out - start);
}

// The text of a field's bytes, in scratch, which is kept by the caller from one field to the next;
// readable as for DecodeCellsOf.
std::u16string_view DecodeCells(
    std::string_view bytes, std::size_t readable, FieldEncoding encoding, std::u16string &scratch)
{
    const std::size_t width = encoding.OldFormat ? 1 : 2;
    const std::size_t room = 4 * ((bytes.size() + width - 1) / width) + kBlockUnits;
    if (scratch.size() < room)
        scratch.resize(room);
    char16_t *const out = scratch.data();
    const bool shifted = !encoding.Unshifted;
    std::size_t length = 0;
    if (encoding.OldFormat)
        length = shifted ? DecodeCellsOf<1, true>(bytes, readable, encoding, out)
                         : DecodeCellsOf<1, false>(bytes, readable, encoding, out);
    else
        length = shifted ? DecodeCellsOf<2, true>(bytes, readable, encoding, out)
                         : DecodeCellsOf<2, false>(bytes, readable, encoding, out);
    return { out, length };
}

// The part of bytes from offset on, at most count bytes; empty past the end.
std::string_view Window(std::string_view bytes, std::size_t offset, std::size_t count)
{
    return offset < bytes.size() ? bytes.substr(offset, count) : std::string_view();
}

// Fills a document just set up with the fields of a file's bytes, keeps what lies beyond them as
// its Tail and the bytes as its Original.
void FillDocument(Document &document, std::shared_ptr<const std::string> original)
{
    const std::string_view bytes = *original;
    const std::vector<FieldLayout> layout = FieldLayouts(document);
    std::u16string scratch;
    std::size_t offset = 0;
    for (int record = 1; record <= document.RecordCount; ++record) {
        for (int field = 1; field <= document.FieldCount; ++field) {
            const FieldLayout &place = layout[static_cast<std::size_t>(field)];
            const std::string_view cells = Window(bytes, offset, place.Bytes);
            const std::u16string_view text = DecodeCells(cells,
                Window(bytes, offset, std::string_view::npos).size(), place.Encoding, scratch);
            document.Texts(field, record) = std::u16string(text);
            offset += place.Bytes;
        }
    }
    document.Original = std::move(original);
    document.OriginalCharset = document.CurrentType.Charset;
    document.Tail = std::string(Window(bytes, offset, std::string_view::npos));
}

} // namespace

Document ReadEdtFile(const std::string &path, const FileType &type)
{
    Document document = SetUpDocument(type);
    try {
        FillDocument(document, std::make_shared<const std::string>(ReadEdtFileBytes(path)));
    } catch (const std::bad_alloc &) {
        throw DocumentError::CannotOpen(path, kNotEnoughMemory);
    }
    return document;
}

namespace {

// What access does with the file at path, its failures told as a file that cannot be opened.
template <typename Access> auto OpeningFile(const std::string &path, Access access)
{
    try {
        return access();
    } catch (const std::system_error &error) {
        throw DocumentError::CannotOpen(path, error.code().message());
    } catch (const std::bad_alloc &) {
        throw DocumentError::CannotOpen(path, kNotEnoughMemory);
    }
}

} // namespace

std::string ReadEdtFileBytes(const std::string &path)
{
    return OpeningFile(path, [&path] { return ReadFileBytes(path); });
}

void CheckEdtFileReadable(const std::string &path)
{
    OpeningFile(path, [&path] { CheckReadable(path); });
}

Document ReadEdtBytes(std::shared_ptr<const std::string> bytes, const FileType &type)
{
    Document document = SetUpDocument(type);
    FillDocument(document, std::move(bytes));
    return document;
}

Document ReadEdtBytes(std::string_view bytes, const FileType &type)
{
    return ReadEdtBytes(std::make_shared<const std::string>(bytes), type);
}

void ChangeCharset(Document &document, CharsetId charset)
{
    const std::string_view bytes = document.Original ? *document.Original : std::string_view();
    const std::vector<FieldLayout> layout = FieldLayouts(document);
    std::u16string scratch;
    std::size_t offset = 0;
    for (int record = 1; record <= document.RecordCount; ++record) {
        for (int field = 1; field <= document.FieldCount; ++field) {
            FieldEncoding encoding = layout[static_cast<std::size_t>(field)].Encoding;
            const std::string_view cells
                = Window(bytes, offset, layout[static_cast<std::size_t>(field)].Bytes);
            offset += layout[static_cast<std::size_t>(field)].Bytes;
            encoding.CenterCell = CenterCell(document.OriginalCharset);
            std::u16string &text = document.Texts(field, record);
            if (text != DecodeCells(cells, cells.size(), encoding, scratch))
                continue;
            encoding.CenterCell = CenterCell(charset);
            text = DecodeCells(cells, cells.size(), encoding, scratch);
        }
    }
    document.CurrentType.Charset = charset;
    document.OriginalCharset = charset;
}

std::u16string DecodeField(std::string_view bytes, FieldEncoding encoding)
{
    if (!encoding.OldFormat && bytes.size() % 2 != 0)
        throw DocumentError(DocumentFailure::Decode,
            "a field of two-byte cells has " + std::to_string(bytes.size()) + " bytes");
    std::u16string scratch;
    return std::u16string(DecodeCells(bytes, bytes.size(), encoding, scratch));
}

} // namespace quorvane
