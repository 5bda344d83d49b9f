// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/tags.h"

namespace quorvane {

std::u16string TagsToCodes(std::u16string_view text)
{
    std::u16string coded;
    coded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t code = TagCodeAt(text, i);
        coded.push_back(code ? code : text[i]);
        if (code)
            i += 3;
    }
    return coded;
}

std::size_t CodedLength(std::u16string_view text)
{
    std::size_t tags = 0;
    // Tags cannot overlap: none holds a "<" after its first character.
    for (std::size_t i = text.find(u'<'); i != std::u16string_view::npos;
         i = text.find(u'<', i + 1))
        tags += TagCodeAt(text, i) != 0;
    return text.size() - 3 * tags;
}

} // namespace quorvane
