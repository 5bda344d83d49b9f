// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/document_listing.h"

#include "document/document.h"
#include "formats/hex.h"
#include "text/code_page.h"

namespace quorvane {

namespace {

// Gives, for example, "Fields: Name (32), Info (200)", or just "Fields:" when there are none.
std::string FieldsLine(const Document &document)
{
    std::string line = "Fields:";
    for (int field = 1; field <= document.FieldCount; ++field) {
        line += field == 1 ? " " : ", ";
        line += BytesToUtf8(FieldCaption(document.CurrentType, field)) + " ("
            + std::to_string(FieldSize(document.CurrentType, field)) + ")";
    }
    return line + "\n";
}

// The line end at the front makes the empty line that sets this block off from what precedes it.
std::string RecordBlock(const Document &document, int record)
{
    std::string block
        = "\nRecord " + std::to_string(record) + ": " + RecordLabel(document, record) + "\n";
    for (int field = 1; field <= document.FieldCount; ++field) {
        const std::u16string &text = document.Texts(field, record);
        // An empty text leaves the line ending at the colon, with no blank after it.
        block += BytesToUtf8(FieldCaption(document.CurrentType, field)) + ":"
            + (text.empty() ? "" : " " + Utf8Text(document, text)) + "\n";
    }
    return block;
}

} // namespace

std::string DocumentListing(const Document &document, int typeIndex)
{
    // The type and field lines come first, even for a document without records.
    std::string listing = "Type " + std::to_string(typeIndex) + ": "
        + BytesToUtf8(document.CurrentType.name) + "\n" + FieldsLine(document);
    for (int record = 1; record <= document.RecordCount; ++record)
        listing += RecordBlock(document, record);
    // The count is of the raw bytes, not of the hexadecimal digits that follow it. With no extra
    // bytes the listing ends after the last record.
    if (!document.Tail.empty())
        listing += "\nBeyond the layout, " + std::to_string(document.Tail.size())
            + " bytes: " + ToHex(document.Tail) + "\n";
    return listing;
}

} // namespace quorvane
