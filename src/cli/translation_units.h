#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class Document;
struct FileType;

// One field of one record as a translators' tool sees it; texts in UTF-8, tags as the editor shows
// them.
struct TranslationUnit
{
    int record = 0;
    int field = 0;
    // "record label / field caption", the label from the original, control characters escaped.
    std::string context;
    std::string source;
    std::string target;
    std::size_t maxLength = 0;
    // The target is the source (written as untranslated) and the one that is longer than its field.
    bool untranslated = false;
    bool tooLong = false;
};

// The units of every field of every record of target, the source texts taken from source (the
// original language; the same document when there is none).
std::vector<TranslationUnit> TranslationUnits(const Document &target, const Document &source);

// The record and field a unit's context names in a document of the type: the record from the
// number the label begins with, the field from the caption it ends with. None when it names none.
std::optional<std::pair<int, int>> UnitOfContext(std::string_view context, const FileType &type);

} // namespace quorvane

namespace quorvane {

struct ImportSource;
struct SourceRecord;

// Gathers the units of a translators' file, named by their context, into the records of an import
// source; a context that names no field, or a field named twice, is a problem of the source.
class UnitRecords
{
public:
    explicit UnitRecords(const FileType &type);
    ~UnitRecords();

    void Add(std::string_view context, std::optional<std::string> text, ImportSource &source);
    // The records in number order.
    std::vector<SourceRecord> Records();

private:
    const FileType &m_type;
    std::vector<std::vector<std::optional<std::string>>> m_texts;
    std::vector<std::vector<bool>> m_given;
};

} // namespace quorvane
