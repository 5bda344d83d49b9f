// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/text_search.h"

#include "document/document.h"
#include "document/tags.h"
#include "text/charset.h"
#include "text/letters.h"

#include <algorithm>

namespace quorvane {

namespace {

// A tag takes three characters after its "<", so an edit can make or break only the tags that
// start up to three characters before it.
constexpr std::size_t kTagTail = 3;

// Compares units as the characters of a set: folded to small letters unless the case must match.
class Searcher
{
public:
    explicit Searcher(const SearchOptions &options)
        : m_options(options)
        , m_needle(Folded(options.Text))
    {
    }

    std::vector<std::size_t> Matches(std::u16string_view text)
    {
        std::vector<std::size_t> starts;
        if (m_needle.empty())
            return starts;
        std::u16string_view haystack = text;
        if (!m_options.MatchCase) {
            m_folded = Folded(text);
            haystack = m_folded;
        }
        for (std::size_t at = haystack.find(m_needle); at != std::u16string_view::npos;
             at = haystack.find(m_needle, at)) {
            if (m_options.WholeWords && !IsWholeWord(text, at, m_needle.size())) {
                ++at;
                continue;
            }
            starts.push_back(at);
            at += m_needle.size();
        }
        return starts;
    }

private:
    std::u16string Folded(std::u16string_view text) const
    {
        std::u16string folded(text);
        if (m_options.MatchCase)
            return folded;
        for (char16_t &unit : folded)
            unit = LowerCase(CharacterOfUnit(m_options.Charset, unit));
        return folded;
    }

    bool IsWordUnit(char16_t unit) const
    {
        return IsWordCharacter(CharacterOfUnit(m_options.Charset, unit));
    }

    bool IsWholeWord(std::u16string_view text, std::size_t start, std::size_t length) const
    {
        return (start == 0 || !IsWordUnit(text[start - 1]))
            && (start + length == text.size() || !IsWordUnit(text[start + length]));
    }

    const SearchOptions &m_options;
    std::u16string m_needle;
    std::u16string m_folded;
};

// The searched texts in order: record by record, each record's fields (or the one field).
class TextOrder
{
public:
    TextOrder(const Document &document, const SearchOptions &options)
        : m_document(document)
        , m_field(options.Field >= 1 && options.Field <= document.FieldCount ? options.Field : 0)
        , m_perRecord(m_field != 0 ? 1 : document.FieldCount)
    {
    }

    int Count() const { return m_document.RecordCount * m_perRecord; }
    int Record(int index) const { return index / m_perRecord + 1; }
    int Field(int index) const { return m_field != 0 ? m_field : index % m_perRecord + 1; }
    const std::u16string &Text(int index) const
    {
        return m_document.Texts(Field(index), Record(index));
    }

    // The index of from's text and the offset in it where a search from there begins.
    std::pair<int, std::size_t> Start(const TextPlace &from) const
    {
        const int record = std::clamp(from.Record, 1, m_document.RecordCount);
        if (m_field != 0)
            return { record - 1, from.Field == m_field ? from.Offset : 0 };
        const int field = std::clamp(from.Field, 1, m_document.FieldCount);
        return { (record - 1) * m_perRecord + field - 1, from.Offset };
    }

