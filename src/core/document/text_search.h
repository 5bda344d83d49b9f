// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/charset.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class Document;

// Finding and replacing a text in a document's field texts, as the boxes show them (tags as
// written). Texts are searched record by record, each record's fields in order.

struct SearchOptions
{
    std::u16string Text; // in document units; an empty text matches nothing
    // The set whose characters are compared when the case need not match, and make up words.
    CharsetId Charset = CharsetId::Western;
    bool MatchCase = false;
    bool WholeWords = false;
    int Field = 0; // 0: every field; otherwise only this one (1-based)
};

// A place in a text of the document.
struct TextPlace
{
    int Record = 1;
    int Field = 1;
    std::size_t Offset = 0;
};

struct TextMatch
{
    int Record = 0;
    int Field = 0;
    std::size_t Start = 0;
    std::size_t Length = 0;
    // Found only past the end of the searched texts (or, backward, their start), from the other
    // end.
    bool WentRound = false;
};

// The starts of the matches in one text, in order and not overlapping.
std::vector<std::size_t> MatchesIn(std::u16string_view text, const SearchOptions &options);

// The first match that starts at or after from, going on past the last record to the first, and
// round to from's own text again; nothing when the searched fields hold no match.
std::optional<TextMatch> FindNext(
    const Document &document, const SearchOptions &options, const TextPlace &from);

// The last match that starts before from, going back past the first record to the last.
std::optional<TextMatch> FindPrevious(
    const Document &document, const SearchOptions &options, const TextPlace &from);

// Every match of the searched fields, in document order.
std::vector<TextMatch> FindAll(const Document &document, const SearchOptions &options);

// The new text of one field.
struct TextReplacement
{
    int Record = 0;
    int Field = 0;
    std::u16string Text;
};

struct ReplaceAllResult
{
    std::vector<TextReplacement> Texts; // every text that changed
    int Replaced = 0;
    // Places left as they were, since the replacement would have made the text longer than its
    // field.
    int Refused = 0;
};

// Replaces every match of the searched fields; the document is not changed.
ReplaceAllResult ReplaceAll(
    const Document &document, const SearchOptions &options, std::u16string_view replacement);

// The text of match's field with the match replaced; nothing when that would make the text longer
// than its field.
std::optional<std::u16string> ReplaceMatch(
    const Document &document, const TextMatch &match, std::u16string_view replacement);

} // namespace quorvane
