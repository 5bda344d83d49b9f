// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/game_layout.h"

#include "catalogue/file_type.h"
#include "catalogue/ini_values.h"

#include <algorithm>
#include <charconv>

namespace quorvane {

namespace {

// Reads and resolves the rules for how the game draws each field of each record. StoreLayoutKey
// splits a key line into trimmed, lower-case entries, tries each through ApplyEntry on a scratch
// layout, and keeps the line as text only when all can be read. GameLayoutOf later picks one
// stored line per key for a record, takes the field's entry and runs it through the same
// ApplyEntry, so an entry reads the same on loading and on use. One table of key names drives the
// name lookups and that loop.
struct KeyName
{
    std::string_view Name;
    LayoutKey Key;
};

// GameLayoutOf walks this table, so a LayoutKey without a row here would never reach a layout.
constexpr KeyName kKeyNames[] = {
    { "fonts", LayoutKey::Font },
    { "boxwidths", LayoutKey::BoxWidth },
    { "wraps", LayoutKey::Wrap },
    { "aligns", LayoutKey::Align },
    { "limits", LayoutKey::Limit },
    { "pages", LayoutKey::Pages },
};

// Wider than any screen of the game; it keeps the arithmetic of a typo far from overflowing.
constexpr int kMaxPixels = 10000;

// Compares exactly, so the name has to arrive in lower case and without its bracket.
std::optional<LayoutKey> LayoutKeyNamed(std::string_view name)
{
    for (const KeyName &known : kKeyNames)
        if (known.Name == name)
            return known.Key;
    return std::nullopt;
}

// A whole number 0..kMaxPixels that is all of text; nothing otherwise.
std::optional<int> WholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12px" reads as 12 and is refused
    // by the end test; empty text comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > kMaxPixels)
        return std::nullopt;
    return value;
}

// "3 lines", "1 line" or "179 px"; "0" or "" for none.
bool ReadLimit(std::string_view text, TextLimit &limit)
{
    // Starts from no limit, so nothing of an earlier entry stays when this one is empty or sets
    // the other unit.
    limit = {};
    if (text.empty() || text == "0")
        return true;
    const size_t space = text.find(' ');
    if (space == std::string_view::npos)
        return false;
    const std::optional<int> number = WholeNumber(text.substr(0, space));
    const std::string unit = TrimBlanks(text.substr(space + 1));
    if (!number)
        return false;
    if (unit == "lines" || unit == "line")
        limit.Lines = *number;
    else if (unit == "px")
        limit.Height = *number;
    else
        return false;
    return true;
}

bool ReadWrap(std::string_view text, GameFieldLayout &layout)
{
    // Both flags are reset first because only dialogue sets them, and StoreLayoutKey reads all
    // entries of a line into one scratch layout.
    layout.Quoted = false;
    layout.Box.SizedByParagraphHeight = false;
    if (text == "single" || text.empty())
        layout.Box.Routine = WrapRoutine::SingleLine;
    else if (text == "cut")
        layout.Box.Routine = WrapRoutine::CutLine;
    else if (text == "plain")
        layout.Box.Routine = WrapRoutine::Plain;
    else if (text == "paragraph")
        layout.Box.Routine = WrapRoutine::Paragraph;
    else if (text == "dialogue") {
        // The dialogue box of a quote: the plain wrap of the quote in quotation marks, the box made
        // as high as the paragraph wrap's height routine counts.
        layout.Box.Routine = WrapRoutine::Plain;
        layout.Box.SizedByParagraphHeight = true;
        layout.Quoted = true;
    } else
        return false;
    return true;
}

bool ReadAlign(std::string_view text, TextAlign &align)
{
    // Left is the result for an empty entry and for an unknown word alike; only the return value
    // tells them apart.
    align = TextAlign::Left;
    if (text == "centre" || text == "center")
        align = TextAlign::Centre;
    else if (text == "right")
        align = TextAlign::Right;
    else
        return text == "left" || text.empty();
    return true;
}

// Expects lower-case text, as SplitEntries makes it. Empty text passes, which lets a list leave a
// field without a font.
bool IsFontName(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char character) {
        return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z')
            || character == '_';
    });
}

