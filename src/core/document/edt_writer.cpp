#include "document/edt_writer.h"

#include "document/document.h"
#include "document/document_error.h"
#include "document/encoding.h"
#include "document/tags.h"
#include "document/write_questions.h"
#include "files/file_access.h"
#include "files/file_kind_error.h"

#include <new>
#include <system_error>

namespace quorvane {

namespace fs = std::filesystem;

namespace {

constexpr fs::perms kWriteBits
    = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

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

// Saving through a symbolic link replaces the file it points to and keeps the link.
fs::path ResolvedTarget(const std::string &path)
{
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)))
        return path;
    const fs::path target = fs::weakly_canonical(path, error);
    return error ? fs::path(path) : target;
}

struct SavePlan
{
    bool cancelled = false;
    // The saved file's permissions; none for a file that is new.
    std::optional<fs::perms> permissions;
};

// Asks the read-only question when the target is a read-only file, and gives the permissions the
// saved file is to have.
SavePlan PlanSave(const fs::path &target, WriteQuestions &questions)
{
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (!fs::exists(status))
        return {};
    // A folder, pipe or device would be replaced by a plain file, not written to.
    if (!fs::is_regular_file(status))
        throw std::system_error(MakeErrorCode(fs::is_directory(status) ? FileKindError::Folder
                                                                       : FileKindError::NotAFile),
            "cannot replace \"" + target.string() + "\"");
    const fs::perms permissions = status.permissions();
    // A file without any write permission is what Linux has for the read-only attribute.
    if ((permissions & kWriteBits) != fs::perms::none)
        return { false, permissions };
    switch (questions.RemoveReadOnly()) {
    case ReadOnlyAnswer::Yes:
        return { false, permissions | fs::perms::owner_write };
    case ReadOnlyAnswer::No:
        return { false, permissions };
    case ReadOnlyAnswer::Cancel:
        break;
    }
    return { true, {} };
}

} // namespace

WriteOutcome WriteEdtFile(
    const std::string &path, const Document &document, WriteQuestions &questions)
{
    CheckFieldLengths(document);
    try {
        const fs::path target = ResolvedTarget(path);
        const SavePlan plan = PlanSave(target, questions);
        if (plan.cancelled)
            return WriteOutcome::Cancelled;
        ReplaceFile(target, EncodeFields(document, questions), plan.permissions);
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
                throw DocumentError::TooLong(record, RecordNumber(document, record), field,
                    FieldCaption(type, field), static_cast<int>(length), static_cast<int>(size));
        }
    }
}

} // namespace quorvane
