// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefonts/fit_verdict.h"
#include "gamefonts/text_layout.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane {

struct FileType;

// The optional keys of types.ini that say how the game draws a field: its font, box width,
// routine, alignment, limit and pages. Each is a list by field; a key followed by records in
// brackets, fonts(1-2)=..., gives the list for those records only.
enum class LayoutKey { Font, BoxWidth, Wrap, Align, Limit, Pages };

// "fonts", "boxwidths", "wraps", "aligns", "limits", "pages".
std::string_view LayoutKeyName(LayoutKey key);

// One layout key line of a section: its key, the records it is for (empty for every record) as
// first..last pairs, and its entries by field from field 1, as given.
struct LayoutSetting
{
    LayoutKey Key;
    std::vector<std::pair<int, int>> Records;
    std::vector<std::string> Entries;
};

// The layout key lines of a section, in file order.
struct GameLayoutRules
{
    std::vector<LayoutSetting> Settings;
};

// How the game draws one field of one record.
struct GameFieldLayout
{
    // The font's name as the game loads it, in capitals ("FONT10ARIAL").
    std::string Font;
    TextBox Box;
    TextLimit Limit;
    // The height of a page where the game pages the text; 0 for none.
    TextLimit Page;
    // Quotes are drawn in quotation marks, which take room in the box too.
    bool Quoted = false;
};

// What storing a key line did: not a layout key, stored, or refused with the reason.
struct LayoutKeyOutcome
{
    bool IsLayoutKey = false;
    std::string Refusal;
};

// Stores the layout key line key=value (key in lower case) into rules; a key that is not a layout
// key is left alone. A value that cannot be read is refused with the reason, nothing stored.
LayoutKeyOutcome StoreLayoutKey(
    std::string_view key, std::string_view value, GameLayoutRules &rules);

// The layout of field (1-based) in record (0-based, as the game counts them) of a type; nothing
// when the catalogue gives the field no font. The last entry of a list stands for the fields after
// it, as in boxheights; a line for some records wins over one for every record, and of two alike
// the later. Without a wraps key a field is one line.
std::optional<GameFieldLayout> GameLayoutOf(const FileType &type, int field, int record);

// Which of the type's layout key lines are for record (0-based): records alike in this have the
// same layouts.
std::vector<bool> LayoutLinesFor(const FileType &type, int record);

// True when some field of the type has a font, in any record.
bool HasGameLayout(const FileType &type);

} // namespace quorvane
