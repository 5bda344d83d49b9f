/*
 * Replaces the tags "<B2>", "<B3>" and "<B4>" with one-byte codes, gives the tag of a code, and
 * counts the length a text has once coded, all by the one test in TagCodeAt.
 */
#include "document/tags.h"

#include "document/cell_blocks.h"

std::string_view TagOfCode(unsigned char code)
{
    switch (code) {
    case kLineFeedCode:
        return "<B2>";
    case kBoldCode:
        return "<B3>";
    case kCenterCode:
        return "<B4>";
    default:
        return {};
    }
}

unsigned char TagCodeAt(std::string_view text, std::size_t i)
{
    // A tag needs four characters, so i + 3 must still be inside the text; a tag cut off at the
    // end stays plain text.
    if (i + 3 >= text.size() || text[i] != '<' || (text[i + 1] != 'B' && text[i + 1] != 'b')
        || text[i + 3] != '>')
        return 0;
    const char digit = text[i + 2];
    // The codes must be consecutive: "<B3>" gives kLineFeedCode + 1.
    return digit >= '2' && digit <= '4' ? static_cast<unsigned char>(kLineFeedCode + (digit - '2'))
                                        : 0;
}

std::string TagsToCodes(std::string_view text)
{
    std::string coded;
    coded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char code = TagCodeAt(text, i);
        coded.push_back(code ? static_cast<char>(code) : text[i]);
        if (code)
            i += 3;
    }
    return coded;
}

std::size_t CodedLength(std::string_view text)
{
    const auto *characters = reinterpret_cast<const unsigned char *>(text.data());
    std::size_t tags = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Blocks without a "<" are passed over whole.
        if (text.size() - i >= kBlockCells) {
            const std::size_t other = FirstMarked(Mask(LoadCells<1>(characters + i) == '<'));
            i += other;
            if (other == kBlockCells) {
                --i; // the loop moves on by one
                continue;
            }
        }
        tags += TagCodeAt(text, i) != 0;
    }
    // Four characters become one code: "a<B2>b" counts 6 - 3 = 3.
    return text.size() - 3 * tags;
}
