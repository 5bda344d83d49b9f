#pragma once

class QString;

namespace quorvane {

class EditingView;
class EditorDocument;
class Prompts;

// "Cut record", "Copy record" and "Paste record": the selected record's texts as one clipboard
// entry, as plain text (one field a line, tags as shown) and in a type of the editor's own that
// keeps line breaks and the field count.

// The MIME type of the editor's own record entry.
QString RecordMimeType();

void CopyRecord(const EditorDocument &document, const EditingView &view);

// Copies the record, then empties its fields in one step of the history.
void CutRecord(EditorDocument &document, const EditingView &view);

// Puts the clipboard's record into the selected one in one step of the history; refused with a
// message through prompts when the field count differs or a text does not fit its field.
void PasteRecord(EditorDocument &document, const EditingView &view, Prompts &prompts);

} // namespace quorvane
