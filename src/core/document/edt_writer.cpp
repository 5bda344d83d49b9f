#include "document/edt_writer.h"

#include "document/document.h"
#include "document/document_error.h"
#include "document/encoding.h"
#include "document/tags.h"
#include "document/write_questions.h"
#include "files/file_access.h"
#include "files/write_target.h"

#include <new>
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
    // The file written: the path, or the file its link points to.
    std::string path;
    // The saved file's protection; none for a file that is new.
    std::optional<FileProtection> protection;
};

// Checks the target and asks the read-only question when it is a read-only file.
SavePlan PlanSave(const std::string &path, WriteQuestions &questions)
{
    const WriteTarget target = CheckWriteTarget(path);
    if (!target.readOnly)
        return { false, target.path, target.protection };
    switch (questions.RemoveReadOnly()) {
    case ReadOnlyAnswer::Yes:
        return { false, target.path, Writable(*target.protection) };
    case ReadOnlyAnswer::No:
        return { false, target.path, target.protection };
    case ReadOnlyAnswer::Cancel:
        break;
    }
    return { true, {}, {} };
}

} // namespace

WriteOutcome WriteEdtFile(
    const std::string &path, const Document &document, WriteQuestions &questions)
{
    CheckFieldLengths(document);
    try {
        const SavePlan plan = PlanSave(path, questions);
        if (plan.cancelled)
            return WriteOutcome::Cancelled;
        ReplaceFile(plan.path, EncodeFields(document, questions), plan.protection);
    } catch (const std::system_error &error) {
        throw DocumentError::CannotSave(path, error.code().message());
    } catch (const std::bad_alloc &) {
        throw DocumentError::CannotSave(path, kNotEnoughMemory);
    }
    return WriteOutcome::Written;
}

std::string EncodeDocument(const Document &document, WriteQuestions &questions)
{
    CheckFieldLengths(document);
    return EncodeFields(document, questions);
}

std::vector<OverlongText> OverlongTexts(const Document &document)
{
    std::vector<OverlongText> found;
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
                found.push_back({ record, field, length, size });
        }
    }
    return found;
}

void CheckFieldLengths(const Document &document)
{
    const std::vector<OverlongText> found = OverlongTexts(document);
    if (found.empty())
        return;
    const OverlongText &first = found.front();
    throw DocumentError::TooLong(first.record, RecordNumber(document, first.record), first.field,
        FieldCaption(document.CurrentType, first.field), static_cast<int>(first.length),
        static_cast<int>(first.size));
}

} // namespace quorvane