    TextMatch Match(int index, std::size_t start, std::size_t length) const
    {
        return { Record(index), Field(index), start, length };
    }

private:
    const Document &m_document;
    int m_field;
    int m_perRecord;
};

std::size_t SizeOf(const Document &document, int field)
{
    return static_cast<std::size_t>(std::max(FieldSize(document.CurrentType, field), 0));
}

// A replacement may not make a text longer than its field; one that does not lengthen a text
// already too long is still made.
bool Fits(std::size_t newLength, std::size_t oldLength, std::size_t size)
{
    return newLength <= size || newLength <= oldLength;
}

// The text with the matches at starts replaced where the text then still fits its field.
struct Rewrite
{
    std::u16string Text;
    int Replaced = 0;
    int Refused = 0;
};

Rewrite RewriteText(std::u16string_view text, const std::vector<std::size_t> &starts,
    std::size_t length, std::u16string_view replacement, std::size_t size)
{
    Rewrite out;
    out.Text.reserve(text.size());
    std::size_t coded = CodedLength(text);
    std::size_t done = 0;
    for (const std::size_t start : starts) {
        out.Text.append(text.substr(done, start - done));
        // Tags cannot overlap, so the ones an edit makes or breaks lie within kTagTail characters
        // of it: counting them there is counting the whole text again.
        const std::u16string before
            = out.Text.substr(out.Text.size() - std::min(out.Text.size(), kTagTail));
        const std::u16string_view after = text.substr(start + length, kTagTail);
        const std::u16string_view match = text.substr(start, length);
        const std::size_t changed = coded
            - CodedLength(before + std::u16string(match) + std::u16string(after))
            + CodedLength(before + std::u16string(replacement) + std::u16string(after));
        if (Fits(changed, coded, size)) {
            out.Text.append(replacement);
            coded = changed;
            ++out.Replaced;
        } else {
            out.Text.append(match);
            ++out.Refused;
        }
        done = start + length;
    }
    out.Text.append(text.substr(done));
    return out;
}

} // namespace

std::vector<std::size_t> MatchesIn(std::u16string_view text, const SearchOptions &options)
{
    return Searcher(options).Matches(text);
}

namespace {

// The first match from `from` on, forward or backward through the texts, coming round once to
// from's own text for the matches on its other side.
std::optional<TextMatch> FindFrom(
    const Document &document, const SearchOptions &options, const TextPlace &from, bool forward)
{
    const TextOrder order(document, options);
    const int count = order.Count();
    if (count == 0)
        return std::nullopt;
    Searcher searcher(options);
    const auto [first, offset] = order.Start(from);
    for (int step = 0; step <= count; ++step) {
        const int index
            = forward ? (first + step) % count : ((first - step) % count + count) % count;
        std::vector<std::size_t> starts = searcher.Matches(order.Text(index));
        if (!forward)
            std::reverse(starts.begin(), starts.end());
        for (const std::size_t start : starts) {
            // On from's side of the walk: a match from's own text holds after (or, backward,
            // before) from.
            const bool ahead = forward ? start >= offset : start < offset;
            if (step == 0 && !ahead)
                continue;
            if (step == count && ahead)
                break;
            TextMatch match = order.Match(index, start, options.Text.size());
            match.WentRound = step == count || (forward ? first + step >= count : step > first);
            return match;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<TextMatch> FindNext(
    const Document &document, const SearchOptions &options, const TextPlace &from)
{
    return FindFrom(document, options, from, true);
}

std::optional<TextMatch> FindPrevious(
    const Document &document, const SearchOptions &options, const TextPlace &from)
{
    return FindFrom(document, options, from, false);
}

std::vector<TextMatch> FindAll(const Document &document, const SearchOptions &options)
{
    const TextOrder order(document, options);
    Searcher searcher(options);
    std::vector<TextMatch> matches;
    for (int index = 0; index < order.Count(); ++index)
        for (const std::size_t start : searcher.Matches(order.Text(index)))
            matches.push_back(order.Match(index, start, options.Text.size()));
    return matches;
}

ReplaceAllResult ReplaceAll(
    const Document &document, const SearchOptions &options, std::u16string_view replacement)
{
    const TextOrder order(document, options);
    Searcher searcher(options);
    ReplaceAllResult result;
    for (int index = 0; index < order.Count(); ++index) {
        const std::u16string &text = order.Text(index);
        const std::vector<std::size_t> starts = searcher.Matches(text);
        if (starts.empty())
            continue;
        Rewrite rewrite = RewriteText(
            text, starts, options.Text.size(), replacement, SizeOf(document, order.Field(index)));
        result.Replaced += rewrite.Replaced;
        result.Refused += rewrite.Refused;
        if (rewrite.Replaced > 0)
            result.Texts.push_back(
                { order.Record(index), order.Field(index), std::move(rewrite.Text) });
    }
    return result;
}

std::optional<std::u16string> ReplaceMatch(
    const Document &document, const TextMatch &match, std::u16string_view replacement)
{
    const std::u16string &text = document.Texts(match.Field, match.Record);
    std::u16string replaced = text.substr(0, match.Start);
    replaced.append(replacement);
    replaced.append(text, match.Start + match.Length);
    if (!Fits(CodedLength(replaced), CodedLength(text), SizeOf(document, match.Field)))
        return std::nullopt;
    return replaced;
}

} // namespace quorvane
