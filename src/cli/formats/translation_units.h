// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

class Document;
struct FileType;

// One field of one record as a translators' tool sees it; texts in UTF-8, tags as the editor shows
// them.
struct TranslationUnit
{
    int Record = 0;
    int Field = 0;
    // "record number / field caption": nothing in it changes when a text changes, so that a merge
    // with a newer original does not mark the unchanged units of a record as fuzzy. Control
    // characters escaped.
    std::string Context;
    // The record's label in the original ("004. Field radio"), for people to read.
    std::string RecordLabel;
    std::string Source;
    std::string Target;
    std::size_t MaxLength = 0;
    // The target is the source (written as untranslated) and the one that is longer than its field.
    bool Untranslated = false;
    bool TooLong = false;
};

// Calls visit with the unit of every field of every record of target, in order, the source texts
// taken from source (the original language; the same document when there is none). The unit is
// reused from call to call, so that no list of them all is ever held.
void ForEachTranslationUnit(const Document &target, const Document &source,
    const std::function<void(const TranslationUnit &)> &visit);

// The record and field a unit's context names in a document of the type: the record from the
// number it begins with, the field from the caption it ends with; contexts of the older shape
// "record label / field caption" are read the same way. None when it names none.
std::optional<std::pair<int, int>> UnitOfContext(std::string_view context, const FileType &type);

} // namespace quorvane

namespace quorvane {

struct SourceType;

// The type a translators' file records as "index name"; none when the text is not of that shape.
std::optional<SourceType> RecordedType(std::string_view text);

} // namespace quorvane
