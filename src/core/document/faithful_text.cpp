// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/faithful_text.h"

#include "document/tags.h"

namespace quorvane {

namespace {

// What a plain character reads back as; empty when it reads back as itself.
std::string_view ReadBack(unsigned char character, FieldEncoding encoding)
{
    if (character == 0)
        return "the end of the text";
    if (character < ' ' && character != '\n' && character != '\r')
        return "the character 255 (a control code)";
    // An unshifted field stores every other character as its own cell; a shifted one adds 1 to
    // each above 32, so 177 meets the line-feed code and 255 has no cell.
    const unsigned char code = encoding.unshifted || character <= ' ' || character == kLineFeedCode
            || character == kBoldCode
        ? character
        : static_cast<unsigned char>(character + 1);
    if (character == 255 && !encoding.unshifted)
        return "a space";
    return TagOfCode(code);
}

} // namespace

std::vector<UnfaithfulCharacter> UnfaithfulCharacters(std::string_view text, FieldEncoding encoding)
{
    std::vector<UnfaithfulCharacter> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto character = static_cast<unsigned char>(text[i]);
        if (TagCodeAt(text, i) != 0) {
            i += 3;
            continue;
        }
        const std::string_view readsBack = ReadBack(character, encoding);
        if (!readsBack.empty())
            found.push_back({ i, character, readsBack });
    }
    return found;
}

} // namespace quorvane
