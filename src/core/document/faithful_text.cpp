// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/faithful_text.h"

#include "document/tags.h"

namespace quorvane {

namespace {

// What a plain unit reads back as; empty when it reads back as itself.
std::string_view ReadBack(char16_t unit, FieldEncoding encoding)
{
    if (unit == 0)
        return "the end of the text";
    if (unit < u' ' && unit != u'\n' && unit != u'\r')
        return "the character 255 (a control code)";
    // A shifted field adds 1 to each unit above 32 but the kept codes, so 177 meets the line-feed
    // code; a unit with no cell becomes a space.
    const unsigned cell = PlainCell(unit, encoding);
    if (cell > MaxCell(encoding))
        return "a space";
    if (cell == encoding.CenterCell)
        return "<B4>";
    return cell == kLineFeedCode ? "<B2>" : cell == kBoldCode ? "<B3>" : "";
}

} // namespace

std::vector<UnfaithfulCharacter> UnfaithfulCharacters(
    std::u16string_view text, FieldEncoding encoding)
{
    std::vector<UnfaithfulCharacter> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (TagCodeAt(text, i) != 0) {
            i += 3;
            continue;
        }
        const std::string_view readsBack = ReadBack(text[i], encoding);
        if (!readsBack.empty())
            found.push_back({ i, text[i], readsBack });
    }
    return found;
}

} // namespace quorvane
