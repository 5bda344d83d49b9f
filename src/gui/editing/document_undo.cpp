#include "editing/document_undo.h"

#include "mainwindow/record_editing.h"
#include "mainwindow/session.h"
#include "widgets/field_box.h"

#include <QUndoCommand>
#include <QWidget>

#include <algorithm>

namespace quorvane {

namespace {

constexpr int kTypingId = 1;

// The place in to just after the part that differs from from.
int ChangeEnd(const std::u16string &from, const std::u16string &to)
{
    const auto shorter = std::min(from.size(), to.size());
    std::size_t prefix = 0;
    while (prefix < shorter && from[prefix] == to[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (
        suffix < shorter - prefix && from[from.size() - 1 - suffix] == to[to.size() - 1 - suffix])
        ++suffix;
    return static_cast<int>(to.size() - suffix);
}

// Texts changed in one step. Taking it back or making it again shows its first text's record
// and field, so the user sees what changed.
class TextsCommand : public QUndoCommand
{
public:
    TextsCommand(
        Session &session, const QString &name, std::vector<TextChange> changes, bool typing)
        : QUndoCommand(name)
        , m_session(session)
        , m_changes(std::move(changes))
        , m_typing(typing)
    {
    }

    void undo() override { Apply(&TextChange::before); }
    void redo() override { Apply(&TextChange::after); }
    int id() const override { return m_typing ? kTypingId : -1; }

    // Typing goes on in the same step while it stays in one field of one record.
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto &next = static_cast<const TextsCommand &>(*other);
        TextChange &mine = m_changes.front();
        const TextChange &theirs = next.m_changes.front();
        if (theirs.field != mine.field || theirs.record != mine.record)
            return false;
        mine.after = theirs.after;
        // Typed and deleted again: no step at all.
        setObsolete(mine.after == mine.before);
        return true;
    }

private:
    void Apply(std::u16string TextChange::*text)
    {
        for (const TextChange &change : m_changes)
            SetDocumentText(m_session, change.field, change.record, change.*text);
        // The first time is when the change is made, where the user already is.
        if (m_made)
            ShowChange(m_changes.front(), text);
        m_made = true;
    }

    // Selects the change's record and puts the caret in its field where the change ends.
    void ShowChange(const TextChange &change, std::u16string TextChange::*text)
    {
        SelectRecord(m_session, change.record);
        m_session.editField = change.field;
        QWidget &box = BoxOf(m_session, change.field);
        box.setFocus();
        const std::u16string &from = text == &TextChange::after ? change.before : change.after;
        SelectInBox(box, ChangeEnd(from, change.*text), 0);
    }

    Session &m_session;
    std::vector<TextChange> m_changes;
    bool m_typing;
    bool m_made = false;
};

} // namespace

void ChangeTexts(Session &session, const QString &name, std::vector<TextChange> changes)
{
    if (changes.empty())
        return;
    session.history.push(new TextsCommand(session, name, std::move(changes), false));
}

void RecordTyping(Session &session, int field, int record, std::u16string text)
{
    std::vector<TextChange> change { { field, record, session.document.Texts(field, record),
        std::move(text) } };
    session.history.push(
        new TextsCommand(session, QStringLiteral("Typing"), std::move(change), true));
}

void StartHistory(Session &session)
{
    const bool changed = session.Changed();
    session.history.clear();
    session.savedTexts.Remember(session.document);
    session.SetChanged(changed);
}

void MarkSaved(Session &session)
{
    const std::vector<int> marked = session.savedTexts.ChangedRecords(session.document);
    session.savedTexts.Remember(session.document);
    for (const int record : marked)
        RefreshRecordRow(session, record);
    session.SetChanged(false);
}

void FollowHistory(Session &session)
{
    QObject::connect(
        &session.history, &QUndoStack::cleanChanged, &session.history, [&session](bool clean) {
            if (session.Changed() == clean)
                session.SetChanged(!clean);
        });
}

} // namespace quorvane
