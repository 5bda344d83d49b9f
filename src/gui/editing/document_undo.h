// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUndoCommand>

#include <string>
#include <vector>

class QString;

namespace quorvane {

class EditorDocument;

// One text before and after a change.
struct TextChange
{
    int Field = 0;
    int Record = 0;
    std::u16string Before;
    std::u16string After;
};

// Where a step of the history leaves the user: the record and field (1-based) of its first text,
// and the caret just after the part of that text it changed.
struct ChangePlace
{
    int Field = 0;
    int Record = 0;
    int Caret = 0;
};

// Texts of the document changed in one step of its history, which Undo takes back and Redo makes
// again, whichever record it was made in. Typing goes on in the same step while it stays in one
// field of one record.
class TextsCommand : public QUndoCommand
{
public:
    TextsCommand(EditorDocument &document, const QString &name, std::vector<TextChange> changes,
        bool typing);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    // Where the user sees the step: after it was taken back when undone, otherwise after it was
    // made.
    ChangePlace Place(bool undone) const;

private:
    void Apply(std::u16string TextChange::*text);

    EditorDocument &m_document;
    std::vector<TextChange> m_changes;
    bool m_typing;
};

} // namespace quorvane