std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    for (char &character : upper)
        if (character >= 'a' && character <= 'z')
            character = static_cast<char>(character - 'a' + 'A');
    return upper;
}

// Applies one entry (trimmed, in lower case) of a key to layout; false when it cannot be read.
bool ApplyEntry(LayoutKey key, std::string_view entry, GameFieldLayout &layout)
{
    switch (key) {
    case LayoutKey::Font:
        layout.Font = UpperCase(entry);
        return IsFontName(entry);
    case LayoutKey::BoxWidth: {
        // An empty entry counts as width 0, while text that is no number leaves width without a
        // value and is refused.
        const std::optional<int> width = entry.empty() ? 0 : WholeNumber(entry);
        layout.Box.Width = width.value_or(0);
        return width.has_value();
    }
    case LayoutKey::Wrap:
        return ReadWrap(entry, layout);
    case LayoutKey::Align:
        return ReadAlign(entry, layout.Box.Align);
    case LayoutKey::Limit:
        return ReadLimit(entry, layout.Limit);
    case LayoutKey::Pages:
        return ReadLimit(entry, layout.Page);
    }
    return false;
}

// Completes the refusal StoreLayoutKey builds, so the wording has to follow what ApplyEntry
// accepts.
std::string_view ExpectedText(LayoutKey key)
{
    switch (key) {
    case LayoutKey::Font:
        return "a font name such as FONT10ARIAL";
    case LayoutKey::BoxWidth:
        return "a width in pixels, 0 to 10000";
    case LayoutKey::Wrap:
        return "single, cut, plain, paragraph or dialogue";
    case LayoutKey::Align:
        return "left, centre or right";
    case LayoutKey::Limit:
    case LayoutKey::Pages:
        return "a count such as \"2 lines\" or \"179 px\"";
    }
    return {};
}

// Splits "a,b,c" into trimmed, lower-case entries.
std::vector<std::string> SplitEntries(std::string_view value)
{
    std::vector<std::string> entries;
    entries.reserve(static_cast<size_t>(std::count(value.begin(), value.end(), ',')) + 1);
    size_t start = 0;
    while (true) {
        const size_t comma = value.find(',', start);
        // After the last comma, find gives npos and the oversized length makes substr take the
        // rest. An empty value therefore still yields one empty entry, which EntryForField relies
        // on.
        entries.push_back(LowerCase(TrimBlanksView(value.substr(start, comma - start))));
        if (comma == std::string_view::npos)
            return entries;
        start = comma + 1;
    }
}

// "3", "1-2" or "43,45" after a key, as first..last pairs; nothing when it is none of these.
std::optional<std::vector<std::pair<int, int>>> ReadRecords(std::string_view text)
{
    std::vector<std::pair<int, int>> records;
    for (const std::string &item : SplitEntries(text)) {
        const std::string_view range = item;
        const size_t dash = range.find('-');
        // "1-2,5" gives (1,2) and (5,5), since an item without a dash is both first and last. "-3"
        // and "3-" fail on their empty side, "5-2" for running backwards.
        const std::optional<int> first = WholeNumber(range.substr(0, dash));
        const std::optional<int> last
            = dash == std::string_view::npos ? first : WholeNumber(range.substr(dash + 1));
        if (!first || !last || *last < *first)
            return std::nullopt;
        records.emplace_back(*first, *last);
    }
    return records;
}

// Both ends of a range belong to it: (1,2) covers records 1 and 2.
bool CoversRecord(const LayoutSetting &setting, int record)
{
    return setting.Records.empty()
        || std::any_of(setting.Records.begin(), setting.Records.end(), [record](const auto &range) {
               return record >= range.first && record <= range.second;
           });
}

// Needs field to be at least 1 and Entries not empty, or the subtraction wraps round. With two
// entries, field 1 reads index 0 and field 5 reads index 1.
const std::string &EntryForField(const LayoutSetting &setting, int field)
{
    const size_t index = std::min(static_cast<size_t>(field), setting.Entries.size()) - 1;
    return setting.Entries[index];
}

} // namespace

