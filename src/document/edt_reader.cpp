#include "document/edt_reader.h"

#include "document/document_error.h"
#include "document/file_bytes.h"
#include "document/tags.h"

#include <array>
#include <system_error>

namespace {

// The character a cell code other than 0 and the formatting codes stands for.
constexpr std::array<unsigned char, 256> MakeCharacters(bool unshifted)
{
    std::array<unsigned char, 256> table {};
    for (std::size_t cell = 1; cell < table.size(); ++cell) {
        if (cell < ' ')
            table[cell] = 255; // a control code the game cannot show
        else if (cell == ' ' || unshifted)
            table[cell] = static_cast<unsigned char>(cell);
        else
            table[cell] = static_cast<unsigned char>(cell - 1);
    }
    return table;
}

constexpr std::array<unsigned char, 256> kShifted = MakeCharacters(false);
constexpr std::array<unsigned char, 256> kUnshifted = MakeCharacters(true);

// Decodes the cells of bytes; a cell of which only the low byte is there (a file that ends in the
// middle of it) still counts, since the high byte is ignored anyway.
std::string DecodeCells(std::string_view bytes, FieldEncoding encoding)
{
    const std::size_t width = encoding.oldformat ? 1 : 2;
    const std::array<unsigned char, 256> &characters = encoding.unshifted ? kUnshifted : kShifted;
    std::string text;
    text.reserve((bytes.size() + width - 1) / width);
    for (std::size_t i = 0; i < bytes.size(); i += width) {
        const auto cell = static_cast<unsigned char>(bytes[i]);
        if (cell == 0)
            break;
        if (const std::string_view tag = TagOfCode(cell); !tag.empty())
            text.append(tag);
        else
            text.push_back(static_cast<char>(characters[cell]));
    }
    return text;
}

// The part of bytes from offset on, at most count bytes; empty past the end.
std::string_view Window(std::string_view bytes, std::size_t offset, std::size_t count)
{
    return offset < bytes.size() ? bytes.substr(offset, count) : std::string_view();
}

// Fills a document just set up with the fields of a file's bytes and keeps what lies beyond them.
void FillDocument(Document &document, std::string_view bytes)
{
    const FileType &type = document.CurrentType;
    const std::size_t width = type.oldformat ? 1 : 2;
    std::size_t offset = 0;
    for (int record = 1; record <= document.RecordCount; ++record) {
        for (int field = 1; field <= document.FieldCount; ++field) {
            const std::size_t size = static_cast<std::size_t>(FieldSize(type, field)) * width;
            document.Texts(field, record)
                = DecodeCells(Window(bytes, offset, size), FieldEncodingOf(type, field));
            offset += size;
        }
    }
    document.Tail = std::string(Window(bytes, offset, std::string_view::npos));
}

} // namespace

Document ReadEdtFile(const std::string &path, const FileType &type)
{
    Document document = SetUpDocument(type);
    try {
        FillDocument(document, ReadFileBytes(path));
    } catch (const std::system_error &error) {
        throw DocumentError(DocumentFailure::Read, error.what());
    }
    return document;
}

Document ReadEdtBytes(std::string_view bytes, const FileType &type)
{
    Document document = SetUpDocument(type);
    FillDocument(document, bytes);
    return document;
}

std::string DecodeField(std::string_view bytes, FieldEncoding encoding)
{
    if (!encoding.oldformat && bytes.size() % 2 != 0)
        throw DocumentError(DocumentFailure::Decode,
            "a field of two-byte cells has " + std::to_string(bytes.size()) + " bytes");
    return DecodeCells(bytes, encoding);
}
