// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/text_search.h"

#include <QString>

#include <optional>
#include <string>

namespace quorvane {

class EditingView;
class EditorDocument;
class Prompts;

// Find and replace over an editing document, from the caret of the record its view shows, record
// after record, wrapping round. Each returns the status line the Find window shows for it.

// The field a search starts in and keeps to: the view's current field, within the document's.
int SearchField(const EditorDocument &document, const EditingView &view);

// Finds the next (or the previous) match from the caret and selects it in its box, in its record;
// tells how many matches the searched fields hold and when the search went round the end, or
// "Not found." when there is none.
QString FindMatch(
    const EditorDocument &document, EditingView &view, const SearchOptions &options, bool backward);

// Replaces the match selected in its box, if it is one, and finds the next; a replacement that
// would make the text longer than its field is not made, the user is told through prompts, and
// the status stays as it was (nothing).
std::optional<QString> ReplaceMatch(EditorDocument &document, EditingView &view, Prompts &prompts,
    const SearchOptions &options, const std::u16string &replacement);

// Replaces every match as one step of the history, and tells how many places were replaced and
// how many were not, since their text would not fit its field.
QString ReplaceAllMatches(EditorDocument &document, Prompts &prompts, const SearchOptions &options,
    const std::u16string &replacement);

} // namespace quorvane
