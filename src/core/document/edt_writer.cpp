// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/edt_writer.h"

#include "document/document.h"
#include "document/document_error.h"
#include "document/edt_reader.h"
#include "document/encoding.h"
#include "document/tags.h"
#include "document/write_questions.h"
#include "files/file_access.h"
#include "files/write_target.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <new>
#include <system_error>

namespace quorvane {

namespace {

// How far the cells of any text could run past the end of its field: a text with more characters
// than its field may still fit, as tags take one cell each, and is known to fit only once encoded.
std::size_t Overrun(const Document &document, const std::vector<FieldLayout> &layout)
{
    std::size_t overrun = 0;
    const std::vector<std::u16string> &texts = document.AllTexts();
    const auto records = static_cast<std::size_t>(document.RecordCount);
    for (std::size_t text = 0; text < texts.size(); ++text) {
        const FieldLayout &place = layout[text / records + 1];
        const std::size_t characters = texts[text].size();
        const std::size_t width = place.Encoding.OldFormat ? 1 : 2;
        if (characters > place.Size)
            overrun = std::max(overrun, (characters - place.Size) * width);
    }
    return overrun;
}

// Whether the field at offset still holds text as it was read: its bytes in the document's Original
// then go back unchanged. Most fields encode back to the same bytes; only those that do not (a
// space stored as 33, control codes, bytes after the end, another set's tags) are read again.
class OriginalFields
{
public:
    explicit OriginalFields(const Document &document)
        : m_bytes(document.Original ? std::string_view(*document.Original) : std::string_view())
        , m_charset(document.OriginalCharset)
    {
    }

    bool Holds(std::u16string_view text, const FieldLayout &place, std::size_t offset,
        std::string_view encoded) const
    {
        if (offset + place.Bytes > m_bytes.size())
            return false;
        const std::string_view original = m_bytes.substr(offset, place.Bytes);
        if (original == encoded)
            return true;
        FieldEncoding read = place.Encoding;
        read.CenterCell = CenterCell(m_charset);
        return DecodeField(original, read) == text;
    }

