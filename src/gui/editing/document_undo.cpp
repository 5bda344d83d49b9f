// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/document_undo.h"

#include "editing/editor_document.h"

#include <algorithm>

namespace quorvane {

namespace {

// Holds text changes as steps of a QUndoStack. Pushing a step makes the stack call redo, which is
// what first writes the new texts into the document; undo and redo both go through Apply. Steps
// with the typing id are offered to the step before them, and mergeWith joins them when field and
// record agree. Merging and Place look at the first change, so a step needs at least one.
constexpr int kTypingId = 1;

// The place in to just after the part that differs from from.
int ChangeEnd(const std::u16string &from, const std::u16string &to)
{
    const auto shorter = std::min(from.size(), to.size());
    std::size_t prefix = 0;
    while (prefix < shorter && from[prefix] == to[prefix])
        ++prefix;
    // The suffix may not reach into the prefix. From "aa" to "aaa" the prefix is 2, which leaves
    // no suffix, and the end is 3; without the limit it would be 1.
    std::size_t suffix = 0;
    while (
        suffix < shorter - prefix && from[from.size() - 1 - suffix] == to[to.size() - 1 - suffix])
        ++suffix;
    return static_cast<int>(to.size() - suffix);
}

} // namespace

TextsCommand::TextsCommand(
    EditorDocument &document, const QString &name, std::vector<TextChange> changes, bool typing)
    : QUndoCommand(name)
    , m_document(document)
    , m_changes(std::move(changes))
    , m_typing(typing)
{
}

void TextsCommand::undo() { Apply(&TextChange::Before); }

void TextsCommand::redo() { Apply(&TextChange::After); }

int TextsCommand::id() const { return m_typing ? kTypingId : -1; }

bool TextsCommand::mergeWith(const QUndoCommand *other)
{
    const auto &next = static_cast<const TextsCommand &>(*other);
    TextChange &mine = m_changes.front();
    const TextChange &theirs = next.m_changes.front();
    if (theirs.Field != mine.Field || theirs.Record != mine.Record)
        return false;
    // Before stays as it was ahead of the first keystroke, so one undo takes back the whole run.
    mine.After = theirs.After;
    // Typed and deleted again: no step at all.
    setObsolete(mine.After == mine.Before);
    return true;
}

ChangePlace TextsCommand::Place(bool undone) const
{
    const TextChange &change = m_changes.front();
    const std::u16string &shown = undone ? change.Before : change.After;
    const std::u16string &other = undone ? change.After : change.Before;
    return { change.Field, change.Record, ChangeEnd(other, shown) };
}

void TextsCommand::Apply(std::u16string TextChange::*text)
{
    for (const TextChange &change : m_changes)
        m_document.SetText(change.Field, change.Record, change.*text);
}

} // namespace quorvane