// The reverse of LayoutKeyNamed, over the same table. The view points at a string literal, so it
// stays valid.
std::string_view LayoutKeyName(LayoutKey key)
{
    for (const KeyName &known : kKeyNames)
        if (known.Key == key)
            return known.Name;
    return {};
}

LayoutKeyOutcome StoreLayoutKey(
    std::string_view key, std::string_view value, GameLayoutRules &rules)
{
    // "fonts(1-2)" is looked up as "fonts"; without a bracket, npos makes substr take the whole
    // key.
    const size_t bracket = key.find('(');
    const std::optional<LayoutKey> layoutKey = LayoutKeyNamed(key.substr(0, bracket));
    if (!layoutKey)
        return {};
    LayoutSetting setting { *layoutKey, {}, SplitEntries(value) };
    if (bracket != std::string_view::npos) {
        const std::string_view records = key.substr(bracket + 1);
        // A missing closing bracket is refused in the same way as unreadable numbers.
        const auto ranges = records.ends_with(')')
            ? ReadRecords(records.substr(0, records.size() - 1))
            : std::nullopt;
        if (!ranges)
            return { true,
                "the records in brackets are not numbers or ranges such as (3) or (1-2,5)" };
        setting.Records = *ranges;
    }
    // Empty entries count too, so ten entries followed by a final comma make eleven and are
    // refused.
    if (setting.Entries.size() > static_cast<size_t>(FileType::kMaxFields))
        return { true, "more entries than the 10 fields a type can have" };
    // Only the success of each ApplyEntry matters here. The first failure returns before
    // push_back, which leaves rules unchanged.
    GameFieldLayout scratch;
    for (const std::string &entry : setting.Entries)
        if (!ApplyEntry(setting.Key, entry, scratch))
            return { true, "\"" + entry + "\" is not " + std::string(ExpectedText(setting.Key)) };
    rules.Settings.push_back(std::move(setting));
    return { true, {} };
}

std::optional<GameFieldLayout> GameLayoutOf(const FileType &type, int field, int record)
{
    GameFieldLayout layout;
    layout.Box.Routine = WrapRoutine::SingleLine;
    for (const KeyName &known : kKeyNames) {
        // A line for some records wins over one for every record; of two alike, the later.
        const LayoutSetting *chosen = nullptr;
        // With fonts=a, fonts(3)=b and fonts=c in that order, record 3 gets b, because a line for
        // every record cannot displace one with records; record 4 gets c.
        for (const LayoutSetting &setting : type.GameLayout.Settings)
            if (setting.Key == known.Key && CoversRecord(setting, record)
                && (!chosen || chosen->Records.empty() || !setting.Records.empty()))
                chosen = &setting;
        // The result can be ignored because StoreLayoutKey stores only entries that ApplyEntry has
        // accepted.
        if (chosen)
            ApplyEntry(known.Key, EntryForField(*chosen, field), layout);
    }
    // An empty entry in the chosen line ends here too: fonts(3)= takes the font from record 3 even
    // when another fonts line gives one for every record.
    if (layout.Font.empty())
        return std::nullopt;
    return layout;
}

// Holds one flag per stored line, in Settings order. Equal vectors leave GameLayoutOf the same
// lines to choose from, so results can be shared between such records.
std::vector<bool> LayoutLinesFor(const FileType &type, int record)
{
    std::vector<bool> lines;
    lines.reserve(type.GameLayout.Settings.size());
    for (const LayoutSetting &setting : type.GameLayout.Settings)
        lines.push_back(CoversRecord(setting, record));
    return lines;
}

// Looks at the stored entries alone, without resolving which line wins for a given record.
bool HasGameLayout(const FileType &type)
{
    return std::any_of(type.GameLayout.Settings.begin(), type.GameLayout.Settings.end(),
        [](const LayoutSetting &setting) {
            return setting.Key == LayoutKey::Font
                && std::any_of(setting.Entries.begin(), setting.Entries.end(),
                    [](const std::string &entry) { return !entry.empty(); });
        });
}

} // namespace quorvane