    std::string_view Bytes(const FieldLayout &place, std::size_t offset) const
    {
        return m_bytes.substr(offset, place.Bytes);
    }

private:
    std::string_view m_bytes;
    CharsetId m_charset;
};

// The cells of a piece of the document's texts, each line break as it is, with the byte positions
// of the line breaks counted from the piece's start.
struct EncodedDocument
{
    std::string Bytes;
    LineBreakCells LineBreaks;
};

// Takes a piece of the encoded document; it may change it and move it away.
using EncodedPiece = std::function<void(EncodedDocument &piece)>;

// The layout of the document's texts, then its Tail, handed to take in pieces of whole records of
// about pieceSize bytes (the Tail with the last). A field whose text is as read keeps its original
// bytes. Throws DocumentError TooLong for the first text, in record and field order, that is
// longer than its field after tag translation, before the piece it is in is handed over.
void EncodeFields(const Document &document, std::size_t pieceSize, const EncodedPiece &take)
{
    const std::vector<FieldLayout> layout = FieldLayouts(document);
    std::size_t recordSize = 0;
    for (const FieldLayout &field : layout)
        recordSize += field.Bytes;
    const auto records = static_cast<std::size_t>(document.RecordCount);
    const std::size_t pieceRecords = std::clamp<std::size_t>(
        pieceSize / std::max<std::size_t>(recordSize, 1), 1, std::max<std::size_t>(records, 1));
    // A text too long for its field runs into the next one, or past the last one into the room
    // after it.
    EncodedDocument piece;
    piece.Bytes.reserve(recordSize * pieceRecords
        + std::max(pieceRecords >= records ? document.Tail.size() : 0, Overrun(document, layout)));
    const OriginalFields original(document);
    // Texts by field, then record; written by record, then field.
    const std::vector<std::u16string> &texts = document.AllTexts();
    std::size_t fileOffset = 0;
    for (std::size_t record = 0; record < records; ++record) {
        for (std::size_t field = 1; field < layout.size(); ++field) {
            const FieldLayout &place = layout[field];
            const std::u16string &text = texts[(field - 1) * records + record];
            PrefetchTextAhead(
                texts, record * (layout.size() - 1) + field - 1, layout.size() - 1, records);
            // All zeros at first, in the cache where the cells go: the fill after the text and the
            // high bytes of two-byte cells.
            const std::size_t offset = piece.Bytes.size();
            const std::size_t width = place.Encoding.OldFormat ? 1 : 2;
            piece.Bytes.resize(offset + std::max(place.Bytes, text.size() * width));
            const std::size_t lineBreakCount = piece.LineBreaks.size();
            const std::size_t cells
                = EncodeCells(text, place.Encoding, piece.Bytes.data(), offset, piece.LineBreaks);
            if (cells > place.Size)
                throw DocumentError::TooLong(static_cast<int>(record + 1),
                    RecordNumber(document, static_cast<int>(record + 1)), static_cast<int>(field),
                    FieldCaption(document.CurrentType, static_cast<int>(field)),
                    static_cast<int>(cells), static_cast<int>(place.Size));
            piece.Bytes.resize(offset + place.Bytes);
            char *const bytes = piece.Bytes.data() + offset;
            if (original.Holds(text, place, fileOffset, std::string_view(bytes, place.Bytes))) {
                const std::string_view kept = original.Bytes(place, fileOffset);
                std::copy(kept.begin(), kept.end(), bytes);
                piece.LineBreaks.resize(lineBreakCount);
            }
            fileOffset += place.Bytes;
        }
        if ((record + 1) % pieceRecords == 0 && record + 1 < records) {
            take(piece);
            piece.Bytes.clear();
            piece.LineBreaks.clear();
        }
    }
    piece.Bytes.append(document.Tail);
    take(piece);
}

// The whole document in one piece.
EncodedDocument EncodeWhole(const Document &document)
{
    EncodedDocument whole;
    EncodeFields(
        document, SIZE_MAX, [&whole](EncodedDocument &piece) { whole = std::move(piece); });
    return whole;
}

struct SavePlan
{
    bool Cancelled = false;
    // The file written: the path, or the file its link points to.
    std::string Path;
    // The saved file's protection; none for a file that is new.
    std::optional<FileProtection> Protection;
};

// Checks the target and asks the read-only question when it is a read-only file.
SavePlan PlanSave(const std::string &path, WriteQuestions &questions)
{
    const WriteTarget target = CheckWriteTarget(path);
    if (!target.ReadOnly)
        return { false, target.Path, target.Protection };
    switch (questions.RemoveReadOnly()) {
    case ReadOnlyAnswer::Yes:
        return { false, target.Path, Writable(*target.Protection) };
    case ReadOnlyAnswer::No:
        return { false, target.Path, target.Protection };
    case ReadOnlyAnswer::Cancel:
        break;
    }
    return { true, {}, {} };
}

} // namespace

WriteOutcome WriteEdtFile(
    const std::string &path, const Document &document, WriteQuestions &questions)
{
    try {
        // Every line break is asked about once the whole document is known to fit, and before
        // anything is written.
        EncodedDocument encoded = EncodeWhole(document);
        const SavePlan plan = PlanSave(path, questions);
        if (plan.Cancelled)
            return WriteOutcome::Cancelled;
        AskLineBreaks(encoded.LineBreaks, encoded.Bytes.data(), questions);
        ReplaceFile(plan.Path, encoded.Bytes, plan.Protection);
    } catch (const std::system_error &error) {
        throw DocumentError::CannotSave(path, error.code().message());
    } catch (const std::bad_alloc &) {
        throw DocumentError::CannotSave(path, kNotEnoughMemory);
    }
    return WriteOutcome::Written;
}

std::string EncodeDocument(const Document &document, WriteQuestions &questions)
{
    EncodedDocument encoded = EncodeWhole(document);
    AskLineBreaks(encoded.LineBreaks, encoded.Bytes.data(), questions);
    return std::move(encoded.Bytes);
}

void EncodeDocumentInPieces(const Document &document, WriteQuestions &questions,
    std::size_t pieceSize, const ContentSink &sink)
{
    EncodeFields(document, pieceSize, [&](EncodedDocument &piece) {
        AskLineBreaks(piece.LineBreaks, piece.Bytes.data(), questions);
        sink(piece.Bytes);
    });
}

std::vector<OverlongText> OverlongTexts(const Document &document)
{
    std::vector<OverlongText> found;
    const std::vector<FieldLayout> layout = FieldLayouts(document);
    for (int record = 1; record <= document.RecordCount; ++record) {
        for (int field = 1; field <= document.FieldCount; ++field) {
            const std::u16string &text = document.Texts(field, record);
            const std::size_t size = layout[static_cast<std::size_t>(field)].Size;
            // Tags only shrink a text, so most texts need no counting.
            if (text.size() <= size)
                continue;
            const std::size_t length = CodedLength(text);
            if (length > size)
                found.push_back({ record, field, length, size });
        }
    }
    return found;
}

} // namespace quorvane
