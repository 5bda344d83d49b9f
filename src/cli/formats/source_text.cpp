// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/source_text.h"

#include "common/tool_failure.h"
#include "text/code_page.h"

#include <algorithm>
#include <string>

namespace quorvane {

namespace {

// Throws the one line for a file not in UTF-8; start is where the file begins.
void RequireUtf8At(std::string_view text, std::string_view start, std::string_view conversion)
{
    if (IsUtf8(text))
        return;
    const bool utf16 = start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF");
    throw SourceProblems({ std::string(utf16 ? "the file is in UTF-16" : "the file is not UTF-8")
        + "; only UTF-8 is read (" + std::string(conversion) + " converts it)" });
}

// The length of the character a lead byte begins; 1 for any other byte.
std::size_t CharacterLength(unsigned char lead)
{
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// How many bytes at the end of text begin a character that continues beyond it.
std::size_t CutCharacterLength(std::string_view text)
{
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, text.size()); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        return CharacterLength(byte) > back ? back : 0;
    }
    return 0;
}

} // namespace

void RequireUtf8(std::string_view text, std::string_view conversion)
{
    RequireUtf8At(text, text, conversion);
}

void Utf8Pieces::Check(std::string_view piece)
{
    if (!m_cut.empty()) {
        // The character the last piece's end cut, made whole from this one's start.
        const std::size_t length = CharacterLength(static_cast<unsigned char>(m_cut[0]));
        const std::size_t taken = std::min(length - m_cut.size(), piece.size());
        m_cut.append(piece.substr(0, taken));
        piece.remove_prefix(taken);
        if (m_cut.size() < length)
            return;
        RequireUtf8At(m_cut, {}, m_conversion);
        m_cut.clear();
    }
    const std::size_t cut = CutCharacterLength(piece);
    RequireUtf8At(
        piece.substr(0, piece.size() - cut), m_first ? piece : std::string_view(), m_conversion);
    m_first = false;
    m_cut = piece.substr(piece.size() - cut);
}

void Utf8Pieces::Finish()
{
    if (!m_cut.empty())
        RequireUtf8At(m_cut, m_first ? std::string_view(m_cut) : std::string_view(), m_conversion);
}

std::size_t LineAt(std::string_view text, std::size_t offset)
{
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size()));
    return 1 + static_cast<std::size_t>(std::count(text.begin(), end, '\n'));
}

} // namespace quorvane
