// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/translation_units.h"

#include "common/escaped.h"
#include "common/whole_number.h"
#include "document/document.h"
#include "document/tags.h"
#include "formats/import_source.h"
#include "text/code_page.h"

namespace quorvane {

namespace {

// Turns the records and fields of a document into translation units, and reads a unit's context
// back into the record and field it names. Writing and reading share this separator and
// ContextPart, so a change to either leaves contexts already exported unmatched. The number in a
// context counts from 0, while records and fields count from 1.
constexpr std::string_view kSeparator = " / ";

// A caption or label as a context shows it: control characters escaped, so that every context is
// one line that XML and C strings can hold.
std::string ContextPart(std::string_view bytes) { return Escaped(BytesToUtf8(bytes)); }

} // namespace

void ForEachTranslationUnit(const Document &target, const Document &source,
    const std::function<void(const TranslationUnit &)> &visit)
{
    // One unit is refilled for every visit, so a visitor that needs it later must copy it.
    TranslationUnit unit;
    for (int record = 1; record <= target.RecordCount; ++record) {
        const std::string number = RecordNumber(source, record) + std::string(kSeparator);
        unit.RecordLabel = Escaped(RecordLabel(source, record));
        unit.Record = record;
        for (int field = 1; field <= target.FieldCount; ++field) {
            unit.Field = field;
            unit.Context = number + ContextPart(FieldCaption(target.CurrentType, field));
            const std::u16string &text = target.Texts(field, record);
            unit.Source = Utf8Text(source, source.Texts(field, record));
            unit.Target = Utf8Text(target, text);
            // A negative size becomes 0 first, as the cast would otherwise turn it into a huge
            // limit.
            unit.MaxLength = static_cast<size_t>(std::max(FieldSize(target.CurrentType, field), 0));
            // Compares the stored texts, not their UTF-8 forms.
            unit.Untranslated = text == source.Texts(field, record);
            unit.TooLong = CodedLength(text) > unit.MaxLength;
            visit(unit);
        }
    }
}

std::optional<std::pair<int, int>> UnitOfContext(std::string_view context, const FileType &type)
{
    const size_t digits = context.find_first_not_of("0123456789");
    const std::optional<long long> index = WholeNumber(context.substr(0, digits));
    // Bounds the number before it is narrowed to int below; whether the document has that record
    // is left to the caller.
    if (!index || *index >= Document::kMaxRecords)
        return std::nullopt;
    // The longest caption that ends the context, so that "Name" does not take "Short / Name".
    int found = 0;
    size_t longest = 0;
    for (int field = 1; field <= FieldCountOf(type); ++field) {
        const std::string ending = std::string(kSeparator) + ContextPart(FieldCaption(type, field));
        // For "12 / Short / Name", " / Name" matches with 7 bytes and " / Short / Name" wins with
        // 15, giving record 13. Of equal captions the first field is kept.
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

std::optional<SourceType> RecordedType(std::string_view text)
{
    const size_t space = text.find(' ');
    const std::optional<long long> index = WholeNumber(text.substr(0, space));
    // Without a space, space + 1 would wrap to 0 and make the whole text the name. "3 Some Name"
    // gives index 3 and "Some Name".
    if (!index || space == std::string_view::npos)
        return std::nullopt;
    return SourceType { *index, std::string(text.substr(space + 1)) };
}

} // namespace quorvane
