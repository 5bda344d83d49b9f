/*
 * Turns a pair of documents into units for translators, and leads such units back to records and
 * fields. The context text links the two directions: TranslationUnits writes it, and UnitOfContext
 * reads it by its leading number and its last caption. UnitRecords takes units in whatever order
 * they come through Add, and Records then hands out what was gathered by record number.
 */
#include "cli/translation_units.h"

#include "cli/import_source.h"
#include "cli/message_text.h"
#include "cli/whole_number.h"
#include "document/code_page.h"
#include "document/document.h"
#include "document/tags.h"

namespace quorvane {

namespace {

constexpr std::string_view kSeparator = " / ";

// A caption or label as a context shows it: control characters escaped, so that every context is
// one line that XML and C strings can hold.
std::string ContextPart(std::string_view bytes) { return Escaped(BytesToUtf8(bytes)); }

} // namespace

std::vector<TranslationUnit> TranslationUnits(const Document &target, const Document &source)
{
    std::vector<TranslationUnit> units;
    units.reserve(static_cast<size_t>(target.RecordCount) * static_cast<size_t>(target.FieldCount));
    for (int record = 1; record <= target.RecordCount; ++record) {
        const std::string label = ContextPart(RecordLabel(source, record));
        for (int field = 1; field <= target.FieldCount; ++field) {
            TranslationUnit unit;
            unit.record = record;
            unit.field = field;
            unit.context = label + std::string(kSeparator)
                + ContextPart(FieldCaption(target.CurrentType, field));
            const std::string &text = target.Texts(field, record);
            unit.source = BytesToUtf8(source.Texts(field, record));
            unit.target = BytesToUtf8(text);
            // A negative size is raised to 0 first; cast as it is, it would wrap to a huge limit
            // and tooLong would stay false.
            unit.maxLength = static_cast<size_t>(std::max(FieldSize(target.CurrentType, field), 0));
            unit.untranslated = text == source.Texts(field, record);
            unit.tooLong = CodedLength(text) > unit.maxLength;
            units.push_back(std::move(unit));
        }
    }
    return units;
}

std::optional<std::pair<int, int>> UnitOfContext(std::string_view context, const FileType &type)
{
    const size_t digits = context.find_first_not_of("0123456789");
    const std::optional<long long> index = WholeNumber(context.substr(0, digits));
    // The number counts from 0, so kMaxRecords itself is one too many. The bound also limits how
    // far Add can grow its vectors.
    if (!index || *index >= Document::kMaxRecords)
        return std::nullopt;
    // The longest caption that ends the context, so that "Name" does not take "Short / Name".
    int found = 0;
    size_t longest = 0;
    for (int field = 1; field <= FieldCountOf(type); ++field) {
        const std::string ending = std::string(kSeparator) + ContextPart(FieldCaption(type, field));
        // With captions "Name" and "Short / Name", a context ending in " / Short / Name" matches
        // with 7 and with 15 characters, and 15 wins; equal captions keep the first field.
        if (context.ends_with(ending) && ending.size() > longest) {
            found = field;
            longest = ending.size();
        }
    }
    if (found == 0)
        return std::nullopt;
    return std::pair { static_cast<int>(*index) + 1, found };
}

} // namespace quorvane

namespace quorvane {

// Only a reference to the type is kept, so the type must outlive this object.
UnitRecords::UnitRecords(const FileType &type)
    : m_type(type)
{
}

UnitRecords::~UnitRecords() = default;

void UnitRecords::Add(
    std::string_view context, std::optional<std::string> text, ImportSource &source)
{
    const auto unit = UnitOfContext(context, m_type);
    if (!unit) {
        source.problems.push_back({ 0,
            "the unit \"" + std::string(context) + "\" names no record and field of the type" });
        return;
    }
    const auto [record, field] = *unit;
    const size_t fields = static_cast<size_t>(FieldCountOf(m_type));
    // Indexed by record number, with slot 0 unused: a first unit for record 5 makes six slots, and
    // those not touched stay empty for Records to skip.
    if (m_texts.size() <= static_cast<size_t>(record)) {
        m_texts.resize(static_cast<size_t>(record) + 1);
        m_given.resize(static_cast<size_t>(record) + 1);
    }
    auto &texts = m_texts[static_cast<size_t>(record)];
    auto &given = m_given[static_cast<size_t>(record)];
    texts.resize(fields);
    given.resize(fields, false);
    // Tracked apart from the texts, because a unit may come without a text and still count as
    // given.
    if (given[static_cast<size_t>(field - 1)]) {
        source.problems.push_back(
            { record, "the unit \"" + std::string(context) + "\" is given twice" });
        return;
    }
    given[static_cast<size_t>(field - 1)] = true;
    texts[static_cast<size_t>(field - 1)] = std::move(text);
}

// Moves the texts out, so it is to be called once, after the last Add.
std::vector<SourceRecord> UnitRecords::Records()
{
    std::vector<SourceRecord> records;
    for (size_t number = 1; number < m_texts.size(); ++number) {
        if (m_texts[number].empty())
            continue;
        SourceRecord record;
        record.number = static_cast<long long>(number);
        record.numberText = std::to_string(number);
        record.texts = std::move(m_texts[number]);
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace quorvane
