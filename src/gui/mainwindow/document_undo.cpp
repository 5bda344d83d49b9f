#include "mainwindow/document_undo.h"

#include "mainwindow/record_editing.h"
#include "mainwindow/session.h"

#include <QUndoCommand>
#include <QWidget>

namespace quorvane {

namespace {

constexpr int kTypingId = 1;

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
    void Apply(std::string TextChange::*text)
    {
        // The first time is when the change is made, where the user already is.
        if (m_made) {
            const TextChange &first = m_changes.front();
            SelectRecord(m_session, first.record);
            m_session.editField = first.field;
            BoxOf(m_session, first.field).setFocus();
        }
        for (const TextChange &change : m_changes)
            SetDocumentText(m_session, change.field, change.record, change.*text);
        m_made = true;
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

void RecordTyping(Session &session, int field, int record, std::string text)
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
