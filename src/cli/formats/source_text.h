// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane {

// Checks that the text of an import source is UTF-8 throughout, as PO and CSV must be; throws
// SourceProblems with one line for the whole file otherwise (UTF-16 named as such), with how to
// convert it.
void RequireUtf8(std::string_view text, std::string_view conversion);

// The same check over a source read in pieces.
class Utf8Pieces
{
public:
    explicit Utf8Pieces(std::string_view conversion)
        : m_conversion(conversion)
    {
    }

    // The next piece; a character may be cut between two pieces.
    void Check(std::string_view piece);
    // After the last piece.
    void Finish();

private:
    std::string_view m_conversion;
    // The start of a character cut by the end of the last piece.
    std::string m_cut;
    bool m_first = true;
};

// The line of a byte offset of text, counted from 1.
std::size_t LineAt(std::string_view text, std::size_t offset);

} // namespace quorvane
