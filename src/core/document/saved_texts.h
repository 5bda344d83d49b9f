#pragma once

#include <string>
#include <vector>

namespace quorvane {

class Document;

// The texts of a document as it was last opened, made or saved, to tell which records and fields
// the user has changed since.
class SavedTexts
{
public:
    void Remember(const Document &document);

    bool FieldChanged(const Document &document, int field, int record) const;
    bool RecordChanged(const Document &document, int record) const;
    // The changed fields (1-based) of a record, in order.
    std::vector<int> ChangedFields(const Document &document, int record) const;
    // The records (1-based) with a changed field, in order.
    std::vector<int> ChangedRecords(const Document &document) const;

private:
    std::vector<std::u16string> m_texts; // as Document::AllTexts, field-major
};

} // namespace quorvane
