/*
 * Turns a document into the bytes of its file and saves them. Field lengths are checked first,
 * since the encoding relies on them; then the target is resolved and the user may be asked about a
 * read-only file. The bytes are built completely in memory before the file is replaced, so a
 * cancelled save or a failed check leaves the file untouched. The same encoding also serves
 * callers that want only the bytes.
 */
#include "document/edt_writer.h"

#include "document/document.h"
#include "document/document_error.h"
#include "document/file_bytes.h"
#include "document/tags.h"
#include "document/write_questions.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr fs::perms kWriteBits
    = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

std::size_t CellWidth(const Document &document) { return document.CurrentType.oldformat ? 1 : 2; }

// Two fields of 80 and 160 characters with two-byte cells and 10 records give 240 * 2 * 10 = 4800
// bytes. The Tail is not included.
std::size_t LayoutSize(const Document &document)
{
    std::size_t recordSize = 0;
    for (int field = 1; field <= document.FieldCount; ++field)
        recordSize += static_cast<std::size_t>(FieldSize(document.CurrentType, field));
    return recordSize * CellWidth(document) * static_cast<std::size_t>(document.RecordCount);
}

// The layout of the document's texts, then its Tail; the lengths have been checked.
std::string EncodeFields(const Document &document, WriteQuestions &questions)
{
    const FileType &type = document.CurrentType;
    std::string bytes;
    bytes.reserve(LayoutSize(document) + document.Tail.size());
    for (int record = 1; record <= document.RecordCount; ++record) {
        for (int field = 1; field <= document.FieldCount; ++field) {
            // Where this field must end, fixed before encoding appends to bytes, so that every
            // field starts at its declared offset whatever the length of its text.
            const std::size_t end = bytes.size()
                + static_cast<std::size_t>(FieldSize(type, field)) * CellWidth(document);
            EncodeField(
                document.Texts(field, record), FieldEncodingOf(type, field), questions, bytes);
            // Fills the rest of the field with zero cells. A longer field would be cut here, which
            // is why the lengths are checked beforehand.
            bytes.resize(end, '\0');
        }
    }
    bytes += document.Tail;
    return bytes;
}

// Saving through a symbolic link replaces the file it points to and keeps the link.
fs::path ResolvedTarget(const std::string &path)
{
    std::error_code error;
    // symlink_status looks at the link itself; status would follow it and never report a link.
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
    if (fs::is_directory(status))
        throw DocumentError(DocumentFailure::Write, "\"" + target.string() + "\" is a folder");
    // A missing file ends here too: the save goes ahead with no permissions to carry over.
    if (!fs::is_regular_file(status))
        return {};
    const fs::perms permissions = status.permissions();
    // A file without any write permission is what Linux has for the read-only attribute.
    if ((permissions & kWriteBits) != fs::perms::none)
        return { false, permissions };
    // Yes adds write permission for the owner only. No still saves, but the file keeps its
    // read-only permissions.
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
    // Must come before EncodeFields, and before any question, so the user is not asked about a
    // save that cannot succeed.
    CheckFieldLengths(document);
    const fs::path target = ResolvedTarget(path);
    const SavePlan plan = PlanSave(target, questions);
    if (plan.cancelled)
        return WriteOutcome::Cancelled;
    const std::string bytes = EncodeFields(document, questions);
    try {
        ReplaceFile(target, bytes, plan.permissions);
    } catch (const std::system_error &error) {
        // File system failures reach the caller as a DocumentError, like the other failures raised
        // here.
        throw DocumentError(DocumentFailure::Write, error.what());
    }
    return WriteOutcome::Written;
}

// Gives the bytes WriteEdtFile would save, without touching a file or asking the read-only
// question.
std::string EncodeDocument(const Document &document, WriteQuestions &questions)
{
    CheckFieldLengths(document);
    return EncodeFields(document, questions);
}

void CheckFieldLengths(const Document &document)
{
    for (int record = 1; record <= document.RecordCount; ++record) {
        for (int field = 1; field <= document.FieldCount; ++field) {
            const std::size_t length = CodedLength(document.Texts(field, record));
            const int size = FieldSize(document.CurrentType, field);
            // Tested before the cast below, which would turn a negative size into a huge one that
            // any text fits.
            if (size < 0)
                throw DocumentError::BadFieldSize(document.CurrentType.name, field,
                                                  FieldCaption(document.CurrentType, field),
                                                  ListItem(document.CurrentType.contents, 2 * field));
            if (length > static_cast<std::size_t>(size))
                throw DocumentError::TooLong(record, field,
                    FieldCaption(document.CurrentType, field), static_cast<int>(length), size);
        }
    }
}
