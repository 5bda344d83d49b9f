// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/find_replace.h"

#include "document/document.h"
#include "editing/editing_view.h"
#include "editing/editor_document.h"
#include "support/editor_text.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"

#include <algorithm>

namespace quorvane {

namespace {

// Carries out Find, Replace and Replace all, and returns the status text for the user. Find starts
// from the caret or selection in the view and selects what it finds. Replace builds on that
// selection: it changes the text only if a match is selected, then finds the next, so with no
// match selected it only searches. Replace all works on the whole document without the view.
// Changes go through ChangeTexts, one undo step for each command, and a prompt tells of texts that
// would not fit their fields.
QString Matches(int count)
{
    return (count == 1 ? EditorText::tr("%1 match") : EditorText::tr("%1 matches")).arg(count);
}

// Only 1 takes the singular. When every match was refused, Replace all reports "0 places
// replaced."
QString Places(int count)
{
    return (count == 1 ? EditorText::tr("%1 place") : EditorText::tr("%1 places")).arg(count);
}

// Where a search starts: the caret (or the selection's end, going forward) in the record shown;
// the first record when the row shown stands for none.
TextPlace SearchStart(const EditorDocument &document, const EditingView &view, bool backward)
{
    const int record = view.ShownRecord();
    const int field = SearchField(document, view);
    if (!document.IsRecord(record))
        return { 1, 1, 0 };
    const TextSelection selection = view.SelectionIn(field);
    // With characters 4 to 7 selected, a search forward starts at 7 and one backward at 4, so a
    // match just found is left behind.
    return { record, field, static_cast<std::size_t>(backward ? selection.Start : selection.End) };
}

// The match the box of the current field has selected, if its selection is one.
std::optional<TextMatch> SelectedMatch(
    const EditorDocument &document, const EditingView &view, const SearchOptions &options)
{
    const int record = view.ShownRecord();
    const int field = SearchField(document, view);
    // Field 0 in the options stands for all fields; otherwise a selection in a field that is not
    // searched does not count.
    if (!document.IsRecord(record) || (options.Field != 0 && options.Field != field))
        return std::nullopt;
    const TextSelection selection = view.SelectionIn(field);
    const auto start = static_cast<std::size_t>(selection.Start);
    if (static_cast<std::size_t>(selection.End - selection.Start) != options.Text.size())
        return std::nullopt;
    // The search itself decides whether the selection is a match, so its options apply here as
    // well. The binary search needs the starts in ascending order.
    const std::vector<std::size_t> starts
        = MatchesIn(document.Contents().Texts(field, record), options);
    if (!std::binary_search(starts.begin(), starts.end(), start))
        return std::nullopt;
    return TextMatch { record, field, start, options.Text.size() };
}

void TellNotFitting(Prompts &prompts, const QString &title, const QString &text)
{
    prompts.Ask(title, text, PromptIcon::Exclamation, PromptButtons::Ok);
}

// How many matches the searched fields hold, and whether the search went round to find this one.
QString FoundStatus(const Document &document, const SearchOptions &options, const TextMatch &match)
{
    const QString scope = options.Field == 0
        ? EditorText::tr("all fields")
        : CodePageToQString(FieldCaption(document.CurrentType, options.Field));
    // Each successful find searches the whole document again for this count, which therefore
    // reflects the texts as they are now.
    const QString count
        = EditorText::tr("%1 in %2.")
              .arg(Matches(static_cast<int>(FindAll(document, options).size())), scope);
    return match.WentRound ? EditorText::tr("Search went round. %1").arg(count) : count;
}

} // namespace

int SearchField(const EditorDocument &document, const EditingView &view)
{
    // The view's field may not exist in this document: 7 becomes 4 when there are four fields. The
    // inner max keeps the upper bound at 1 or more for a document without fields, as clamp needs
    // bounds in order.
    return std::clamp(view.CurrentField(), 1, std::max(document.Contents().FieldCount, 1));
}

QString FindMatch(
    const EditorDocument &document, EditingView &view, const SearchOptions &options, bool backward)
{
    const TextPlace from = SearchStart(document, view, backward);
    const std::optional<TextMatch> match = backward
        ? FindPrevious(document.Contents(), options, from)
        : FindNext(document.Contents(), options, from);
    // With no match the view is left alone: record, focus and selection stay as they were.
    if (!match)
        return EditorText::tr("Not found.");
    ShowPlace(view, match->Field, match->Record, static_cast<int>(match->Start),
        static_cast<int>(match->Length));
    return FoundStatus(document.Contents(), options, *match);
}

std::optional<QString> ReplaceMatch(EditorDocument &document, EditingView &view, Prompts &prompts,
    const SearchOptions &options, const std::u16string &replacement)
{
    if (const std::optional<TextMatch> match = SelectedMatch(document, view, options)) {
        const Document &contents = document.Contents();
        // This overload only works out the new text, from a const document; the change itself is
        // made by ChangeTexts below. No value means the text would not fit.
        const std::optional<std::u16string> text
            = quorvane::ReplaceMatch(contents, *match, replacement);
        if (!text) {
            TellNotFitting(prompts, EditorText::tr("Replace"),
                EditorText::tr(
                    "Not replaced: the text would not fit its field, which holds %1 characters.")
                    .arg(FieldSize(contents.CurrentType, match->Field)));
            // Returns without searching on, so the refused match stays selected.
            return std::nullopt;
        }
        document.ChangeTexts(EditorText::tr("Replace"),
            { { match->Field, match->Record, contents.Texts(match->Field, match->Record),
                *text } });
        // Puts the caret behind the new text, where the next search starts. A match at 4 replaced
        // by six characters leaves it at 10; otherwise replacing "a" with "aa" could find its own
        // result again.
        view.SelectIn(match->Field, static_cast<int>(match->Start + replacement.size()), 0);
    }
    return FindMatch(document, view, options, false);
}

QString ReplaceAllMatches(EditorDocument &document, Prompts &prompts, const SearchOptions &options,
    const std::u16string &replacement)
{
    const Document &contents = document.Contents();
    const ReplaceAllResult result = quorvane::ReplaceAll(contents, options, replacement);
    // Both counts are needed: matches that were all refused were still found, and are reported
    // below.
    if (result.Replaced == 0 && result.Refused == 0)
        return EditorText::tr("Not found.");
    std::vector<TextChange> changes;
    changes.reserve(result.Texts.size());
    // The old texts are copied here, while the document still holds them, to become the Before of
    // each change.
    for (const TextReplacement &text : result.Texts)
        changes.push_back(
            { text.Field, text.Record, contents.Texts(text.Field, text.Record), text.Text });
    // All fields and records go into one step, so a single Undo restores them. An empty list adds
    // no step.
    document.ChangeTexts(EditorText::tr("Replace all"), std::move(changes));
    if (result.Refused == 0)
        return EditorText::tr("%1 replaced.").arg(Places(result.Replaced));
    const QString status
        = EditorText::tr("%1 replaced. %2 not replaced: the text would not fit its field.")
              .arg(Places(result.Replaced), Places(result.Refused));
    TellNotFitting(prompts, EditorText::tr("Replace all"), status);
    return status;
}

} // namespace quorvane
