#include "document/saved_texts.h"

#include "document/document.h"

#include <cstddef>

namespace quorvane {

void SavedTexts::Remember(const Document &document) { m_texts = document.AllTexts(); }

bool SavedTexts::FieldChanged(const Document &document, int field, int record) const
{
    const auto index = static_cast<std::size_t>(field - 1) * document.RecordCount + record - 1;
    // A document other than the remembered one has changed everywhere.
    return index >= m_texts.size() || m_texts[index] != document.Texts(field, record);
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
    for (int record = 1; record <= document.RecordCount; ++record)
        if (RecordChanged(document, record))
            records.push_back(record);
    return records;
}

} // namespace quorvane
