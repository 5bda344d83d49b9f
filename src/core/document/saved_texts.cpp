// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/saved_texts.h"

#include "document/digest.h"
#include "document/document.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace quorvane {

void SavedTexts::Remember(const Document &document, std::string_view fileBytes)
{
    // Comes first, as it clears the digests and m_asRead; without m_asRead, ReadDigest uses the
    // digests taken here as they are.
    Forget(document);
    m_digests = FieldDigests(document, fileBytes);
}

void SavedTexts::RememberAsRead(const Document &document)
{
    Forget(document);
    // Sharing keeps the bytes alive for ReadDigest even if the document lets go of them.
    m_asRead = document.Original;
}

void SavedTexts::Forget(const Document &document)
{
    m_changed.clear();
    m_digests.clear();
    m_taken.clear();
    m_asRead.reset();
    // The offsets and counts are copied because the document may change its size later, while the
    // digests and Remembered go by the document as it was.
    m_offsets = FieldOffsets(document);
    m_fieldCount = document.FieldCount;
    m_recordCount = document.RecordCount;
    m_conflicts.clear();
}

void SavedTexts::Changing(int field, int record, const std::u16string &current)
{
    if (Remembered(field, record))
        m_changed.try_emplace({ record, field }, current);
}

void SavedTexts::MarkConflict(int field, int record) { m_conflicts.emplace(record, field); }

bool SavedTexts::FieldInConflict(const Document &document, int field, int record) const
{
    // The mark outlasts the edit: a field set back to its saved text is no conflict, but becomes
    // one again when it is changed again.
    return m_conflicts.contains({ record, field }) && FieldChanged(document, field, record);
}

bool SavedTexts::RecordInConflict(const Document &document, int record) const
{
    // The set is sorted by record, then field, and fields count from 1, so the search from field 0
    // finds the record's first mark and the loop ends at the next record.
    for (auto mark = m_conflicts.lower_bound({ record, 0 });
         mark != m_conflicts.end() && mark->first == record; ++mark)
        if (FieldChanged(document, mark->second, record))
            return true;
    return false;
}

bool SavedTexts::Remembered(int field, int record) const
{
    return field >= 1 && field <= m_fieldCount && record >= 1 && record <= m_recordCount;
}

bool SavedTexts::FieldChanged(const Document &document, int field, int record) const
{
    // A field beyond the remembered document has changed.
    if (!Remembered(field, record))
        return true;
    const auto kept = m_changed.find({ record, field });
    // Without an entry, Changing was not told of a change and the field counts as unchanged. With
    // one the texts are compared, so typing the old text back makes the field unchanged.
    return kept != m_changed.end() && kept->second != document.Texts(field, record);
}

bool SavedTexts::RecordChanged(const Document &document, int record) const
{
    for (int field = 1; field <= document.FieldCount; ++field)
        if (FieldChanged(document, field, record))
            return true;
    return false;
}

std::vector<int> SavedTexts::ChangedFields(const Document &document, int record) const
{
    std::vector<int> fields;
    for (int field = 1; field <= document.FieldCount; ++field)
        if (FieldChanged(document, field, record))
            fields.push_back(field);
    return fields;
}

std::vector<int> SavedTexts::ChangedRecords(const Document &document) const
{
    std::vector<int> records;
    // Goes by the document's present count: added records are listed through Remembered, records
    // that are gone are not.
    for (int record = 1; record <= document.RecordCount; ++record)
        if (RecordChanged(document, record))
            records.push_back(record);
    return records;
}

const std::u16string &SavedTexts::Text(const Document &document, int field, int record) const
{
    if (!Remembered(field, record))
        throw std::out_of_range("no saved text of field " + std::to_string(field) + " of record "
            + std::to_string(record));
    // A field without an entry still has its saved text in the document. A kept text is a
    // reference into m_changed, which Forget clears.
    const auto kept = m_changed.find({ record, field });
    return kept != m_changed.end() ? kept->second : document.Texts(field, record);
}

std::uint64_t SavedTexts::ReadDigest(int field, int record) const
{
    const auto index = static_cast<std::size_t>(record - 1) * m_fieldCount + (field - 1);
    // Digests taken by Remember are all there already. A new document remembered without bytes has
    // none and gives the digest of no bytes.
    if (!m_asRead)
        return index < m_digests.size() ? m_digests[index] : Digest({});
    if (!Remembered(field, record))
        return Digest({});
    // Room for the marks and digests is made at the first question. This const method fills
    // mutable members without a lock, so calls on one object must not run at the same time.
    if (m_taken.empty()) {
        m_taken.assign(static_cast<std::size_t>(m_recordCount) * m_fieldCount, false);
        m_digests.assign(m_taken.size(), 0);
    }
    if (!m_taken[index]) {
        m_digests[index] = Digest(FieldBytes(*m_asRead, m_offsets, field, record));
        m_taken[index] = true;
    }
    return m_digests[index];
}

std::vector<std::uint64_t> FieldDigests(const Document &document, std::string_view fileBytes)
{
    const std::vector<std::size_t> offsets = FieldOffsets(document);
    std::vector<std::uint64_t> digests;
    digests.reserve(static_cast<std::size_t>(document.RecordCount) * document.FieldCount);
    // This order is what ReadDigest and the merge index by: with 3 fields, record 2, field 1 is at
    // (2 - 1) * 3 + 0 = 3.
    for (int record = 1; record <= document.RecordCount; ++record)
        for (int field = 1; field <= document.FieldCount; ++field)
            digests.push_back(Digest(FieldBytes(fileBytes, offsets, field, record)));
    return digests;
}

std::vector<std::size_t> FieldOffsets(const Document &document)
{
    const std::vector<FieldLayout> layout = FieldLayouts(document);
    // Fields of 4, 10 and 2 bytes give 0, 4, 14, 16: the last is the record size. The layouts are
    // indexed from 1, like the fields.
    std::vector<std::size_t> offsets { 0 };
    for (int field = 1; field <= document.FieldCount; ++field)
        offsets.push_back(offsets.back() + layout[static_cast<std::size_t>(field)].Bytes);
    return offsets;
}

std::string_view FieldBytes(
    std::string_view fileBytes, const std::vector<std::size_t> &offsets, int field, int record)
{
    const auto at = static_cast<std::size_t>(field);
    const std::size_t offset
        = static_cast<std::size_t>(record - 1) * offsets.back() + offsets[at - 1];
    // With those offsets, record 2, field 2 starts at 16 + 4 = 20 and has 10 bytes. Of a file of
    // 25 bytes substr gives the 5 that are left; it would throw for an offset beyond the end,
    // hence the test.
    return offset < fileBytes.size() ? fileBytes.substr(offset, offsets[at] - offsets[at - 1])
                                     : std::string_view();
}

} // namespace quorvane
