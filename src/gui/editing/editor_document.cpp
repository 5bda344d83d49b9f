// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/editor_document.h"

#include "document/edt_reader.h"
#include "support/editor_text.h"

namespace quorvane {

// Keeps a document with its history, path and saved texts, and signals what changes. ChangeTexts
// and TypeText push a TextsCommand, whose redo comes back to SetText; undo ends there too, so each
// of these keeps the saved text, sets the modified mark and emits textChanged. The mark and the
// history's clean state are tied both ways: SetModified(false) marks the history clean, and
// cleanChanged sets or clears the mark.
EditorDocument::EditorDocument(QObject *parent)
    : QObject(parent)
{
    // Undo and Redo to and from the state last saved take the modified mark with them.
    connect(&m_history, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (m_modified == clean)
            SetModified(!clean);
    });
}

QString EditorDocument::CurrentFileName() const
{
    if (!m_open)
        return {};
    return m_path.value_or(UntitledName());
}

bool EditorDocument::IsRecord(int record) const
{
    return record >= 1 && record <= m_document.RecordCount;
}

void EditorDocument::Open(Document document, std::optional<QString> path, bool readFromFile)
{
    Reset(std::move(document), true, std::move(path), readFromFile);
}

void EditorDocument::Close() { Reset(Document {}, false, std::nullopt, false); }

void EditorDocument::Reset(
    Document document, bool open, std::optional<QString> path, bool readFromFile)
{
    SetModified(false);
    m_document = std::move(document);
    m_open = open;
    m_path = std::move(path);
    m_readFromFile = readFromFile;
    m_history.clear();
    m_saved.RememberAsRead(m_document);
    // Sent once every member is in place, so listeners that read the document get the new one. A
    // modifiedChanged from the first step comes while the former document is still there.
    emit fileNameChanged();
    emit documentReset();
}

void EditorDocument::SetPath(const QString &path)
{
    m_path = path;
    emit fileNameChanged();
}

void EditorDocument::MarkSaved(std::string_view fileBytes)
{
    // Listed before Remember makes the present texts the saved ones, as the comparison is with
    // those saved before.
    const std::vector<int> marked = m_saved.ChangedRecords(m_document);
    m_saved.Remember(m_document, fileBytes);
    emit recordsSaved(QList<int>(marked.begin(), marked.end()));
    SetModified(false);
}

void EditorDocument::MarkConflict(int field, int record) { m_saved.MarkConflict(field, record); }

void EditorDocument::GiveUpEdits() { emit editsGivenUp(); }

void EditorDocument::ChangeTexts(const QString &name, std::vector<TextChange> changes)
{
    if (changes.empty())
        return;
    m_history.push(new TextsCommand(*this, name, std::move(changes), false));
}

void EditorDocument::TypeText(int field, int record, std::u16string text)
{
    // The text before is read from the document here, so a caller must not have changed it
    // already. The stack does not merge into a step at its clean mark: typing on after a save
    // starts a new step, and Undo can still stop at the saved state.
    std::vector<TextChange> change { { field, record, m_document.Texts(field, record),
        std::move(text) } };
    m_history.push(new TextsCommand(*this, EditorText::tr("Typing"), std::move(change), true));
}

void EditorDocument::SetCharset(CharsetId charset)
{
    if (m_document.CurrentType.Charset == charset)
        return;
    // With edits, the saved texts stay those of the former set, which the texts read again in
    // the new one differ from.
    if (m_modified)
        KeepEverySavedText();
    ChangeCharset(m_document, charset);
    if (!m_modified) {
        m_history.clear();
        // The digests stay those of the file's bytes, which a new set leaves as they are.
        m_saved.RememberAsRead(m_document);
    }
    emit charsetChanged();
}

void EditorDocument::KeepEverySavedText()
{
    for (int record = 1; record <= m_document.RecordCount; ++record)
        for (int field = 1; field <= m_document.FieldCount; ++field)
            m_saved.Changing(field, record, m_document.Texts(field, record));
}

void EditorDocument::SetText(int field, int record, const std::u16string &text)
{
    // A place outside the document is passed over, with no change, mark or signal.
    if (field < 1 || field > m_document.FieldCount || !IsRecord(record))
        return;
    std::u16string &current = m_document.Texts(field, record);
    // current refers to the document's own text, so the old one has to be handed over before the
    // assignment.
    m_saved.Changing(field, record, current);
    current = text;
    // An undo back to the saved state sets the mark here too; cleanChanged, which the stack emits
    // after the step, clears it again.
    SetModified(true);
    emit textChanged(field, record);
}

void EditorDocument::SetModified(bool modified)
{
    // If the history was not clean, setClean emits cleanChanged, whose handler calls this method
    // again and clears the mark. The outer call then finds nothing to do, so modifiedChanged goes
    // out once.
    if (!modified)
        m_history.setClean();
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

QString UntitledName() { return QStringLiteral("Untitled"); }

QString ConflictNote()
{
    return EditorText::tr("Changed on disk too: the recovered texts are kept.");
}

} // namespace quorvane
