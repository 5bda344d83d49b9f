#pragma once

#include <string>
#include <vector>

class QString;

namespace quorvane {

class Session;

// The document's history: every change of its texts is one step that Undo takes back and Redo
// makes again, whichever record it was made in. The changed flag follows the history.

// One text before and after a change.
struct TextChange
{
    int field = 0;
    int record = 0;
    std::u16string before;
    std::u16string after;
};

// Makes the changes as one step named name ("Replace all", "Paste record"); nothing when there
// are none.
void ChangeTexts(Session &session, const QString &name, std::vector<TextChange> changes);

// Typing into a box: one step with the typing just before it in the same field and record.
void RecordTyping(Session &session, int field, int record, std::u16string text);

// A document set up, read or closed starts a history of its own, and its texts count as saved;
// the changed flag keeps its value.
void StartHistory(Session &session);

// After a save: the texts count as saved, and the history is clean here.
void MarkSaved(Session &session);

// The changed flag follows the history to and from the state last saved.
void FollowHistory(Session &session);

} // namespace quorvane
