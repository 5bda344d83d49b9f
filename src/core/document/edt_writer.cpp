#include "document/edt_writer.h"

#include "document/document.h"
#include "document/document_error.h"
#include "document/encoding.h"
#include "document/tags.h"
#include "document/write_questions.h"
#include "files/file_access.h"

#include <new>
#include <stdexcept>
#include <system_error>

namespace quorvane {

namespace {

// The layout of the document's texts, then its Tail; the lengths have been checked.
std::string EncodeFields(const Document &document, WriteQuestions &questions)
{
    const std::vector<FieldLayout> layout = FieldLayouts(document);
    std::size_t recordSize = 0;
    for (const FieldLayout &field : layout)
        recordSize += field.bytes;
    const std::size_t layoutSize = recordSize * static_cast<std::size_t>(document.RecordCount);
    // All zeros at first: the fill after each text and the high bytes of two-byte cells.
    std::string bytes(layoutSize, '\0');
    std::size_t offset = 0;
    for (int record = 1; record <= document.RecordCount; ++record) {
        for (int field = 1; field <= document.FieldCount; ++field) {
            const FieldLayout &place = layout[static_cast<std::size_t>(field)];
            EncodeFieldInto(
                document.Texts(field, record), place.encoding, questions, bytes.data() + offset);
            offset += place.bytes;
        }
    }
    bytes += document.Tail;
    return bytes;
}

struct SavePlan
{
    bool cancelled = false;
    // The saved file's protection; none for a file that is new.
    std::optional<FileProtection> protection;
};

// Asks the read-only question when the target is a read-only file, and gives the protection the
// saved file is to have.
SavePlan PlanSave(const std::string &target, WriteQuestions &questions)
{
    const PathState state = InspectPath(target);
    switch (state.kind) {
    case PathKind::Missing:
        return {};
    case PathKind::File:
        break;
    // A folder, pipe or device would be replaced by a plain file, not written to.
    case PathKind::Folder:
        throw DocumentError(DocumentFailure::Write, "\"" + target + "\" is a folder");
    case PathKind::Device:
        throw DocumentError(DocumentFailure::Write, "\"" + target + "\" is not a file");
    }
    if (!IsReadOnly(state.protection))
        return { false, state.protection };
    switch (questions.RemoveReadOnly()) {
    case ReadOnlyAnswer::Yes:
        return { false, Writable(state.protection) };
    case ReadOnlyAnswer::No:
        return { false, state.protection };
    case ReadOnlyAnswer::Cancel:
        break;
    }
    return { true, {} };
}

// Saving through a symbolic link replaces the file it points to and keeps the link.
std::string ResolvedTarget(const std::string &path)
{
    try {
        return SaveTarget(path);
    } catch (const std::runtime_error &error) {
        throw DocumentError(DocumentFailure::Write, error.what());
    }
}

} // namespace

WriteOutcome WriteEdtFile(
    const std::string &path, const Document &document, WriteQuestions &questions)
{
    CheckFieldLengths(document);
    const std::string target = ResolvedTarget(path);
    const SavePlan plan = PlanSave(target, questions);
    if (plan.cancelled)
        return WriteOutcome::Cancelled;
    try {
        ReplaceFile(target, EncodeFields(document, questions), plan.protection);
    } catch (const std::system_error &error) {
        throw DocumentError(DocumentFailure::Write, error.what());
    } catch (const std::bad_alloc &) {
        throw DocumentError(DocumentFailure::Write, "not enough memory to save the document");
    }
    return WriteOutcome::Written;
}

std::string EncodeDocument(const Document &document, WriteQuestions &questions)
{
    CheckFieldLengths(document);
    return EncodeFields(document, questions);
}

void CheckFieldLengths(const Document &document)
{
    const FileType &type = document.CurrentType;
    const std::vector<FieldLayout> layout = FieldLayouts(document);
    for (int record = 1; record <= document.RecordCount; ++record) {
        for (int field = 1; field <= document.FieldCount; ++field) {
            const std::string &text = document.Texts(field, record);
            const std::size_t size = layout[static_cast<std::size_t>(field)].size;
            // Tags only shrink a text, so most texts need no counting.
            if (text.size() <= size)
                continue;
            const std::size_t length = CodedLength(text);
            if (length > size)
                throw DocumentError::TooLong(record, field, FieldCaption(type, field),
                    static_cast<int>(length), static_cast<int>(size));
        }
    }
}

} // namespace quorvane
