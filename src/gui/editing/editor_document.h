// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/document.h"
#include "document/saved_texts.h"
#include "editing/document_undo.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUndoStack>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// The document being edited, and the one owner of what belongs to it: its texts, its file's path
// (none for a new document), its history for Undo and Redo, and its texts as opened or last saved.
// The texts change only through its own methods; it says what changed, and the windows that show
// the document listen.
class EditorDocument : public QObject
{
    Q_OBJECT

public:
    explicit EditorDocument(QObject *parent = nullptr);

    // The texts and layout; an empty document while none is open.
    const Document &Contents() const { return m_document; }
    bool IsOpen() const { return m_open; }
    // The file the document was read from or saved to; none for a new document.
    const std::optional<QString> &Path() const { return m_path; }
    // The name the document goes by: "" when none is open, "Untitled" while it has no path.
    QString CurrentFileName() const;
    // The document was read from a file, not set up new.
    bool ReadFromFile() const { return m_readFromFile; }
    // The document has edits that are not saved.
    bool IsModified() const { return m_modified; }
    QUndoStack &History() { return m_history; }
    const SavedTexts &Saved() const { return m_saved; }
    // True for a record of the document (1 to RecordCount).
    bool IsRecord(int record) const;

    // Puts document in place with a history of its own, its texts counting as saved; the bytes it
    // was read from (its Original, none for a new document) are those whose fields a recovery
    // compares with the file as it is then.
    void Open(Document document, std::optional<QString> path, bool readFromFile);
    // No document is open any more.
    void Close();
    // Save as: the document now goes by path.
    void SetPath(const QString &path);
    // After a save: the texts count as saved, and the history is clean here; fileBytes are the
    // file as written.
    void MarkSaved(std::string_view fileBytes);
    // A recovered text of field in record changed on disk too; the mark holds while the field
    // differs from the file, and goes with the next save.
    void MarkConflict(int field, int record);
    // The user answered No to the save question: the edits are given up, though the document
    // stays modified until it is closed.
    void GiveUpEdits();

    // Makes the changes as one step named name ("Replace all", "Paste record"); nothing when there
    // are none.
    void ChangeTexts(const QString &name, std::vector<TextChange> changes);
    // Typing into a box: one step with the typing just before it in the same field and record.
    void TypeText(int field, int record, std::u16string text);
    // Shows the texts in another character set (ChangeCharset): nothing that saving writes
    // changes. Texts read again in the set count as saved when the document had no edits.
    void SetCharset(CharsetId charset);

signals:
    // The text of field in record changed, by an edit, an undo or a redo.
    void textChanged(int field, int record);
    void modifiedChanged(bool modified);
    void fileNameChanged();
    // Another document is open, or none is.
    void documentReset();
    // The texts are shown in another character set.
    void charsetChanged();
    // A save made these records count as unchanged.
    void recordsSaved(const QList<int> &records);
    // The edits are given up (GiveUpEdits).
    void editsGivenUp();

private:
    friend class TextsCommand;
    // The one way a text changes.
    void SetText(int field, int record, const std::u16string &text);
    // The saved text of every field is kept, before the texts change all at once.
    void KeepEverySavedText();
    void SetModified(bool modified);
    void Reset(Document document, bool open, std::optional<QString> path, bool readFromFile);

    Document m_document;
    bool m_open = false;
    std::optional<QString> m_path;
    bool m_readFromFile = false;
    QUndoStack m_history;
    SavedTexts m_saved;
    bool m_modified = false;
};

// "Untitled": the name of a new document until it is saved.
QString UntitledName();

// What a record in conflict with its file is marked with, in its row's tooltip and in Changes
// made.
QString ConflictNote();

} // namespace quorvane
