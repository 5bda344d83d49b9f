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

// How many bytes at the end of text begin a character that continues beyond it.
std::size_t CutCharacterLength(std::string_view text)
{
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, text.size()); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

} // namespace

void RequireUtf8(std::string_view text, std::string_view conversion)
{
    RequireUtf8At(text, text, conversion);
}

void PieceChecks::Check(std::string_view piece)
{
    std::string text = std::move(m_cut);
    text.append(piece);
    const std::size_t whole = text.size() - CutCharacterLength(text);
    m_cut = text.substr(whole);
    text.resize(whole);
    RequireUtf8At(text, m_first ? std::string_view(text) : std::string_view(), m_conversion);
    m_first = false;
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos)
        throw SourceProblems({ "line " + std::to_string(m_lines + LineAt(text, nul) - 1)
            + ": a NUL character, which " + std::string(m_what) + " cannot hold" });
    m_lines += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

void PieceChecks::Finish()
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
