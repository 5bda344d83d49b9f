// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/edt_reader.h"

#include "document/avx2_blocks.h"
#include "document/cell_decoding.h"
#include "document/document_error.h"
#include "document/tags.h"
#include "files/file_access.h"
#include "text/charset.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <system_error>

namespace quorvane {

namespace {

// The code (kLineFeedCode to kCenterCode) of a cell that stands for a tag; 0 for any other cell.
constexpr char16_t FormattingCode(char16_t cell, FieldEncoding encoding)
{
    if (cell == kLineFeedCode || cell == kBoldCode)
        return cell;
    // The center code moves with the character set: with CenterCell 183, cell 183 gives
    // kCenterCode, while cell 180 falls through to 0 and is read as a plain character.
    return cell == encoding.CenterCell ? kCenterCode : 0;
}

TagsByCell TagsOfCenterCell(char16_t centerCell)
{
    FieldEncoding encoding;
    encoding.CenterCell = centerCell;
    TagsByCell tags {};
    // Entry k stands for cell kLineFeedCode + k, so with a line-feed code of 178 the Polish center
    // cell 183 is entry 5. Entries of cells that are no tag, and the last entry whatever the
    // center cell, keep the zeros they start with.
    for (std::size_t k = 0; k + 1 < tags.size(); ++k) {
        const char16_t code = FormattingCode(static_cast<char16_t>(kLineFeedCode + k), encoding);
        if (code != 0)
            std::copy_n(TagOfCode(code).data(), tags[k].size(), tags[k].data());
    }
    return tags;
}

} // namespace

const TagsByCell &TagsOfCells(FieldEncoding encoding)
{
    // Both tables are built once, on the first call, and live as long as the program, so the
    // returned reference stays valid.
    static const TagsByCell western = TagsOfCenterCell(kCenterCode);
    static const TagsByCell polish = TagsOfCenterCell(CenterCell(CharsetId::Polish));
    return encoding.CenterCell == kCenterCode ? western : polish;
}

namespace {

// The text of a field's bytes, in scratch, which is kept by the caller from one field to the next;
// readable as for DecodeCellsOf. The AVX2 blocks wherever the processor has them.
std::u16string_view DecodeCells(
    std::string_view bytes, std::size_t readable, FieldEncoding encoding, std::u16string &scratch)
{
    const std::size_t width = encoding.OldFormat ? 1 : 2;
    // Room for the worst case: each cell, a trailing half cell included, may become a tag of four
    // units, and the blocks may write past the text's end. For 5 bytes of two-byte cells that is 4
    // * 3 = 12 units plus kWidestBlockUnits.
    const std::size_t room = 4 * ((bytes.size() + width - 1) / width) + kWidestBlockUnits;
    // The buffer only grows, and the returned view points into it, so the view holds until the
    // next call with the same scratch.
    if (scratch.size() < room)
        scratch.resize(room);
    char16_t *const out = scratch.data();
    const std::size_t length = HasAvx2Blocks() ? DecodeCellsAvx2(bytes, readable, encoding, out)
                                               : DecodeCellsInto(bytes, readable, encoding, out);
    return { out, length };
}

// The part of bytes from offset on, at most count bytes; empty past the end.
std::string_view Window(std::string_view bytes, std::size_t offset, std::size_t count)
{
    // substr cuts count to what is left but throws for an offset past the end, which a short file
    // reaches.
    return offset < bytes.size() ? bytes.substr(offset, count) : std::string_view();
}

// Fills a document just set up with the fields of a file's bytes, keeps what lies beyond them as
// its Tail and the bytes as its Original.
void FillDocument(Document &document, std::shared_ptr<const std::string> original)
{
    const std::string_view bytes = *original;
    const std::vector<FieldLayout> layout = FieldLayouts(document);
    const std::vector<std::u16string> &texts = document.AllTexts();
    std::u16string scratch;
    std::size_t offset = 0;
    for (int record = 1; record <= document.RecordCount; ++record) {
        for (int field = 1; field <= document.FieldCount; ++field) {
            const FieldLayout &place = layout[static_cast<std::size_t>(field)];
            const std::string_view cells = Window(bytes, offset, place.Bytes);
            std::u16string &text = document.Texts(field, record);
            // The readable size runs to the end of the file, not of the field, so blocks may load
            // beyond the field: at offset 10 of a 100-byte file, an 8-byte field has 90 readable
            // bytes. The text is copied, as the next field overwrites scratch.
            text.assign(DecodeCells(cells, Window(bytes, offset, std::string_view::npos).size(),
                place.Encoding, scratch));
            PrefetchStringAhead(texts, static_cast<std::size_t>(&text - texts.data()));
            // Advances by the declared size even when the file has ended, so later fields get
            // empty windows and the Tail stays empty.
            offset += place.Bytes;
        }
    }
    // Moving the pointer leaves the string where it is, so bytes is still a valid view for the
    // Tail below.
    document.Original = std::move(original);
    document.OriginalCharset = document.CurrentType.Charset;
    document.Tail = std::string(Window(bytes, offset, std::string_view::npos));
}

} // namespace

Document ReadEdtFile(const std::string &path, const FileType &type)
{
    // Set up outside the try, before the file is touched: a type with a bad field size throws its
    // own DocumentError.
    Document document = SetUpDocument(type);
    try {
        // A DocumentError from reading passes through unchanged; the handler is for memory running
        // out while the texts are filled.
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
        // Returning the call directly also suits an access that gives nothing back, such as
        // CheckReadable's.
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
    // The pointer must not be null, as FillDocument dereferences it at once.
    FillDocument(document, std::move(bytes));
    return document;
}

Document ReadEdtBytes(std::string_view bytes, const FileType &type)
{
    return ReadEdtBytes(std::make_shared<const std::string>(bytes), type);
}

void ChangeCharset(Document &document, CharsetId charset)
{
    // Without an Original every window is empty, so only empty texts match below, and they stay
    // empty.
    const std::string_view bytes = document.Original ? *document.Original : std::string_view();
    const std::vector<FieldLayout> layout = FieldLayouts(document);
    std::u16string scratch;
    std::size_t offset = 0;
    for (int record = 1; record <= document.RecordCount; ++record) {
        for (int field = 1; field <= document.FieldCount; ++field) {
            FieldEncoding encoding = layout[static_cast<std::size_t>(field)].Encoding;
            const std::string_view cells
                = Window(bytes, offset, layout[static_cast<std::size_t>(field)].Bytes);
            // Advanced before the comparison, so that skipping an edited field does not shift the
            // fields after it.
            offset += layout[static_cast<std::size_t>(field)].Bytes;
            encoding.CenterCell = CenterCell(document.OriginalCharset);
            std::u16string &text = document.Texts(field, record);
            // An edited text differs from what its bytes decode to in the old set and is left
            // alone. Both decodings share scratch, which works because this one is no longer
            // needed when the next begins.
            if (text != DecodeCells(cells, cells.size(), encoding, scratch))
                continue;
            encoding.CenterCell = CenterCell(charset);
            text = DecodeCells(cells, cells.size(), encoding, scratch);
        }
    }
    document.CurrentType.Charset = charset;
    // Set only after the loop, which still compares against the old set. It must follow the reread
    // texts, or the next change would take them for edited.
    document.OriginalCharset = charset;
}

std::u16string DecodeField(std::string_view bytes, FieldEncoding encoding)
{
    // Checked here because DecodeCells itself rounds a half cell up: 7 bytes are refused with
    // two-byte cells but are 7 cells in the old format.
    if (!encoding.OldFormat && bytes.size() % 2 != 0)
        throw DocumentError(DocumentFailure::Decode,
            "a field of two-byte cells has " + std::to_string(bytes.size()) + " bytes");
    std::u16string scratch;
    return std::u16string(DecodeCells(bytes, bytes.size(), encoding, scratch));
}

} // namespace quorvane
