// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane {

class Document;

// The texts of a document as it was last opened, made or saved, to tell which records and fields
// the user has changed since, and a digest of each field's bytes in the file then, to tell later
// whether the file's field changed on disk. Only the saved texts of the fields changed since are
// kept, as they are told of before they change: the document holds the others.
class SavedTexts
{
public:
    // fileBytes: the file as read or written; empty for a new document, which has no file. The
    // conflicts and the kept texts are forgotten.
    void Remember(const Document &document, std::string_view fileBytes = {});
    // The same with the bytes the document was read from (its Original; none for a new document),
    // which are shared, and whose field digests are taken only when asked for: opening a file
    // takes no digest of its bytes.
    void RememberAsRead(const Document &document);
    // A text of the remembered document is about to change from current: its saved text is kept,
    // unless the field changed before.
    void Changing(int field, int record, const std::u16string &current);

    // The field changed on disk as well as in the document since the file was read, as found
    // when recovered edits went onto it.
    void MarkConflict(int field, int record);
    // A field marked so that still differs from the file; a record with such a field.
    bool FieldInConflict(const Document &document, int field, int record) const;
    bool RecordInConflict(const Document &document, int record) const;

    bool FieldChanged(const Document &document, int field, int record) const;
    bool RecordChanged(const Document &document, int record) const;
    // The changed fields (1-based) of a record, in order.
    std::vector<int> ChangedFields(const Document &document, int record) const;
    // The records (1-based) with a changed field, in order.
    std::vector<int> ChangedRecords(const Document &document) const;
    // The text of a field as last opened or saved.
    const std::u16string &Text(const Document &document, int field, int record) const;
    // The digest of the field's bytes in the file when it was last read or written (of no bytes
    // where the file held none).
    std::uint64_t ReadDigest(int field, int record) const;

private:
    // A field of the remembered document.
    bool Remembered(int field, int record) const;

    void Forget(const Document &document);

    std::map<std::pair<int, int>, std::u16string> m_changed; // (record, field): saved text
    // The digests, record-major from record 1 and field 1. With m_asRead, only those m_taken
    // marks are taken yet: each is taken the first time it is asked for.
    mutable std::vector<std::uint64_t> m_digests;
    mutable std::vector<bool> m_taken;
    std::shared_ptr<const std::string> m_asRead;
    std::vector<std::size_t> m_offsets; // FieldOffsets of the document
    int m_fieldCount = 0;
    int m_recordCount = 0;
    std::set<std::pair<int, int>> m_conflicts; // (record, field)
};

// The digests of the bytes of every field in fileBytes laid out as the document's file type,
// record-major from record 1 and field 1; the part of a field beyond the end of the bytes counts
// as none.
std::vector<std::uint64_t> FieldDigests(const Document &document, std::string_view fileBytes);

// Where the bytes of fields 1..FieldCount of the document's file type begin in a record, the size
// of a record after them.
std::vector<std::size_t> FieldOffsets(const Document &document);

// The bytes of a field of a record in fileBytes, by the offsets of FieldOffsets: those before the
// end of the bytes.
std::string_view FieldBytes(
    std::string_view fileBytes, const std::vector<std::size_t> &offsets, int field, int record);

} // namespace quorvane
